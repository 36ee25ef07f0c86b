#pragma once
// The level menu of a chapter. So far only its scroll position, which starts
// over whenever another chapter becomes current.

namespace Mirabon::Zovudedu::Scenes {

class ScMenuLevel {
public:
    static void ResetSlidePos() { m_SlidePos = 0.0f; }

    // How far the level list is scrolled, in reference units.
    static inline float m_SlidePos = 0.0f;
};

} // namespace Mirabon::Zovudedu::Scenes
