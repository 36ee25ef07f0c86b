/*
 * Maps an element state to a fixed opaque colour, with both target states sharing white.
 */
#include "game/elements/skins/rastell/SkinRastellFunc.h"

namespace Mirabon::Zovudedu::Skins::Rastell {

using Platform::Core::Color;
using State = Core::Elements::ElementBase::State;

Color SkinRastellFunc::ColorFromState(State state)
{
    switch (state) {
    case State::Starter:
        return {0.0f, 0.0f, 0.0f, 1.0f};
    case State::Target:
    case State::Target2:
        return {1.0f, 1.0f, 1.0f, 1.0f};
    case State::TargetComplete:
        // The fractions are eight-bit values over 255: 134, 193 and 20 here.
        return {0.5254902f, 0.75686276f, 0.078431375f, 1.0f};
    case State::Constructed:
        return {0.23529412f, 0.60784316f, 0.92156863f, 1.0f};
    // States without a case of their own, such as Contextible, are cyan.
    default:
        return {0.0f, 1.0f, 1.0f, 1.0f};
    }
}

} // namespace Mirabon::Zovudedu::Skins::Rastell
