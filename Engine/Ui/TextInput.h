#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Ui/IPointerHandler.h"

#include <string>

namespace Engine {

class Text;

/// A one-line field that takes typing from a click on it until Return or a press elsewhere.
///
///     TextInput: {label: Label, caret: Label/Caret}
class TextInput final : public Component, public IPointerHandler {
public:
    void Describe(Fields& fields) override;

    const std::string& Value() const;
    /// Raises Changed if the text differs.
    void SetText(const std::string& text);
    /// The left-aligned text that shows the value.
    Text& Label() const { return *_label; }

    void OnPointerClick(const PointerEvent&) override;

    Event<const std::string&> Changed;

private:
    void Update() override;
    void OnDisable() override;
    void ReadKeys();

    Ref<Text> _label;
    Ref<SceneObject> _caret;
    bool _focused = false;
};

}
