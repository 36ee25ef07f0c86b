#pragma once
// Checks of broken assumptions: a report that lets the game go on, and a check
// that fails the operation.

#include <string>

namespace Mirabon::Zovudedu::Editor {

class BugFix {
public:
    // Logs the problem once per key for the whole process; never throws.
    static void ReportOnce(const std::string& key, const std::string& message);

    // Raises an invalid-operation error with the message when the condition holds.
    static void FailIf(bool condition, const std::string& message);

    // Tests start from a process that has reported nothing.
    static void ResetStatics();
};

} // namespace Mirabon::Zovudedu::Editor
