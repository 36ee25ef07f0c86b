// The avatar chooser and the profile editor: typed names and their confirming,
// closing, the random avatar on opening, and the avatar steps with their sound.
#include "accounts/views/ProfileEditorView.h"
#include "accounts/views/ViewsTestFixture.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

using namespace Mirabon::AccountServices::Profiles;
using Platform::Input::KeyCode;
using Testing::ViewsTest;
namespace T = Mirabon::AccountServices::Profiles::Templates;

namespace {

// Builds a complete editor under the fixture's canvas and drives it through simulated input. Every
// onValidate and onClose lands in events as a text with the name at that moment, so one comparison
// checks which events came, their order and the form of the name.
struct EditorTest : ViewsTest {
    std::shared_ptr<ProfileEditorView> editor;
    std::shared_ptr<ProfileAvatarEditorView> avatars;
    // Four pictures, so the valid avatar indices are 0 to 3; the wrapping and random tests count
    // on that.
    std::shared_ptr<ProfileAvatarBundle> bundle = Bundle(4);
    std::vector<std::string> events;

    std::shared_ptr<Platform::Ui::Button> Button(Platform::Engine::GameObject& parent, const char* name, float x,
                                                 float y, float w, float h)
    {
        auto b = T::Panel(name, parent.transform(), x, y, w, h);
        b->AddComponent<Platform::Ui::Image>();
        return b->AddComponent<Platform::Ui::Button>();
    }

    void Build(bool validateOnClose = false, bool randomize = false)
    {
        auto go = T::Panel("Editor", root->transform(), 0, 0, 640, 480);
        // The object stays inactive while its parts are attached. Start adds handlers only to the
        // buttons and inputs it finds, so it must not run before the wiring is done.
        go->SetActive(false);
        editor = go->AddComponent<ProfileEditorView>();
        editor->overlay = Button(*go, "Overlay", 0, 0, 640, 480);
        auto panel = T::Panel("Panel", go->transform(), 120, 40, 400, 400);
        panel->AddComponent<Platform::Ui::Image>();
        auto field = T::Panel("Name", panel->transform(), 20, 20, 360, 40);
        field->AddComponent<Platform::Ui::Image>();
        editor->profileName = field->AddComponent<Platform::Ui::InputField>();
        editor->profileName->SetTextComponent(
            T::Panel("Text", field->transform(), 0, 0, 360, 40)->AddComponent<Platform::Ui::Label>());
        editor->validate = Button(*panel, "Validate", 20, 340, 100, 40);
        editor->close = Button(*panel, "Close", 280, 340, 100, 40);
        auto chooser = T::Panel("Avatars", panel->transform(), 20, 80, 360, 200);
        avatars = chooser->AddComponent<ProfileAvatarEditorView>();
        avatars->avatar =
            T::Panel("Avatar", chooser->transform(), 130, 0, 100, 100)->AddComponent<Platform::Ui::Image>();
        avatars->previous = Button(*chooser, "Previous", 0, 30, 40, 40);
        avatars->next = Button(*chooser, "Next", 320, 30, 40, 40);
        avatars->avatarBundle = bundle;
        editor->avatarEditor = avatars;
        // The chooser and the editor share one bundle, so a picture the editor draws at random is
        // one the chooser can find.
        editor->avatarBundle = bundle;
        editor->validateOnClose = validateOnClose;
        editor->randomizeAvatarOnOpen = randomize;
        editor->onValidate.Add([this](IProfileView& v) { events.push_back("validate:" + v.Profile().name); });
        editor->onClose.Add([this](IProfileView& v) { events.push_back("close:" + v.Profile().name); });
        go->SetActive(true);
        // Gives the views a frame to start before a test sends input.
        Frame();
    }
    // Goes through the input field rather than SetProfile, so the value change handler is under
    // test too. Text is added to what the field already holds.
    void TypeName(const std::string& text)
    {
        Click(*editor->profileName->gameObject());
        input.TypeText(text);
        Frame();
    }
    // Press and release fall in separate frames because the editor confirms on the key's release,
    // which it looks for once per frame.
    void ReleaseReturn()
    {
        input.PressKey(KeyCode::Return);
        Frame();
        input.ReleaseKey(KeyCode::Return);
        Frame();
    }
};

} // namespace

