#pragma once
// Logs the failures of tasks that nobody awaited: failures caused by a missing
// connection as an ordinary line, anything else as an exception with its chain.

#include "platform/core/Event.h"
#include "platform/di/DiContainer.h"
#include "platform/di/IInitializable.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace Mirabon::AccountServices::Profiles {

// What the handler logs for a failure that is not ignorable; its inner failure
// is the one received.
class UnobservedTaskException : public std::runtime_error {
public:
    UnobservedTaskException(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), InnerException(std::move(inner))
    {
    }
    std::exception_ptr InnerException;
};

class UnobservedTaskExceptionHandler : public Platform::Di::IInitializable, public Platform::Di::IDisposable {
public:
    using Interfaces = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::Di::IDisposable>;

    ~UnobservedTaskExceptionHandler() override;

    void Initialize() override;
    void Dispose() override;

    void OnUnobservedTaskException(const std::exception_ptr& failure);

    // The failure's type name: the registered one, else the name of the failure
    // kind it belongs to.
    static std::string TypeName(const std::exception& failure);
    // The failures inside the failure, outermost first, as "type: message" lines.
    static std::string Chain(const std::exception& failure);
    // Whether the failure or one inside it is a missing connection.
    static bool IsIgnorable(const std::exception& failure);

private:
    Platform::Core::EventToken m_Token = 0;
    bool m_Registered = false;
};

} // namespace Mirabon::AccountServices::Profiles
