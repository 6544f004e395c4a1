/*
 * Describes a two-way tween for one property and plays it on request. Describe fills in the
 * values, times, delays and eases, and the two play methods turn them into a tween whose steps go
 * to the caller's setter. Both first ask Animates, so a description that is switched off costs the
 * caller nothing but an empty handle. Playing changes nothing in the description, so one can serve
 * many owners.
 */
#pragma once

#include "Engine/Scene/Fields.h"
#include "Engine/Tween/Tween.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Utils::UserInterface {

/// One property's tween between a hidden (passive) and a shown (active) value. In data, giving both values switches
/// it on; `animate: false` switches an inherited one off.
///
///     {passiveValue: 0.6, activeValue: 1, activateTime: 0.35, easeActivate: OutBack, deactivateTime: 0.15}
template <class T>
class AnimationDescription {
public:
    static AnimationDescription<Vec3> DefaultClickScaleAnimation()
    {
        AnimationDescription<Vec3> click;
        click._activeValue = Vec3(0.9f);
        click._passiveValue = Vec3(1);
        click._activateTime = 0.15f;
        // Only the activation time is changed above, so the press takes 0.15 seconds and the
        // release keeps the default 0.3.
        click._easeActivate = click._easeDeactivate = EEase::OutSine;
        return click;
    }

    void Describe(Fields& fields)
    {
        fields.Data("animate", _animate);
        fields.Data("activeValue", _activeValue);
        fields.Data("passiveValue", _passiveValue);
        fields.Data("activateTime", _activateTime);
        fields.Data("deactivateTime", _deactivateTime);
        fields.Data("delayActivate", _delayActivate);
        fields.Data("delayDeactivate", _delayDeactivate);
        fields.Data("easeActivate", _easeActivate);
        fields.Data("easeDeactivate", _easeDeactivate);
    }

    // An explicit flag wins either way. Without one, 0.6 against 1 animates, while two equal
    // values do not.
    bool Animates() const { return _animate.value_or(_activeValue != _passiveValue); }

    /// The empty handle when it does not animate.
    template <class Setter>
    TweenHandle ActivateAnimation(const Owner& owner, Setter setter, CancellationToken token = {}) const
    {
        if (!Animates())
            return {};
        return Tween(_passiveValue, _activeValue, _activateTime)
            .Ease(_easeActivate)
            .Delay(_delayActivate)
            .Token(std::move(token))
            .Play(owner, std::move(setter));
    }

    template <class Setter>
    TweenHandle DeactivateAnimation(const Owner& owner, Setter setter, CancellationToken token = {}) const
    {
        if (!Animates())
            return {};
        // Runs the same pair of values backwards, with its own time, ease and delay.
        return Tween(_activeValue, _passiveValue, _deactivateTime)
            .Ease(_easeDeactivate)
            .Delay(_delayDeactivate)
            .Token(std::move(token))
            .Play(owner, std::move(setter));
    }

private:
    // DefaultClickScaleAnimation sets private fields of the Vec3 version, which is a different
    // class whenever T is not Vec3.
    template <class>
    friend class AnimationDescription;

    // Unset differs from false: it leaves the decision to the values.
    std::optional<bool> _animate;
    T _activeValue{};
    T _passiveValue{};
    float _activateTime = 0.3f;
    float _deactivateTime = 0.3f;
    float _delayActivate = 0;
    float _delayDeactivate = 0;
    EEase _easeActivate = EEase::Linear;
    EEase _easeDeactivate = EEase::Linear;
};

}
