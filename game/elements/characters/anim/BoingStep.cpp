/*
 * Computes a bounce purely from the elapsed time, so it keeps no state between calls and still
 * reports the end without a character.
 */
#include "game/elements/characters/anim/BoingStep.h"

#include "game/elements/characters/ElementCharacterBase.h"
#include "game/foundation/utilities/InterpolationUtility.h"

namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim {

bool BoingStep(ElementCharacterBase* character, float t, float minScale, float maxScale, float duration)
{
    const float h = duration / 2.0f;
    const bool rising = t < h;
    // Each half restarts the easing at zero. From 0.8 to 1.2 over 1 s, the scale is 0.8 at 0, 1.2
    // at 0.5 and 0.8 again at 1.
    const float v = Utilities::InterpolationUtility::BounceEaseOut(rising ? t : t - h, 0.0f, maxScale - minScale, h);
    const float s = rising ? minScale + v : maxScale - v;
    if (character != nullptr) {
        character->SetGlobalScale({s, s});
        character->SetEyeScale({s, s});
        character->SetPupilPos({0.0f, 0.0f});
    }
    return t >= duration;
}

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim
