#include "engine/core/InstanceLock.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Zelmora::Engine {

namespace {
int lockFd = -1;
}  // namespace

InstanceLock::Outcome InstanceLock::Take(const std::filesystem::path& folder) {
    Release();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The folder itself is locked, so a read-only folder locks as well as any other and nothing
    // is left behind in it. Not inherited by the programs the game starts (a browser).
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        Log::Warning("The player's folder {} cannot be opened to lock it: {}", folder.string(), std::strerror(errno));
        return Outcome::Held;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return Outcome::HeldElsewhere;
        Log::Warning("The player's folder {} cannot be locked: {}", folder.string(), std::strerror(error));
        return Outcome::Held;
    }
    lockFd = fd;
    return Outcome::Held;
}

void InstanceLock::Release() {
    if (lockFd >= 0) ::close(lockFd);
    lockFd = -1;
}

}  // namespace Zelmora::Engine
