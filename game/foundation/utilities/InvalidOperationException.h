#pragma once
// The failure of an operation that the object's current state does not allow.

#include <stdexcept>
#include <string>

namespace Mirabon::Zovudedu::Utilities {

class InvalidOperationException : public std::runtime_error {
public:
    explicit InvalidOperationException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Mirabon::Zovudedu::Utilities
