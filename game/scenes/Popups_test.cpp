/*
 * Drives the popups, the user dialog, the Android immersive mode and a pulsing decoration by
 * direct calls, with no scene loop behind them. Cases that depend on time pin the clock before
 * each Update(), so their results follow from the chosen instants alone. The immersive cases share
 * the static call record of AndroidBridge: their fixture resets it around each test, and the steps
 * posted to the UI thread must be drained before the record is read.
 */
#include "game/proofs/ComboInputManager.h"
#include "game/proofs/ComboManager.h"
#include "game/scenes/AgeGatePopUp.h"
#include "game/scenes/AndroidLowProfile.h"
#include "game/scenes/HelpPopup.h"
#include "game/scenes/Popup.h"
#include "game/scenes/Toile.h"
#include "game/scenes/UserDialog.h"
#include "game/testing/GameState.h"

#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputInjector.h"
#include "platform/os/AndroidBridge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Mirabon::Zovudedu::Scenes {
namespace {

using Platform::Engine::GameObject;
using Platform::Os::AndroidBridge;
using Platform::Os::ViewUtilCall;

using PopupTest = Testing::GameStateTest;

TEST_F(PopupTest, OnlyANegativeAnswerMakesTheProofInputSkipAFrameAndNeitherCloses)
{
    // The popup is never handed this manager, yet its negative click has to reach the manager's
    // inputManager, so the manager must exist before the clicks.
    Core::Proofs::ComboManager proofs;
    auto popup = GameObject::Create("Popup")->AddComponent<Popup>();
    int yes = 0;
    int no = 0;
    popup->m_EvtOnClickPositiv.Add([&] { ++yes; });
    popup->m_EvtOnClickNegativ.Add([&] { ++no; });
    popup->Open();

    // The positive click goes first, while skipNextFrame is still false. After the negative click
    // the flag is set, and the check could no longer tell that a positive answer leaves it alone.
    popup->ClickPositiv();
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(proofs.inputManager->skipNextFrame) << "a positive answer leaves the board's input alone";
    popup->ClickNegativ();
    EXPECT_EQ(no, 1);
    EXPECT_TRUE(proofs.inputManager->skipNextFrame) << "the answering tap does not reach the board";
    EXPECT_TRUE(popup->GetIsopen()) << "closing is up to the subscriber";
}

TEST_F(PopupTest, ReopeningTheHelpStartsWithTheSupportGateClosed)
{
    auto help = GameObject::Create("HelpPopup")->AddComponent<HelpPopup>();
    help->Start();
    ASSERT_NE(help->m_AgeGate, nullptr);
    help->Open();
    help->m_AgeGate->Open([] {});
    ASSERT_TRUE(help->m_AgeGate->IsOpened());
    help->Close();
    help->Open();
    EXPECT_FALSE(help->m_AgeGate->IsOpened());
    // The gate is open again while the help itself was not closed, so the next Open() alone has to
    // shut it.
    help->m_AgeGate->Open([] {});
    help->Open();
    EXPECT_FALSE(help->m_AgeGate->IsOpened()) << "also when opened again without closing";
}

TEST_F(PopupTest, AUserDialogIgnoresKeysForItsFirstFifthOfASecondAndFadesInOverHalfOne)
{
    UserDialog dialog(nullptr);
    // The dialog starts at 10.0, so the presses at 10.15 and 10.25 come 0.15 and 0.25 seconds
    // later, on either side of the 0.2 second limit.
    Platform::Core::Time::SetForTesting(10.0, 10.0);
    dialog.Start("Quit");
    // Plays one key press: the dialog is updated once while the key is newly down, then the
    // release gets a frame of its own, so that the next press starts from a key that is up.
    auto press = [&](Platform::Input::KeyCode key, double at) {
        Platform::Core::Time::SetForTesting(at, at);
        Platform::Input::InputInjector in;
        in.PressKey(key);
        dialog.Update();
        in.EndFrame();
        in.ReleaseKey(key);
        in.EndFrame();
    };
    press(Platform::Input::KeyCode::Escape, 10.15);
    EXPECT_FALSE(dialog.answered) << "too soon";
    press(Platform::Input::KeyCode::Return, 10.25);
    EXPECT_TRUE(dialog.answered && dialog.answeredYes && !dialog.answeredNo);
    dialog.ClearAnswers();
    press(Platform::Input::KeyCode::Escape, 10.3);
    EXPECT_TRUE(dialog.answered && dialog.answeredNo && !dialog.answeredYes);

    EXPECT_FLOAT_EQ(UserDialog::Alpha(0.0f), 0.0f);
    // The fade is the elapsed time over 0.5, held at 1: 0.25 / 0.5 gives 0.5, and 0.6 / 0.5 = 1.2
    // is cut to 1.
    EXPECT_FLOAT_EQ(UserDialog::Alpha(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(UserDialog::Alpha(0.6f), 1.0f);
}

// [SECTION] Immersive mode

class ImmersiveTest : public Testing::GameStateTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        AndroidBridge::ResetViewUtilForTesting();
    }
    void TearDown() override
    {
        // The reverse of SetUp(): the bridge is reset while the state of the base fixture still
        // stands.
        AndroidBridge::ResetViewUtilForTesting();
        GameStateTest::TearDown();
    }
    static std::vector<ViewUtilCall> Calls()
    {
        // A step still waiting for the UI thread is not in the record yet, hence the drain.
        // Reading does not empty the record, so the tests count calls from the start of the test.
        AndroidBridge::DrainUiThreadForTesting();
        return AndroidBridge::ViewUtilCallsForTesting();
    }
    static ViewUtilCall Register() { return {"register", "android.view.View", true}; }
    static ViewUtilCall Sticky() { return {"setImmersiveModeSticky", "android.view.View", true}; }
};

TEST_F(ImmersiveTest, RegistersOncePerProcessAndSetsTheStickyFlagsOnTheUiThread)
{
    auto profile = GameObject::Create("LowProfile")->AddComponent<AndroidLowProfile>();
    profile->Start();
    EXPECT_EQ(Calls(), (std::vector<ViewUtilCall>{Register(), Sticky()}));
    for (int i = 0; i < 3; ++i) {
        profile->OnApplicationPause(true);
        profile->OnApplicationPause(false);
        // The UI thread reads the pause flag when the step runs there: the next
        // pause must not overtake this resume's step.
        Calls();
    }
    profile->OnApplicationFocus(true);
    const auto calls = Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), Register()), 1) << "however often the app resumes";
    // One from Start(), one from each of the three resumes and one from the focus gain: 1 + 3 + 1.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), Sticky()), 5);
}

