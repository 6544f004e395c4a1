#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// Fades, disables or makes untouchable everything from its object down. At alpha 0 it lets the pointer through.
///
///     CanvasGroup: {alpha: 1, blocksPointer: true}
class CanvasGroup final : public Component {
public:
    /// The object's own, added if it has none.
    static CanvasGroup& Of(SceneObject& object);
    /// Whether no group on or above the object forbids interaction.
    static bool AllowsInteraction(const SceneObject& object);

    void Describe(Fields& fields) override;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    /// When not, its graphics still stop the pointer but no handler hears of it.
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksPointer() const { return _blocksPointer; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksPointer = true;
};

}
