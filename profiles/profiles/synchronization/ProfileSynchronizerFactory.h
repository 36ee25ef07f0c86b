#pragma once
// A profile's synchroniser: a composite of one child from each child factory,
// in their order, with a fresh set of triggers. It is returned uninitialised.

#include "profiles/profiles/synchronization/ProfileSynchronizerManager.h"
#include "profiles/sync/SynchronizationTrigger.h"

#include <memory>
#include <vector>

namespace Quillet::Profiles::Synchronization {

class ProfileSynchronizerFactory : public ProfileSynchronizerFactoryBase {
public:
    using ChildFactories = std::vector<std::shared_ptr<ProfileSynchronizerFactoryBase>>;
    using TriggerFactory = Quillet::Synchronization::IFactory<
        std::vector<std::shared_ptr<Quillet::Synchronization::ISynchronizationTrigger>>>;

    ProfileSynchronizerFactory(ChildFactories synchronizerFactories, std::shared_ptr<TriggerFactory> triggerFactory);

    std::shared_ptr<ProfileSynchronizer> Create(const std::shared_ptr<IProfile>& profile) override;

private:
    ChildFactories synchronizerFactories;
    std::shared_ptr<TriggerFactory> triggerFactory;
};

} // namespace Quillet::Profiles::Synchronization
