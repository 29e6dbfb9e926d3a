/*
 * Hands each log line to one sink shared by the whole process, or prints it to stderr while that
 * sink is empty. The level threshold applies only on the stderr path. A capture installs itself as
 * the sink and puts back the one it found when destroyed, so nested captures must end in reverse
 * order.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace Zelmora::Engine {

namespace {
LogLevel stderrLevel = LogLevel::Info;

void WriteToStderr(LogLevel level, std::string_view message) {
    if (level < stderrLevel) return;
    const char* tag = level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warning" : "error";
    // The view need not end in a null, so its size bounds the print.
    std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(message.size()), message.data());
}

// Built on first use, so a log call during another file's static initialisation finds it ready.
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    auto& sink = CurrentSink();
    if (sink) sink(level, message);
    else WriteToStderr(level, message);
}

Log::Sink Log::SetSink(Sink sink) {
    auto previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetStderrLevel(LogLevel level) { stderrLevel = level; }

LogCapture::LogCapture(bool alsoForward) {
    // Empties the sink first, so previous is filled before the capturing sink can receive a line.
    previous = Log::SetSink(nullptr);
    Log::SetSink([this, alsoForward](LogLevel level, std::string_view text) {
        lines.push_back({level, std::string(text)});
        if (alsoForward) {
            if (previous) previous(level, text);
            else WriteToStderr(level, text);
        }
    });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous)); }

bool LogCapture::Contains(std::string_view text, LogLevel level) const {
    for (const auto& line : lines)
        if (line.level == level && line.text.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& line : lines)
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& line : lines) n += line.level == level ? 1 : 0;
    return n;
}

}  // namespace Zelmora::Engine
