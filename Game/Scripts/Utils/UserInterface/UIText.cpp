/*
 * Finds its Text on first use, fills it with plain or translated strings and fades the characters
 * in. Start shows the key from data, or else may translate what the label already holds.
 */
#include "Game/Scripts/Utils/UserInterface/UIText.h"

#include "Game/Scripts/Localization/Localizer.h"
#include "Game/Scripts/Utils/UserInterface/NamedOrOwn.h"

namespace Game::Scripts::Utils::UserInterface {

namespace {

constexpr float CharacterInterval = 0.025f;
constexpr float CharacterFadeSeconds = 0.1f;

}

void UIText::Describe(Fields& fields)
{
    UIElement::Describe(fields);
    fields.Data("text", _text);
    fields.Key("key", _key, "text");
    fields.Data("translateOnAwake", _translateOnAwake);
    fields.Data("translateOnSet", _translateOnSet);
}

Text& UIText::Label() const
{
    return NamedOrOwn(_text, *this);
}

void UIText::SetText(const std::string& text)
{
    // Otherwise Start, if it has yet to run, would replace this text with the key's translation.
    _key.clear();
    Label().SetText(_translateOnSet ? Localizer::Translate(text) : text);
}

void UIText::PlayAppearAnimation()
{
    const CancellationToken& token = _textAnimationCts.emplace().Token();
    const Color clear = Colors::White.WithAlpha(0);
    Text& label = Label();
    for (std::size_t i = 0, count = label.CharacterCount(); i < count; ++i) {
        // Cleared at once, since the delayed tween would leave it visible until its turn.
        label.SetCharacterColor(i, clear);
        // Character 4 waits 0.1 seconds and is white at 0.2, just as character 8 begins.
        Tween(clear, Colors::White, CharacterFadeSeconds)
            .Delay(static_cast<float>(i) * CharacterInterval)
            .Token(token)
            .Play(label, [&label, i](Color color) { label.SetCharacterColor(i, color); });
    }
}

void UIText::CancelTextAnimation()
{
    if (_textAnimationCts)
        _textAnimationCts->Cancel();
    _textAnimationCts.reset();
}

void UIText::Start()
{
    if (!_key.empty())
        Label().SetText(Localizer::Translate(_key));
    else if (_translateOnAwake)
        Label().SetText(Localizer::Translate(Label().Value()));
}

}
