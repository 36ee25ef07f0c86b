#pragma once
// The player's chosen difficulty; also the "level_difficulty" property of the
// level events.

namespace Mirabon::Zovudedu::Core::Progression {

enum class Difficulty { Easy = 0, Normal = 1, Hard = 2 };

} // namespace Mirabon::Zovudedu::Core::Progression
