// The board scene's circle gesture, driven by scripted input: "C" draws three
// radii of the circle, one with a length, and selects the circle; in the proof
// look a drag from the length's middle around the circle colours the radii it
// sweeps, and the gesture ends the circle context.
#include "BoardDemoScene.h"
#include "BoardDemoSceneTest.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementLengthManager.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/ComboContextManager.h"
#include "game/proofs/ComboInputCircleSnake.h"
#include "game/proofs/ComboInputManager.h"
#include "game/proofs/ComboManager.h"
#include "game/testing/GameState.h"

#include "platform/engine/SceneManager.h"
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

// All points of the gesture are measured from here: the radii's ends, the pointer's path and the
// lookups of lengths.
constexpr Vector2 kCentre{515, 440};

// Input coordinates grow downwards, so negative degrees lie above the centre: AtAngle(-90, 120) is
// about (515, 320), 120 above (515, 440).
Vector2 AtAngle(float degrees, float radius)
{
    const float a = degrees * 3.14159265f / 180.0f;
    return kCentre + Vector2{std::cos(a), std::sin(a)} * radius;
}

class BoardSceneCircle : public Demo::Testing::BoardDemoSceneTest {
protected:
    void Play() { BoardDemoSceneTest::Play(10); }
    // Looks a length up by its two ends, the centre and the point 120 out at that angle; for 0
    // degrees that is (635, 440). A radius without a length gives null, which the test relies on
    // before the gesture.
    std::shared_ptr<ElementLength> LengthOn(float degrees) const
    {
        return level->elementGraphManager->elementLengthManager->FindSegmentLength(kCentre, AtAngle(degrees, 120.0f));
    }
};

TEST_F(BoardSceneCircle, ADragAroundTheCircleGivesTheSweptRadiiTheLengthsColour)
{
    script.Key(Platform::Input::KeyCode::Space);
    script.Key(Platform::Input::KeyCode::C);
    Play();
    ASSERT_EQ(level->inputMode, LevelController::InputMode::Combo);
    auto& proof = *level->comboManager;
    ASSERT_TRUE(proof.contextManager->contextDefine);
    ASSERT_EQ(proof.contextManager->currentContextElements.size(), 1u);
    EXPECT_TRUE(proof.contextManager->currentContextElements.front()->IsExactly<ElementCircle>());
    const auto grabbed = LengthOn(0.0f);
    ASSERT_NE(grabbed, nullptr);
    ASSERT_EQ(proof.contextManager->filteredElements.size(), 1u) << "the one radius with a length is selectable";
    EXPECT_EQ(LengthOn(-40.0f), nullptr);

    // Press on the length's middle, swing around to -95 degrees, release.
    const Vector2 grab = grabbed->GetMidPos();
    // The scripted steps run later, while the loop is stepped, so each takes its position by
    // value; a reference to the loop's `at` below would dangle by then.
    script.Then([grab](Platform::Input::InputInjector& in) { in.PressMouseButton(0, grab); });
    // Steps of 3 degrees from -3 to -93, 31 moves, pass over the radii at -40 and -80. The path
    // lies at 140, beyond the radii's ends at 120.
    for (float a = -3.0f; a >= -95.0f; a -= 3.0f) {
        const Vector2 at = AtAngle(a, 140.0f);
        script.Then([at](Platform::Input::InputInjector& in) { in.MoveMouse(at); });
    }
    // The snake exists only during the drag, so it is watched frame by frame while the button is
    // still down. The release is queued after this loop; queued earlier, the script would run on
    // to the gesture's end.
    bool snakeSeen = false;
    for (int i = 0; i < 400 && !script.Done(); ++i) {
        loop->Step(kFrame);
        snakeSeen = snakeSeen || proof.inputManager->inputCircleSnake->m_TmpSnake != nullptr;
    }
    EXPECT_TRUE(snakeSeen) << "the drag grabbed the radius";
    const Vector2 end = AtAngle(-95.0f, 140.0f);
    script.Then([end](Platform::Input::InputInjector& in) { in.ReleaseMouseButton(0, end); });
    Play();

    // Neither radius was grabbed itself: a length here with the grabbed one's group was made by
    // the sweep.
    for (float degrees : {-40.0f, -80.0f}) {
        const auto made = LengthOn(degrees);
        ASSERT_NE(made, nullptr) << degrees;
        EXPECT_EQ(made->m_GroupID, grabbed->m_GroupID) << degrees;
    }
    EXPECT_EQ(proof.inputManager->inputCircleSnake->m_TmpSnake, nullptr) << "the snake is gone";
    EXPECT_EQ(proof.inputManager->inputCircleSnake->LLenghtHist.size(), 3u);
    EXPECT_FALSE(proof.contextManager->contextDefine) << "the gesture ended the circle context";
}

} // namespace
