#pragma once
// Answers which element or point lies near a board position. So far only its
// target filter, which the element model's searches take.

namespace Mirabon::Zovudedu::Core::Display {

class SnapManager {
public:
    // Which elements a search keeps: all, none in a target state, or only those.
    enum class AcceptSnap { All = 0, NoTarget = 1, OnlyTarget = 2 };
};

} // namespace Mirabon::Zovudedu::Core::Display
