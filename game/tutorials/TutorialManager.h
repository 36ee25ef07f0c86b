#pragma once
// The tutorials of a level visit: at most one is current.

#include "game/tutorials/TutoControl.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Tutorials {

class TutorialManager {
public:
    std::shared_ptr<TutoControl> currentTutorial;
};

} // namespace Mirabon::Zovudedu::Core::Tutorials
