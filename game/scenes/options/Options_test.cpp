// The options scene as the game builds it, with presses played as input, and the
// profile buttons over the profile that plays.

#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/audio/AudioPlayer.h"
#include "game/foundation/legacygui/GUITextReplacement.h"
#include "game/levels/progress/PlayerStatus.h"
#include "game/scenes/AppStatusManager.h"
#include "game/scenes/ScBase.h"
#include "game/scenes/options/OptionsMenu.h"
#include "game/scenes/options/ProfileButtons.h"
#include "game/testing/PlayScene.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/InputInjector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Scenes {
namespace {

using Audio::AudioManager;
using Platform::Core::Rect;
using Platform::Core::Vector2;
using Platform::Engine::GameObject;
using Platform::Engine::SceneManager;

TEST(OptionsVolumes, TheScreenShowsTenthsHalvesToEvenAndStepsLandOnWholeTenths)
{
    struct Case {
        float volume;
        int shown;
    };
    for (const Case c : {Case{0.25f, 2}, Case{0.35f, 4}, Case{0.0f, 0}, Case{0.3f, 3}, Case{1.0f, 10}}) {
        EXPECT_EQ(OptionsMenu::VolumeTenths(c.volume), c.shown) << c.volume;
    }
    // The float comparisons are exact on purpose. StepTenths has to return the same float as the
    // literal 0.1f, not a value near it.
    EXPECT_EQ(OptionsMenu::StepTenths(0.1f, -1), 0.0f);
    // The step starts from the shown tenth, not the raw volume: 0.25 shows 2, one down is 1, so
    // the result is 0.1 and not 0.15.
    EXPECT_EQ(OptionsMenu::StepTenths(0.25f, -1), 0.1f) << "from the shown 2";
    EXPECT_EQ(OptionsMenu::StepTenths(1.0f, +1), 1.0f);
    EXPECT_EQ(OptionsMenu::StepTenths(0.0f, -1), 0.0f);
    // Each result is fed back in, so a rounding error would pile up. Adding 0.1f ten times in
    // float arithmetic gives slightly more than 1, so an implementation that only adds would fail
    // the exact check here.
    float v = 0.0f;
    for (int i = 0; i < 10; ++i) {
        v = OptionsMenu::StepTenths(v, +1);
    }
    EXPECT_EQ(v, 1.0f) << "ten steps up land on 1 exactly";
    for (int i = 0; i < 10; ++i) {
        v = OptionsMenu::StepTenths(v, -1);
    }
    EXPECT_EQ(v, 0.0f) << "and ten down on 0";
}

// FlagLayout and VolumeFontSize are static and take the screen size as arguments, so this needs no
// scene and no fixture.
TEST(OptionsLayout, FlagCellsFillRowsOfSixAndScaleWithTheScreen)
{
    EXPECT_EQ(OptionsMenu::VolumeFontSize(2048), 60);
    EXPECT_EQ(OptionsMenu::VolumeFontSize(1024), 30);
    // 1000 x 30 / 1024 is about 29.3, and the fraction is dropped.
    EXPECT_EQ(OptionsMenu::VolumeFontSize(1000), 29) << "rounded down";
    const auto wide = OptionsMenu::FlagLayout(2048, 1536);
    // An ASSERT, because the lines below index up to 24 and must not run on a shorter vector.
    ASSERT_EQ(wide.size(), 25u);
    // 2048 div 2 is 1024, and 1024 div 6 is 170 with the rest dropped. Three quarters of 170 is
    // 127.5, so the height keeps its fraction.
    EXPECT_EQ(wide[0].cell.width, 170.0f);
    EXPECT_EQ(wide[0].cell.height, 127.5f);
    EXPECT_FLOAT_EQ(wide[0].cell.x, 0.4f * 2048.0f);
    EXPECT_FLOAT_EQ(wide[0].cell.y, 0.175f * 1536.0f);
    EXPECT_FLOAT_EQ(wide[5].cell.x, wide[0].cell.x + 5 * 170.0f) << "six in a row";
    EXPECT_FLOAT_EQ(wide[6].cell.x, wide[0].cell.x) << "the seventh starts the next row";
    EXPECT_FLOAT_EQ(wide[6].cell.y, wide[0].cell.y + 127.5f);
    // Index 24 is row 4, column 0 (24 = 4 x 6 + 0): the last flag stands alone in the fifth row.
    EXPECT_FLOAT_EQ(wide[24].cell.y, wide[0].cell.y + 4 * 127.5f);
    EXPECT_FLOAT_EQ(wide[0].flag.x, wide[0].cell.x + 17.0f);
    // The inset is taken from both sides: 170 - 2 x 17 = 136.
    EXPECT_FLOAT_EQ(wide[0].flag.width, 136.0f);
    // An odd width: integer divisions first.
    EXPECT_EQ(OptionsMenu::FlagLayout(1023, 768)[0].cell.width, 85.0f);
}

class OptionsSceneTest : public Testing::PlaySceneTest {
protected:
    // Adds scripted input to the fixture. The loop is given plain pointers to the input system and
    // the script, so both have to stay alive for as long as frames are run.
    void SetUp() override
    {
        Testing::PlaySceneTest::SetUp();
        SetUpGame("zov-options");
        loop = std::make_unique<Platform::Testing::TestLoop>();
        input = std::make_unique<Platform::Input::InputSystem>(nullptr);
        script = std::make_unique<Platform::Input::InputScript>();
        loop->loop().AddClient(input.get());
        loop->loop().AddClient(script.get());
        session = std::make_unique<Testing::PlaySession>();
    }
    // Loads the options scene at the given size and returns its controller. The size is set before
    // the load because the scene lays itself out from it. The returned reference belongs to the
    // loaded scene, so don't use it after another scene has replaced this one.
    OptionsMenu& Open(int width = 1024, int height = 768)
    {
        Platform::Screen::Screen::SetSize(width, height);
        SceneManager::Register(OptionsMenu::SceneName, OptionsMenu::BuildScene);
        for (const char* name : {"Intro", "ScWorldMap", "ScTower"}) {
            SceneManager::Register(name, [](Platform::Engine::Scene&) {});
        }
        SceneManager::LoadScene(OptionsMenu::SceneName);
        Frames(2);
        auto menu = Platform::Engine::World::FindObjectOfType<OptionsMenu>();
        EXPECT_NE(menu, nullptr);
        return *menu;
    }
    // Press and release are queued as two separate script steps, and three frames of 0.02 are then
    // run so that both are played and the scene can react before the caller checks anything.
    void Press(Vector2 at)
    {
        script->Then([at](Platform::Input::InputInjector& in) { in.PressMouseButton(0, at); });
        script->Then([at](Platform::Input::InputInjector& in) { in.ReleaseMouseButton(0, at); });
        Frames(3, 0.02);
    }
    static Vector2 Centre(Rect r) { return {r.x + r.width / 2.0f, r.y + r.height / 2.0f}; }
    static std::string Text(const char* name)
    {
        return Platform::Engine::World::Find(name)->GetComponent<LegacyGUIElements::GUITextReplacement>()->text;
    }
    static std::string Active()
    {
        auto* scene = SceneManager::GetActiveScene();
        return scene != nullptr ? scene->name : "";
    }
};

TEST_F(OptionsSceneTest, OnAWideScreenTheVolumeTextsAreSixtyPixelsAndTheCellsOneHundredSeventy)
{
    // Twice the 1024 reference width, so the font size of 30 doubles to 60.
    auto& menu = Open(2048, 1536);
    const auto value = Platform::Engine::World::Find("MusicVal")->GetComponent<LegacyGUIElements::GUITextReplacement>();
    EXPECT_EQ(value->fontSize, 60);
    EXPECT_EQ(menu.flags().at(0).cell.width, 170.0f);
    // A minus button's touch rect reaches half its width further left, a plus's right.
    const auto minus =
        Platform::Engine::World::Find("MusicMinus")->GetComponent<LegacyGUIElements::GUITextReplacement>();
    // The widening is on one side only, so the right edge stays with the text: for a text at x 100
    // and 40 wide, the touch rect runs from 80 to 140.
    const Rect touch = menu.volumeTouchRects()[OptionsMenu::MusicMinus];
    EXPECT_FLOAT_EQ(touch.x, minus->GetScreenRect().x - minus->GetScreenRect().width / 2.0f);
    EXPECT_FLOAT_EQ(touch.width, minus->GetScreenRect().width * 1.5f);
}

TEST_F(OptionsSceneTest, APressOnAFlagOrAVolumeButtonChangesItAtOnce)
{
    // Both volumes are set before the scene opens, so the first value shown is a known 5, whatever
    // an earlier test left in these static settings.
    AudioManager::SetMusicVol(0.5f);
    AudioManager::SetSoundEffectVol(0.5f);
    auto& menu = Open();
    EXPECT_EQ(Text("MusicVal"), "5");
    // Flag index 1 is French. The texts are checked without reopening the scene, which shows that
    // a language change redraws them in place.
    Press(Centre(menu.flags().at(1).cell));
    EXPECT_EQ(AppStatusManager::GetCurrentLanguage(), AppStatusManager::Language::French);
    EXPECT_EQ(Text("LanguageVal"), "Français");
    EXPECT_EQ(Text("MusicTxt"), "Musique");

    const Vector2 minus = Centre(menu.volumeTouchRects()[OptionsMenu::MusicMinus]);
    Press(minus);
    // Compared with the untouched plus button instead of a fixed colour, with a margin of 0.1 so
    // that a tiny difference doesn't pass.
    EXPECT_GT(menu.VolumeButtonColor(OptionsMenu::MusicMinus).r,
              menu.VolumeButtonColor(OptionsMenu::MusicPlus).r + 0.1f)
        << "the pressed button turns towards red";
    Press(minus);
    // Two presses in all from 0.5: 0.4, then 0.3.
    EXPECT_EQ(AudioManager::m_MusicVol(), 0.3f);
    EXPECT_EQ(Text("MusicVal"), "3");
    // One press more than needed: 0.3 goes to 0.2, 0.1 and 0, and the fourth press must stay at 0
    // instead of going negative.
    for (int i = 0; i < 4; ++i) {
        Press(minus);
    }
    EXPECT_EQ(AudioManager::m_MusicVol(), 0.0f) << "down from 0.1 gives 0";
    EXPECT_EQ(Text("MusicVal"), "0");
    // The widened part of the plus button, right of its text.
    const Rect plus = menu.volumeTouchRects()[OptionsMenu::SoundPlus];
    // The plus rect starts at its text's left edge and is 1.5 times as wide, so the text fills
    // only the first two thirds. A press at 0.9 of the width therefore lands outside the text and
    // still has to count.
    Press({plus.x + plus.width * 0.9f, plus.y + plus.height / 2.0f});
    EXPECT_EQ(AudioManager::m_SoundEffectVol(), 0.6f);
    EXPECT_EQ(AudioManager::m_MusicVol(), 0.0f) << "the other volume is left alone";
}

TEST_F(OptionsSceneTest, BackReturnsToTheSceneThatOpenedIt)
{
    struct Case {
        const char* recorded;
        const char* expected;
    };
    // The last case records no scene at all, and Back then falls back to the title.
    for (const Case c :
         {Case{"Intro", "Intro"}, Case{"ScWorldMap", "ScWorldMap"}, Case{"ScTower", "ScTower"}, Case{"", "Intro"}}) {
        SCOPED_TRACE(c.recorded);
        Open();
        // Written after Open, so the value under test is the last one stored before the Escape key
        // is played.
        ScBase::m_SceneToLoadBackOnReturn = c.recorded;
        script->Key(Platform::Input::KeyCode::Escape);
        Frames(3, 0.02);
        EXPECT_EQ(Active(), c.expected);
    }
}

class ProfileButtonsTest : public OptionsSceneTest {
protected:
    // Replaces the scene with an empty one, so the buttons are tested without the menu around
    // them. The write counter is hooked up last, after the frame has run, so that only saves made
    // by the test itself are counted.
    void SetUp() override
    {
        OptionsSceneTest::SetUp();
        SceneManager::Register("Empty", [](Platform::Engine::Scene&) {});
        SceneManager::LoadScene("Empty");
        Frames(1);
        writes = 0;
        session->profile->profileStore->OnDataChanged().Add([this](HLDN::Persistence::IFullDataStorage&) { ++writes; });
    }
    // Counts the audio players present. Tests compare the count before and after an action,
    // because players may already exist.
    static int Sounds()
    {
        return static_cast<int>(Platform::Engine::World::FindObjectsOfType<Audio::AudioPlayer>(true).size());
    }
    Core::Progression::PlayerStatus& Status() { return *Progress().Status(); }
    int writes = 0;
};

// The button and the item are put under one parent because the item finds the button through that
// parent by its object name.
TEST_F(ProfileButtonsTest, TheCurrentDifficultyChosenAgainPlaysNoSoundAndSavesNothing)
{
    auto group = GameObject::Create("Profile");
    auto buttonObject = GameObject::Create(DifficultyButton::ObjectName);
    buttonObject->transform().SetParent(&group->transform(), false);
    auto button = buttonObject->AddComponent<DifficultyButton>();
    auto itemObject = GameObject::Create("Hard");
    itemObject->transform().SetParent(&group->transform(), false);
    auto item = itemObject->AddComponent<DifficultyButtonItem>();
    item->m_Diff = DifficultyButton::Difficulty::Hard;
    // One frame lets Start run, which gives the button its label and the item its release action.
    Frames(1);
    // Checked as a precondition: choosing Normal below is the "no change" case only if the profile
    // is already on Normal.
    ASSERT_EQ(Status().Difficulty(), DifficultyButton::Difficulty::Normal);
    EXPECT_EQ(button->m_Text, "Normal");

    const int before = Sounds();
    button->ChangeMode(DifficultyButton::Difficulty::Normal);
    EXPECT_EQ(Sounds(), before);
    EXPECT_EQ(writes, 0);

    button->ChangeMode(DifficultyButton::Difficulty::Easy);
    EXPECT_EQ(Status().Difficulty(), DifficultyButton::Difficulty::Easy);
    EXPECT_EQ(Sounds(), before + 1) << "the ting";
    EXPECT_EQ(writes, 1);
    // No frame is run before this check: ChangeMode refreshes the label itself instead of waiting
    // for the next Step.
    EXPECT_EQ(button->m_Text, "Easy");

    // An item's release reaches its sibling button.
    item->m_OnRelease();
    EXPECT_EQ(Status().Difficulty(), DifficultyButton::Difficulty::Hard);
    EXPECT_EQ(writes, 2);
}

// OnRelease changes and saves the status at once, but the label is only rewritten in Step. That is
// why a frame is run before the text is checked, and none is needed before the status is read
// after the second release.
TEST_F(ProfileButtonsTest, TheHandButtonSwitchesTheHandAndSavesIt)
{
    auto hand = GameObject::Create("BtHand")->AddComponent<DominantHandButton>();
    Frames(1);
    EXPECT_EQ(hand->m_Text, "Right-handed");
    hand->OnRelease();
    Frames(1);
    EXPECT_FALSE(Status().IsRightHanded());
    EXPECT_EQ(hand->m_Text, "Left-handed");
    EXPECT_EQ(writes, 1);
    hand->OnRelease();
    EXPECT_TRUE(Status().IsRightHanded());
    EXPECT_EQ(writes, 2);
}

} // namespace
} // namespace Mirabon::Zovudedu::Scenes
