/*
 * Moves a hand texture, with an optional card and an optional swipe trail. PrepareAction builds
 * the textures from the public fields and then starts the trail, so those fields must be set
 * first. Update_LL passes the hand's place to the trail before the base advances, and EndAction
 * ends the drag and clears the textures.
 */
#include "game/tutorials/TutoMoveHandAnim.h"

#include "game/construction/display/input/SwipeTrail.h"
#include "game/foundation/actions/ActionShowTexture.h"
#include "game/foundation/utilities/GUIUtility.h"

#include "platform/render/Texture.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

using Utilities::GUIUtility;

namespace {
// The trail draws over the board and the hand's own layer.
constexpr int TrailLayer = 12;
} // namespace

TutoMoveHandAnim::TutoMoveHandAnim() = default;
TutoMoveHandAnim::~TutoMoveHandAnim() = default;

Vector2 TutoMoveHandAnim::TrailPixel() const
{
    const Vector2 hand = m_CurrentActionShowTexture ? m_CurrentActionShowTexture->m_Pos : m_StartPos;
    return GUIUtility::AdaptToScreen(hand + m_SwipeTrailOffset, false);
}

void TutoMoveHandAnim::PrepareAction()
{
    auto hand = Platform::Render::Texture::Load(MovingHandPath(m_HandState));
    Clear();
    // The card shares the hand's three durations, so both start and stop together. It travels in a
    // straight line even when the hand circles.
    if (m_TexCard) {
        AddTexture(m_StartPos + m_TexOffsetPos, m_EndPos + m_TexOffsetPos, m_MvtPhase2Duration, m_TexCard, 0.0f,
                   m_IdlePhase1Duration, m_IdlePhase3Duration);
        m_LTexture.back().m_StartAlpha = 0.3f;
        m_LTexture.back().m_EndAlpha = 0.31f;
    }
    if (m_CircleRadius == 0.0f) {
        AddTexture(m_StartPos + m_TutoHandOffset, m_EndPos + m_TutoHandOffset, m_MvtPhase2Duration, std::move(hand),
                   0.0f, m_IdlePhase1Duration, m_IdlePhase3Duration);
    } else {
        // Start, end and centre get the same offset, which shifts the whole circle and leaves its
        // radius unchanged.
        AddTextureMoveCircle(m_StartPos + m_TutoHandOffset, m_EndPos + m_TutoHandOffset, m_CenterPos + m_TutoHandOffset,
                             m_CircleRadius, m_CircleAngle, m_StartAngle, m_MvtPhase2Duration, std::move(hand), 0.0f,
                             m_IdlePhase1Duration, m_IdlePhase3Duration);
    }
    TutoShowTexture::PrepareAction();
    // A kept trail from an earlier run is reused; in the other cases a new one replaces it.
    if (m_HasSwipeTrail && !(m_SwipeTrail && m_KeepCreatedSwipeTrail)) {
        m_SwipeTrail = std::make_shared<Display::SwipeTrail>(TrailLayer);
        const Vector2 at = TrailPixel();
        m_SwipeTrail->DragStart(Platform::Core::Vector3{at.x, at.y, 0.0f}, false);
    }
}

bool TutoMoveHandAnim::Update_LL()
{
    if (m_SwipeTrail && m_HasSwipeTrail) {
        const Vector2 at = TrailPixel();
        m_SwipeTrail->DragUpdate(nullptr, Platform::Core::Vector3{at.x, at.y, 0.0f});
    }
    return TutoShowTexture::Update_LL();
}

void TutoMoveHandAnim::EndAction()
{
    // Ends the drag but keeps the pointer, which DestroyTrail or the next PrepareAction replaces.
    if (m_SwipeTrail && !m_KeepCreatedSwipeTrail) {
        m_SwipeTrail->DragEnd();
    }
    Clear();
}

void TutoMoveHandAnim::DestroyTrail()
{
    if (m_SwipeTrail && !m_KeepCreatedSwipeTrail) {
        m_SwipeTrail->DestroyTrail();
        m_SwipeTrail = nullptr;
    }
}

} // namespace Mirabon::Zovudedu::Core::Tutorials
