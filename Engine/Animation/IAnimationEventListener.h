#pragma once

#include <string>

namespace Engine {

class SceneObject;

/// A component that hears the events of the clips that an Animator or a ClipPlayer on its own object plays.
class IAnimationEventListener {
public:
    virtual void OnAnimationEvent(const std::string& name) = 0;

protected:
    ~IAnimationEventListener() = default;
};

/// Tells every listener on the object. What one throws is logged as an error.
void RaiseAnimationEvent(const SceneObject& object, const std::string& name);

}
