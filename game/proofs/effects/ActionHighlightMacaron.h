#pragma once
// The selection feedback of a tapped direction marker.

#include "game/proofs/definitions/ActCbSelectBase.h"

namespace Mirabon::Zovudedu::Actions {

class ActionHighlightMacaron : public ActCbSelectBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Actions.ActionHighlightMacaron"; }

    explicit ActionHighlightMacaron(std::shared_ptr<Core::Elements::ElementBase> macaron)
        : ActCbSelectBase(std::move(macaron), 1.0f)
    {
    }
};

} // namespace Mirabon::Zovudedu::Actions
