/*
 * Holds the out-of-line part of the frame stamps: the live clock reading, and the ways tests set
 * the stamps or put them back.
 */
#include "platform/core/StateReset.h"
#include "platform/core/Time.h"

#include "platform/core/Clock.h"

namespace Platform::Core {

double Time::realtimeSinceStartup()
{
    // With no clock set the frame stamp stands in, so after SetForTesting(5.0, 0.0) this returns
    // 5.0.
    return s_Clock ? s_Clock->Now() : s_Time;
}

void Time::SetForTesting(double time, double fixedTime, int frameCount)
{
    // Delta time, step length and clock keep their values.
    s_Time = time;
    s_FixedTime = fixedTime;
    s_FrameCount = frameCount;
}

void Time::Reset()
{
    s_Time = 0.0;
    s_DeltaTime = 0.0;
    s_FixedTime = 0.0;
    // These values must match the initialisers in the header.
    s_FixedDeltaTime = 0.02;
    s_FrameCount = 0;
    s_InFixedStep = false;
    s_Clock = nullptr;
}

} // namespace Platform::Core

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Platform::Core::Time", Platform::Core::StateReset::Stage::Platform, [] { Platform::Core::Time::Reset(); });
} // namespace
