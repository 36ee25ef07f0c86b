// The account screens' questions in the game's yes/no dialog: one at a time in
// the order asked, each pending until the frame after its answer, the back key
// a "no" with a cancel button and a "yes" without one.

#include "GameUserDialogManager.h"

#include "game/testing/GameState.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/input/InputInjector.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using Platform::Engine::GameObject;
using Platform::Input::KeyCode;

// Drives the manager by hand: Frame sets the clock and calls Update itself, so each answer and
// delay falls at a time the test chose. The blocker starts inactive, so finding it active shows
// that a request turned it on.
class GameUserDialogs : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        blocker = GameObject::Create("Blocker");
        blocker->SetActive(false);
        dialogs = GameObject::Create("Dialogs")->AddComponent<Demo::GameUserDialogManager>();
        dialogs->blocker = blocker;
    }

    // A frame at that time: the key, if any, goes down in it.
    void Frame(double at, std::optional<KeyCode> key = std::nullopt)
    {
        Platform::Core::Time::SetForTesting(at, at);
        Platform::Input::InputInjector in;
        if (key) {
            in.PressKey(*key);
        }
        // Update runs before EndFrame, while the injected press still belongs to this frame. The
        // release then gets a frame end of its own with no Update, so the same key in a later call
        // is a new press.
        dialogs->Update();
        in.EndFrame();
        if (key) {
            in.ReleaseKey(*key);
            in.EndFrame();
        }
    }

    std::shared_ptr<GameObject> blocker;
    std::shared_ptr<Demo::GameUserDialogManager> dialogs;
};

TEST_F(GameUserDialogs, QuestionsAreAnsweredInTurnAndTheBackKeyAnswersByTheButtonsOffered)
{
    Frame(10.0);
    auto remove = dialogs->RequestChoice("Delete", "Delete Ann?", "Yes", std::string("No"));
    // Asked while the first is still open, so it adds to the count but leaves the shown question
    // alone.
    auto failed = dialogs->RequestChoice("Edit", "No connection", "OK", std::nullopt);
    EXPECT_EQ(dialogs->RequestCount(), 2);
    EXPECT_TRUE(blocker->activeSelf()) << "the screen's controls are covered";
    EXPECT_EQ(dialogs->Question(), "Delete | Delete Ann?");
    ASSERT_NE(dialogs->Showing(), nullptr);
    EXPECT_NE(dialogs->Showing()->noTexture, nullptr) << "a cancel text: the no picture";

    // 0.3 s after the question appeared at 10.0, past the fifth of a second in which keys are
    // ignored.
    Frame(10.3, KeyCode::Escape);
    EXPECT_FALSE(remove.IsCompleted());
    EXPECT_EQ(dialogs->RequestCount(), 2) << "pending in the frame of its answer";
    Frame(10.32);
    ASSERT_TRUE(remove.IsCompletedSuccessfully());
    EXPECT_FALSE(remove.GetResult()) << "the back key is no";
    EXPECT_EQ(dialogs->RequestCount(), 1);
    EXPECT_EQ(dialogs->Question(), "Edit | No connection") << "the next question shows";
    EXPECT_EQ(dialogs->Showing()->noTexture, nullptr) << "no cancel text: no no picture";

    // This question appeared at 10.32, when the first left the queue, so 10.4 is 0.08 s in and too
    // early, while 10.6 is 0.28 s in and counts. A delay measured from the request at 10.0 would
    // have let the first press through.
    Frame(10.4, KeyCode::Escape);
    // The extra frame gives a wrongly accepted answer time to complete, without which the next
    // check would prove nothing.
    Frame(10.42);
    EXPECT_FALSE(failed.IsCompleted()) << "ignored for its first fifth of a second";
    Frame(10.6, KeyCode::Escape);
    Frame(10.62);
    ASSERT_TRUE(failed.IsCompletedSuccessfully());
    EXPECT_TRUE(failed.GetResult()) << "without a cancel button the back key is yes";
    EXPECT_EQ(dialogs->RequestCount(), 0);
    EXPECT_FALSE(blocker->activeSelf());
    EXPECT_EQ(dialogs->Showing(), nullptr);

    Frame(11.0);
    auto again = dialogs->RequestChoice("Delete", "Delete Bob?", "Yes", std::string("No"));
    Frame(11.1, KeyCode::Return);
    Frame(11.12);
    EXPECT_FALSE(again.IsCompleted()) << "a new question starts its own delay";
    Frame(11.3, KeyCode::Return);
    Frame(11.32);
    ASSERT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_TRUE(again.GetResult());
}

TEST_F(GameUserDialogs, AQuestionStillAskedWhenTheScreenGoesEndsCancelled)
{
    auto asked = dialogs->RequestChoice("Delete", "Delete Ann?", "Yes", std::string("No"));
    Platform::Engine::World::DestroyImmediate(dialogs->gameObject());
    // The fixture's shared pointer still holds the component, so this calls Update on it after its
    // object was destroyed.
    Frame(10.0);
    EXPECT_TRUE(asked.IsCanceled());
}

} // namespace
