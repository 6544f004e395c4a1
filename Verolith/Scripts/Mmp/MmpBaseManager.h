#pragma once

#include "Verolith/Scripts/Abstracts/BaseManager.h"

#include <string>

namespace Tavrenn::Verolith {

/// Base of the managers that each speak to one attribution partner.
class MmpBaseManager : public BaseManager {
public:
    virtual void Init() = 0;
    virtual void SendEvent(const std::string& eventName) = 0;
    virtual void SetConsent(bool consent) = 0;
};

}
