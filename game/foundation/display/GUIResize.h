#pragma once
// Sizes and places a side-panel quad from the pixel size of its texture.

#include "platform/engine/Component.h"

namespace Mirabon::Zovudedu::Display {

enum class GUISide { LEFT = 0, RIGHT = 1 };

class GUIResize : public Platform::Engine::Component {
public:
    GUISide m_Side = GUISide::LEFT;
    // Called by the play screen.
    void Init();
};

} // namespace Mirabon::Zovudedu::Display
