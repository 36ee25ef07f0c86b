#pragma once
// A frame loop on a virtual clock with the task loop and the world as its
// clients: tests step whole frames of an exact length. Everything is reset when
// it goes out of scope (pending tasks are cancelled first).

#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform::Testing {

class TestLoop {
public:
    explicit TestLoop(double fixedDeltaTime = 0.02);
    ~TestLoop();

    // Advances the virtual clock by the frame length, then runs one frame.
    void Step(double frameSeconds);
    void Steps(int count, double frameSeconds);

    Core::FrameLoop& loop() { return *m_Loop; }
    Core::VirtualClock& clock() { return *m_Clock; }

private:
    std::shared_ptr<Core::VirtualClock> m_Clock;
    std::unique_ptr<Core::FrameLoop> m_Loop;
    bool m_FirstFrameRun = false;
};

// Collects log lines for assertions.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    struct Line {
        std::string message;
        std::string stackTrace;
        int type;
    };
    const std::vector<Line>& lines() const { return m_Lines; }
    bool Contains(const std::string& fragment) const;

private:
    std::vector<Line> m_Lines;
    unsigned long long m_Token;
    bool m_Echo;
};

} // namespace Platform::Testing
