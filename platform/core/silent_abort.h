#pragma once

#include <exception>

namespace quelt {

// Stops an action after the routine that found the problem has already told
// the operator. The top-level handler swallows it without showing anything.
class SilentAbort : public std::exception {
public:
    const char* what() const noexcept override { return "SilentAbort"; }
};

} // namespace quelt
