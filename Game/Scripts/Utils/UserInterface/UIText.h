#pragma once

#include "Engine/Ui/Text.h"
#include "Game/Scripts/Utils/UserInterface/UIElement.h"
#include <optional>
#include <string>

namespace Game::Scripts::Utils::UserInterface {

/// A text that can translate itself and appear character by character. It drives the Text on its own object unless
/// `text` names another. `key` in data is a localization key to show until SetText is called.
class UIText : public UIElement {
public:
    void Describe(Fields& fields) override;

    Text& Label() const;
    /// With `translateOnSet`, a known key is shown as its translation.
    void SetText(const std::string& text);

    /// Fades the characters in one after another; they end white.
    void PlayAppearAnimation();
    void CancelTextAnimation();

protected:
    void Start() override;

private:
    mutable Ref<Text> _text;
    std::string _key;
    bool _translateOnAwake = false;
    bool _translateOnSet = false;
    std::optional<CancellationSource> _textAnimationCts;
};

}
