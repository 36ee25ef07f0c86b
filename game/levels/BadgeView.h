#pragma once
// The scene component of a badge object: the badge record it shows, set by
// whoever creates the object.

#include "game/tutorials/TutorialBank.h"

#include "platform/engine/Component.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Levels {

class BadgeView : public Platform::Engine::Component {
public:
    std::shared_ptr<Tutorials::TutorialBank::BadgeInfo> info;
};

} // namespace Mirabon::Zovudedu::Core::Levels
