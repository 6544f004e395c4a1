#pragma once

#include "Engine/Network/HttpRequest.h"

#include <curl/curl.h>

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

/// The thread behind the HttpClient. It drives all transfers side by side and sleeps while there are none.
class HttpWorker {
public:
    HttpWorker();
    /// Returns at once, dropping unfinished transfers.
    ~HttpWorker();

    std::future<HttpResponse> Post(HttpRequest request);

private:
    struct Transfer;

    void Work();
    void BeginQueued();
    void CompleteFinished();

    CURLM* _multi = nullptr;
    std::mutex _mutex;
    std::vector<std::unique_ptr<Transfer>> _queued;  ///< Guarded by the mutex.
    std::vector<std::unique_ptr<Transfer>> _running; ///< The thread's own.
    std::atomic<bool> _isStopping = false;
    std::thread _thread;
};

}
