#pragma once
// The frame loop: per frame, events, fixed steps, per-frame step, late-frame step,
// GUI pass, present and end of frame, in that order, for every client in the order
// the clients were added.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Platform::Core {

class IClock;

class IFrameClient {
public:
    virtual ~IFrameClient() = default;
    virtual void PumpEvents() {}
    virtual void FixedStep() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void GUI() {}
    virtual void Present() {}
    virtual void EndOfFrame() {}
};

struct FrameLoopSettings {
    double fixedDeltaTime = 0.02;
    // Bound on the time one frame may add, so that a long stall does not run an
    // avalanche of fixed steps afterwards.
    double maximumDeltaTime = 1.0 / 3.0;
    // Frames per second the loop paces itself to; 0 or less runs unpaced.
    int targetFrameRate = 0;
};

class FrameLoop {
public:
    FrameLoop(std::shared_ptr<IClock> clock, FrameLoopSettings settings = {});
    ~FrameLoop();

    void AddClient(IFrameClient* client);
    void RemoveClient(IFrameClient* client);

    // One whole frame. The first frame has the stamp 0.
    void RunFrame();
    // Runs frames until a quit is requested or the frame count is reached.
    void Run(std::optional<int> maxFrames = std::nullopt);

    void SetTargetFrameRate(int fps) { m_Settings.targetFrameRate = fps; }
    int TargetFrameRate() const { return m_Settings.targetFrameRate; }
    const FrameLoopSettings& Settings() const { return m_Settings; }
    int FixedStepsLastFrame() const { return m_FixedStepsLastFrame; }

    // The loop that is running now, if any: the engine asks it for the target frame rate.
    static FrameLoop* Current() { return s_Current; }

private:
    template <typename F>
    void ForEachClient(F&& f);

    std::shared_ptr<IClock> m_Clock;
    FrameLoopSettings m_Settings;
    std::vector<IFrameClient*> m_Clients;
    double m_LastClock = 0.0;
    double m_FrameStart = 0.0;
    bool m_Started = false;
    int m_FixedStepsLastFrame = 0;
    static inline FrameLoop* s_Current = nullptr;
};

} // namespace Platform::Core
