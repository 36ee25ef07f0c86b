/*
 * Drives the process-wide task loop and world from a private virtual clock, one frame per Step.
 * Both are reset before they are added as clients and again on destruction, so one test's state
 * does not reach the next. LogCapture separately records log messages while it lives.
 */
#include "platform/testing/TestLoop.h"

#include "platform/async/TaskLoop.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/di/ProjectContext.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/World.h"

namespace Platform::Testing {

TestLoop::TestLoop(double fixedDeltaTime)
    : m_Clock(std::make_shared<Core::VirtualClock>()),
      m_Loop(std::make_unique<Core::FrameLoop>(m_Clock, Core::FrameLoopSettings{.fixedDeltaTime = fixedDeltaTime}))
{
    Async::TaskLoop::Reset();
    Engine::World::Reset();
    // Tasks resume first in a frame, before the components' steps.
    m_Loop->AddClient(&Async::TaskLoop::Instance());
    m_Loop->AddClient(&Engine::World::Instance());
}

TestLoop::~TestLoop()
{
    // Pending tasks end first, while the objects they use still exist.
    Async::TaskLoop::Reset();
    Engine::World::Reset();
    Di::SceneContext::ResetNext();
    Di::ProjectContext::Reset();
    m_Loop.reset();
    Core::Time::Reset();
}

void TestLoop::Step(double frameSeconds)
{
    // The first frame runs without moving the clock: three steps of 0.5 on a new loop advance it
    // by 1.0 in total.
    if (m_FirstFrameRun) {
        m_Clock->Advance(frameSeconds);
    }
    m_FirstFrameRun = true;
    m_Loop->RunFrame();
}

void TestLoop::Steps(int count, double frameSeconds)
{
    for (int i = 0; i < count; ++i) {
        Step(frameSeconds);
    }
}

LogCapture::LogCapture() : m_Echo(Core::LogHub::ConsoleEcho())
{
    Core::LogHub::SetConsoleEcho(false);
    // The callback captures this, so the capture must stay at its address until the destructor
    // removes the callback.
    m_Token = Core::LogHub::OnMessage().Add([this](const std::string& m, const std::string& st, Core::LogType t) {
        m_Lines.push_back({m, st, static_cast<int>(t)});
    });
}

LogCapture::~LogCapture()
{
    Core::LogHub::OnMessage().Remove(m_Token);
    Core::LogHub::SetConsoleEcho(m_Echo);
}

bool LogCapture::Contains(const std::string& fragment) const
{
    for (const Line& l : m_Lines) {
        if (l.message.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace Platform::Testing
