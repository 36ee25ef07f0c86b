#pragma once
// A text that is not in a form its parser reads (a date, a number).

#include <stdexcept>

namespace Platform::Core {

class FormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Platform::Core
