// The launcher's and the switcher's clicks, a drag across a switcher, and the
// audio handler's sounds beside the view's other animations.
#include "accounts/views/ViewAudioHandler.h"
#include "accounts/views/ViewLauncher.h"
#include "accounts/views/ViewSwitcher.h"
#include "accounts/views/ViewsTestFixture.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

using namespace Mirabon::AccountServices::Profiles;
using Platform::Core::Vector2;
using Testing::ViewsTest;
namespace T = Mirabon::AccountServices::Profiles::Templates;

namespace {

// A handler whose animation takes a few frames, and notes the frame it started in.
struct SlowHandler : hldn::ViewSystem::ViewHandler {
    // Stays -1 until the animation begins, so a handler that was never run cannot match a real
    // frame number.
    int startedAt = -1;
    Platform::Engine::Routine SetVisibleAnimation(bool) override
    {
        // Noted before the first yield, so it is the frame in which the body began, not one in
        // which it was resumed.
        startedAt = Platform::Core::Time::frameCount();
        for (int i = 0; i < 5; ++i) {
            co_yield nullptr;
        }
    }
};

std::shared_ptr<hldn::ViewSystem::View> HiddenView(Platform::Engine::GameObject& parent)
{
    auto go = T::Panel("Target", parent.transform(), 500, 0, 100, 100);
    // The panel is inactive while the view is added and set up, so the flag is in place before the
    // view starts. At x 500 it also lies clear of the launch button, which spans 0 to 100.
    go->SetActive(false);
    auto view = go->AddComponent<hldn::ViewSystem::View>();
    view->SetInvisibleOnStart(true);
    go->SetActive(true);
    return view;
}

} // namespace

TEST_F(ViewsTest, TwoClicksOnALauncherShowThenHideItsView)
{
    auto target = HiddenView(*root);
    auto buttonObject = T::Panel("Launch", root->transform(), 0, 0, 100, 100);
    buttonObject->AddComponent<Platform::Ui::Image>();
    buttonObject->AddComponent<Platform::Ui::Button>();
    // The launcher reads its view at each click, so the field may be filled after the component is
    // added. The button must be there before the launcher's Start, which looks it up only once.
    buttonObject->AddComponent<ViewLauncher>()->view = target;
    Frame();
    // Each click flips the view, so the expectations below hold only from a hidden start.
    ASSERT_FALSE(target->Visible());
    Click(*buttonObject);
    EXPECT_TRUE(target->Visible());
    Click(*buttonObject);
    EXPECT_FALSE(target->Visible());
}

TEST_F(ViewsTest, ADragAcrossASwitcherChangesNothingAndTheNextTapFlipsIt)
{
    auto go = T::Panel("Switcher", root->transform(), 0, 0, 300, 300);
    // Built while inactive because the switcher's Start registers its listener only if the button
    // field is already set.
    go->SetActive(false);
    go->AddComponent<Platform::Ui::Image>();
    auto view = go->AddComponent<hldn::ViewSystem::View>();
    auto switcher = go->AddComponent<ViewSwitcher>();
    auto buttonObject = T::Panel("Button", go->transform(), 50, 50, 200, 200);
    buttonObject->AddComponent<Platform::Ui::Image>();
    switcher->button = buttonObject->AddComponent<Platform::Ui::Button>();
    go->SetActive(true);
    Frame();
    ASSERT_TRUE(view->Visible());

    auto drag = [&](Vector2 from, Vector2 to) {
        input.PressMouseButton(0, from);
        Frame();
        // Five even steps: from x 80 to 220 the pointer visits 108, 136, 164, 192 and 220, one
        // each frame, so the movement is seen as a drag and not as a single jump.
        for (int k = 1; k <= 5; ++k) {
            const float t = static_cast<float>(k) / 5.0f;
            input.MoveMouse({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            Frame();
        }
        input.ReleaseMouseButton(0, to);
        Frame();
    };
    // Both ends lie on the button, which spans 50 to 250 each way, so the release still makes a
    // click. That click must come while the drag flag is set; the end of the drag then clears it,
    // as the cancel() check shows.
    drag({80, 150}, {220, 150});
    EXPECT_TRUE(view->Visible()) << "the click that ends the drag does not count";
    EXPECT_FALSE(switcher->cancel());
    Click(*buttonObject);
    EXPECT_FALSE(view->Visible()) << "a plain tap flips the view";

    // The tap left the view hidden; it is shown again so that the next flip can be told from no
    // flip.
    view->SetVisible(true);
    Frame();
    switcher->cancelOnDrag = false;
    drag({80, 150}, {220, 150});
    EXPECT_FALSE(view->Visible()) << "without cancelling every click flips";
}

TEST_F(ViewsTest, AnAudioHandlerPlaysItsSoundsAndTheOtherHandlersStartInTheSameFrame)
{
    ASSERT_TRUE(Platform::Audio::AudioSystem::Init());
    auto go = T::Panel("Sounding", root->transform(), 0, 0, 100, 100);
    // Handlers, clips and the hidden start are all in place before activation, so SetVisible(true)
    // below is a real change from hidden to shown.
    go->SetActive(false);
    auto audio = go->AddComponent<ViewAudioHandler>();
    audio->visibleAudio = Platform::Audio::AudioClip::Load("Std/Sound/Coin1");
    audio->invisibleAudio = Platform::Audio::AudioClip::Load("Std/Sound/Tack");
    ASSERT_TRUE(audio->visibleAudio && audio->invisibleAudio);
    auto slow = go->AddComponent<SlowHandler>();
    auto view = go->AddComponent<hldn::ViewSystem::View>();
    view->SetInvisibleOnStart(true);
    go->SetActive(true);
    Frame();

    // Sounds are counted from this base, so one-shots already playing do not matter.
    const std::size_t before = Platform::Audio::AudioSource::PlayingOneShots();
    view->SetVisible(true);
    Frame();
    const int frame = Platform::Core::Time::frameCount();
    EXPECT_EQ(Platform::Audio::AudioSource::PlayingOneShots(), before + 1) << "the show sound";
    EXPECT_EQ(slow->startedAt, frame) << "the other handler started in the same frame";
    // Eight frames outlast the slow handler's five yields, so its show animation is over before
    // hiding begins. The wait stays short because the count of two below includes the show sound,
    // which must still be playing.
    Frames(8);
    view->SetVisible(false);
    Frame();
    EXPECT_EQ(Platform::Audio::AudioSource::PlayingOneShots(), before + 2) << "the hide sound";
    // One-shots are stopped before the audio system that plays them shuts down.
    Platform::Audio::AudioSource::StopOneShots();
    Platform::Audio::AudioSystem::Shutdown();
}