TEST_F(EditorTest, ConfirmingTrimsTheNameAndShrinksRunsOfSpacesOnly)
{
    struct Case {
        std::string typed;
        std::string confirmed;
    };
    // The cases cover spaces at both ends and inside, tabs inside that stay, a tab at the start
    // that goes, and a name with a letter outside ASCII.
    for (const Case& c : {Case{"  Ann   Lee ", "Ann Lee"}, Case{"Ann\t\tLee", "Ann\t\tLee"}, Case{"\tBo ", "Bo"},
                          Case{"Zoé  Dupont-Martin", "Zoé Dupont-Martin"}}) {
        EXPECT_EQ(ProfileEditorView::NormalizeName(c.typed), c.confirmed) << c.typed;
    }
    Build();
    TypeName("  Ann   Lee ");
    EXPECT_EQ(editor->Profile().name, "  Ann   Lee ") << "every change is stored as typed";
    // Return takes the same path as the button, so the stored name changes from the typed to the
    // normalized form here.
    ReleaseReturn();
    EXPECT_EQ(events, std::vector<std::string>{"validate:Ann Lee"});
    EXPECT_EQ(editor->Profile().name, "Ann Lee");
    // The name is already normalized, so this second confirming reports it unchanged.
    Click(*editor->validate->gameObject());
    EXPECT_EQ(events.size(), 2u) << "the confirm button confirms too";
    EXPECT_TRUE(editor->Visible()) << "confirming does not close";
}

TEST_F(EditorTest, ANameOfSpacesOnlyKeepsTheConfirmButtonRefusingAndReturnDoesNothing)
{
    Build();
    TypeName("   ");
    EXPECT_FALSE(editor->validate->interactable());
    ReleaseReturn();
    Click(*editor->validate->gameObject());
    // Calls Confirm directly, past the disabled button, to show that the method has its own check
    // of the name.
    editor->Confirm();
    EXPECT_TRUE(events.empty());
    // The field still holds three spaces, so the name becomes "   x", which has one character that
    // counts.
    TypeName("x");
    Frame(); // the panel checks the name once per frame
    EXPECT_EQ(editor->Profile().name, "   x");
    EXPECT_TRUE(editor->validate->interactable());
}

// Three rows tell the two ways out apart. The close button confirms first when validateOnClose is
// set, and otherwise reports the name as typed. The background reports only the close, with the
// typed name, even when validateOnClose is set.
TEST_F(EditorTest, ClosingAndTheBackgroundHideThePanelAndOnlyValidateOnCloseConfirms)
{
    struct Case {
        bool validateOnClose;
        const char* button;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {true, "Close", {"validate:Ann Lee", "close:Ann Lee"}},
        {false, "Close", {"close:  Ann   Lee "}},
        {true, "Overlay", {"close:  Ann   Lee "}},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty world, so the canvas that the fixture had made must be
        // built again before Build can attach the editor to it.
        Platform::Engine::World::Reset();
        root = Platform::Engine::GameObject::Create("Canvas");
        root->AddComponent<Platform::Ui::Canvas>();
        root->AddComponent<Platform::Ui::RectTransform>()->Set({0, 0}, {1, 1}, {0, 0}, {0, 0});
        events.clear();
        Build(c.validateOnClose);
        TypeName("  Ann   Lee ");
        if (std::string(c.button) == "Close") {
            Click(*editor->close->gameObject());
        } else {
            // A press beside the panel, on the background.
            input.PressMouseButton(0, Platform::Core::Vector2{20, 20});
            Frame();
            input.ReleaseMouseButton(0, Platform::Core::Vector2{20, 20});
            Frame();
        }
        EXPECT_EQ(events, c.events) << c.button << (c.validateOnClose ? " with" : " without") << " validateOnClose";
        EXPECT_FALSE(editor->Visible());
    }
}

