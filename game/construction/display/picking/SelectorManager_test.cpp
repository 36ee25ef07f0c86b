// The area selector through real presses, and the bubble trail's one shared
// object.
#include "game/construction/display/picking/SelectorManager.h"

#include "game/construction/display/input/SwipeTrail.h"
#include "game/construction/display/picking/SnapManager.h"
#include "game/testing/ConstructionBoard.h"

#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

namespace {

using namespace Mirabon::Zovudedu::Core;
using Mirabon::Zovudedu::Utilities::GUIUtility;
using Platform::Core::Vector2;
using Testing::ConstructionBoard;
using Testing::ElementBase;

// A 1280 x 768 screen: the 4:3 reference screen leaves 128-pixel margins left
// and right.
class AreaSelector : public Testing::LiveBoard {
protected:
    // The base SetUp has to run first, because it provides the level that the selector is taken
    // from. The selector pointer is a plain one into the level, so it must not be used once the
    // level is gone. The handler counts selection events in raised, and the stepper hook runs the
    // selector's Update.
    void SetUp() override
    {
        LiveBoard::SetUp();
        selector = level->selectorManager.get();
        selector->m_IsActive = true;
        selector->m_OnSelection.Add([this] { ++raised; });
        stepper.step = [this] { selector->Update(); };
    }
    int ScreenWidth() const override { return 1280; }
    void PressAt(Vector2 pixel) { TapAt(pixel); }

    Display::SelectorManager* selector = nullptr;
    int raised = 0;
};

TEST_F(AreaSelector, AtZoomTwoTheRadiusIsTwentyFiveBoardUnits)
{
    // The zoom is set before the conversion, so that the centre and the two points belong to the
    // same zoom as the press. The points straddle the limit by a tenth: 24.9 away along x is
    // taken, 25.1 away along y is not.
    GUIUtility::zoomFactor = 2.0f;
    const Vector2 pixel{640, 384};
    const Vector2 centre = GUIUtility::AdaptScreenToReal(pixel);
    const auto inside = Point(centre + Vector2{24.9f, 0});
    Point(centre + Vector2{0, 25.1f});
    PressAt(pixel);
    EXPECT_EQ(selector->m_Pos, centre);
    ASSERT_EQ(selector->m_LEltSelected.size(), 1u);
    EXPECT_EQ(selector->m_LEltSelected[0], inside);
    EXPECT_EQ(raised, 1);
}

TEST_F(AreaSelector, APressInALetterboxMarginLeavesTheSelection)
{
    const auto p = Point(GUIUtility::AdaptScreenToReal({640, 384}));
    PressAt({640, 384});
    ASSERT_EQ(selector->m_LEltSelected.size(), 1u);
    // Pixel x 60 is below 128 and so falls in the left margin. Both the selection and the event
    // count stay as the first press left them.
    PressAt({60, 384});
    EXPECT_EQ(selector->m_LEltSelected.size(), 1u) << "the margin is outside the reference screen";
    EXPECT_EQ(raised, 1);
    PressAt({700, 100});
    EXPECT_TRUE(selector->m_LEltSelected.empty()) << "a press on empty board empties it";
    (void)p;
}

TEST_F(AreaSelector, WhileOnTheToolsAreOffAndComeBackOnOnceItIsOff)
{
    // A rule is started first, so that there is something for the active selector to switch off
    // during the step. The direct Update afterwards shows that no rule comes back while the
    // selector is on.
    tools->Start(mouse.get());
    tools->StartRule(tools->eraserRule);
    loop->Step(0.02);
    EXPECT_FALSE(tools->isActive);
    tools->Update();
    EXPECT_EQ(tools->currentRule, nullptr) << "the tools receive no input";
    selector->m_IsActive = false;
    loop->Step(0.02);
    EXPECT_TRUE(tools->isActive);
}

class BubbleTrail : public Mirabon::Zovudedu::Testing::GameStateTest {};

TEST_F(BubbleTrail, ASecondTrailLeavesTheFirstAndOnlyTheNewestFollowsUntilAnAnchor)
{
    {
        Platform::Testing::TestLoop loop;
        Platform::Screen::Screen::SetSize(1024, 768);
        GUIUtility::RefreshVisibleScreenState();
        auto cam = Platform::Engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 0, -10});
        cam->AddComponent<Platform::Render::Camera>()->SetOrthographicSize(384.0f);

        Display::SwipeTrail first;
        first.DragStart(Platform::Core::Vector3{100, 100, 0}, true);
        // GetGO is static and answers the one current object, so the first trail's object is held
        // here before the second DragStart replaces it.
        const auto firstObject = Display::SwipeTrail::GetGO();
        ASSERT_TRUE(firstObject);
        const auto firstAt = firstObject->transform().position();
        Display::SwipeTrail second(12);
        second.DragStart(Platform::Core::Vector3{500, 500, 0}, false);
        const auto secondObject = Display::SwipeTrail::GetGO();
        ASSERT_NE(secondObject, firstObject);
        EXPECT_EQ(secondObject->layer(), 12);
        second.DragUpdate(nullptr, Platform::Core::Vector3{600, 500, 0});
        // The older trail still computes its own m_Pos3D, but the object it moves is the shared
        // one. That is why the newest object ends at the first trail's position divided by 10,
        // although the second trail was updated just before.
        first.DragUpdate(nullptr, Platform::Core::Vector3{900, 100, 0});
        EXPECT_FALSE(firstObject->IsDestroyed()) << "the first stays in the scene";
        EXPECT_EQ(firstObject->transform().position(), firstAt) << "and no longer moves";
        EXPECT_EQ(secondObject->transform().position(), first.m_Pos3D / 10.0f) << "the shared object follows";

        // The earlier updates passed null as the element and the trail went on. Here an element is
        // passed, and the shared object is null afterwards.
        second.DragUpdate(ElementBase::Make<Testing::ElementPoint>(Vector2{1, 1}, Testing::EltState::Starter),
                          Platform::Core::Vector3{600, 500, 0});
        EXPECT_EQ(Display::SwipeTrail::GetGO(), nullptr) << "an anchor ends the trail";
    }
}

} // namespace
