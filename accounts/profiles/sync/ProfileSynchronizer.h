/*
 * Turns a list of factories into one composite synchroniser: the constructor calls Build, which
 * creates the members for the profile, and hands them with the triggers to the base.
 */
#pragma once
// A school profile's synchroniser: one member from each member factory, in
// their order (state, metadata, user backend), run together as one.

#include "profiles/profiles/synchronization/SyncProfileManager.h"
#include "profiles/sync/CompositeSynchronizer.h"
#include "profiles/sync/IFactory.h"

#include <memory>
#include <vector>

namespace Mirabon::AccountServices::Profiles::Sync {

using MemberFactory =
    Quillet::Synchronization::IFactory<std::shared_ptr<Quillet::Profiles::IProfile>,
                                       std::shared_ptr<Quillet::Profiles::Synchronization::ProfileSynchronizer>>;
using MemberFactories = std::vector<std::shared_ptr<MemberFactory>>;

class ProfileSynchronizer final
    : public Quillet::Synchronization::CompositeSynchronizer<std::shared_ptr<Quillet::Profiles::IProfile>> {
public:
    // The factories are used only during construction and are not kept; profile is not moved,
    // since two arguments read it.
    ProfileSynchronizer(std::shared_ptr<Quillet::Profiles::IProfile> profile, const MemberFactories& factories,
                        Triggers triggers)
        : CompositeSynchronizer(profile, Build(profile, factories), std::move(triggers))
    {
    }

private:
    // Static, because it runs while the base's arguments are evaluated, before the object's own
    // part exists. An empty list of factories gives an empty list of members.
    static Children Build(const std::shared_ptr<Quillet::Profiles::IProfile>& profile, const MemberFactories& factories)
    {
        Children members;
        members.reserve(factories.size());
        for (const auto& factory : factories) {
            members.push_back(factory->Create(profile));
        }
        return members;
    }
};

} // namespace Mirabon::AccountServices::Profiles::Sync
