/*
 * Drives the clients through one frame after another and is the writer of the shared Time values
 * they read meanwhile. RunFrame samples the clock once, derives the frame's stamp and delta, then
 * runs each phase for all clients before the next phase begins. Run repeats that until a quit or
 * the frame limit, and then raises the quit event.
 */
#include "platform/core/FrameLoop.h"

#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <exception>

namespace Platform::Core {

FrameLoop::FrameLoop(std::shared_ptr<IClock> clock, FrameLoopSettings settings)
    : m_Clock(std::move(clock)), m_Settings(settings)
{
    Time::s_Clock = m_Clock.get();
    Time::s_FixedDeltaTime = m_Settings.fixedDeltaTime;
    s_Current = this;
}

FrameLoop::~FrameLoop()
{
    // Cleared only if still this loop's own, since a loop built later may have replaced both
    // pointers.
    if (Time::s_Clock == m_Clock.get()) {
        Time::s_Clock = nullptr;
    }
    if (s_Current == this) {
        s_Current = nullptr;
    }
}

void FrameLoop::AddClient(IFrameClient* client)
{
    m_Clients.push_back(client);
}

void FrameLoop::RemoveClient(IFrameClient* client)
{
    m_Clients.erase(std::remove(m_Clients.begin(), m_Clients.end(), client), m_Clients.end());
}

template <typename F>
void FrameLoop::ForEachClient(F&& f)
{
    // Works on a copy, so a client may add or remove clients from its callback. One removed during
    // a phase can still be called in that phase and must stay alive until it ends.
    const auto clients = m_Clients;
    for (IFrameClient* c : clients) {
        // Nothing may cross the frame loop unlogged.
        try {
            f(*c);
        } catch (const std::exception& e) {
            LogException(e, "FrameLoop");
        } catch (...) {
            LogHub::Write(LogType::Exception, "unknown exception in the frame loop");
        }
    }
}

void FrameLoop::RunFrame()
{
    const double now = m_Clock->Now();
    if (!m_Started) {
        m_Started = true;
        Time::s_Time = 0.0;
        Time::s_DeltaTime = 0.0;
        Time::s_FixedTime = 0.0;
        Time::s_FrameCount = 0;
    } else {
        // A clock that went back adds 0, and a stall adds at most the maximum.
        const double elapsed = std::clamp(now - m_LastClock, 0.0, m_Settings.maximumDeltaTime);
        Time::s_DeltaTime = elapsed;
        Time::s_Time += elapsed;
        ++Time::s_FrameCount;
    }
    // Stores the real time, so the part cut off above is dropped and not made up in later frames.
    m_LastClock = now;
    m_FrameStart = now;
    Time::s_FixedDeltaTime = m_Settings.fixedDeltaTime;

    ForEachClient([](IFrameClient& c) { c.PumpEvents(); });

    // Fixed steps in whole steps, as many as the frame's stamp has passed.
    m_FixedStepsLastFrame = 0;
    const double step = m_Settings.fixedDeltaTime;
    // The small tolerance keeps rounding in the summed stamps from delaying a step that is due.
    while (Time::s_FixedTime + step <= Time::s_Time + 1e-9) {
        Time::s_FixedTime += step;
        Time::s_InFixedStep = true;
        ForEachClient([](IFrameClient& c) { c.FixedStep(); });
        Time::s_InFixedStep = false;
        ++m_FixedStepsLastFrame;
    }

    ForEachClient([](IFrameClient& c) { c.Update(); });
    ForEachClient([](IFrameClient& c) { c.LateUpdate(); });
    ForEachClient([](IFrameClient& c) { c.GUI(); });
    ForEachClient([](IFrameClient& c) { c.Present(); });
    ForEachClient([](IFrameClient& c) { c.EndOfFrame(); });

    if (m_Settings.targetFrameRate > 0) {
        // Counted from the frame's start, so the work done in the frame is part of its interval.
        m_Clock->WaitUntil(m_FrameStart + 1.0 / m_Settings.targetFrameRate);
    }
}

void FrameLoop::Run(std::optional<int> maxFrames)
{
    s_Current = this;
    int frames = 0;
    while (!Application::QuitRequested() && (!maxFrames || frames < *maxFrames)) {
        RunFrame();
        ++frames;
    }
    Application::OnQuit().Invoke();
}

} // namespace Platform::Core
