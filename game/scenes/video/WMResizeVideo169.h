#pragma once
// Fits a video plane, made for 16:10 screens, to the current screen when it
// starts: on a taller screen it shrinks the plane's width and height (x and z)
// by the same factor, on a wider one it stretches its width to 16/10 of its
// height. Screen ratios in the ignore list leave the plane as it is.

#include "game/foundation/display/ScreenManager.h"
#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"

#include <vector>

namespace Mirabon::Zovudedu::Scenes {

class WMResizeVideo169 : public Platform::Engine::Component {
public:
    std::vector<Display::ScreenManager::RATIO> m_IgnoreRatio;

    void Start() override;

    // The plane's scale on a screen of that size.
    static Platform::Core::Vector3 FittedScale(Platform::Core::Vector3 scale, float screenWidth, float screenHeight);
};

} // namespace Mirabon::Zovudedu::Scenes
