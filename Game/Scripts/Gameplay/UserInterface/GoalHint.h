#pragma once

#include "Game/Scripts/Utils/UserInterface/UIElement.h"

#include <optional>
#include <string>

namespace Engine {
class Sprite;
}
namespace Game::Scripts::Camerawork {
class CameraFollowWithOffset;
}
namespace Game::Scripts::Utils::UserInterface {
class UIBar;
class UIButton;
class UIImage;
class UIText;
}
namespace Game::Scripts::Gameplay::Units {
class PlayerUnit;
}

namespace Game::Scripts::Gameplay::UserInterface {

class OnScreenHints;

/// In data: `{anchor: path, icon: sprite, text: key}`.
struct GoalHintDescription {
    void Describe(Fields& fields);

    Ref<SceneObject> Anchor;
    const Sprite* Icon = nullptr;
    std::string Text; ///< Text key.
};

/// The card that names the current goal. A tap on it pans the camera to the goal and back.
class GoalHint final : public UIElement {
public:
    void Describe(Fields& fields) override;

    void SetPrimaryData(const GoalHintDescription& description);
    void SetPrimaryData(const Sprite* icon, const std::string& text, Ref<SceneObject> target);
    void SetTarget(Ref<SceneObject> target) { _target = target; }
    /// This and SetProgressBar animate only a change, so they may be called every frame.
    void SetCheckmark(bool isChecked);
    void SetProgressBar(bool enable, float normalizedFill);

    void ZoomInOnTarget();
    bool ZoomingInOnTarget() const { return _zoomingInOnTarget; }
    /// While a pan runs that began with its target off the screen.
    bool ShouldPauseTheGame() const { return _shouldPauseTheGame; }

private:
    void Start() override;
    void Update() override;
    Task<> Pan(Vec3 goal, bool pause);

    Ref<CameraFollowWithOffset> _camera;
    Ref<PlayerUnit> _playerUnit;
    Ref<OnScreenHints> _onScreenHints;
    Ref<UIImage> _icon;
    Ref<UIBar> _progressBar;
    Ref<UIBar> _progressBarCompleted;
    Ref<SceneObject> _progressBarBase;
    Ref<UIElement> _lens;
    Ref<UIElement> _checkmark;
    Ref<UIText> _text;
    Ref<UIButton> _button;
    Ref<RectTransform> _lensAnimationAnchor;

    Vec2 _lensStartPosition;
    Ref<SceneObject> _target;
    bool _zoomingInOnTarget = false;
    bool _shouldPauseTheGame = false;
    std::optional<bool> _isChecked;
    std::optional<bool> _showsPartialBar;
    std::optional<bool> _showsCompletedBar;
};

}
