#pragma once

#include <chrono>
#include <ctime>

namespace Playtest {

/// Tells the time since it was made.
class Stopwatch {
public:
    double Milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - _start).count(); }
    /// Spent by all of the process's threads together. Other programs on the machine hardly change it.
    double ProcessorMilliseconds() const
    {
        return 1000.0 * static_cast<double>(std::clock() - _processorStart) / CLOCKS_PER_SEC;
    }

private:
    using Clock = std::chrono::steady_clock;

    std::clock_t _processorStart = std::clock();
    Clock::time_point _start = Clock::now();
};

}
