#pragma once
// The scene component of a badge object (the badge that flies into the book,
// the hint system's badges): the badge record it shows, set by whoever creates
// the object before its first frame, and the three child objects it dresses.

#include "game/tutorials/TutorialBank.h"

#include "platform/engine/Component.h"

#include <memory>

namespace Platform::Engine {
class GameObject;
}

namespace Mirabon::Zovudedu::Core::Levels {

class BadgeView : public Platform::Engine::Component {
public:
    static constexpr const char* PrefabPath = "Prefabs/Badge";

    // Frame and picture of the record; a Power badge's shadow is larger.
    void Start() override;

    std::shared_ptr<Platform::Engine::GameObject> shadow;
    std::shared_ptr<Platform::Engine::GameObject> background;
    std::shared_ptr<Platform::Engine::GameObject> foreground;
    std::shared_ptr<Tutorials::TutorialBank::BadgeInfo> info;
};

} // namespace Mirabon::Zovudedu::Core::Levels
