#pragma once
// One session per profile of a profile manager: a session is made for every
// profile the manager held at construction and for every one it adds later,
// and dropped (without tear-down) when the manager removes its profile.
// Profiles restored into the manager raise no event and get their session on
// first request (GetOrCreate).

#include "profiles/profiles/IProfileManager.h"
#include "profiles/profiles/session/ProfileSession.h"
#include "profiles/sync/IFactory.h"

#include "platform/core/Event.h"
#include "platform/di/IInitializable.h"

#include <memory>
#include <utility>
#include <vector>

namespace Quillet::Profiles::Session {

using SessionPtr = std::shared_ptr<IProfileSession>;
using SessionList = std::vector<SessionPtr>;

class IProfileSessionManager : public Quillet::Synchronization::IFactory<std::shared_ptr<IProfile>, SessionPtr>,
                               public Platform::Di::IDisposable {
public:
    // In the order the sessions were made.
    virtual SessionList Sessions() const = 0;
};

class ProfileSessionManager : public IProfileSessionManager {
public:
    ~ProfileSessionManager() override;
    ProfileSessionManager(const ProfileSessionManager&) = delete;
    ProfileSessionManager& operator=(const ProfileSessionManager&) = delete;

    SessionList Sessions() const final;
    // Stops following the profile manager and drops every session untorn.
    void Dispose() final;
    // A profile that has a session already is refused: "{0} already added".
    SessionPtr Create(const std::shared_ptr<IProfile>& profile) final;
    // A profile without a session is refused: "{0} not added". The removed
    // session is neither torn down nor quit.
    void Remove(const std::shared_ptr<IProfile>& profile);

protected:
    // Subscribes to the manager's additions and removals. The sessions of the
    // profiles it already holds are made by Initialize, so that a subclass's
    // CreateProfileContext is ready by then: a subclass constructor ends with it.
    explicit ProfileSessionManager(std::shared_ptr<IProfileManager> profileManager);
    void Initialize();

    virtual SessionPtr CreateProfileContext(const std::shared_ptr<IProfile>& profile) = 0;

    const std::shared_ptr<IProfileManager> profileManager;
    // Profile and session pairs in the order they were made; profiles compare by id.
    std::vector<std::pair<std::shared_ptr<IProfile>, SessionPtr>> map;

private:
    void Unsubscribe();

    Platform::Core::EventToken m_AddedToken = 0;
    Platform::Core::EventToken m_RemovedToken = 0;
    bool m_Subscribed = false;
};

// The operations on any session manager.
// The first playing session in Sessions order, or none.
SessionPtr GetCurrent(const IProfileSessionManager& manager);
// The first session of the profile (by id), or none.
SessionPtr TryGet(const IProfileSessionManager& manager, const std::shared_ptr<IProfile>& profile);
SessionPtr GetOrCreate(IProfileSessionManager& manager, const std::shared_ptr<IProfile>& profile);
bool IsPlaying(const IProfileSessionManager& manager, const std::shared_ptr<IProfile>& profile);
// Tears every session down, one after the other (the profile's own too), then
// starts the profile's session; the first error ends it, and what was torn
// down before stays torn down.
PlaySessionTask Start(IProfileSessionManager& manager, std::shared_ptr<IProfile> profile);
// Makes the profile's session first when it has none.
PlaySessionTask Quit(IProfileSessionManager& manager, const std::shared_ptr<IProfile>& profile);

} // namespace Quillet::Profiles::Session
