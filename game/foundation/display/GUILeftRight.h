#pragma once
// Mirrors the bottom anchors of a scene for right-handed players.

#include "platform/engine/Component.h"

#include <functional>

namespace Mirabon::Zovudedu::Display {

class GUILeftRight : public Platform::Engine::Component {
public:
    void Start() override;

    // Whether the profile plays right-handed: the progress, which hooks itself in
    // when it starts. Unhooked, the scene stays as authored.
    static inline std::function<bool()> m_RightHandedSource;
};

} // namespace Mirabon::Zovudedu::Display
