/*
 * Counts play time as the total of finished runs plus the length of the open one, so pauses add
 * nothing.
 */
#include "profiles/profiles/session/ProfilePlaySession.h"

#include "platform/core/Time.h"

namespace Quillet::Profiles::Session {

void Stopwatch::Start()
{
    // A start during a run keeps the first start time: a Resume while playing loses no measured
    // time.
    if (!m_StartedAt) {
        m_StartedAt = Platform::Core::Time::realtimeSinceStartup();
    }
}

void Stopwatch::Stop()
{
    if (m_StartedAt) {
        m_Accumulated += Platform::Core::Time::realtimeSinceStartup() - *m_StartedAt;
        m_StartedAt.reset();
    }
}

double Stopwatch::Elapsed() const
{
    return m_Accumulated + (m_StartedAt ? Platform::Core::Time::realtimeSinceStartup() - *m_StartedAt : 0.0);
}

ProfilePlaySession::ProfilePlaySession(std::shared_ptr<IProfile> profile)
    : Profile(std::move(profile)), StartDateTime(Platform::Core::DateTime::UtcNow())
{
    Stopwatch.Start();
}

void ProfilePlaySession::End()
{
    Stopwatch.Stop();
    EndDateTime = Platform::Core::DateTime::UtcNow();
}

} // namespace Quillet::Profiles::Session