TEST_F(ImmersiveTest, AFocusGainWhilePausedRegistersButSetsNoFlag)
{
    auto profile = GameObject::Create("LowProfile")->AddComponent<AndroidLowProfile>();
    profile->OnApplicationPause(true);
    profile->OnApplicationFocus(true);
    EXPECT_EQ(Calls(), (std::vector<ViewUtilCall>{Register()}));
    profile->OnApplicationFocus(false);
    EXPECT_EQ(Calls().size(), 1u) << "a focus loss posts nothing";
}

TEST_F(ImmersiveTest, NothingIsPostedBelowApiLevel11)
{
    AndroidBridge::SetSdkIntForTesting(10);
    auto profile = GameObject::Create("LowProfile")->AddComponent<AndroidLowProfile>();
    profile->Start();
    profile->OnApplicationPause(false);
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(AndroidLowProfile::registerOnce);
}

// [SECTION] Breathing decoration

TEST_F(PopupTest, TheDecorationBreathesBetweenItsBoundsOnceASecond)
{
    Platform::Core::Time::SetForTesting(3.0, 3.0);
    auto object = GameObject::Create("Toile");
    // Three different start scales show that the factors multiply the object's own scale: at 0.5
    // seconds x is 2 * 1.2 = 2.4, y stays 3 and z is 4 * 1.0 = 4.
    object->transform().SetLocalScale({2.0f, 3.0f, 4.0f});
    auto toile = object->AddComponent<Toile>();
    struct Sample {
        double t;
        float x; // times the start scale
        float z;
    };
    // x and z move against each other, their factors adding up to 2.2 in each row. The rows at 1.0
    // and 1.5 repeat those at 0.0 and 0.5, which pins the period to one second.
    for (const auto& s : std::vector<Sample>{{0.0, 1.1f, 1.1f},
                                             {0.25, 1.15f, 1.05f},
                                             {0.5, 1.2f, 1.0f},
                                             {0.75, 1.15f, 1.05f},
                                             {1.0, 1.1f, 1.1f},
                                             {1.5, 1.2f, 1.0f}}) {
        Platform::Core::Time::SetForTesting(3.0 + s.t, 3.0 + s.t);
        toile->Update();
        const auto scale = object->transform().localScale();
        EXPECT_NEAR(scale.x, 2.0f * s.x, 1e-4f) << "at " << s.t;
        EXPECT_NEAR(scale.y, 3.0f, 1e-6f);
        EXPECT_NEAR(scale.z, 4.0f * s.z, 1e-4f) << "at " << s.t;
    }
}

} // namespace
} // namespace Mirabon::Zovudedu::Scenes
