/*
 * Runs HTTP posts on one thread through a libcurl multi handle. Post queues a Transfer under the
 * mutex and wakes the loop in Work, which starts what is queued, lets curl move the data, answers
 * the promises of the finished transfers and sleeps until there is more to do. Easy handles are
 * made and driven on that thread alone; the destructor touches them only once it has joined it.
 */
#include "Engine/Network/HttpWorker.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Engine {

namespace {

constexpr long TimeoutSeconds = 30;
constexpr int IdleMilliseconds = 60'000;
constexpr std::size_t MaxResponseBytes = 1 << 20;

std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, void* target)
{
    std::string& body = *static_cast<std::string*>(target);
    // Returning less than it was given makes curl end the transfer with a write error. A body of
    // exactly MaxResponseBytes still passes.
    if (body.size() + count > MaxResponseBytes)
        return 0;
    body.append(bytes, count);
    return count;
}

}

// One request and all that curl points to while it runs. Curl copies neither the request body nor
// the header list and writes straight into the response, so a Transfer must stay at one address;
// that is why it is held by pointer.
struct HttpWorker::Transfer {
    ~Transfer()
    {
        // Both calls accept null, as in a transfer that was dropped before Prepare. The handle
        // goes first because it still refers to the headers.
        curl_easy_cleanup(handle);
        curl_slist_free_all(headers);
    }

    void Prepare()
    {
        headers = curl_slist_append(headers, ("Content-Type: " + request.contentType).c_str());
        handle = curl_easy_init();
        curl_easy_setopt(handle, CURLOPT_URL, request.address.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
        // With the size given, curl does not look for a terminating zero, so the body may contain
        // zero bytes.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &AppendToBody);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &response.body);
        curl_easy_setopt(handle, CURLOPT_TIMEOUT, TimeoutSeconds);
        // Keeps curl from using signals for timeouts, which do not suit a program with several
        // threads.
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        // Otherwise dropping a transfer waits for its name look-up, however long that hangs.
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    }

    // Answers the promise, so it may run only once. A curl error takes precedence over the status.
    // Without one, 204 / 100 is 2 and leaves the error empty, while 404 / 100 is 4 and gives "HTTP
    // status 404"; the body is kept in both cases.
    void Complete(CURLcode result)
    {
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        if (result != CURLE_OK)
            response.error = curl_easy_strerror(result);
        else if (status / 100 != 2)
            response.error = fmt::format("HTTP status {}", status);
        promise.set_value(std::move(response));
    }

    HttpRequest request;
    HttpResponse response;
    std::promise<HttpResponse> promise;
    CURL* handle = nullptr;
    curl_slist* headers = nullptr;
};

HttpWorker::HttpWorker()
{
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK || !(_multi = curl_multi_init()))
        throw std::runtime_error("The HTTP library cannot be started");
    // Started last, since Work uses _multi at once.
    _thread = std::thread(&HttpWorker::Work, this);
}

HttpWorker::~HttpWorker()
{
    // Set before the wake-up, so that the loop sees it when the poll returns.
    _isStopping = true;
    curl_multi_wakeup(_multi);
    _thread.join();
    // An easy handle has to leave the multi handle before it is cleaned up, which clearing
    // _running does.
    for (const auto& transfer : _running)
        curl_multi_remove_handle(_multi, transfer->handle);
    _running.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

std::future<HttpResponse> HttpWorker::Post(HttpRequest request)
{
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    // Taken before queueing: from then on the thread may complete and destroy the transfer at any
    // moment.
    std::future<HttpResponse> response = transfer->promise.get_future();
    const std::scoped_lock lock(_mutex);
    _queued.push_back(std::move(transfer));
    curl_multi_wakeup(_multi);
    return response;
}

void HttpWorker::Work()
{
    while (!_isStopping) {
        BeginQueued();
        int stillRunning = 0;
        curl_multi_perform(_multi, &stillRunning);
        CompleteFinished();
        // Returns on network activity, a curl timeout or a wake-up. A wake-up sent while the loop
        // was busy is kept and ends this poll at once, so a request queued after BeginQueued does
        // not wait.
        curl_multi_poll(_multi, nullptr, 0, IdleMilliseconds, nullptr);
    }
}

void HttpWorker::BeginQueued()
{
    std::unique_lock lock(_mutex);
    // Takes the whole queue in one swap, so that Post is not held up while the handles are
    // prepared.
    auto queued = std::exchange(_queued, {});
    lock.unlock();

    for (auto& transfer : queued) {
        transfer->Prepare();
        if (curl_multi_add_handle(_multi, transfer->handle) == CURLM_OK)
            _running.push_back(std::move(transfer));
        else
            transfer->Complete(CURLE_FAILED_INIT);
    }
}

void HttpWorker::CompleteFinished()
{
    int remaining = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi, &remaining)) {
        const auto transfer = std::ranges::find(_running, message->easy_handle, &Transfer::handle);
        (*transfer)->Complete(message->data.result);
        // Comes after the result is read, because removing the handle invalidates the message, and
        // before the erase, which destroys the handle.
        curl_multi_remove_handle(_multi, (*transfer)->handle);
        _running.erase(transfer);
    }
}

}
