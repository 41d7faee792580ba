#pragma once

#include <filesystem>
#include <stdexcept>

namespace engine {

// Another game holds the data folder.
class AlreadyRunningError : public std::runtime_error {
public:
    AlreadyRunningError() : std::runtime_error("The game is already running.") {}
};

// An exclusive lock on a data folder for as long as the game runs, so that
// two games never write over each other's progress. The system drops the lock
// when the process ends, however it ends.
class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = ".lock";

    // Throws AlreadyRunningError when another holder has the folder; a folder
    // that cannot be written is left unlocked (nothing is kept in it anyway).
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

} // namespace engine
