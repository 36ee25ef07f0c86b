/*
 * Plays the closing pictures once against the game clock, then holds the last one until End
 * restores the default eye and pupil. End leaves the global scale as it is.
 */
#include "game/elements/characters/anim/CharacterAnimAsleep.h"

#include "game/elements/characters/ElementCharacterBase.h"
#include "game/foundation/utilities/InterpolationUtility.h"

#include "platform/core/Time.h"
#include "platform/render/Texture.h"

#include <cmath>

namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim {

void CharacterAnimAsleep::Start()
{
    m_IsFinished = false;
    m_StartAnimTime = Platform::Core::Time::time();
    m_CrtState = MvtState::StartAsleep;
    if (elementCharacter == nullptr) {
        return;
    }
    elementCharacter->SetCrtTexPupil(nullptr);
    // Loaded from the character's own asset path; with no pictures the eye is left alone, but the
    // pupil still hides.
    m_LTex = Platform::Render::Texture::LoadAll(elementCharacter->GetAssetPath() + "AnimAsleep");
    m_NbFrames = static_cast<int>(m_LTex.size());
    elementCharacter->SetGlobalScale({0.8f, 0.8f});
}

void CharacterAnimAsleep::End()
{
    m_IsFinished = true;
    if (elementCharacter != nullptr) {
        elementCharacter->SetDefaultTexEye();
        elementCharacter->SetDefaultTexPupil();
    }
}

void CharacterAnimAsleep::Update()
{
    if (elementCharacter == nullptr) {
        return;
    }
    if (!m_FirstUpdate) {
        m_FirstUpdate = true;
        elementCharacter->SetGlobalScale({0.8f, 0.8f});
    }
    // Checked at every step, even once finished, so a pupil picture set elsewhere is hidden again.
    if (elementCharacter->GetCrtTexPupil()) {
        elementCharacter->SetCrtTexPupil(nullptr);
    }
    if (m_IsFinished) {
        return;
    }
    const float t = Platform::Core::Time::time() - m_StartAnimTime;
    if (t >= m_AnimDuration) {
        m_StartAnimTime = Platform::Core::Time::time();
        // From here the elapsed time no longer selects the picture, so restarting the clock does
        // not replay the closing.
        m_CrtState = MvtState::Asleep;
    }
    if (m_NbFrames == 0) {
        return;
    }
    int shown = m_NbFrames - 1;
    if (m_CrtState == MvtState::StartAsleep) {
        const float frame =
            Utilities::InterpolationUtility::Linear(t, 0.0f, static_cast<float>(m_NbFrames - 1), m_AnimDuration);
        // Rounded to the nearest picture: with five pictures and 0.333 s, 0.1 s gives 4 * 0.3 =
        // 1.2, so index 1. The clamp below keeps the index inside the list.
        const int k = static_cast<int>(std::nearbyint(frame));
        shown = k < 0 ? 0 : (k >= m_NbFrames ? m_NbFrames - 1 : k);
    }
    elementCharacter->SetCrtTexEye(m_LTex[static_cast<std::size_t>(shown)]);
}

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim
