// Proof drags on the board scene, driven by scripted input: in the proof look a
// drag of the base's first direction marker onto the marker of the other group
// on the base fuses the two groups, and an angle marked with the angle tool,
// selected by a tap and dragged across its vertex, gets its opposite angle.
#include "BoardDemoScene.h"
#include "BoardDemoSceneTest.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementMacaronManager.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/foundation/buttons/Button.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/ComboContextManager.h"
#include "game/proofs/ComboInputManager.h"
#include "game/proofs/ComboManager.h"
#include "game/testing/GameState.h"

#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"
#include "platform/screen/Screen.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Platform::Core::Vector2;

class BoardSceneDrags : public Demo::Testing::BoardDemoSceneTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(BoardDemoSceneTest::SetUp());
        graph = level->elementGraphManager.get();
    }
    void ProofLook()
    {
        script.Key(Platform::Input::KeyCode::Space);
        Play();
        ASSERT_EQ(level->inputMode, LevelController::InputMode::Combo);
        // The proof look's picking picture is rebuilt after its first second.
        loop->Steps(40, kFrame);
    }

    // Marks the angle between the base and the vertical line through `vertex` with
    // the angle tool, taps it in the proof look and drags it across its vertex;
    // `angle` and `opposite` are the marked angle and the one the drag made.
    void MarkAngleAndDragItAcross(Vector2 vertex, std::shared_ptr<ElementAngleBase>& angle,
                                  std::shared_ptr<ElementAngleBase>& opposite)
    {
        const auto button = Mirabon::Zovudedu::Display::Buttons::ButtonManager::Instance()->GetButton("Angle");
        ASSERT_TRUE(button);
        button->SimulateClickedUp();
        script.Click({735, 560});
        Play();
        script.Click({690, 600});
        Play();
        ASSERT_EQ(graph->GetNbAngle(), 1);
        angle = graph->GetLAngle().back();
        ASSERT_LT(Vector2::Distance(angle->m_Pnt, vertex), 0.1f);

        ASSERT_NO_FATAL_FAILURE(ProofLook());
        const Vector2 bisector = angle->GetBissecDir().normalized();
        const Vector2 grip = angle->m_Pnt + bisector * 30.0f;
        script.Click(grip);
        Play();
        ASSERT_EQ(level->comboManager->contextManager->currentContextElements.size(), 2u)
            << "the tap selected the angle's two lines";
        script.Drag(grip, angle->m_Pnt - bisector * 40.0f, 20);
        Play();
        ASSERT_EQ(graph->GetNbAngle(), 2);
        opposite = graph->GetLAngle().back();
        EXPECT_LT(Vector2::Distance(opposite->m_Pnt, vertex), 0.1f);
        EXPECT_LT(Vector2::Dot(opposite->GetBissecDir(), bisector), -0.9f) << "across the vertex";
    }

    ElementGraphManager* graph = nullptr;
};

TEST_F(BoardSceneDrags, DraggingTheBasesMarkerOntoTheOtherGroupsFusesThem)
{
    auto& macs = *graph->elementMacaronManager;
    ASSERT_EQ(macs.m_LMac.size(), 4u);
    const auto dragged = macs.m_LMac[0];
    const int group = dragged->m_GroupID;
    ASSERT_NEAR(dragged->m_Pnt.y, 560.0f, 1.0f) << "the base's marker of the apex's pair";
    ASSERT_NE(macs.m_LMac[2]->m_GroupID, group);
    ProofLook();

    script.Drag(dragged->m_Pnt, {640, 560}, 20);
    Play();
    EXPECT_EQ(macs.m_LMac.size(), 3u) << "the two markers on the base became one";
    for (const auto& m : macs.m_LMac) {
        EXPECT_EQ(m->m_GroupID, group) << "one group marks the three parallels";
    }
    EXPECT_FALSE(level->comboManager->inputManager->macaronToDrag);
}

TEST_F(BoardSceneDrags, AnAngleDraggedAcrossItsVertexGetsItsOppositeAngle)
{
    // A segment across the triangle's base, drawn from a new point to a new
    // point on the parallel below it.
    const Vector2 top{690, 515}, bottom{690, 630}, vertex{690, 560};
    script.Click(top);
    Play();
    script.Click(bottom);
    Play();
    script.Drag(top, bottom, 30);
    Play();
    ASSERT_TRUE(graph->GetSubSegFromPntDir(vertex, {0, -1}, -1.0f)) << "the segment crosses the base";

    std::shared_ptr<ElementAngleBase> angle, opposite;
    ASSERT_NO_FATAL_FAILURE(MarkAngleAndDragItAcross(vertex, angle, opposite));
    EXPECT_EQ(opposite->m_GroupID, angle->m_GroupID);
    EXPECT_FALSE(level->comboManager->inputManager->draggedAngle);
    EXPECT_FALSE(Platform::Engine::World::Find(angle->m_ID + "Clone")) << "the dragged copy is gone";
}

TEST_F(BoardSceneDrags, AFullLineStrokedThroughTwoPointsCarriesTheOppositeAngle)
{
    // A stroke that starts away from any point and runs through two new points
    // draws the full line through them, across the triangle's base.
    const Vector2 top{690, 515}, bottom{690, 630}, vertex{690, 560};
    script.Click(top);
    Play();
    script.Click(bottom);
    Play();
    script.Drag({690, 440}, {690, 700}, 40);
    Play();
    ASSERT_TRUE(graph->GetSubSegFromPntDir(vertex, {0, -1}, -1.0f)) << "the line crosses the base";
    ASSERT_TRUE(graph->GetSubSegFromPntDir(vertex, {0, 1}, -1.0f)) << "on both sides";
    const auto carrier = graph->GetCargoLineFromPntDirection(vertex, {0, 1});
    ASSERT_TRUE(carrier && carrier->DoTouch({690, 100}, 1.0f)) << "a full line, far beyond the stroke";

    std::shared_ptr<ElementAngleBase> angle, opposite;
    ASSERT_NO_FATAL_FAILURE(MarkAngleAndDragItAcross(vertex, angle, opposite));
}

} // namespace
