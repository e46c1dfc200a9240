#pragma once

#include <stdexcept>

namespace brisklane::tools {

/// Bad content, or a failure to build it. The builder puts the name of the source file before the message.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace brisklane::tools
