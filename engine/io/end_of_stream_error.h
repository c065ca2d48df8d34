#pragma once
// Thrown when a binary stream ends before the value being read, or claims more bytes than it holds.

#include <stdexcept>
#include <string>

namespace engine {

class EndOfStreamError : public std::runtime_error {
public:
    explicit EndOfStreamError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
