#pragma once

#include <string>

namespace Engine {

struct HttpRequest {
    std::string address;
    std::string contentType;
    std::string body;
};

struct HttpResponse {
    bool Succeeded() const { return error.empty(); }

    int status = 0; ///< 0 when no server answered.
    std::string body;
    std::string error; ///< What the network or the server gave as the reason of a failure.
};

}
