#pragma once
// A bad argument of a call, with its message and, where the call names it, the
// parameter at fault.

#include <stdexcept>
#include <string>

namespace HLDN::Core {

class ArgumentException : public std::runtime_error {
public:
    explicit ArgumentException(const std::string& message, std::string paramName = {})
        : std::runtime_error(message), m_ParamName(std::move(paramName))
    {
    }
    const std::string& ParamName() const { return m_ParamName; }

private:
    std::string m_ParamName;
};

} // namespace HLDN::Core
