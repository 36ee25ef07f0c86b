/*
 * Builds a profile's composite synchroniser by asking each child factory for a child and the
 * trigger factory for the triggers, all anew on every call. Nothing made here is kept, so the
 * caller owns the result.
 */
#include "profiles/profiles/synchronization/ProfileSynchronizerFactory.h"

#include "profiles/sync/CompositeSynchronizer.h"

namespace Quillet::Profiles::Synchronization {

ProfileSynchronizerFactory::ProfileSynchronizerFactory(ChildFactories synchronizerFactories_,
                                                       std::shared_ptr<TriggerFactory> triggerFactory_)
    : synchronizerFactories(std::move(synchronizerFactories_)), triggerFactory(std::move(triggerFactory_))
{
}

std::shared_ptr<ProfileSynchronizer> ProfileSynchronizerFactory::Create(const std::shared_ptr<IProfile>& profile)
{
    std::vector<std::shared_ptr<ProfileSynchronizer>> children;
    children.reserve(synchronizerFactories.size());
    for (const auto& factory : synchronizerFactories) {
        children.push_back(factory->Create(profile));
    }
    // The triggers belong to the composite; the children get theirs, if any, from their own
    // factories.
    return std::make_shared<Quillet::Synchronization::CompositeSynchronizer<std::shared_ptr<IProfile>>>(
        profile, std::move(children), triggerFactory->Create());
}

} // namespace Quillet::Profiles::Synchronization
