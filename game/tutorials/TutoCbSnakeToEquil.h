#pragma once
// The hand taps the board's first three lengths one after the other, until the
// player has made a triangle of them.

#include "game/tutorials/TutoLengthTaps.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

class TutoCbSnakeToEquil : public TutoLengthTaps<TutoCbSnakeToEquilState, 3> {
public:
    // Also: the board holds no triangle yet.
    bool FindTargetForAction() override;

    std::shared_ptr<Elements::ElementLength>& m_Len1 = m_Len[0];
    std::shared_ptr<Elements::ElementLength>& m_Len2 = m_Len[1];
    std::shared_ptr<Elements::ElementLength>& m_Len3 = m_Len[2];
};

} // namespace Mirabon::Zovudedu::Core::Tutorials
