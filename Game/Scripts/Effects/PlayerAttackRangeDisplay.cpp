/*
 * Shows or hides the ring by whether enemies are near, and eases its alpha towards full or dimmed.
 */
#include "Game/Scripts/Effects/PlayerAttackRangeDisplay.h"

#include "Engine/Core/Clock.h"

namespace Game::Scripts::Effects {

namespace {

constexpr float DimmedShare = 0.35f;
constexpr float DimSmoothTime = 0.2f;

}

void PlayerAttackRangeDisplay::UpdateState(bool enemiesNearby, bool enemiesToAttack)
{
    // The animation checks keep repeated calls from restarting a running show or hide.
    if (enemiesNearby && !IsShown() && !IsAnimatingShow())
        Show();
    else if (!enemiesNearby && !IsHidden() && !IsAnimatingHide())
        Hide();

    // An initial alpha of 0.8 dims to 0.28.
    const float alpha = _initColor.a * (enemiesToAttack ? 1 : DimmedShare);
    _targetColor.a = SmoothDamp(_targetColor.a, alpha, _colorVelocity, DimSmoothTime, Time::Delta());
    Paint(_targetColor);
}

}
