// The real game (the drive tool's headless run of a flow) in a process of its own that a test
// can read line by line, stop, or kill, as a player's machine might: for tests of two games at
// once and of a game killed in the middle of its work. Its errors go to /dev/null; `environment`
// adds settings ("NAME=value") to its environment.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace Zelmora::Testing {

class GameProcess {
public:
    GameProcess(const std::filesystem::path& player, const std::filesystem::path& flow,
                std::vector<std::string> environment = {}) {
        const std::string drive = std::string(SQUIRMIX_BIN_DIR) + "/squirmix-drive";
        int fds[2];
        if (::pipe(fds) != 0) return;
        std::fflush(nullptr);
        pid = ::fork();
        if (pid == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, STDERR_FILENO);
            ::close(fds[0]);
            ::close(fds[1]);
            for (auto& setting : environment) ::putenv(setting.data());
            ::execl(drive.c_str(), drive.c_str(), "--data", player.c_str(), flow.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        out = ::fdopen(fds[0], "r");
    }
    ~GameProcess() {
        Kill();
        if (out) std::fclose(out);
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool Started() const { return pid > 0 && out; }
    pid_t Pid() const { return pid; }

    // The next line it printed; false once it has ended.
    bool ReadLine(std::string& line) {
        char buffer[4096];
        if (!out || !std::fgets(buffer, sizeof buffer, out)) return false;
        line = buffer;
        return true;
    }
    // Reads until a line holding `text`; false when it ended first.
    bool WaitFor(const std::string& text) {
        for (std::string line; ReadLine(line);)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    // Its exit status once it ends by itself; -1 when a signal ended it.
    int Wait() {
        int status = 0;
        if (pid <= 0 || ::waitpid(pid, &status, 0) != pid) return -1;
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Waits until it stops itself (SIGSTOP); false when it ended first.
    bool WaitForStop() {
        int status = 0;
        if (pid <= 0 || ::waitpid(pid, &status, WUNTRACED) != pid) return false;
        if (WIFSTOPPED(status)) return true;
        pid = -1;
        return false;
    }
    void Continue() {
        if (pid > 0) ::kill(pid, SIGCONT);
    }
    // SIGKILL, as a crash or a pulled plug would end it.
    void Kill() {
        if (pid <= 0) return;
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        pid = -1;
    }

private:
    pid_t pid = -1;
    FILE* out = nullptr;
};

}  // namespace Zelmora::Testing
