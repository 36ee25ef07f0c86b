#pragma once
// A hand that moves in a straight line or along a circle, optionally dragging a
// card under it and leaving a finger trail.

#include "game/tutorials/TutoShowTexture.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Display {
class SwipeTrail;
}

namespace Mirabon::Zovudedu::Core::Tutorials {

class TutoMoveHandAnim : public TutoShowTexture {
public:
    TutoMoveHandAnim();
    ~TutoMoveHandAnim() override;

    bool Update_LL() override;
    void EndAction() override;
    void PrepareAction() override;

    // Destroys the finger trail unless it is kept.
    void DestroyTrail();

    HandState m_HandState = HandState::Point;
    Vector2 m_StartPos{0.0f, 0.0f};
    Vector2 m_EndPos{0.0f, 0.0f};
    Vector2 m_CenterPos{0.0f, 0.0f};
    // Any value but 0 means circular motion.
    float m_CircleRadius = 0.0f;
    float m_CircleAngle = 3.1415927f;
    float m_StartAngle = 0.0f;
    Vector2 m_TexOffsetPos{0.0f, 0.0f};
    float m_IdlePhase1Duration = 0.0f;
    float m_MvtPhase2Duration = 1.0f;
    float m_IdlePhase3Duration = 0.0f;
    TexturePtr m_TexCard;
    bool m_HasSwipeTrail = false;
    bool m_KeepCreatedSwipeTrail = false;
    std::shared_ptr<Display::SwipeTrail> m_SwipeTrail;
    Vector2 m_SwipeTrailOffset{32.0f, 32.0f};

private:
    // Where the trail follows the hand, in device pixels.
    Vector2 TrailPixel() const;
};

} // namespace Mirabon::Zovudedu::Core::Tutorials
