#pragma once

#include "Engine/Network/HttpClient.h"
#include "Verolith/Scripts/Abstracts/BaseManager.h"

#include <string>

namespace Tavrenn::Verolith {

/// Posts JSON to the publisher's services. A failure is at most logged; nothing is retried or kept for later.
class RequestManager final : public BaseManager {
public:
    /// Does nothing while no base address is configured.
    void SendAnalytics(std::string_view action, std::string json);
    void SendPost(const std::string& address, std::string json, HttpClient::Callback callback = {});

private:
    void Awake() override;
    void Start() override;
};

}
