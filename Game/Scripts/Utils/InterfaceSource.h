#pragma once

#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Utils {

/// A component of a class or interface on an object that data points at, looked up once.
template <class T>
class InterfaceSource {
public:
    void Describe(Fields& fields) { fields.Required("source", _source); }

    /// Null when the object had none at the first read, or it is gone.
    T* Result()
    {
        if (!std::exchange(_initialized, true) && _source)
            _result = _source->template GetComponent<T>();
        return _result.Get();
    }

private:
    Ref<SceneObject> _source;
    Ref<T> _result;
    bool _initialized = false;
};

}
