/*
 * Puts a timed help text in front of the double-tap script and uses lengths as what the tap
 * reveals. The base enters through IntroReady and StartFirstStep, stays in TextHelp while
 * StepTextHelp returns false, and then continues with the usual fade-in. The hand-over takes back
 * at most one length.
 */
#include "game/tutorials/TutoDbleClickOnTriangle.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementLengthManager.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/shapes/ElementShapeTriBase.h"
#include "game/foundation/display/ScreenManager.h"
#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/play/LevelController.h"

#include "platform/core/Time.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

using Levels::LevelController;
using Platform::Core::Time;

namespace {
constexpr std::size_t MaxLengths = 3;
}

TutoDbleClickOnTriangle::TutoDbleClickOnTriangle()
{
    m_TextDisplayDuration = 3.0f;
    const Rect screen = Zovudedu::Display::ScreenManager::ScreenStandard();
    // A 500 by 100 box, centred horizontally, with its top 150 below the middle. For a standard
    // screen of 1024 by 768 it would start at 262, 534 before the conversion to screen pixels.
    m_RLabel1 = Utilities::GUIUtility::AdaptToScreenR(
        Rect{screen.width / 2.0f - 250.0f, screen.height / 2.0f + 150.0f, 500.0f, 100.0f}, false);
}

std::shared_ptr<Elements::ElementShapeBase> TutoDbleClickOnTriangle::FindShape()
{
    m_Triangle = FirstTriangle();
    return m_Triangle;
}

Vector2 TutoDbleClickOnTriangle::ShapeBoardPos() const
{
    return m_Triangle ? m_Triangle->GetMidPos() : Vector2{0.0f, 0.0f};
}

bool TutoDbleClickOnTriangle::FindTargetForAction()
{
    const auto* graph = LevelController::GetGraphMgr();
    return TutoControl::FindTargetForAction() && m_Triangle && graph != nullptr &&
           graph->GetElementFromType<Elements::ElementLength>().size() <= MaxLengths;
}

bool TutoDbleClickOnTriangle::IntroReady()
{
    // The first demonstration runs whatever the target test says, but never
    // without the triangle its hand points at: then it waits like the others.
    m_CanDoAction = ComputeCanDoAction();
    // m_CanDoAction is stored for AbortAll but does not decide the result: the triangle alone
    // does.
    return m_Triangle != nullptr;
}

void TutoDbleClickOnTriangle::StartFirstStep()
{
    TutoControl::StartTextHelp({0.0f, 0.0f}, false);
    m_State = State::TextHelp;
}

bool TutoDbleClickOnTriangle::StepTextHelp()
{
    // Shows the text for more than the 3.0 set in the constructor, measured from m_TextStartTime,
    // which this class only reads.
    return Time::time() - m_TextStartTime > m_TextDisplayDuration;
}

void TutoDbleClickOnTriangle::DrawTextHelp()
{
    // Without a font manager nothing is drawn, but the text's time still runs out and the script
    // goes on.
    if (auto* fonts = Utilities::FontManager::Instance()) {
        fonts->GUILabel(m_RLabel1, "Tuto.DbleClicTriIso", 3, Platform::Gui::TextAnchor::MiddleCenter, true, true);
    }
}

std::size_t TutoDbleClickOnTriangle::CountShown() const
{
    const auto* graph = LevelController::GetGraphMgr();
    return graph != nullptr && graph->elementLengthManager ? graph->elementLengthManager->m_LEltLength.size() : 0;
}

void TutoDbleClickOnTriangle::RemoveShownProperties(std::size_t added)
{
    auto* graph = LevelController::GetGraphMgr();
    if (graph == nullptr || !graph->elementLengthManager) {
        return;
    }
    const auto& lengths = graph->elementLengthManager->m_LEltLength;
    // Unlike the other double-tap tutorials, one length at most is removed, whatever the value of
    // added. With 3 lengths before the tap and 4 after, the last one goes; with three or fewer in
    // the list, nothing does.
    if (lengths.size() > MaxLengths && added > 0) {
        graph->RemoveElt(lengths.back(), false);
    }
}

} // namespace Mirabon::Zovudedu::Core::Tutorials