TEST_F(EditorTest, AvatarStepsWrapRoundPlayTheSwitchSoundAndAnUnknownAvatarShowsTheFirst)
{
    ASSERT_TRUE(Platform::Audio::AudioSystem::Init());
    auto cameraObject = Platform::Engine::GameObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Platform::Render::Camera>();
    // The switch sound is expected at the main camera, so the camera stands away from the origin
    // to make its position recognizable.
    cameraObject->transform().SetPosition({3, 4, -10});
    Build();
    avatars->switchAvatarAudioClip = Platform::Audio::AudioClip::Load("Std/Sound/Coin1");
    ASSERT_NE(avatars->switchAvatarAudioClip, nullptr);

    auto record = Record("p", "Ann");
    record.avatar = Platform::Render::Texture::Create(2, 2);
    // The chooser looks pictures up by name, and this one matches none in the bundle, so it falls
    // back to index 0.
    record.avatar->SetName("not-in-the-set");
    editor->SetProfile(record);
    EXPECT_EQ(avatars->avatarIndex(), 0);
    EXPECT_EQ(editor->Profile().avatar, bundle->GetAvatarAt(0)) << "the first picture becomes the record's";

    int changes = 0;
    // Added after the first SetProfile, so the report made by that refresh is not counted and the
    // two clicks below give exactly 2.
    avatars->onAvatarChange.Add([&](IProfileView&) { ++changes; });
    // Counting from the present number keeps the check independent of sounds that were already
    // playing.
    const std::size_t playing = Platform::Audio::AudioSource::PlayingOneShots();
    Click(*avatars->previous->gameObject());
    EXPECT_EQ(avatars->avatarIndex(), 3) << "previous on the first shows the last";
    EXPECT_EQ(avatars->avatar->sprite(), bundle->GetAvatarAt(3));
    EXPECT_EQ(editor->Profile().avatar, bundle->GetAvatarAt(3)) << "the editor keeps the chosen avatar";
    Click(*avatars->next->gameObject());
    EXPECT_EQ(avatars->avatarIndex(), 0) << "next on the last shows the first";
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Platform::Audio::AudioSource::PlayingOneShots(), playing + 2) << "one switch sound per step";
    const auto at = Platform::Audio::AudioSource::LastOneShotPosition();
    EXPECT_EQ(at.x, 3.0f);
    EXPECT_EQ(at.y, 4.0f);

    auto without = Record("q", "Bea");
    editor->SetProfile(without);
    EXPECT_EQ(avatars->avatarIndex(), 0);
    // Moves off index 0 first; otherwise a kept picture could not be told from a fallback to the
    // first.
    Click(*avatars->next->gameObject());
    avatars->SetProfile(without);
    EXPECT_EQ(avatars->avatarIndex(), 1) << "a record without an avatar keeps the picture shown";
    EXPECT_EQ(avatars->avatar->sprite(), bundle->GetAvatarAt(1));
    // Ends the sounds still playing before the audio system is shut down.
    Platform::Audio::AudioSource::StopOneShots();
    Platform::Audio::AudioSystem::Shutdown();
}

TEST_F(EditorTest, ShowingWithRandomAvatarDrawsOneThatIsNeverTheLastBeforeTheShow)
{
    Build(false, true);
    // Build leaves the editor visible, so it is hidden first and every pass of the loop is a real
    // show, which draws an avatar.
    editor->SetVisible(false);
    Frames(2);
    // A fixed seed makes the 40 draws the same on each run.
    Platform::Core::Random::InitState(3);
    std::set<int> drawn;
    for (int i = 0; i < 40; ++i) {
        editor->SetVisible(true);
        EXPECT_TRUE(editor->Profile().avatar != nullptr);
        drawn.insert(bundle->GetAvatarIndex(editor->Profile().avatar));
        editor->SetVisible(false);
    }
    // Of the four pictures, index 3 is expected never to come up, while the other three must each
    // appear at least once in the 40 shows.
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2}));
}
