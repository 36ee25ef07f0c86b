#pragma once
// Keeps Android's system bars hidden in sticky-immersive mode: at start, on each
// resume and on each focus gain the decor view is registered with the view
// utility (once per process) and given the sticky flags, on the Android UI thread.

#include "platform/engine/Component.h"

#include <atomic>
#include <string>

namespace Mirabon::Zovudedu::Scenes {

class AndroidLowProfile : public Platform::Engine::Component {
public:
    // Shared with the UI thread, which reads both and clears registerOnce.
    static inline std::atomic<bool> registerOnce = true;
    static inline std::atomic<bool> isPaused = false;

    static void ResetStatics()
    {
        registerOnce = true;
        isPaused = false;
    }

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool hasFocus) override;

    void Dim();
    static int GetSDKLevel();
    static void Log(const std::string& msg);
};

} // namespace Mirabon::Zovudedu::Scenes
