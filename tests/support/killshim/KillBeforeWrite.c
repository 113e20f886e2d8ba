// A preload shim for crash tests: counts the program's writes to files whose path contains
// $RUBBLEX_KILL_MATCH (default "prefs.db": the store, its journal and index) and kills the
// process with SIGKILL just before write number $RUBBLEX_KILL_AT_WRITE (from 1). At a normal
// exit it writes the count to $RUBBLEX_WRITE_COUNT_FILE, so a test learns how many writes a
// session makes.
//
// With $RUBBLEX_COMMIT_LOG_FILE it also notes, one number a line, the write that begins each
// transaction's commit in the store's journal ("prefs.db-wal"): the 24-byte header of a WAL
// frame whose "database size after commit" is not 0. Its page is the next write; a kill before
// that leaves the transaction uncommitted (SQLite ignores a frame that is not whole), even though
// every row of it was written.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

static long writes;

static int Matches(int fd) {
    char link[64], target[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    ssize_t n = readlink(link, target, sizeof target - 1);
    if (n <= 0)
        return 0;
    target[n] = 0;
    const char* match = getenv("RUBBLEX_KILL_MATCH");
    return strstr(target, match && *match ? match : "prefs.db") != NULL;
}

static int EndsWith(const char* s, const char* end) {
    size_t n = strlen(s), m = strlen(end);
    return n >= m && strcmp(s + n - m, end) == 0;
}

static void NoteCommit(int fd, const void* buf, size_t n) {
    const char* log = getenv("RUBBLEX_COMMIT_LOG_FILE");
    if (!log || !*log || n != 24)
        return;
    const unsigned char* h = (const unsigned char*)buf;
    if (!(h[4] | h[5] | h[6] | h[7]))
        return;  // a frame inside a transaction
    char link[64], target[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    ssize_t len = readlink(link, target, sizeof target - 1);
    if (len <= 0)
        return;
    target[len] = 0;
    if (!EndsWith(target, "prefs.db-wal"))
        return;
    FILE* f = fopen(log, "a");
    if (f) {
        fprintf(f, "%ld\n", writes);
        fclose(f);
    }
}

static void BeforeWrite(int fd, const void* buf, size_t n) {
    if (!Matches(fd))
        return;
    ++writes;
    NoteCommit(fd, buf, n);
    const char* at = getenv("RUBBLEX_KILL_AT_WRITE");
    if (at && atol(at) == writes)
        raise(SIGKILL);
}

ssize_t write(int fd, const void* buf, size_t n) {
    static ssize_t (*real)(int, const void*, size_t);
    if (!real)
        real = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    BeforeWrite(fd, buf, n);
    return real(fd, buf, n);
}

ssize_t pwrite(int fd, const void* buf, size_t n, off_t offset) {
    static ssize_t (*real)(int, const void*, size_t, off_t);
    if (!real)
        real = (ssize_t(*)(int, const void*, size_t, off_t))dlsym(RTLD_NEXT, "pwrite");
    BeforeWrite(fd, buf, n);
    return real(fd, buf, n, offset);
}

ssize_t pwrite64(int fd, const void* buf, size_t n, off64_t offset) {
    static ssize_t (*real)(int, const void*, size_t, off64_t);
    if (!real)
        real = (ssize_t(*)(int, const void*, size_t, off64_t))dlsym(RTLD_NEXT, "pwrite64");
    BeforeWrite(fd, buf, n);
    return real(fd, buf, n, offset);
}

ssize_t writev(int fd, const struct iovec* iov, int count) {
    static ssize_t (*real)(int, const struct iovec*, int);
    if (!real)
        real = (ssize_t(*)(int, const struct iovec*, int))dlsym(RTLD_NEXT, "writev");
    BeforeWrite(fd, count == 1 ? iov[0].iov_base : NULL, count == 1 ? iov[0].iov_len : 0);
    return real(fd, iov, count);
}

__attribute__((destructor)) static void ReportWrites(void) {
    const char* file = getenv("RUBBLEX_WRITE_COUNT_FILE");
    if (!file || !*file)
        return;
    FILE* f = fopen(file, "w");
    if (f) {
        fprintf(f, "%ld\n", writes);
        fclose(f);
    }
}
