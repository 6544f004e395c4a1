/*
 * Edits a label's text while the field has the focus. A click gives the focus; a primary press,
 * Return or disabling takes it away. Update reads the keys before it sets the caret, so the caret
 * follows the text of the same frame.
 */
#include "Engine/Ui/TextInput.h"

#include "Engine/Core/Clock.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Text.h"

namespace Engine {

namespace {

constexpr float CaretBlinkSeconds = 1;

void DropLastCharacter(std::string& text)
{
    // UTF-8 continuation bytes have the top bits 10. For the two bytes C3 A9 this drops A9, and
    // the step below drops the lead byte C3.
    while (text.size() > 1 && (text.back() & 0xC0) == 0x80)
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

}

void TextInput::Describe(Fields& fields)
{
    fields.Required("label", _label);
    fields.Required("caret", _caret);
}

const std::string& TextInput::Value() const
{
    return _label->Value();
}

void TextInput::SetText(const std::string& text)
{
    // ReadKeys calls this on each focused frame, and Changed must be raised only for a real
    // change.
    if (text == Value())
        return;
    _label->SetText(text);
    Changed.Raise(Value());
}

void TextInput::OnPointerClick(const PointerEvent&)
{
    _focused = true;
}

void TextInput::Update()
{
    if (_focused)
        ReadKeys();
    // Shown for the first half of each blink period, in unscaled time.
    _caret->SetActive(_focused && std::fmod(Time::UnscaledNow(), CaretBlinkSeconds) < CaretBlinkSeconds / 2);
    if (_focused)
        RectTransform::Of(*_caret).SetAnchoredPosition({_label->Layout().Extent().x, 0});
}

void TextInput::OnDisable()
{
    _focused = false;
}

void TextInput::ReadKeys()
{
    const Input& input = Service<Input>();
    // A press on the field itself gives the focus back when it is released.
    if (input.PrimaryDown() || input.KeyDown(EKey::Return))
        _focused = false;

    std::string text = Value() + input.TypedText();
    // Runs after the typed text is appended, so it removes the newest character, even one typed in
    // this frame.
    if (input.KeyDown(EKey::Backspace))
        DropLastCharacter(text);
    SetText(text);
}

}
