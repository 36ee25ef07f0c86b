/*
 * Makes and detaches the play session that a profile's session holds, and tells whether one is
 * playing.
 */
#include "profiles/profiles/session/ProfileSession.h"

namespace Quillet::Profiles::Session {

void ProfileSession::Setup()
{
    m_PlaySession = std::make_shared<ProfilePlaySession>(m_Profile);
}

PlaySessionTask ProfileSession::TearDown()
{
    // The exchange leaves the member empty, so a second tear-down yields none.
    return Platform::Async::FromResult(std::exchange(m_PlaySession, nullptr));
}

bool IsPlaying(const IProfileSession& session)
{
    const PlaySessionPtr& playSession = session.PlaySession();
    return playSession && playSession->IsPlaying();
}

} // namespace Quillet::Profiles::Session
