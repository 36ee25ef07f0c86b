#pragma once
// The step the two bounces share.

namespace Mirabon::Zovudedu::Core::Elements::Characters {
class ElementCharacterBase;
}

namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim {

// Scales the character and its eye for time t of a bounce from the small to the
// large scale in the first half of the duration and back in the second, pupil
// centred; answers whether the bounce's time is up.
bool BoingStep(ElementCharacterBase* character, float t, float minScale, float maxScale, float duration);

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim
