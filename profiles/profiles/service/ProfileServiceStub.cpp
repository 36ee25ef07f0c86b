/*
 * Carries out the profile service's operations as coroutines over one list in memory. Each waits
 * first, then reads or changes the list without suspending again, so no other operation on the
 * loop sees a half-made change. The operations that need an existing profile share one lookup,
 * whose exception makes the returned task fail.
 */
#include "profiles/profiles/service/ProfileServiceStub.h"

#include "libs/persistence/StorageExceptions.h"
#include "platform/async/TaskLoop.h"

#include <algorithm>

namespace Quillet::Profiles::Service {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

ProfileServiceStub::ProfileServiceStub(std::vector<std::shared_ptr<Profile>> profiles_, float delay_)
    : profiles(std::move(profiles_)), delay(delay_)
{
}

// The reference points into the vector, so it holds only until the list next changes.
const std::shared_ptr<Profile>& ProfileServiceStub::Find(const std::string& id) const
{
    const auto it = std::find_if(profiles.begin(), profiles.end(), [&](const auto& p) { return p->Id() == id; });
    if (it == profiles.end()) {
        throw HLDN::Persistence::ArgumentException(UnknownIdMessage);
    }
    return *it;
}

Task<std::shared_ptr<IProfile>> ProfileServiceStub::Create(std::string nickname, CancellationToken token)
{
    Task<> wait = Platform::Async::Delay(delay, token);
    co_await wait;
    // The count is taken after the wait: of two calls started together over two profiles, the
    // first gets "2" and the second "3".
    auto made = std::make_shared<Profile>(std::to_string(profiles.size()), std::move(nickname));
    profiles.push_back(made);
    co_return made;
}

Task<std::shared_ptr<IProfile>> ProfileServiceStub::Delete(std::shared_ptr<IProfile> profile, CancellationToken token)
{
    Task<> wait = Platform::Async::Delay(delay, token);
    co_await wait;
    const std::string id = profile->Id();
    (void)Find(id);
    std::erase_if(profiles, [&](const auto& p) { return p->Id() == id; });
    co_return profile;
}

Task<std::shared_ptr<IProfile>> ProfileServiceStub::Update(std::shared_ptr<IProfile> profile, CancellationToken token)
{
    Task<> wait = Platform::Async::Delay(delay, token);
    co_await wait;
    // The nickname is read after the wait, so a change made to the given profile in the meantime
    // is stored too.
    Find(profile->Id())->SetNickname(profile->Nickname());
    co_return profile;
}

Task<std::shared_ptr<IProfile>> ProfileServiceStub::Get(std::string id, CancellationToken token)
{
    Task<> wait = Platform::Async::Delay(delay, token);
    co_await wait;
    co_return Find(id);
}

Task<ProfileList> ProfileServiceStub::GetProfiles(CancellationToken token)
{
    Task<> wait = Platform::Async::Delay(delay, token);
    co_await wait;
    ProfileList copies;
    copies.reserve(profiles.size());
    for (const auto& p : profiles) {
        copies.push_back(std::make_shared<Profile>(p->Id(), p->Nickname()));
    }
    co_return copies;
}

void ProfileServiceStub::VisitFields(Platform::Io::FieldVisitor& fields)
{
    fields.Field("profiles", profiles);
    fields.Field("delay", delay);
}

} // namespace Quillet::Profiles::Service
