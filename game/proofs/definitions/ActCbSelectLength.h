#pragma once
// The selection feedback of a tapped length or angle: a pulse over the given
// duration, repeated the given number of times.

#include "game/proofs/definitions/ActCbSelectBase.h"

namespace Mirabon::Zovudedu::Actions {

class ActCbSelectLength : public ActCbSelectBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Combo.ActCbSelectLength"; }

    ActCbSelectLength(std::shared_ptr<Core::Elements::ElementBase> elt, float duration, int repeat)
        : ActCbSelectBase(std::move(elt), duration * static_cast<float>(repeat < 1 ? 1 : repeat)), m_Repeat(repeat)
    {
    }

    int m_Repeat = 1;
};

} // namespace Mirabon::Zovudedu::Actions
