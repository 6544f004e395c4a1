#pragma once

#include "Game/Scripts/Utils/UserInterface/UIElement.h"

namespace Game::Scripts::Utils::UserInterface {

class UIPressGuard;

/// The base of windows and panels, which tells them apart from single widgets. A window that may open under a busy
/// finger names a `pressGuard`, and its buttons then ignore every press that begins too soon after it opened.
class UIPanel : public UIElement {
public:
    void Describe(Fields& fields) override;

    /// Whether a press that begins now is too early for the buttons on it.
    bool IgnoresPresses() const;

protected:
    void OnShow() override;

private:
    const UIPressGuard* _pressGuard = nullptr;
    double _openedAt = 0; ///< Clock::SteadyNow when it last began to show.
};

}
