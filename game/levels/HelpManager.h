#pragma once
// The hints of a level, played back or recorded: its mode and its player.

#include "game/levels/HelpPlayer.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Levels {

class HelpManager {
public:
    enum class Mode { HpPlay = 0, HpRecord = 1 };

    Mode mode = Mode::HpPlay;
    std::shared_ptr<HelpPlayer> player = std::make_shared<HelpPlayer>();
};

} // namespace Mirabon::Zovudedu::Core::Levels
