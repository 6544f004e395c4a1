/*
 * Appends each event's name to a public list, so a test can check order and repeats; nothing here
 * clears it.
 */
#pragma once

#include "Engine/Animation/IAnimationEventListener.h"
#include "Engine/Scene/Component.h"

#include <string>
#include <vector>

namespace Tests {

/// Notes the animation events of its object.
class AnimationEventLog final : public Engine::Component, public Engine::IAnimationEventListener {
public:
    void OnAnimationEvent(const std::string& name) override { names.push_back(name); }

    std::vector<std::string> names;
};

}
