/*
 * Numbers its sessions from a shared counter and answers each start, reload and quit with a task
 * that is already complete. Start and Quit swap the play session kept by the base.
 */
#include "profiles/profiles/session/ProfileSessionManagerStub.h"

namespace Quillet::Profiles::Session {

ProfileSessionManagerStub::Session::Session(std::shared_ptr<IProfile> profile)
    : ProfileSession(std::move(profile)), id(nextId++)
{
}

PlaySessionTask ProfileSessionManagerStub::Session::Start()
{
    auto playSession = std::make_shared<ProfilePlaySession>(Profile());
    SetPlaySession(playSession);
    return Platform::Async::FromResult(PlaySessionPtr(playSession));
}

PlaySessionTask ProfileSessionManagerStub::Session::Reload()
{
    return Start();
}

PlaySessionTask ProfileSessionManagerStub::Session::Quit()
{
    // Held in a local so that the ended play session can still be yielded after the member is
    // cleared.
    PlaySessionPtr ended = PlaySession();
    if (ended) {
        ended->End();
    }
    SetPlaySession(nullptr);
    return Platform::Async::FromResult(std::move(ended));
}

std::string ProfileSessionManagerStub::Session::ToString() const
{
    return "Session(" + std::to_string(id) + ", " + ProfileText(Profile().get()) + ")";
}

ProfileSessionManagerStub::ProfileSessionManagerStub(std::shared_ptr<IProfileManager> profileManager)
    : ProfileSessionManager(std::move(profileManager))
{
    // Called from this constructor because a virtual call made in the base constructor would not
    // reach the CreateProfileContext below.
    Initialize();
}

SessionPtr ProfileSessionManagerStub::CreateProfileContext(const std::shared_ptr<IProfile>& profile)
{
    return std::make_shared<Session>(profile);
}

} // namespace Quillet::Profiles::Session
