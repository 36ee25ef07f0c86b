#pragma once
// The command-line automation mode (a run started with "-executeMethod"), which
// quits the application once its scripted work is done.

namespace Mirabon::Zovudedu::Utilities {

class BatchModeUtility {
public:
    // Logs the command line and tells whether it asks for automation.
    static bool IsRunningInBatchMode();
    // Quits the application in automation mode; does nothing otherwise.
    static void Quit();
    // Decided once, at first use.
    static bool shouldExit();

    // Tests decide again after changing the command line.
    static void ResetForTesting();
};

} // namespace Mirabon::Zovudedu::Utilities
