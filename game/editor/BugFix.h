#pragma once
// Checks of broken assumptions: reported once without stopping the game, or
// raised as an error that stops the operation.

#include <stdexcept>
#include <string>

namespace Mirabon::Zovudedu::Editor {

// A broken assumption that stops the operation at hand.
class BugFixError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BugFix {
public:
    // Raises BugFixError with the message when the condition holds.
    static void FailIf(bool condition, const std::string& message)
    {
        if (condition) {
            throw BugFixError(message);
        }
    }
    // Logs the problem once per key for the whole process; never throws.
    static void ReportOnce(const std::string& key, const std::string& message);

    // Tests start from a process that has reported nothing.
    static void ResetStatics();
};

} // namespace Mirabon::Zovudedu::Editor
