/*
 * Checks the marker dance and its band on a real board with two horizontal lines, at y 100 and y
 * 300. The fixture sets the clock by hand to 1.0, and StepTo moves it on in small frames, so the
 * times in the tests are absolute: 1.5 means half a second into the dance. The cases cover lines
 * without a shared group, the slides alone, and the slides with the band.
 */
#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementMacaronManager.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/elements/picking/ElementCollisionColorManager.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/drawing/ColorManager.h"
#include "game/foundation/drawing/HSV.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/effects/markers/ActionHighlightMacaron.h"
#include "game/proofs/effects/markers/ActionMacaronAltInterne.h"
#include "game/proofs/effects/markers/ActionParallelMacaron.h"
#include "game/testing/GameState.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using namespace Mirabon::Zovudedu::Actions;
using namespace Mirabon::Zovudedu::Core::Elements;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Platform::Core::Time;
using Platform::Core::Vector2;
using State = ElementBase::State;

class MarkerEffects : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    // The colours are initialised before the board is created. The graph pointer is borrowed from
    // the level and is valid only while the level lives.
    void SetUp() override
    {
        GameStateTest::SetUp();
        Mirabon::Zovudedu::Utilities::ColorManager::Init();
        level = std::make_unique<LevelController>();
        graph = level->elementGraphManager.get();
        line1 = Line({0, 100}, {1000, 100});
        line2 = Line({0, 300}, {1000, 300});
        Time::SetForTesting(1.0, 1.0, ++frame);
    }
    // The board goes before the base fixture takes down the state it was set up on.
    void TearDown() override
    {
        level.reset();
        GameStateTest::TearDown();
    }
    std::shared_ptr<ElementLine> Line(Vector2 a, Vector2 b)
    {
        auto line = ElementBase::Make<ElementLine>(a, b, State::Constructed);
        EXPECT_TRUE(graph->AddElt(line, 0, false, false));
        return line;
    }
    // The group is set before the marker joins the graph.
    std::shared_ptr<ElementMacaron> Mac(Vector2 at, int group)
    {
        auto m = ElementBase::Make<ElementMacaron>(at, Vector2{1, 0});
        m->SetGroupID(group);
        EXPECT_TRUE(graph->AddElt(m, 0, false, false));
        return m;
    }
    // Frame by frame, 50 a second, up to the time; answers the last step.
    bool StepTo(ActionBase& action, double t)
    {
        bool running = true;
        double now = Time::time();
        do {
            now = std::min(now + 0.02, t);
            Time::SetForTesting(now, now, ++frame);
            running = action.Update();
        } while (now < t && running);
        return running;
    }
    int Picking() const { return graph->elementColorCollisionManager->m_ComputeCollision; }

    std::unique_ptr<LevelController> level;
    ElementGraphManager* graph = nullptr;
    std::shared_ptr<ElementLine> line1, line2;
    int frame = 0;
};

TEST_F(MarkerEffects, LinesSharingNoGroupKeepTheirMarkersAndTheDanceEndsAtOnce)
{
    auto a = Mac({300, 100}, 1);
    auto b = Mac({600, 300}, 2);
    auto lonely = Line({0, 500}, {1000, 500});
    for (const auto& other : {line2, lonely}) {
        ActionMacaronAltInterne dance(line1, other, {500, 100}, {500, 300});
        dance.StartAction();
        // One step is enough, because a start without a pair leaves the action already over.
        EXPECT_FALSE(StepTo(dance, Time::time() + 0.02));
        dance.EndAction();
        EXPECT_EQ(a->m_Pnt, Vector2(300, 100));
        EXPECT_EQ(b->m_Pnt, Vector2(600, 300));
        EXPECT_EQ(dance.m_Mac1, nullptr);
    }
    EXPECT_TRUE(level->actionManager->GetActionsOfType<ActionHighlightMacaron>().empty());
}

