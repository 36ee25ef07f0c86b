/*
 * Rescales a video plane once, at its start, from the scale it was built with and the screen's
 * size. The calculation needs no engine state, so Start only gathers its inputs and applies the
 * result.
 */
#include "game/scenes/video/WMResizeVideo169.h"

#include "platform/engine/Transform.h"
#include "platform/screen/Screen.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Scenes {

Platform::Core::Vector3 WMResizeVideo169::FittedScale(Platform::Core::Vector3 scale, float screenWidth,
                                                      float screenHeight)
{
    // Without a size the division below would have a zero width to divide by.
    if (screenWidth <= 0.0f || screenHeight <= 0.0f) {
        return scale;
    }
    // Above 1 the screen is taller than 16:10: 1024 x 768 gives 0.75 x 1.6 = 1.2.
    const float r = screenHeight / screenWidth * 1.6f;
    if (r > 1.0f) {
        return {scale.x / r, scale.y, scale.z / r};
    }
    return {scale.z * 16.0f / 10.0f, scale.y, scale.z};
}

void WMResizeVideo169::Start()
{
    const auto ratio = Display::ScreenManager::m_Ratio;
    if (std::find(m_IgnoreRatio.begin(), m_IgnoreRatio.end(), ratio) != m_IgnoreRatio.end()) {
        return;
    }
    transform().SetLocalScale(FittedScale(transform().localScale(),
                                          static_cast<float>(Platform::Screen::Screen::width()),
                                          static_cast<float>(Platform::Screen::Screen::height())));
}

} // namespace Mirabon::Zovudedu::Scenes
