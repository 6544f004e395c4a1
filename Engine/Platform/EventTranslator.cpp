/*
 * Sorts SDL's events into posts to Input and state changes of the Device. Mouse and finger events
 * exclude each other through _isMobile, and both get their positions from ToScreen, in pixels
 * counted from the bottom left. Mouse positions are divided by the window size, so SetWindowSize
 * has to be called before they mean anything. Fingers are numbered by their slot in _fingers.
 */
#include "Engine/Platform/EventTranslator.h"

#include "Engine/Core/Service.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Device.h"

namespace Engine {

namespace {

/// Keys that follow each other in both numberings.
struct KeyRun {
    // Both ends are included, and EKey must list the keys of a run in SDL's order.
    SDL_Scancode first;
    SDL_Scancode last;
    EKey firstKey;
};

// SDL puts 0 after 9, so the digits run from 1 to 0. The keypad's Enter is a run of one that
// shares a key with Return.
constexpr KeyRun KeyRuns[] = {
    {SDL_SCANCODE_A, SDL_SCANCODE_Z, EKey::A},
    {SDL_SCANCODE_1, SDL_SCANCODE_0, EKey::Digit1},
    {SDL_SCANCODE_RETURN, SDL_SCANCODE_SPACE, EKey::Return},
    {SDL_SCANCODE_RIGHT, SDL_SCANCODE_UP, EKey::RightArrow},
    {SDL_SCANCODE_KP_ENTER, SDL_SCANCODE_KP_ENTER, EKey::Return},
};

EKey KeyOf(SDL_Scancode code)
{
    for (const KeyRun& run : KeyRuns) {
        // C is 2 past A in SDL's codes, so it becomes the key 2 past EKey::A.
        if (code >= run.first && code <= run.last)
            return static_cast<EKey>(static_cast<int>(run.firstKey) + (code - run.first));
    }
    return EKey::None;
}

/// From shares of the window, counted from its top left.
Vec2 ToScreen(Vec2 share)
{
    // On a screen of 1000x500 the share (0.25, 0.1) becomes (250, 450).
    return Vec2(share.x, 1 - share.y) * Vec2(Service<Device>().ScreenSize());
}

}

void EventTranslator::Translate(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: Service<Device>().RequestQuit(); break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        Service<Device>().SetInBackground(event.type == SDL_APP_WILLENTERBACKGROUND);
        break;
    case SDL_WINDOWEVENT: TranslateWindow(event.window); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: Service<Input>().Post(KeyEvent{KeyOf(event.key.keysym.scancode), event.type == SDL_KEYDOWN}); break;
    case SDL_TEXTINPUT: Service<Input>().Post(TextEvent{event.text.text}); break;
    case SDL_MOUSEWHEEL: Service<Input>().Post(WheelEvent{event.wheel.preciseY}); break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (!_isMobile)
            TranslateMouse(event);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        if (_isMobile)
            TranslateFinger(event.tfinger);
        break;
    default: break;
    }
}

void EventTranslator::TranslateWindow(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Service<Input>().Post(FocusLostEvent{});
        // The fingers may lift without an event reaching this window, which would leave their
        // slots taken.
        _fingers.clear();
        break;
    case SDL_WINDOWEVENT_MINIMIZED: Service<Device>().SetInBackground(true); break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED: Service<Device>().SetInBackground(false); break;
    default: break;
    }
}

void EventTranslator::TranslateMouse(const SDL_Event& event)
{
    // Half a unit is added to aim at the middle of the point: x = 0 in a window 100 wide is a
    // share of 0.005.
    const auto centreOfPoint = [this](int x, int y) { return ToScreen((Vec2(x, y) + 0.5f) / _windowSize); };
    if (event.type == SDL_MOUSEMOTION) {
        Service<Input>().Post(MouseMoveEvent{centreOfPoint(event.motion.x, event.motion.y)});
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        Service<Input>().Post(
            MouseButtonEvent{centreOfPoint(event.button.x, event.button.y), event.type == SDL_MOUSEBUTTONDOWN});
    }
}

void EventTranslator::TranslateFinger(const SDL_TouchFingerEvent& event)
{
    const int fingerId = FingerIdOf(event.fingerId);
    ETouchPhase phase = ETouchPhase::Moved;
    if (event.type == SDL_FINGERDOWN) {
        phase = ETouchPhase::Began;
    } else if (event.type == SDL_FINGERUP) {
        phase = ETouchPhase::Ended;
        // The slot is free for the next finger from here on, while this last event still carries
        // its number.
        _fingers[fingerId].reset();
    }
    Service<Input>().Post(TouchEvent{fingerId, phase, ToScreen({event.x, event.y})});
}

// A known finger keeps its slot, and a new one takes the first free slot or adds one. If fingers 0
// and 1 are down and 0 lifts, the next to land is 0 again, and 1 stays 1.
int EventTranslator::FingerIdOf(SDL_FingerID finger)
{
    auto slot = std::find(_fingers.begin(), _fingers.end(), finger);
    if (slot == _fingers.end())
        slot = std::find(_fingers.begin(), _fingers.end(), std::nullopt);
    if (slot == _fingers.end())
        slot = _fingers.emplace(slot);
    *slot = finger;
    return static_cast<int>(slot - _fingers.begin());
}

}
