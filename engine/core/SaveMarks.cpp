#include "engine/core/SaveMarks.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace Zelmora::Engine {

namespace {

struct Settings {
    int marks = -1;       // the marks file, or -1
    std::string stopAt;   // "end:3", or empty
    bool stopped = false; // a process stops once; whatever follows is the campaign's to see
};

Settings& Read() {
    static Settings settings = [] {
        Settings s;
        if (const char* file = std::getenv(SaveMarks::kMarksVariable); file && *file)
            s.marks = ::open(file, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (const char* stop = std::getenv(SaveMarks::kStopVariable)) s.stopAt = stop;
        return s;
    }();
    return settings;
}

void StopIfAimedAt(Settings& s, const std::string& mark) {
    if (s.stopped || s.stopAt != mark) return;
    s.stopped = true;
    ::raise(SIGSTOP);
}

void Write(const Settings& s, const char* event, long long value) {
    if (s.marks < 0) return;
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    const long long micros = static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
    const std::string line = std::string(event) + " " + std::to_string(value) + " " + std::to_string(micros) + "\n";
    // One write of a short line to an appended file: whole, and in the system's hands at once.
    [[maybe_unused]] const auto written = ::write(s.marks, line.data(), line.size());
}

}  // namespace

void SaveMarks::Begin(long long value) {
    Settings& s = Read();
    if (s.marks < 0 && s.stopAt.empty()) return;
    StopIfAimedAt(s, "begin:" + std::to_string(value));
    Write(s, "begin", value);
}

void SaveMarks::End(long long value) {
    Settings& s = Read();
    if (s.marks < 0 && s.stopAt.empty()) return;
    Write(s, "end", value);
    StopIfAimedAt(s, "end:" + std::to_string(value));
}

}  // namespace Zelmora::Engine
