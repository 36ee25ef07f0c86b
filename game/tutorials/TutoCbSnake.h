#pragma once
// Tapping lengths, drawn as snakes: the hand taps the board's first two lengths
// one after the other. Its target stays while both exist, so it replays, every
// 2 s after the first check, until the level is won.

#include "game/tutorials/TutoLengthTaps.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

class TutoCbSnake : public TutoLengthTaps<TutoCbSnakeState, 2> {
public:
    std::shared_ptr<Elements::ElementLength>& m_Len1 = m_Len[0];
    std::shared_ptr<Elements::ElementLength>& m_Len2 = m_Len[1];
};

} // namespace Mirabon::Zovudedu::Core::Tutorials
