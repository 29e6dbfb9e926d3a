// A desktop of a test's own for the game in a real window: a virtual X display (Xvfb) with a
// small window manager on it (openbox, which places, focuses and makes windows fullscreen as a
// player's desktop does; a bare display does none of that), and the game started there with a
// player's folder of the test's own. It reads the game window's size, presses keys through the X
// test extension (xdotool), opens another window to take the focus and takes the window's
// picture (xwd). Whatever it started ends with it, by the process ids it started.
#pragma once

#include "tests/support/ToolRun.h"
#include "tests/support/WindowPicture.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Zelmora::Testing {

class VirtualDesktop {
public:
    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };

    VirtualDesktop() = default;
    VirtualDesktop(const VirtualDesktop&) = delete;
    VirtualDesktop& operator=(const VirtualDesktop&) = delete;
    ~VirtualDesktop() { Close(); }

    // Starts the display and the window manager, keeping their files in folder. Empty when the
    // desktop runs, else why it cannot here (for the test to skip).
    std::string Open(const std::filesystem::path& where) {
        folder = where;
        // A display or window manager that stumbles as it starts on a busy machine gets two more
        // chances.
        std::string why;
        for (int attempt = 0; attempt < 3; ++attempt) {
            why = OpenOnce();
            if (why.empty()) return why;
            Close();
        }
        return why;
    }

private:
    std::string OpenOnce() {
        for (const char* program : {"Xvfb", "openbox", "xdotool", "xwd", "xmessage", "xprop"})
            if (RunCommand(std::string("command -v ") + program + " >/dev/null").status != 0)
                return std::string(program) + " is missing (scripts/setup installs it)";
        // The display takes the first free number and says which on a pipe.
        int fds[2];
        if (::pipe(fds) != 0) return "no pipe for the display's number";
        server = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"},
                       folder / "xvfb.log", fds[1]);
        ::close(fds[1]);
        std::string number;
        pollfd ready{fds[0], POLLIN, 0};
        char c = 0;
        while (::poll(&ready, 1, 10000) > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        if (number.empty()) return "the virtual display did not start: " + Read(folder / "xvfb.log");
        display = ":" + number;
        // Started side by side, a display may name its number a moment before it answers.
        if (!WaitUntil(10.0, [&] { return X("xprop -root >/dev/null").status == 0; }))
            return "the virtual display " + display + " does not answer: " + Read(folder / "xvfb.log");
        // No key or mouse bindings of its own, so every key reaches the game.
        std::ofstream(folder / "openbox.xml") << "<?xml version=\"1.0\"?>\n<openbox_config xmlns=\"http://openbox.org/3.4/rc\"/>\n";
        manager = Spawn({"openbox", "--sm-disable", "--config-file", (folder / "openbox.xml").string()}, folder / "openbox.log");
        if (!WaitUntil(10.0, [&] { return X("xprop -root _NET_SUPPORTING_WM_CHECK").out.find("window id") != std::string::npos; }))
            return "the window manager did not start: " + Read(folder / "openbox.log");
        return {};
    }

