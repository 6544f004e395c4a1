#include "Engine/Runtime/MainLoop.h"

#include "Engine/Core/Clock.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Window.h"
#include "Engine/Runtime/Runtime.h"

#include <chrono>
#include <thread>

namespace Engine {

namespace {

using WallClock = std::chrono::steady_clock;

WallClock::duration FramePeriod()
{
    const int cap = Service<Clock>().frameCap;
    return cap > 0 ? WallClock::duration(std::chrono::seconds(1)) / cap : WallClock::duration::zero();
}

}

void RunMainLoop(Runtime& runtime)
{
    const Device& device = Service<Device>();
    WallClock::time_point lastFrame = WallClock::now();
    WallClock::time_point due = lastFrame;
    while (!device.IsQuitRequested()) {
        if (device.IsInBackground()) {
            Service<Window>().WaitForEvents();
            continue;
        }

        const WallClock::time_point now = WallClock::now();
        runtime.Step(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());

        // Counted from when the frame was due, so that oversleeping does not add up. A late frame is not made up for.
        due = std::max(due + FramePeriod(), WallClock::now());
        std::this_thread::sleep_until(due);
    }
}

}
