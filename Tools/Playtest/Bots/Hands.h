#pragma once

#include "Engine/Input/InputEvent.h"
#include "Game/Scripts/Game.h"

#include <optional>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Playtest {

using namespace Game::Scripts;

enum class EControls { Keyboard, Mouse, Touch };

/// A player's hands: they turn what a bot wants into key, mouse and touch events. They have one pointer, the mouse
/// or a finger, so a tap lets go of the joystick.
class Hands {
public:
    explicit Hands(EControls controls, int fingerId = 0);

    /// The directions on the ground in which these controls can steer.
    const std::vector<Vec3>& Headings() const { return _headings; }
    /// Takes one of Headings, or zero to stand, and holds it.
    void Steer(Vec3 heading);
    bool IsSteering() const { return _heading != Vec3(0); }

    /// Points are screen pixels.
    void Press(Vec2 point);
    void Drag(Vec2 point);
    void Lift();
    void Tap(Vec2 point);
    /// Taps the middle of a button. False, and nothing is done, while it is hidden or covered.
    bool TryClick(const SceneObject& button);
    bool IsPressing() const { return _pointer.has_value(); }

    void SetKey(EKey key, bool pressed);
    /// Releases everything.
    void LetGo();

    /// The pixel at a share of the screen's width and height.
    static Vec2 ScreenPoint(Vec2 share);

private:
    void SteerByKeys(Vec3 heading);
    void SteerByJoystick(Vec3 heading);

    EControls _controls;
    int _fingerId;
    std::vector<Vec3> _headings;
    Vec3 _heading;
    std::optional<Vec2> _pointer; ///< Where it is, while it is down.
    Vec2 _pressPoint;
    std::vector<EKey> _heldKeys;
};

}
