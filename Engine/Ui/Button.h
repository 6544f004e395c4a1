#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Ui/IPointerHandler.h"

#include <optional>

namespace Engine {

/// A plain button: the graphic on its object darkens while it is held or not interactable.
class Button final : public Component, public IPointerHandler {
public:
    void SetInteractable(bool interactable);

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

    Event<> Clicked;

private:
    void Tint(bool held);

    bool _interactable = true;
    std::optional<Color> _restColor;
};

}
