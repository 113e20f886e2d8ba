#pragma once
// A lock on the data folder for as long as the program runs, so two instances never share one
// preference store (the second would lose the first one's progress, or freeze on its locks).
#include <memory>
#include <string>

namespace platform {

class DataFolderLock {
  public:
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    enum class Result { Locked, Busy, NoLock };
    // Locks "<folder>/rubblex.lock" (made when missing). Busy: another process holds it.
    // NoLock: the file cannot be made or opened (a read-only folder); `lock` stays empty.
    static Result Take(const std::string& folder, std::unique_ptr<DataFolderLock>& lock,
                       std::string& error);

  private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace platform
