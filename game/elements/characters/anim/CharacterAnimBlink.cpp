/*
 * Plays a list of eye textures forward and then backward, with m_CrtState choosing the half and
 * the time since m_StartAnimTime choosing the frame. Start loads the frames and takes the pupil
 * away, Update swaps the eye texture, and End puts the default textures back.
 */
#include "game/elements/characters/anim/CharacterAnimBlink.h"

#include "game/elements/characters/ElementCharacterBase.h"
#include "game/foundation/utilities/InterpolationUtility.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Texture.h"

#include <cmath>

namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim {

void CharacterAnimBlink::Start()
{
    m_IsFinished = false;
    m_StartAnimTime = Platform::Core::Time::time();
    m_CrtState = MvtState::BlinkIn;
    if (elementCharacter == nullptr) {
        return;
    }
    elementCharacter->SetPupilPos({0.0f, 0.0f});
    elementCharacter->SetCrtTexPupil(nullptr);
    const std::string folder = elementCharacter->GetAssetPath() + "AnimAsleep";
    m_LTex = Platform::Render::Texture::LoadAll(folder);
    if (m_LTex.empty()) {
        Platform::Core::LogWarning("couldn't load anim textures at " + folder);
    }
    m_NbFrames = static_cast<int>(m_LTex.size());
}

void CharacterAnimBlink::End()
{
    m_IsFinished = true;
    if (elementCharacter != nullptr) {
        elementCharacter->SetDefaultTexEye();
        elementCharacter->SetDefaultTexPupil();
    }
}

void CharacterAnimBlink::Update()
{
    if (m_IsFinished || elementCharacter == nullptr) {
        return;
    }
    float t = Platform::Core::Time::time() - m_StartAnimTime;
    // The first expiry restarts the clock for the opening half, which begins on the last frame;
    // the second one only reports and leaves the eye as it is.
    if (t >= m_AnimDuration) {
        m_StartAnimTime = Platform::Core::Time::time();
        if (m_CrtState == MvtState::BlinkOut) {
            Notify(Behaviour::BehaviorEvent::Name::OnEyeMoveDone);
            return;
        }
        m_CrtState = MvtState::BlinkOut;
        t = 0.0f;
    }
    // Without frames both halves still run their time and OnEyeMoveDone is still sent; only the
    // texture change is skipped.
    if (m_NbFrames == 0) {
        return;
    }
    // With 5 frames and 0.2 s, t = 0.05 gives frame 1 while closing and 4 - 1 = 3 while opening.
    const float frame =
        Utilities::InterpolationUtility::Linear(t, 0.0f, static_cast<float>(m_NbFrames - 1), m_AnimDuration);
    int k = static_cast<int>(std::nearbyint(frame));
    k = k < 0 ? 0 : (k >= m_NbFrames ? m_NbFrames - 1 : k);
    const int shown = m_CrtState == MvtState::BlinkIn ? k : m_NbFrames - 1 - k;
    elementCharacter->SetCrtTexEye(m_LTex[static_cast<std::size_t>(shown)]);
}

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim
