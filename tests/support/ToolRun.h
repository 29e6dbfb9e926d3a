// Runs one of the built command-line tools (build/bin/squirmix-NAME), or the game, as its user
// would, in a process of its own, and answers its exit status and everything it printed.
#pragma once

#include <array>
#include <cstdio>
#include <string>

#include <sys/wait.h>

namespace Zelmora::Testing {

struct ToolRun {
    int status = -1;  // the exit status, or -1 when the tool did not exit by itself
    std::string out;  // standard output and error together
};

// Runs a shell command line (a built program with its arguments, perhaps preceded by env).
inline ToolRun RunCommand(const std::string& commandLine) {
    const std::string command = commandLine + " 2>&1";
    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) run.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

inline ToolRun RunTool(const std::string& tool, const std::string& arguments) {
    return RunCommand(std::string(SQUIRMIX_BIN_DIR) + "/squirmix-" + tool + " " + arguments);
}

}  // namespace Zelmora::Testing
