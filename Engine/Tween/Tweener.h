#pragma once

#include "Engine/Tween/Tween.h"

#include <memory>
#include <vector>

namespace Engine {

/// Advances the running tweens and delayed calls, in the order in which they were started.
class Tweener {
public:
    TweenHandle Play(const Owner& owner, TweenSettings settings, std::function<void(float)> write);
    void Update(float delta);

private:
    std::vector<std::shared_ptr<TweenState>> _tweens;
};

}
