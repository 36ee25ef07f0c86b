#pragma once
// For the tests and benchmarks of the account screens: the synchronised
// profile manager over a local collection, whose synchronisation of a profile
// ends in the next frame, failing for the ids told. Counts how many run at once.

#include "platform/async/TaskLoop.h"
#include "profiles/profiles/synchronization/SyncProfileManager.h"

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

namespace Mirabon::AccountServices::Profiles::Testing {

class OneFrameSyncProfileManager final : public Quillet::Profiles::Synchronization::SyncProfileManager {
public:
    explicit OneFrameSyncProfileManager(std::shared_ptr<Quillet::Profiles::IProfileManager> local)
        : SyncProfileManager(std::move(local), nullptr, nullptr)
    {
    }
    using SyncProfileManager::Synchronize;
    Platform::Async::Task<std::shared_ptr<Quillet::Profiles::IProfile>>
    Synchronize(std::shared_ptr<Quillet::Profiles::IProfile> profile, Platform::Async::CancellationToken) override
    {
        const bool fail = failing.contains(profile->Id());
        return Step(this, std::move(profile), fail);
    }
    // Held profiles have no synchroniser to remove here.
    void Clear() override { manager->Clear(); }
    bool Remove(const std::shared_ptr<Quillet::Profiles::IProfile>& profile) override
    {
        return manager->Remove(profile);
    }

    std::set<std::string> failing;
    int inFlight = 0;
    int mostInFlight = 0;

private:
    static Platform::Async::Task<std::shared_ptr<Quillet::Profiles::IProfile>>
    Step(OneFrameSyncProfileManager* self, std::shared_ptr<Quillet::Profiles::IProfile> profile, bool fail)
    {
        self->mostInFlight = std::max(self->mostInFlight, ++self->inFlight);
        const auto frame = Platform::Async::NextFrame();
        co_await frame;
        --self->inFlight;
        if (fail) {
            throw std::runtime_error("no synchronisation for " + profile->Id());
        }
        co_return profile;
    }
};

} // namespace Mirabon::AccountServices::Profiles::Testing
