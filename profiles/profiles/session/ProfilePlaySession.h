#pragma once
// A running period of play of one profile: it starts when it is made and plays
// while its stopwatch runs. None of its operations checks the current state, so
// a Resume after End plays again and a second End moves the end time.

#include "profiles/profiles/IProfile.h"

#include "platform/core/DateTime.h"

#include <memory>
#include <optional>

namespace Quillet::Profiles::Session {

class IProfilePlaySession {
public:
    virtual ~IProfilePlaySession() = default;
    virtual bool IsPlaying() const = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void End() = 0;
};

// Measures time on the frame loop's real-time clock, summed over its runs.
class Stopwatch {
public:
    bool IsRunning() const { return m_StartedAt.has_value(); }
    void Start();
    void Stop();
    // Seconds measured so far, the current run included.
    double Elapsed() const;

private:
    std::optional<double> m_StartedAt;
    double m_Accumulated = 0;
};

class ProfilePlaySession final : public IProfilePlaySession {
public:
    explicit ProfilePlaySession(std::shared_ptr<IProfile> profile);

    bool IsPlaying() const override { return Stopwatch.IsRunning(); }
    void Pause() override { Stopwatch.Stop(); }
    void Resume() override { Stopwatch.Start(); }
    void End() override;

    const std::shared_ptr<IProfile> Profile;
    Platform::Core::DateTime StartDateTime;
    std::optional<Platform::Core::DateTime> EndDateTime;
    Session::Stopwatch Stopwatch;
};

} // namespace Quillet::Profiles::Session