public:
    // The game, windowed, with the player's folder folder/player and these settings ("NAME=value")
    // added to its environment, without waiting for anything.
    void LaunchGame(std::vector<std::string> environment = {}) {
        // Leak checking is off for the game on a display: under the sanitizers the X and D-Bus
        // libraries behind a real window keep allocations to the end of the process that are
        // theirs, not ours (the headless runs keep checking the game's own).
        const char* sanitizers = std::getenv("ASAN_OPTIONS");
        environment.push_back("ASAN_OPTIONS=" + std::string(sanitizers && *sanitizers ? std::string(sanitizers) + ":" : "") +
                              "detect_leaks=0");
        game = Spawn({std::string(SQUIRMIX_BIN_DIR) + "/squirmix", "--windowed", "--data", (folder / "player").string()},
                     folder / "game.log", -1, environment);
    }

    // The game launched; true once its window is there, its size has settled and it has the focus.
    bool StartGame() {
        LaunchGame();
        // Only a line of digits is the id: X errors the search meets come through on the same pipe.
        const ToolRun found = X("timeout 30 xdotool search --sync --name '^Squirmix$'");
        window.clear();
        std::istringstream lines(found.out);
        for (std::string line; window.empty() && std::getline(lines, line);)
            if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) window = line;
        if (window.empty()) {
            trouble = "no game window found; the search printed: " + found.out;
            return false;
        }
        Size last = WindowSize();
        const bool settled = WaitUntil(10.0, [&] {
            Pause(0.3);
            const Size now = WindowSize();
            const bool same = now == last && now.width > 0;
            last = now;
            return same;
        });
        // Keys go to the focused window: until the window manager has given the new window the
        // focus, a key pressed "on the game" reaches nothing and is lost (seen on a loaded machine).
        if (!settled) {
            trouble = "the game window's size did not settle";
            return false;
        }
        if (!WaitUntil(20.0, [&] {
                std::string active;
                std::istringstream(X("xdotool getactivewindow").out) >> active;
                return active == window;
            })) {
            trouble = "the window manager did not give the game window the focus";
            return false;
        }
        return true;
    }

    // Asks the game to end as the desktop does when the player logs out (SIGTERM): its exit
    // status, or -1 when it had not ended after a while and was killed.
    int QuitGame() { return Stop(game); }
    // Waits for the game to end by itself: its exit status, or nothing when it is still running
    // after that many seconds (QuitGame or Close then ends it).
    std::optional<int> GameEnded(double seconds) {
        int status = 0;
        if (game <= 0 || !WaitUntil(seconds, [&] { return ::waitpid(game, &status, WNOHANG) == game; })) return std::nullopt;
        game = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    Size ScreenSize() const { return Numbers(X("xdotool getdisplaygeometry").out); }
    Size WindowSize() const {
        if (window.empty()) return {};
        const std::string out = X("xdotool getwindowgeometry --shell " + window).out;
        const auto value = [&](const std::string& name) {
            const size_t at = out.find(name + "=");
            return at == std::string::npos ? 0 : std::atoi(out.c_str() + at + name.size() + 1);
        };
        return {value("WIDTH"), value("HEIGHT")};
    }

    // The titles of the game's windows (every window whose title holds "Squirmix"), one a line.
    std::string WindowTitles() const {
        std::string titles;
        for (const auto& [id, title] : GameWindows()) titles += title + "\n";
        return titles;
    }
    // The id of the game's window with exactly this title; empty when there is none.
    std::string WindowTitled(const std::string& title) const {
        for (const auto& [id, name] : GameWindows())
            if (name == title) return id;
        return {};
    }

    // A key pressed and released on the focused window, as the keyboard would (the X test
    // extension, not a sent event).
    bool Key(const std::string& key) const { return X("xdotool key " + key).status == 0; }

    // Another program's window, which the window manager gives the focus as it opens; true once
    // it has it. It stands in the screen's bottom-right corner, clear of the game's window.
    bool OpenOtherWindow() {
        other = Spawn({"xmessage", "-geometry", "360x80-0-0", "Somewhere else"}, folder / "xmessage.log");
        return WaitUntil(10.0, [&] {
            const std::string active = X("xdotool getactivewindow getwindowname").out;
            return active.find("xmessage") != std::string::npos;
        });
    }

    // The game window's picture as the display holds it.
    std::optional<WindowPicture> Capture() const {
        if (window.empty()) return std::nullopt;
        const auto file = folder / "window.xwd";
        if (X("xwd -silent -id " + window + " -out " + file.string()).status != 0) return std::nullopt;
        auto picture = WindowPicture::FromXwd(file);
        std::filesystem::remove(file);
        return picture;
    }

    // What the game printed, for a failure's message.
    std::string GameLog() const { return trouble + "\n" + Read(folder / "game.log"); }

    void Close() {
        Stop(other);
        Stop(game);
        Stop(manager);
        Stop(server);
    }

    // Waits (in short naps) until the condition holds, for at most that many seconds.
    static bool WaitUntil(double seconds, const std::function<bool()>& condition) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() >= end) return false;
            Pause(0.1);
        }
        return true;
    }
    static void Pause(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

private:
    // Runs a program on the display; its output goes to log. keepOpen is a descriptor the child
    // keeps (the display's pipe).
    pid_t Spawn(const std::vector<std::string>& argv, const std::filesystem::path& log, int keepOpen = -1,
                const std::vector<std::string>& environment = {}) {
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        if (pid != 0) return pid;
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int in = ::open("/dev/null", O_RDONLY);
        ::dup2(in, STDIN_FILENO);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(out, STDERR_FILENO);
        for (int fd = 3; fd < 256; ++fd)
            if (fd != keepOpen) ::close(fd);
        if (!display.empty()) ::setenv("DISPLAY", display.c_str(), 1);
        // The tests run with the dummy video driver; on the display the game finds X itself.
        ::unsetenv("SDL_VIDEODRIVER");
        ::unsetenv("WAYLAND_DISPLAY");
        for (const std::string& variable : environment) ::putenv(const_cast<char*>(variable.c_str()));
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }

    // Ends a process this desktop started: asked first, killed if it will not go.
    static int Stop(pid_t& pid) {
        if (pid <= 0) return -1;
        ::kill(pid, SIGTERM);
        int status = 0;
        const bool ended = WaitUntil(15.0, [&] { return ::waitpid(pid, &status, WNOHANG) == pid; });
        if (!ended) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
        }
        pid = -1;
        return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::vector<std::pair<std::string, std::string>> GameWindows() const {
        std::vector<std::pair<std::string, std::string>> windows;
        std::istringstream lines(X("xdotool search --name Squirmix").out);
        for (std::string id; std::getline(lines, id);) {
            if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos) continue;
            std::string title = X("xdotool getwindowname " + id).out;
            while (!title.empty() && title.back() == '\n') title.pop_back();
            windows.emplace_back(id, title);
        }
        return windows;
    }

    ToolRun X(const std::string& command) const { return RunCommand("DISPLAY=" + display + " " + command); }

    static Size Numbers(const std::string& text) {
        Size size;
        std::istringstream(text) >> size.width >> size.height;
        return size;
    }
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    std::filesystem::path folder;
    std::string display;
    std::string window;
    std::string trouble;  // why the game did not start, for a failure's message
    pid_t server = -1;
    pid_t manager = -1;
    pid_t game = -1;
    pid_t other = -1;
};

}  // namespace Zelmora::Testing
