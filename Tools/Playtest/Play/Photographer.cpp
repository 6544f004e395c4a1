/*
 * Decides after each frame whether a picture is due and saves it as a PNG file. An act start is
 * served first, then a settled window, then the interval, which counts from the last picture of
 * whatever kind.
 */
#include "Tools/Playtest/Play/Photographer.h"

#include "Engine/Core/Enum.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Runtime/Runtime.h"

#include <fmt/format.h>

namespace Playtest {

namespace {

// Seconds. The bots take longer than these to answer.
constexpr float WindowSettlingTime = 0.9f;
constexpr float DialogueSettlingTime = 2;
constexpr double Interval = 20;
constexpr double CutsceneInterval = 3;

}

Photographer::Photographer(Runtime& runtime, std::filesystem::path folder)
    : _runtime(runtime)
    , _folder(std::move(folder))
{
    std::filesystem::create_directories(_folder);
}

void Photographer::Observe(const GameView* game, double seconds)
{
    // The exchange empties the request, so an act start gets one picture.
    if (const std::optional<int> act = std::exchange(_startedAct, std::nullopt))
        Take(fmt::format("act-{}", *act), seconds);

    const EWindow window = game ? game->Window() : EWindow::None;
    const float settlingTime = window == EWindow::Dialogue ? DialogueSettlingTime : WindowSettlingTime;
    const bool isSettled = window != EWindow::None && game->WindowAge() >= settlingTime;
    if (isSettled && !_hasWindowPicture)
        Take(NameOf(window), seconds);
    // Falls back to false when the window's age starts again, so each line of a dialogue that
    // stays up for 2 seconds gets its own picture.
    _hasWindowPicture = isSettled;

    const bool isCutscene = game && game->story.IsInCutscene();
    if (window == EWindow::None && seconds - _lastPictureTime >= (isCutscene ? CutsceneInterval : Interval))
        Take(isCutscene ? "cutscene" : "play", seconds);
}

// Padding the seconds to six characters keeps the files in order of time when sorted by name, up
// to 9999.9: a play picture at 83.46 is named "0083.5-play.png".
void Photographer::Take(std::string_view occasion, double seconds)
{
    _runtime.Screenshot().SavePng(_folder / fmt::format("{:06.1f}-{}.png", seconds, occasion));
    _lastPictureTime = seconds;
}

}
