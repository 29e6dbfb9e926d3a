/*
 * Gathers frame times into periods of at least one second and turns each finished period into a
 * line of text. Count keeps running sums between calls and clears them with every line; a negative
 * periodStart means no period is open yet.
 */
#include "engine/app/FrameStats.h"

#include <fmt/format.h>

#include <algorithm>

#include <sys/resource.h>

namespace Zelmora::Engine {

double FrameStats::ProcessCpuSeconds() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0.0;
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

std::optional<std::string> FrameStats::Count(double frameSeconds, double now) {
    if (periodStart < 0.0) {
        // The first frame opens the first period; what came before it (opening the window,
        // building the art) is no frame's cost.
        periodStart = now;
        cpuAtStart = ProcessCpuSeconds();
        return std::nullopt;
    }
    ++frames;
    total += frameSeconds;
    worst = std::max(worst, frameSeconds);
    // The measured length divides the sums, not the nominal second: 60 frames in 1.2 s print as
    // 50.0 fps.
    const double elapsed = now - periodStart;
    if (elapsed < kPeriodSeconds) return std::nullopt;
    const double cpu = ProcessCpuSeconds();
    std::string line = fmt::format("stats: {:.1f} fps, frame mean {:.2f} ms, worst {:.2f} ms, cpu {:.0f}%",
                                   frames / elapsed, total / frames * 1000.0, worst * 1000.0,
                                   (cpu - cpuAtStart) / elapsed * 100.0);
    periodStart = now;
    // One reading closes this period and opens the next, so no CPU time falls between them.
    cpuAtStart = cpu;
    frames = 0;
    total = 0.0;
    worst = 0.0;
    return line;
}

}  // namespace Zelmora::Engine
