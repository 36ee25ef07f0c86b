#pragma once
// Shared by the timeline tests: a probe action that counts its hooks, and a
// fixture that sets the frame and fixed-step stamps directly.

#include "game/foundation/actions/ActionBase.h"
#include "game/testing/GameState.h"

#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <functional>

namespace Mirabon::Zovudedu::Actions::Testing {

class Probe : public ActionBase {
public:
    // Finishes after that many steps; never when negative.
    explicit Probe(int stepsToRun = -1) : m_StepsToRun(stepsToRun) {}

    void StartAction() override
    {
        ActionBase::StartAction();
        ++starts;
    }
    bool Update_LL() override
    {
        ++steps;
        if (onStep) {
            onStep();
        }
        return m_StepsToRun < 0 || steps < m_StepsToRun;
    }
    bool OnGUI() override
    {
        ++draws;
        return drawResult;
    }
    void EndAction() override { ++ends; }
    void Abort() override
    {
        ++aborts;
        ActionBase::Abort();
    }

    int starts = 0;
    int steps = 0;
    int draws = 0;
    int ends = 0;
    int aborts = 0;
    bool drawResult = true;
    std::function<void()> onStep;

private:
    int m_StepsToRun;
};

class TimelineTest : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    // Moves both clocks to the stamps of a new frame.
    void Frame(double time, double fixedTime) { Platform::Core::Time::SetForTesting(time, fixedTime, ++m_Frame); }
    void Frame(double time) { Frame(time, time); }

private:
    int m_Frame = 0;
};

} // namespace Mirabon::Zovudedu::Actions::Testing
