#pragma once
// Checks that report a broken assumption without stopping the game.

#include <string>

namespace Mirabon::Zovudedu::Editor {

class BugFix {
public:
    // Logs the problem once per key for the whole process; never throws.
    static void ReportOnce(const std::string& key, const std::string& message);

    // Tests start from a process that has reported nothing.
    static void ResetStatics();
};

} // namespace Mirabon::Zovudedu::Editor
