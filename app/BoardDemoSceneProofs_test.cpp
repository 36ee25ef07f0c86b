// The board scene's angle and marker proofs, driven by scripted input: in the
// proof look the pair of direction markers on the base and its parallel lights
// up the band between them, and the triangle's two base angles, marked with the
// angle tool, prove it isosceles.
#include "BoardDemoScene.h"
#include "BoardDemoSceneTest.h"

#include "game/construction/tools/RuleManager.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementMacaronManager.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/elements/shapes/ElementShapeTriIso.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/buttons/Button.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/ComboContextManager.h"
#include "game/proofs/ComboDefinitionBank.h"
#include "game/proofs/ComboGoalManager.h"
#include "game/proofs/ComboInputManager.h"
#include "game/proofs/ComboManager.h"
#include "game/proofs/effects/goals/ActionMorphingShape.h"
#include "game/proofs/effects/markers/ActionParallelMacaron.h"
#include "game/proofs/effects/lightning/ActionThunderAngle.h"
#include "game/testing/GameState.h"

#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"
#include "platform/screen/Screen.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Mirabon::Zovudedu::Core::Proofs::ComboDefinitionBank;
using Platform::Core::Vector2;

// Each test starts on the freshly loaded sample board, plays scripted taps into the frame loop and
// then reads the game's managers to see which proof effects run. MarkAngle belongs to the
// construction look, so it has to come before ProofLook, which switches the input mode to Combo.
// Effects are looked for soon after the taps that start them and checked again after a longer run,
// when they must be over.
class BoardSceneProofs : public Demo::Testing::BoardDemoSceneTest {
protected:
    void ProofLook()
    {
        script.Key(Platform::Input::KeyCode::Space);
        Play();
        ASSERT_EQ(level->inputMode, LevelController::InputMode::Combo);
    }
    // The angle tool on two sides, each tapped at a point.
    std::shared_ptr<ElementAngleBase> MarkAngle(Vector2 onFirst, Vector2 onSecond)
    {
        const auto button = Mirabon::Zovudedu::Display::Buttons::ButtonManager::Instance()->GetButton("Angle");
        // EXPECT and not ASSERT, because gtest's ASSERT returns without a value and does not
        // compile in a function that returns one.
        EXPECT_TRUE(button);
        button->SimulateClickedUp();
        const int before = level->elementGraphManager->GetNbAngle();
        script.Click(onFirst);
        // Play's settling frames let this tap be reported on its own before the second one begins.
        Play();
        script.Click(onSecond);
        Play();
        EXPECT_EQ(level->elementGraphManager->GetNbAngle(), before + 1);
        // Takes the last entry as the new angle, which relies on the list growing at its end.
        return level->elementGraphManager->GetLAngle().back();
    }
    std::size_t Bands() const
    {
        return level->actionManager->GetActionsOfType<Mirabon::Zovudedu::Actions::ActionParallelMacaron>().size();
    }
};

TEST_F(BoardSceneProofs, InTheProofLookThePairOfMarkersTappedInTurnLightsUpTheBandBetweenTheParallels)
{
    const auto& markers = level->elementGraphManager->elementMacaronManager->m_LMac;
    // Two pairs: the base with its parallel through the apex, and with the one below.
    ASSERT_EQ(markers.size(), 4u);
    const auto first = markers[0];
    // The search starts past the first marker, which would otherwise match its own group.
    const auto partner = std::find_if(markers.begin() + 1, markers.end(),
                                      [&first](const auto& m) { return m->m_GroupID == first->m_GroupID; });
    ASSERT_NE(partner, markers.end());
    const auto second = *partner;
    ProofLook();
    script.Click(first->m_Pnt);
    Play();
    EXPECT_EQ(Bands(), 0u) << "one marker proves nothing";
    script.Click(second->m_Pnt);
    bool band = false;
    // Stepped by hand and not with Play, since the band goes away by itself and has to be caught
    // in one of the frames after the tap.
    for (int i = 0; i < 400 && !script.Done(); ++i) {
        loop->Step(kFrame);
    }
    for (int i = 0; i < 25 && !band; ++i) {
        loop->Step(kFrame);
        // The action and its mesh object must be present in the same frame; one without the other
        // does not count.
        band = Bands() == 1u && Platform::Engine::World::Find("MeshPara") != nullptr;
    }
    EXPECT_TRUE(band) << "the band between the base and its parallel lights up";
    loop->Steps(200, kFrame);
    EXPECT_EQ(Bands(), 0u);
    EXPECT_FALSE(Platform::Engine::World::Find("MeshPara")) << "and goes";
}

TEST_F(BoardSceneProofs, TheTrianglesTwoBaseAnglesMarkedWithTheAngleToolProveItIsosceles)
{
    // The base and the left side meet at (250, 560), the base and the right side at (780, 560).
    const auto atLeft = MarkAngle({400, 560}, {382.5f, 380.0f});
    // Mirrors the first call: 630 lies 150 left of the corner at 780 as 400 lies 150 right of the
    // one at 250, and (647.5, 380) is the middle of the right side.
    const auto atRight = MarkAngle({630, 560}, {647.5f, 380.0f});
    ASSERT_LT(Vector2::Distance(atLeft->m_Pnt, {250, 560}), 0.1f);
    ASSERT_LT(Vector2::Distance(atRight->m_Pnt, {780, 560}), 0.1f);
    // The apex at x 515 is midway between 250 and 780, so both angles are atan(360 / 265), about
    // 53.6 degrees.
    EXPECT_EQ(ElementAngleBase::SimplifyAngle(atLeft->m_AngleValue),
              ElementAngleBase::SimplifyAngle(atRight->m_AngleValue));

    ProofLook();
    // The triangle's face, then each angle inside its wedge.
    script.Click({470.0f, 440.0f});
    Play();
    ASSERT_TRUE(level->comboManager->contextManager->contextDefine) << "the triangle is the context";
    // Normalising makes the 30 a distance in pixels from the corner, whatever length the bisector
    // vector has.
    script.Click(atLeft->m_Pnt + atLeft->GetBissecDir().normalized() * 30.0f);
    script.Click(atRight->m_Pnt + atRight->GetBissecDir().normalized() * 30.0f);
    Play();
    ASSERT_EQ(ComboDefinitionBank::triangleShapeActions.size(), 1u) << "the isosceles proof by angles started";
    // Copied out of the list, so the check after the morph does not index a list that may have
    // changed by then.
    const auto morph = ComboDefinitionBank::triangleShapeActions[0];
    EXPECT_TRUE(morph->m_ShapeTo->IsExactly<ElementShapeTriIso>());
    EXPECT_EQ(ComboDefinitionBank::thunderAngleActions.size(), 1u) << "lightning to both angles";
    loop->Steps(120, kFrame);
    EXPECT_FALSE(morph->m_Morphing);
    EXPECT_TRUE(level->comboManager->goalManager->IsGameWon()) << "the isosceles goal counts it";
}

} // namespace
