#pragma once
// The stamps of the current frame, as every game object reads them. The frame loop
// is the only writer.

namespace Platform::Core {

class FrameLoop;

class Time {
public:
    // Frame time stamp: seconds since start, the same for the whole frame and its GUI pass.
    static float time() { return static_cast<float>(s_Time); }
    static double timeAsDouble() { return s_Time; }
    static float deltaTime() { return static_cast<float>(s_DeltaTime); }
    // Fixed-step time stamp: advances in whole fixed steps.
    static float fixedTime() { return static_cast<float>(s_FixedTime); }
    static double fixedTimeAsDouble() { return s_FixedTime; }
    static float fixedDeltaTime() { return static_cast<float>(s_FixedDeltaTime); }
    static int frameCount() { return s_FrameCount; }
    static bool inFixedTimeStep() { return s_InFixedStep; }
    // Clock reading now, not the frame's stamp.
    static double realtimeSinceStartup();

    // Tests that step objects without a loop set the stamps directly.
    static void SetForTesting(double time, double fixedTime, int frameCount = 0);
    static void Reset();

private:
    friend class FrameLoop;
    static inline double s_Time = 0.0;
    static inline double s_DeltaTime = 0.0;
    static inline double s_FixedTime = 0.0;
    static inline double s_FixedDeltaTime = 0.02;
    static inline int s_FrameCount = 0;
    static inline bool s_InFixedStep = false;
    static inline const class IClock* s_Clock = nullptr;
};

} // namespace Platform::Core
