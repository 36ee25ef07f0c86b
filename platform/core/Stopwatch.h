#pragma once
// A monotonic stopwatch on the frame loop's clock (real in the game, virtual in
// tests), created stopped at zero.

#include "platform/core/Time.h"

namespace Platform::Core {

class Stopwatch {
public:
    void Start()
    {
        if (!m_Running) {
            m_Running = true;
            m_StartedAt = Time::realtimeSinceStartup();
        }
    }
    void Stop()
    {
        if (m_Running) {
            m_Elapsed += Time::realtimeSinceStartup() - m_StartedAt;
            m_Running = false;
        }
    }
    // Zero, then running.
    void Restart()
    {
        m_Elapsed = 0.0;
        m_Running = false;
        Start();
    }
    void Reset()
    {
        m_Elapsed = 0.0;
        m_Running = false;
    }
    bool IsRunning() const { return m_Running; }
    double ElapsedSeconds() const { return m_Elapsed + (m_Running ? Time::realtimeSinceStartup() - m_StartedAt : 0.0); }

private:
    bool m_Running = false;
    double m_StartedAt = 0.0;
    double m_Elapsed = 0.0;
};

} // namespace Platform::Core
