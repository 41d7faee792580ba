/*
 * Takes a non-blocking flock on a lock file in the folder and keeps its descriptor open, since
 * closing it releases the lock.
 */
#include "engine/store/DataFolderLock.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const auto file = folder / FILE_NAME;
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        Log::Host().error("Cannot lock the data folder ({}: {})", file.string(), std::strerror(errno));
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        // Saved before close, which may change errno. The descriptor is closed here because a
        // throwing constructor runs no destructor.
        const int error = errno;
        ::close(fd_);
        fd_ = -1;
        if (error == EWOULDBLOCK) throw AlreadyRunningError();
        Log::Host().error("Cannot lock the data folder ({}: {})", file.string(), std::strerror(error));
    }
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

} // namespace engine
