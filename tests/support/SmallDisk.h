// A small disk of its own for a test: a child process gets a private view of the file system with
// a fresh tmpfs of a few hundred kilobytes mounted on an empty folder, so a test can fill it up or
// make it read-only without touching the machine's disks or needing to be root (an unprivileged
// user gets a user namespace of its own). What the child writes outside the mount point stays; the
// small disk goes with the child.
#pragma once

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

namespace Zelmora::Testing {

class SmallDisk {
public:
    explicit SmallDisk(std::filesystem::path mountPoint) : mountPoint(std::move(mountPoint)) {}

    const std::filesystem::path& Path() const { return mountPoint; }

    // Writes a filler file until the disk has no byte left.
    void Fill() const {
        std::FILE* filler = std::fopen((mountPoint / "filler").c_str(), "wb");
        if (!filler) return;
        static const char block[4096] = {};
        while (std::fwrite(block, 1, sizeof block, filler) == sizeof block) {
        }
        std::fclose(filler);
    }

    // From now on nobody may write to the disk, whatever the files' own permissions say.
    bool MakeReadOnly() const {
        return ::mount(nullptr, mountPoint.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

    // Writable again, with the filler gone.
    void Heal() const {
        ::mount(nullptr, mountPoint.c_str(), nullptr, MS_REMOUNT, nullptr);
        std::error_code ec;
        std::filesystem::remove(mountPoint / "filler", ec);
    }

    // Runs `inside` in a child process with a small disk of `kilobytes` on `mountPoint` (an empty
    // folder that exists) and answers its exit status; nothing when this machine does not let a
    // process mount a disk of its own (the test should then skip).
    static std::optional<int> Run(const std::filesystem::path& mountPoint, int kilobytes,
                                  const std::function<int(const SmallDisk&)>& inside) {
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child < 0) return std::nullopt;
        if (child == 0) {
            if (!EnterPrivateMounts()) ::_exit(kCannotMount);
            const std::string options = "size=" + std::to_string(kilobytes) + "k,mode=0755";
            if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, options.c_str()) != 0) ::_exit(kCannotMount);
            const int status = inside(SmallDisk(mountPoint));
            std::fflush(nullptr);
            ::_exit(status);
        }
        int status = 0;
        if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
        if (WEXITSTATUS(status) == kCannotMount) return std::nullopt;
        return WEXITSTATUS(status);
    }

private:
    static constexpr int kCannotMount = 77;

    static bool WriteFile(const char* file, const std::string& text) {
        std::ofstream out(file);
        out << text;
        return static_cast<bool>(out.flush());
    }

    // Root needs only a mount namespace; anyone else first becomes root of a user namespace of
    // its own, mapped to its own user.
    static bool EnterPrivateMounts() {
        const uid_t uid = ::getuid();
        const gid_t gid = ::getgid();
        if (uid == 0) {
            if (::unshare(CLONE_NEWNS) != 0) return false;
        } else {
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
            WriteFile("/proc/self/setgroups", "deny");
            if (!WriteFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
                !WriteFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
                return false;
        }
        // Mounts made here stay in this process's view.
        return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }

    std::filesystem::path mountPoint;
};

}  // namespace Zelmora::Testing
