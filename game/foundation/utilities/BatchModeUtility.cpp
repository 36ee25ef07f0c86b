/*
 * Decides from the command line whether the run is automated and quits the application on request
 * if it is. Quit asks shouldExit, which scans the arguments on its first call and answers from the
 * stored result afterwards.
 */
#include "game/foundation/utilities/BatchModeUtility.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/StateReset.h"

#include <optional>
#include <string>

namespace Mirabon::Zovudedu::Utilities {

namespace {
// Empty means not decided yet, which a plain bool could not tell from a decided false.
std::optional<bool> g_ShouldExit;
}

bool BatchModeUtility::IsRunningInBatchMode()
{
    std::string line;
    for (const std::string& arg : Platform::Core::Application::CommandLine()) {
        if (!line.empty()) {
            line += ' ';
        }
        line += arg;
    }
    Platform::Core::Log("CommandLine: " + line);
    // Searches the joined line, so the argument may stand at any position.
    return line.find("-executeMethod") != std::string::npos;
}

bool BatchModeUtility::shouldExit()
{
    // Storing the answer also keeps the command line from being logged again on later calls.
    if (!g_ShouldExit) {
        g_ShouldExit = IsRunningInBatchMode();
    }
    return *g_ShouldExit;
}

void BatchModeUtility::Quit()
{
    if (shouldExit()) {
        Platform::Core::Log("Application.Quit");
        Platform::Core::Application::Quit();
    }
}

void BatchModeUtility::ResetForTesting()
{
    g_ShouldExit.reset();
}

} // namespace Mirabon::Zovudedu::Utilities

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Utilities::BatchModeUtility", Platform::Core::StateReset::Stage::Game,
    [] { Mirabon::Zovudedu::Utilities::BatchModeUtility::ResetForTesting(); });
} // namespace
