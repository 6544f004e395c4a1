#pragma once

#include "Engine/Core/Ref.h"

#include <string>
#include <vector>

namespace Engine {

/// Calls that a data file wires up: a list of `{target: path, action: name}`. An action is one that a component of
/// the target declares with Fields::Action, or one of Activate, Deactivate and Destroy on the object itself.
class ConfiguredEvent {
public:
    /// Calls on destroyed targets are skipped.
    void Invoke() const;

private:
    friend class Fields;

    struct Call {
        Ref<Owner> target;
        std::string action;
    };

    std::vector<Call> _calls;
};

}
