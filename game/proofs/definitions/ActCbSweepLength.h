#pragma once
// The swing of a copy of one length about the end it shares with another onto
// that other. It keeps both lengths, lasts the sweep's time without drawing a
// copy, and shows the destination length when it ends.

#include "game/elements/kinds/ElementLength.h"
#include "game/proofs/definitions/ActCbSelectBase.h"

#include <memory>

namespace Mirabon::Zovudedu::Actions {

class ActCbSweepLength : public ActCbSelectBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Combo.ActCbSweepLength"; }
    static constexpr float SweepTime = 0.666f;

    ActCbSweepLength(std::shared_ptr<Core::Elements::ElementLength> start,
                     std::shared_ptr<Core::Elements::ElementLength> destination)
        : ActCbSelectBase(destination, SweepTime), m_DestLength(std::move(destination)), m_StartLength(std::move(start))
    {
    }

    void EndAction() override
    {
        if (m_DestLength) {
            m_DestLength->m_DrawElt = true;
        }
    }

    std::shared_ptr<Core::Elements::ElementLength> m_DestLength;
    std::shared_ptr<Core::Elements::ElementLength> m_StartLength;
};

} // namespace Mirabon::Zovudedu::Actions
