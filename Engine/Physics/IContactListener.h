#pragma once

namespace Engine {

class Collider;

/// Implemented by a component that wants to hear of the contacts of the colliders on its own object. The calls come
/// at the end of PhysicsWorld::Step, also while the component is disabled, and only between layers that touch.
/// Anything may be created, destroyed or deactivated in them; a collider that has stopped running takes part in no
/// further call, not even an exit, and enters afresh when it runs again.
///
/// A trigger contact is between a trigger and a solid collider, and both sides hear of it. A moving trigger meets
/// everything on its way since the last step, nearest first.
class IContactListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) { }
    /// In every step after the one of entering, while they still touch.
    virtual void OnTriggerStay(Collider& /*other*/) { }
    virtual void OnTriggerExit(Collider& /*other*/) { }
    /// This object's unit body has come up against a static collider.
    virtual void OnCollisionEnter(Collider& /*other*/) { }

protected:
    ~IContactListener() = default;
};

}
