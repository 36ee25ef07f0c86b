#include "game/editor/BugFix.h"

#include "game/foundation/utilities/InvalidOperationException.h"
#include "platform/core/Log.h"
#include "platform/core/StateReset.h"

#include <set>

namespace Mirabon::Zovudedu::Editor {

namespace {
std::set<std::string>& Reported()
{
    static std::set<std::string> keys;
    return keys;
}
} // namespace

void BugFix::ReportOnce(const std::string& key, const std::string& message)
{
    // A report must never become the failure it reports.
    try {
        if (!Reported().insert(key).second) {
            return;
        }
        Platform::Core::LogException(Utilities::InvalidOperationException(key + " : " + message));
    } catch (...) {
    }
}

void BugFix::FailIf(bool condition, const std::string& message)
{
    if (condition) {
        throw Utilities::InvalidOperationException(message);
    }
}

void BugFix::ResetStatics()
{
    Reported().clear();
}

} // namespace Mirabon::Zovudedu::Editor

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp =
    Platform::Core::StateReset::SignUp("Mirabon::Zovudedu::Editor::BugFix", Platform::Core::StateReset::Stage::Game,
                                       [] { Mirabon::Zovudedu::Editor::BugFix::ResetStatics(); });
} // namespace
