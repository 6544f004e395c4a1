/*
 * Keeps a future for each posted request and polls them in Update, so callbacks run on the thread
 * that calls Update and not on the worker's.
 */
#include "Engine/Network/HttpClient.h"

#include "Engine/Core/Log.h"
#include "Engine/Network/HttpWorker.h"

namespace Engine {

// Defined here, where HttpWorker is a complete type, as the unique_ptr needs.
HttpClient::HttpClient() = default;

HttpClient::~HttpClient() = default;

void HttpClient::Post(HttpRequest request, const Owner& owner, Callback onDone)
{
    if (!_worker)
        _worker = std::make_unique<HttpWorker>();
    _pending.push_back({_worker->Post(std::move(request)), owner.Life(), std::move(onDone)});
}

void HttpClient::Update()
{
    // A callback may post again.
    for (Pending& pending : std::exchange(_pending, {})) {
        // A wait of zero only asks, without blocking the frame.
        if (pending.response.wait_for(std::chrono::seconds::zero()) != std::future_status::ready)
            _pending.push_back(std::move(pending));
        else if (pending.onDone && pending.owner.IsAlive())
            Log::Guard("Web request", [&] { pending.onDone(pending.response.get()); });
    }
}

void HttpClient::FinishBeforeQuit()
{
    // One deadline for all: if the first request takes 1.5 seconds, the rest share 0.5.
    const auto deadline = std::chrono::steady_clock::now() + QuitPatience;
    for (const Pending& pending : _pending)
        pending.response.wait_until(deadline);
    Update();
}

}
