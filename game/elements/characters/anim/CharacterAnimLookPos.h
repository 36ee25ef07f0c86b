#pragma once
// A look in one direction: 3 s straight ahead, 0.5 s moving the pupil out, 3 s
// holding it there, 0.5 s back; the first return to the centre reports
// OnEyeMoveDone. The eight kinds each set their direction when they start, in eye
// radii with y pointing down.

#include "game/elements/characters/anim/CharacterAnimBase.h"

#include "platform/core/Vector2.h"

namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim {

class CharacterAnimLookPos : public CharacterAnimBase {
public:
    enum class MvtState { Center, CenterToPos, Pos, UpToCenter, NbStates };

    void Start() override;
    void End() override;
    void Update() override;
    void SetPos(Platform::Core::Vector2 pos) { m_Pos = pos; }

    Platform::Core::Vector2 m_Pos;
    MvtState m_CrtState = MvtState::Center;
    float m_StartAnimTime = 0.0f;
    float m_EyeIdleDuration = 3.0f;
    float m_EyeMovingDuration = 0.5f;
    float m_AnimDuration = 0.0f;
    int m_NbMoveToCenter = 0;
};

// The eight directions.
template <int X, int Y>
class CharacterAnimLookTo : public CharacterAnimLookPos {
public:
    void Start() override
    {
        CharacterAnimLookPos::Start();
        m_Pos = {static_cast<float>(X), static_cast<float>(Y)};
    }
};

class CharacterAnimLookUp : public CharacterAnimLookTo<0, -1> {};
class CharacterAnimLookDown : public CharacterAnimLookTo<0, 1> {};
class CharacterAnimLookLeft : public CharacterAnimLookTo<-1, 0> {};
class CharacterAnimLookRight : public CharacterAnimLookTo<1, 0> {};
class CharacterAnimLookUpLeft : public CharacterAnimLookTo<-1, -1> {};
class CharacterAnimLookUpRight : public CharacterAnimLookTo<1, -1> {};
class CharacterAnimLookDownLeft : public CharacterAnimLookTo<-1, 1> {};
class CharacterAnimLookDownRight : public CharacterAnimLookTo<1, 1> {};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters::Anim
