#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Tests {

/// An HTTP server on a free loopback port that keeps what it is sent.
class LoopbackServer {
public:
    struct Request {
        std::string head;
        std::string body;
    };

    /// The status for a server that takes requests and never answers.
    static constexpr int Silent = 0;

    explicit LoopbackServer(int status = 200);
    ~LoopbackServer();

    /// With a closing slash.
    std::string Address() const;
    /// Waits for at least `count` requests, and throws if they do not come.
    std::vector<Request> Await(std::size_t count);

private:
    void Serve();
    void Answer(int connection);

    int _status;
    int _listener = -1;
    int _port = 0;
    std::mutex _mutex;
    std::vector<Request> _requests;
    std::thread _thread;
};

}
