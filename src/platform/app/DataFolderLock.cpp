/*
 * Guards a data folder with an exclusive flock on a file inside it, held through an open
 * descriptor until the object is destroyed.
 */
#include "platform/app/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace platform {

DataFolderLock::~DataFolderLock() {
    close(fd_);  // closing the file lets the lock go
}

DataFolderLock::Result DataFolderLock::Take(const std::string& folder,
                                            std::unique_ptr<DataFolderLock>& lock,
                                            std::string& error) {
    std::string path = (std::filesystem::path(folder) / "rubblex.lock").string();
    // O_NOFOLLOW refuses a symlink in the file's place; O_CLOEXEC keeps a program started by exec
    // from holding the lock on.
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0)
        fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);  // a read-only folder
    if (fd < 0) {
        error = path + ": " + std::strerror(errno);
        return Result::NoLock;
    }
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close may change errno.
        int err = errno;
        close(fd);
        error = path + ": " + std::strerror(err);
        return err == EWOULDBLOCK ? Result::Busy : Result::NoLock;
    }
    lock.reset(new DataFolderLock(fd));
    return Result::Locked;
}

}  // namespace platform