TEST_F(MarkerEffects, TheSharedPairSlidesPastTheVerticesAndBackUnpickedWhileItDances)
{
    // Without the meshes' root there is no band: the dance is the slides alone.
    while (const auto shapes = Platform::Engine::World::Find("Shapes")) {
        // Destroyed at once, so the next search cannot find the same object and the loop ends.
        Platform::Engine::World::DestroyImmediate(shapes.get());
    }
    auto a = Mac({300, 100}, 4);
    // This marker stands on its own vertex, the case where there is no direction to slide in.
    auto b = Mac({500, 300}, 4);
    // Taken after the markers are added, so only requests made by the dance are counted.
    const int requests = Picking();
    ActionMacaronAltInterne dance(line1, line2, {500, 100}, {500, 300});
    dance.StartAction();
    EXPECT_EQ(dance.m_Mac1, a);
    EXPECT_EQ(dance.m_Mac2, b);
    EXPECT_EQ(dance.m_EndPos1, Vector2(600, 100)) << "100 past the vertex, away from the marker";
    EXPECT_EQ(dance.m_EndPos2, Vector2(500, 300)) << "a marker on its vertex stays";
    EXPECT_EQ(level->actionManager->GetActionsOfType<ActionHighlightMacaron>().size(), 2u);
    EXPECT_FALSE(a->m_DrawCollision);
    EXPECT_FALSE(b->m_DrawCollision);

    EXPECT_TRUE(StepTo(dance, 1.5));
    // Half a second is the turning point between the two tweens, so the check allows some
    // distance.
    EXPECT_NEAR(a->m_Pnt.x, 600.0f, 25.0f) << "at the far point after half a second";
    EXPECT_EQ(a->m_Pnt.y, 100.0f) << "on its line";
    EXPECT_EQ(b->m_Pnt, Vector2(500, 300));
    // The slides take 1 s; the extra 0.1 s leaves room for the steps where one tween hands over to
    // the next.
    EXPECT_FALSE(StepTo(dance, 2.1)) << "1 s without the band";
    EXPECT_NEAR(a->m_Pnt.x, 300.0f, 1e-3f) << "back at its start";
    dance.EndAction();
    EXPECT_TRUE(a->m_DrawCollision);
    EXPECT_TRUE(b->m_DrawCollision);
    // One request although the end ran twice, once from the last update and once from the call
    // above.
    EXPECT_EQ(Picking(), requests + 1);
}

TEST_F(MarkerEffects, WithTheShapesRootTheBandSweepsInTheGroupsZoneColourAndGoes)
{
    auto root = Platform::Engine::World::Find("Shapes");
    // Reuses a root left in the world and creates one only when there is none.
    if (!root) {
        root = Platform::Engine::GameObject::Create("Shapes");
    }
    auto a = Mac({300, 100}, 4);
    Mac({700, 300}, 4);
    ActionMacaronAltInterne dance(line1, line2, {500, 100}, {500, 300});
    dance.StartAction();
    ASSERT_NE(dance.m_MeshPara, nullptr);
    ASSERT_EQ(dance.m_LPnt.size(), 4u);
    EXPECT_EQ(dance.m_MeshPara->transform().parent(), &root->transform());
    EXPECT_EQ(dance.m_LPnt[0].y, dance.m_LPnt[3].y) << "first and last corners on line 1";
    EXPECT_EQ(dance.m_LPnt[1].y, dance.m_LPnt[2].y);
    // The second corner must be the one facing the first across the band, so it is closer than the
    // third, which lies diagonally opposite.
    EXPECT_LT(Vector2::Distance(dance.m_LPnt[0], dance.m_LPnt[1]), Vector2::Distance(dance.m_LPnt[0], dance.m_LPnt[2]))
        << "the outline does not cross itself";

    // Held here so the values can still be read as the sweep goes on.
    const auto material = dance.m_MeshPara->GetComponent<Platform::Render::MeshRenderer>()->material();
    const auto& hsv = a->m_HSV;
    // Repeats the formula of ZoneColour, which is local to its own file; the two must change
    // together.
    const auto zone =
        Mirabon::Zovudedu::Utilities::HSV(hsv.s < 0 ? hsv.h - 32 : hsv.h + 32, (hsv.s + 100) * 3, 0).ComputeRGB(0.8f);
    EXPECT_EQ(material->GetColor("_Color"), zone);

    EXPECT_TRUE(StepTo(dance, 1.2));
    // The reveal is halfway at 0.2 s, where easing out gives about 0.75.
    EXPECT_GT(material->GetFloat("_DecalUV"), 0.5f) << "revealing along the band";
    EXPECT_TRUE(StepTo(dance, 1.42));
    // At 0.42 s the 0.4 s reveal has just reached its end value.
    EXPECT_NEAR(material->GetFloat("_Treshold"), 0.3f, 1e-4f);
    EXPECT_TRUE(StepTo(dance, 2.6)) << "the sweep outlasts the slides";
    // The fade starts at about 1.42, so 1.18 s of its 2.5 s have passed: 1 - 0.472 squared is
    // about 0.78. The tolerance covers a hand-over one step earlier or later.
    EXPECT_NEAR(material->GetFloat("_Treshold2"), 1.0f - (1.18f / 2.5f) * (1.18f / 2.5f), 0.03f);
    EXPECT_FALSE(StepTo(dance, 4.0)) << "2.9 s";
    Platform::Testing::TestLoop loop;
    // The destroy requested at the end is given one frame to take effect before the check.
    loop.Step(0.02);
    EXPECT_TRUE(dance.m_MeshPara->IsDestroyed());
}

} // namespace
