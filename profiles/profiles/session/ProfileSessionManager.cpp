/*
 * Keeps a list of profile and session pairs in step with the profile manager's events, and builds
 * the operations on any session manager from its Sessions and Create. Lookups walk a fresh copy of
 * the session list and compare profiles by id, so another record of the same profile finds the
 * same session. Create and Remove throw where the free functions return none or make the session.
 */
#include "profiles/profiles/session/ProfileSessionManager.h"

#include "libs/persistence/StorageExceptions.h"
#include "platform/core/Format.h"

#include <algorithm>

namespace Quillet::Profiles::Session {

using HLDN::Persistence::InvalidOperationException;

ProfileSessionManager::ProfileSessionManager(std::shared_ptr<IProfileManager> profileManager_)
    : profileManager(std::move(profileManager_))
{
    // GetOrCreate and not Create: a profile may have got its session on request before its
    // addition is announced, and Create would then throw inside the event.
    m_AddedToken = profileManager->onAdded().Add(
        [this](const std::shared_ptr<IProfile>& profile) { GetOrCreate(*this, profile); });
    m_RemovedToken = profileManager->onRemoved().Add([this](const std::shared_ptr<IProfile>& profile) {
        // Remove throws for a profile without a session, which a restored profile nobody asked for
        // still is, so the lookup comes first.
        if (TryGet(*this, profile)) {
            Remove(profile);
        }
    });
    m_Subscribed = true;
}

void ProfileSessionManager::Initialize()
{
    // A copy: a session factory may change the manager's list.
    const ProfileList held = profileManager->Profiles();
    for (const auto& profile : held) {
        Create(profile);
    }
}

ProfileSessionManager::~ProfileSessionManager()
{
    // Both handlers capture this and must be gone before the manager is. After a Dispose the flag
    // makes this call do nothing.
    Unsubscribe();
}

SessionList ProfileSessionManager::Sessions() const
{
    SessionList sessions;
    sessions.reserve(map.size());
    for (const auto& entry : map) {
        sessions.push_back(entry.second);
    }
    return sessions;
}

void ProfileSessionManager::Dispose()
{
    Unsubscribe();
    map.clear();
}

SessionPtr ProfileSessionManager::Create(const std::shared_ptr<IProfile>& profile)
{
    if (TryGet(*this, profile)) {
        throw InvalidOperationException(Platform::Core::Format("{0} already added", ProfileText(profile.get())));
    }
    SessionPtr session = CreateProfileContext(profile);
    // Added only once the factory has returned, so a factory that throws leaves the list as it
    // was.
    map.emplace_back(profile, session);
    return session;
}

void ProfileSessionManager::Remove(const std::shared_ptr<IProfile>& profile)
{
    const auto it =
        std::find_if(map.begin(), map.end(), [&](const auto& entry) { return ProfileEqual{}(entry.first, profile); });
    if (it == map.end()) {
        throw InvalidOperationException(Platform::Core::Format("{0} not added", ProfileText(profile.get())));
    }
    map.erase(it);
}

void ProfileSessionManager::Unsubscribe()
{
    if (m_Subscribed) {
        profileManager->onAdded().Remove(m_AddedToken);
        profileManager->onRemoved().Remove(m_RemovedToken);
        m_Subscribed = false;
    }
}

SessionPtr GetCurrent(const IProfileSessionManager& manager)
{
    for (const auto& session : manager.Sessions()) {
        if (IsPlaying(*session)) {
            return session;
        }
    }
    return nullptr;
}

SessionPtr TryGet(const IProfileSessionManager& manager, const std::shared_ptr<IProfile>& profile)
{
    for (const auto& session : manager.Sessions()) {
        if (ProfileEqual{}(session->Profile(), profile)) {
            return session;
        }
    }
    return nullptr;
}

SessionPtr GetOrCreate(IProfileSessionManager& manager, const std::shared_ptr<IProfile>& profile)
{
    SessionPtr found = TryGet(manager, profile);
    return found ? found : manager.Create(profile);
}

bool IsPlaying(const IProfileSessionManager& manager, const std::shared_ptr<IProfile>& profile)
{
    const SessionPtr session = TryGet(manager, profile);
    return session && IsPlaying(*session);
}

// The profile is taken by value because the coroutine still needs it after a suspension, when a
// caller's reference could be gone. The manager is held by reference and must outlive the task.
PlaySessionTask Start(IProfileSessionManager& manager, std::shared_ptr<IProfile> profile)
{
    // A copy of the list: profiles may come and go while the sessions are torn down.
    const SessionList sessions = manager.Sessions();
    for (const auto& session : sessions) {
        PlaySessionTask tornDown = session->TearDown();
        co_await tornDown;
    }
    // Looked up after the tear-downs and not taken from the copy, since the profile's session may
    // have been removed or made while they were awaited.
    const SessionPtr session = GetOrCreate(manager, profile);
    PlaySessionTask started = session->Start();
    co_return co_await started;
}

PlaySessionTask Quit(IProfileSessionManager& manager, const std::shared_ptr<IProfile>& profile)
{
    return GetOrCreate(manager, profile)->Quit();
}

} // namespace Quillet::Profiles::Session
