// The figures the game prints once a second with `--stats`, so anyone can measure it in a real
// window on their own machine: frames per second, the mean and the worst time a frame took (from
// reading input to presenting), and the CPU the whole process used meanwhile (every thread's user
// and system time over the wall time, 100 % being one core kept busy).
#pragma once

#include <optional>
#include <string>

namespace Zelmora::Engine {

class FrameStats {
public:
    static constexpr double kPeriodSeconds = 1.0;

    // Counts one frame that took frameSeconds, ending at the steady-clock time now (seconds); the
    // line to print once a period has passed since the last line (or the first frame).
    std::optional<std::string> Count(double frameSeconds, double now);

    // The process's CPU time so far, in seconds.
    static double ProcessCpuSeconds();

private:
    double periodStart = -1.0;
    double cpuAtStart = 0.0;
    int frames = 0;
    double total = 0.0;
    double worst = 0.0;
};

}  // namespace Zelmora::Engine
