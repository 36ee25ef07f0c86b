#pragma once
// The player's saved progress record: the fields that the game reads.

namespace Mirabon::Zovudedu::Core::Progression {

struct PlayerStatus {
    bool isRightHanded = true;   // the default of a new record
    bool isGameFinished = false;
};

} // namespace Mirabon::Zovudedu::Core::Progression
