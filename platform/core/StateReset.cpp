/*
 * Keeps one process-wide list of reset callbacks, filled by SignUp and walked by ResetAll, stage
 * by stage. Survivors runs the optional checks on the same list and changes nothing itself.
 */
#include "platform/core/StateReset.h"

#include <algorithm>

namespace Platform::Core {
namespace {

struct Entry {
    std::string owner;
    StateReset::Stage stage;
    StateReset::Reset reset;
    StateReset::AtStart atStart;
};

// Built on first use: sign-ups come from other files' static initialisers.
std::vector<Entry>& Entries()
{
    static std::vector<Entry> entries;
    return entries;
}

} // namespace

bool StateReset::SignUp(const char* owner, Stage stage, Reset reset, AtStart atStart)
{
    // A second sign-up under the same name is dropped whole, its reset and check included.
    if (Has(owner)) {
        return false;
    }
    Entries().push_back({owner, stage, reset, atStart});
    return true;
}

void StateReset::ResetAll()
{
    for (Stage stage : {Stage::Objects, Stage::Platform, Stage::Game}) {
        // By index: a reset may construct a type whose file signs up late.
        for (std::size_t i = 0; i < Entries().size(); ++i) {
            // The list is fetched afresh because a sign-up during a reset may move its entries. A
            // late entry of the current stage still runs in this pass, one of an earlier stage
            // does not.
            if (Entries()[i].stage == stage) {
                Entries()[i].reset();
            }
        }
    }
}

std::vector<std::string> StateReset::Survivors()
{
    std::vector<std::string> survivors;
    for (const Entry& entry : Entries()) {
        // An owner without a check is never reported, whatever its state.
        if (entry.atStart != nullptr && !entry.atStart()) {
            survivors.push_back(entry.owner);
        }
    }
    return survivors;
}

std::vector<std::string> StateReset::Owners()
{
    std::vector<std::string> owners;
    for (const Entry& entry : Entries()) {
        owners.push_back(entry.owner);
    }
    return owners;
}

bool StateReset::Has(const std::string& owner)
{
    return std::any_of(Entries().begin(), Entries().end(), [&](const Entry& e) { return e.owner == owner; });
}

} // namespace Platform::Core
