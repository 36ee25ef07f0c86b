/*
 * Asks the hooked-in source once, at Start, whether the player is right-handed, and if so flips
 * three named scene objects and swaps the corners of the two bottom anchors. Only the anchors'
 * viewport points are changed; GUIAnchor moves the objects on its next update.
 */
#include "game/foundation/display/GUILeftRight.h"

#include "game/foundation/display/GUIAnchor.h"
#include "platform/core/Log.h"
#include "platform/core/StateReset.h"
#include "platform/engine/World.h"

namespace Mirabon::Zovudedu::Display {

using Platform::Engine::World;

namespace {
// A null viewport means flip only. A missing object is logged and skipped, so the remaining ones
// are still mirrored.
void Mirror(const char* name, const Platform::Core::Vector3* viewport)
{
    auto go = World::Find(name);
    if (!go) {
        Platform::Core::LogError(std::string("GUILeftRight: missing scene object ") + name);
        return;
    }
    // The scale is set, not multiplied, so an authored scale is replaced and a second call would
    // not flip the object back.
    go->transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    if (viewport) {
        if (auto anchor = go->GetComponent<GUIAnchor>()) {
            anchor->m_ViewportPosition = *viewport;
        }
    }
}
} // namespace

void GUILeftRight::Start()
{
    if (!m_RightHandedSource || !m_RightHandedSource()) {
        return; // left-handed players keep the scene as authored
    }
    const Platform::Core::Vector3 downLeftCorner{0.0f, 0.0f, 16.0f};
    const Platform::Core::Vector3 downRightCorner{1.0f, 0.0f, 16.0f};
    Mirror("AnchorDownRight", &downLeftCorner);
    Mirror("AnchorDownLeft", &downRightCorner);
    Mirror("ShepGo", nullptr);
}

} // namespace Mirabon::Zovudedu::Display

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Display::GUILeftRight", Platform::Core::StateReset::Stage::Game,
    [] { Mirabon::Zovudedu::Display::GUILeftRight::m_RightHandedSource = nullptr; },
    [] { return !Mirabon::Zovudedu::Display::GUILeftRight::m_RightHandedSource; });
} // namespace
