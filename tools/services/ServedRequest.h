#pragma once

#include "base/OrderedMap.h"

#include <string>

namespace brisklane::tools {

struct ServedRequest {
    std::string method;
    /// The path and query as they were sent, still percent-encoded.
    std::string target;
    std::string path;
    OrderedMap<std::string, std::string> query;
    /// By lower-case name.
    OrderedMap<std::string, std::string> headers;
    std::string body;
};

struct ServedReply {
    int status = 200;
    std::string body;
    OrderedMap<std::string, std::string> headers;
    std::string contentType = "application/json";
    /// Announces twice the body and then drops the connection.
    bool isCutShort = false;
};

} // namespace brisklane::tools
