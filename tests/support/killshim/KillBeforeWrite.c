// A preload shim for crash tests: counts the program's writes to files whose path contains
// $RUBBLEX_KILL_MATCH (default "prefs.db": the store, its journal and index) and kills the
// process with SIGKILL just before write number $RUBBLEX_KILL_AT_WRITE (from 1). At a normal
// exit it writes the count to $RUBBLEX_WRITE_COUNT_FILE, so a test learns how many writes a
// session makes.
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

static void BeforeWrite(int fd) {
    if (!Matches(fd))
        return;
    ++writes;
    const char* at = getenv("RUBBLEX_KILL_AT_WRITE");
    if (at && atol(at) == writes)
        raise(SIGKILL);
}

ssize_t write(int fd, const void* buf, size_t n) {
    static ssize_t (*real)(int, const void*, size_t);
    if (!real)
        real = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    BeforeWrite(fd);
    return real(fd, buf, n);
}

ssize_t pwrite(int fd, const void* buf, size_t n, off_t offset) {
    static ssize_t (*real)(int, const void*, size_t, off_t);
    if (!real)
        real = (ssize_t(*)(int, const void*, size_t, off_t))dlsym(RTLD_NEXT, "pwrite");
    BeforeWrite(fd);
    return real(fd, buf, n, offset);
}

ssize_t pwrite64(int fd, const void* buf, size_t n, off64_t offset) {
    static ssize_t (*real)(int, const void*, size_t, off64_t);
    if (!real)
        real = (ssize_t(*)(int, const void*, size_t, off64_t))dlsym(RTLD_NEXT, "pwrite64");
    BeforeWrite(fd);
    return real(fd, buf, n, offset);
}

ssize_t writev(int fd, const struct iovec* iov, int count) {
    static ssize_t (*real)(int, const struct iovec*, int);
    if (!real)
        real = (ssize_t(*)(int, const struct iovec*, int))dlsym(RTLD_NEXT, "writev");
    BeforeWrite(fd);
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
