#pragma once

#include <stdexcept>

namespace Quillet::OAuth {

// A deep link that cannot be understood.
class DeepLinkException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Quillet::OAuth
