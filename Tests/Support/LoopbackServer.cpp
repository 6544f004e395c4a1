/*
 * One background thread accepts connections in turn, reads a single request from each and stores
 * it under the mutex, while the test thread polls for copies through Await. The sockets stay open
 * until the destructor shuts the listener down and Serve leaves its loop.
 */
#include "Tests/Support/LoopbackServer.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace Tests {

using namespace std::chrono_literals;

LoopbackServer::LoopbackServer(int status)
    : _status(status)
    , _listener(socket(AF_INET, SOCK_STREAM, 0))
{
    // Keeps a proxy set in the environment from catching requests meant for this address.
    setenv("no_proxy", "127.0.0.1", 1);
    // The port stays zero, so the system picks a free one, and getsockname below reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(_listener, generic, size) != 0 || listen(_listener, SOMAXCONN) != 0
        || getsockname(_listener, generic, &size) != 0)
        throw std::runtime_error("Cannot listen on loopback");
    _port = ntohs(address.sin_port);
    _thread = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::~LoopbackServer()
{
    // Makes the blocked accept fail, which ends Serve. The descriptor is closed only after the
    // join, when the thread can no longer use it.
    shutdown(_listener, SHUT_RDWR);
    _thread.join();
    close(_listener);
}

std::string LoopbackServer::Address() const
{
    return fmt::format("http://127.0.0.1:{}/", _port);
}

std::vector<LoopbackServer::Request> LoopbackServer::Await(std::size_t count)
{
    for (auto waited = 0ms; waited < 20s; waited += 2ms) {
        if (const std::scoped_lock lock(_mutex); _requests.size() >= count)
            return _requests;
        std::this_thread::sleep_for(2ms);
    }
    throw std::runtime_error("The server was sent too few requests");
}

void LoopbackServer::Serve()
{
    std::vector<int> connections;
    for (int connection; (connection = accept(_listener, nullptr, nullptr)) >= 0;) {
        connections.push_back(connection);
        Answer(connection);
    }
    for (const int connection : connections)
        close(connection);
}

void LoopbackServer::Answer(int connection)
{
    constexpr std::string_view LengthHeader = "Content-Length: ";
    Request request;
    for (char byte; !request.head.ends_with("\r\n\r\n"); request.head += byte) {
        if (recv(connection, &byte, 1, 0) != 1)
            return;
    }
    request.body.resize(std::stoul(request.head.substr(request.head.find(LengthHeader) + LengthHeader.size())));
    recv(connection, request.body.data(), request.body.size(), MSG_WAITALL);

    const std::scoped_lock lock(_mutex);
    _requests.push_back(std::move(request));
    // The request is stored before the answer goes out, so a client that has its answer can count
    // on Await finding it.
    if (_status != Silent) {
        const std::string answer =
            fmt::format("HTTP/1.1 {} -\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", _status);
        send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
    }
}

}
