#include "engine/storage/FileLock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

FileLock::FileLock(const std::filesystem::path& path) {
    // Close-on-exec keeps the lock out of programs the game starts; flock (unlike fcntl locks) also refuses a
    // second holder inside the same process.
    const int opened = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (opened < 0) {
        return;
    }
    if (::flock(opened, LOCK_EX | LOCK_NB) != 0) {
        ::close(opened);
        return;
    }
    descriptor = opened;
}

FileLock::~FileLock() {
    if (descriptor >= 0) {
        ::close(descriptor);
    }
}

}  // namespace engine
