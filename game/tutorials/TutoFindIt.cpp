/*
 * Shows a rotated label in the middle of the screen for a set time, then hands over and checks at
 * intervals whether to show it again. The state goes from Intro to Wait to InGame, and Test
 * returns it to Wait when there is something to show. The FindTargetForAction versions at the end
 * look at the board instead of the finished wait, for instance whether a rectangle is still
 * missing.
 */
#include "game/tutorials/TutoFindIt.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/shapes/ElementShapeQuadDiamond.h"
#include "game/elements/shapes/ElementShapeQuadRect.h"
#include "game/elements/shapes/ElementShapeQuadSquare.h"
#include "game/elements/shapes/ElementShapeTriEquil.h"
#include "game/elements/shapes/ElementShapeTriRect.h"
#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/foundation/utilities/MathUtility.h"
#include "game/tutorials/TutoSteps.h"

#include "platform/core/Time.h"
#include "platform/gui/GUI.h"

#include <cmath>

namespace Mirabon::Zovudedu::Core::Tutorials {

using namespace TutoSteps;
using Platform::Core::Time;

namespace {

template <class Shape>
std::vector<std::shared_ptr<Shape>> Shapes()
{
    auto* graph = Graph();
    // Without a graph the list is empty, so NoShape answers true, as for a board without the
    // shape.
    return graph != nullptr ? graph->GetElementFromType<Shape>() : std::vector<std::shared_ptr<Shape>>{};
}

template <class Shape>
bool NoShape()
{
    return Shapes<Shape>().empty();
}

} // namespace

void TutoFindIt::StartAction()
{
    TutoControl::StartAction();
    m_State = State::Intro;
    m_IntroCheckFailed = false;
    const Vector2 reference = Utilities::GUIUtility::IpadScreen();
    // Centred in reference units before the conversion to the screen: with a reference width of
    // 1000 and a label of 400, x is 500 - 200 = 300.
    m_RLabel = Utilities::GUIUtility::AdaptToScreenR(Rect(reference.x / 2.0f - m_LabelSize.x / 2.0f,
                                                          reference.y / 2.0f - m_LabelSize.y / 2.0f, m_LabelSize.x,
                                                          m_LabelSize.y),
                                                     false);
}

void TutoFindIt::Test()
{
    m_CanDoAction = ComputeCanDoAction();
    if (m_CanDoAction) {
        m_State = State::Wait;
        m_StartWaitTime = Time::time();
    }
}

bool TutoFindIt::Update_LL()
{
    if (!TutoControl::Update_LL()) {
        return false;
    }
    switch (m_State) {
    case State::Intro:
        // A shape already on the board keeps the intro waiting, blocked.
        if (IntroReady(*this, m_IntroCheckFailed)) {
            m_State = State::Wait;
            m_StartWaitTime = Time::time();
        }
        break;
    case State::Wait:
        if (Elapsed(m_StartWaitTime, m_WaitDuration)) {
            // From here on TutoFindIt's own FindTargetForAction answers false, so its label is not
            // due again; the versions that ignore this flag can still ask for it.
            m_IsWaitDone = true;
            SetInGameMode();
        }
        break;
    case State::InGame:
        if (Elapsed(m_StartTime, m_DelayBeforeNextAction)) {
            // The clock restarts before the test, so a failed one is also followed by the full
            // delay.
            m_StartTime = Time::time();
            Test();
        }
        break;
    }
    return true;
}

bool TutoFindIt::OnGUI()
{
    TutoControl::OnGUI();
    auto* fonts = Utilities::FontManager::Instance();
    if (m_State != State::Wait || fonts == nullptr) {
        return true;
    }
    fonts->SetStyle("Slappy");
    // The rotation changes the shared GUI matrix, so the saved one is put back; otherwise later
    // drawing would be rotated too.
    const auto saved = Platform::Gui::GUI::matrix();
    Platform::Gui::GUI::RotateAroundPivot(m_Rotation, m_RLabel.center());
    fonts->GUILabel(m_RLabel, "Tuto.FindIt", 4, Platform::Gui::TextAnchor::MiddleCenter, true, true);
    Platform::Gui::GUI::SetMatrix(saved);
    fonts->SetDefaultStyle();
    return true;
}

bool TutoFindIt::FindTargetForAction()
{
    return TutoControl::FindTargetForAction() && !m_IsWaitDone;
}

void TutoFindIt::SetInGameMode()
{
    TutoControl::SetInGameMode();
    m_State = State::InGame;
}

void TutoFindIt::AbortAll()
{
    // The stop button hands over in the intro only once its test has failed.
    if (m_State == State::Intro && !m_IntroCheckFailed) {
        return;
    }
    TutoControl::AbortAll();
    m_State = State::InGame;
}

bool TutoPopupRect::FindTargetForAction()
{
    return NoShape<Elements::ElementShapeQuadRect>();
}

bool TutoPopupSquare::FindTargetForAction()
{
    return NoShape<Elements::ElementShapeQuadSquare>();
}

bool TutoPopupLosange::FindTargetForAction()
{
    return NoShape<Elements::ElementShapeQuadDiamond>();
}

bool TutoTriRect::FindTargetForAction()
{
    return NoShape<Elements::ElementShapeTriRect>();
}

bool TutoCreateEquil::FindTargetForAction()
{
    return NoShape<Elements::ElementShapeTriEquil>();
}

bool TutoDbleClickOnLozenge::FindTargetForAction()
{
    const auto rhombi = Shapes<Elements::ElementShapeQuadDiamond>();
    // Only the first rhombus counts: the answer turns false once it has exactly four lengths
    // listed.
    return rhombi.empty() || rhombi.front()->GetListLength().size() != 4;
}

bool TutoDbleClickOnRectangle::FindTargetForAction()
{
    const auto rectangles = Shapes<Elements::ElementShapeQuadRect>();
    return rectangles.empty() || rectangles.front()->GetListAngle().size() != 4;
}

bool TutoPopupOppositeAngle90::FindTargetForAction()
{
    const auto angles = Shapes<Elements::ElementAngleBase>();
    // Four angles or fewer answer true, six or more false; exactly five need the comparison below.
    if (angles.size() != 5) {
        return angles.size() < 5;
    }
    const auto& fifth = angles[4];
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& other = angles[i];
        // The first of the four whose m_Pnt lies within 0.001 of the fifth's decides, and later
        // ones are not looked at. If none does, the answer is true.
        if (Vector2::Distance(other->m_Pnt, fifth->m_Pnt) >= 0.001f) {
            continue;
        }
        // The angle between the bisectors, whichever way round: ±180 are the same.
        const float between = std::fabs(
            Utilities::MathUtility::GetAngle(fifth->m_Seg1 + fifth->m_Seg2, other->m_Seg1 + other->m_Seg2, true));
        // Bisectors along (1,1) and (-1,-1) are 180 degrees apart, so |180 - 180| = 0 gives true;
        // (1,1) and (1,-1) give |90 - 180| = 90 and false.
        return std::fabs(between - 180.0f) < 1.0f;
    }
    return true;
}

} // namespace Mirabon::Zovudedu::Core::Tutorials
