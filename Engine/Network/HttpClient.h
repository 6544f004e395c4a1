#pragma once

#include "Engine/Core/Lifetime.h"
#include "Engine/Network/HttpRequest.h"

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <vector>

namespace Engine {

class HttpWorker;

/// Sends requests over http or https, with certificates verified. Transfers run on a thread that the first request
/// starts, so they never hold up a frame and go on while the game is in the background.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static constexpr std::chrono::seconds QuitPatience{2};

    HttpClient();
    /// Abandons what is still under way.
    ~HttpClient();

    /// `onDone` is called in a later frame, unless `owner` has ended by then.
    void Post(HttpRequest request, const Owner& owner, Callback onDone);
    std::size_t PendingCount() const { return _pending.size(); }

    // For the Runtime.
    /// Calls back for the requests that have completed.
    void Update();
    /// Gives the pending requests QuitPatience in all to complete.
    void FinishBeforeQuit();

private:
    struct Pending {
        std::future<HttpResponse> response;
        Lifetime owner;
        Callback onDone;
    };

    std::unique_ptr<HttpWorker> _worker;
    std::vector<Pending> _pending;
};

}
