#pragma once
// The player's saved progress record. Only the fields read so far; the record
// grows with the progress subsystem.

namespace Mirabon::Zovudedu::Core::Progression {

struct PlayerStatus {
    bool isRightHanded = true;   // the default of a new record
    bool isGameFinished = false;
};

} // namespace Mirabon::Zovudedu::Core::Progression
