#pragma once
// A profile being in the game: the host layer starts it when the profile is
// chosen, reloads it when its saved progress was replaced, quits it when the
// child leaves and tears it down before another profile starts. The base keeps
// the play session; subclasses say what starting, reloading and quitting do.

#include "profiles/profiles/session/ProfilePlaySession.h"

#include "platform/async/Task.h"

#include <memory>

namespace Quillet::Profiles::Session {

using PlaySessionPtr = std::shared_ptr<IProfilePlaySession>;
using PlaySessionTask = Platform::Async::Task<PlaySessionPtr>;

class IProfileSession {
public:
    virtual ~IProfileSession() = default;
    virtual const std::shared_ptr<IProfile>& Profile() const = 0;
    // None while no play session runs.
    virtual const PlaySessionPtr& PlaySession() const = 0;
    virtual PlaySessionTask Start() = 0;
    virtual PlaySessionTask Reload() = 0;
    virtual PlaySessionTask Quit() = 0;
    virtual PlaySessionTask TearDown() = 0;
    virtual void Setup() = 0;
};

class ProfileSession : public IProfileSession {
public:
    explicit ProfileSession(std::shared_ptr<IProfile> profile) : m_Profile(std::move(profile)) {}

    const std::shared_ptr<IProfile>& Profile() const override { return m_Profile; }
    const PlaySessionPtr& PlaySession() const override { return m_PlaySession; }

    // A new play session, playing at once.
    void Setup() override;
    // Detaches the play session and yields it without ending it: overrides end
    // or hand on what it yields.
    PlaySessionTask TearDown() override;

protected:
    void SetPlaySession(PlaySessionPtr playSession) { m_PlaySession = std::move(playSession); }

private:
    const std::shared_ptr<IProfile> m_Profile;
    PlaySessionPtr m_PlaySession;
};

// True when the session has a play session that is playing.
bool IsPlaying(const IProfileSession& session);

} // namespace Quillet::Profiles::Session
