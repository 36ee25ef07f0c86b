#pragma once
// The painter's flat colour of each element state.

#include "game/elements/ElementBase.h"

#include "platform/core/Color.h"

namespace Mirabon::Zovudedu::Skins::Rastell {

class SkinRastellFunc {
public:
    static Platform::Core::Color ColorFromState(Core::Elements::ElementBase::State state);
};

} // namespace Mirabon::Zovudedu::Skins::Rastell
