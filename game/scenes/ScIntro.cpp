/*
 * Builds the title scene's objects and runs its controller as a small state machine: Intro is the
 * normal title, Question is the time the quit dialog waits for an answer. Button handlers and the
 * back key change that state or ask for another scene through LoadLevel; InternalUpdate then polls
 * the dialog and InternalOnGUI draws it. Play goes through OnClickLoadChapterMenu_ForceBook1 to
 * one of two chapter menus, and the parents' corner opens only from a callback handed to the age
 * gate. DisableGUI, the Question state and IsLeavingScene() are what the handlers check before
 * they act.
 */
#include "game/scenes/ScIntro.h"

#include "game/foundation/audio/AudioAmbientManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/banks/LevelManager.h"
#include "game/scenes/AgeGatePopUp.h"
#include "game/scenes/IAppContextServiceLayer.h"
#include "game/scenes/ProfileContext.h"
#include "game/scenes/TitleButtons.h"
#include "game/scenes/UserDialog.h"
#include "game/scenes/worldmap/ScWorldMap.h"
#include "game/scenes/worldmap/cinematic/Cinematic_Intro.h"
#include "game/scenes/menus/MenuScene.h"
#include "game/scenes/options/ProfileButtons.h"
#include "game/scenes/parents/AboutButton.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/di/ProjectContext.h"
#include "platform/engine/GameObject.h"
#include "platform/os/Browser.h"
#include "platform/os/RuntimePlatform.h"
#include "platform/render/Texture.h"

#include "profiles/profiles/IProfile.h"

#include <exception>

namespace Mirabon::Zovudedu::Scenes {

namespace {

using Platform::Os::RuntimePlatform;

// CanUseBackButton and CanShowQuitButton both rest on this, so a platform that shows the quit
// button also has a back key; Android is added only for the back key.
bool IsDesktopPlayerOrEditor()
{
    switch (Platform::Os::Runtime::platform()) {
    case RuntimePlatform::OSXEditor:
    case RuntimePlatform::OSXPlayer:
    case RuntimePlatform::WindowsPlayer:
    case RuntimePlatform::WindowsEditor:
    case RuntimePlatform::LinuxPlayer:
    case RuntimePlatform::LinuxEditor:
        return true;
    default:
        // A platform value not listed above can still count as desktop when the application says
        // it runs in the editor. On an Android device this gives false.
        return Platform::Core::Application::IsEditor();
    }
}

// T needs the fields m_Rect and m_Texture. The concrete type is returned, so a caller can fill in
// what only that button has, as is done for the hand's two pictures.
template <typename T>
std::shared_ptr<T> AddTitleButton(const char* name, Platform::Core::Rect rect, const char* picture)
{
    auto button = Platform::Engine::GameObject::Create(name)->AddComponent<T>();
    button->m_Rect = rect;
    button->m_Texture = Platform::Render::Texture::Load(picture);
    return button;
}

} // namespace

ScIntro::ScIntro() : ScBase("ScIntro") {}

ScIntro::~ScIntro()
{
    // A newer title controller may have woken and taken over the pointer before this one is
    // destroyed. Clearing it without the test would then lose the live controller.
    if (instance == this) {
        instance = nullptr;
    }
}

void ScIntro::BuildScene(Platform::Engine::Scene& /*scene*/)
{
    auto controller = BuildMenuScene("ScIntro", "Images/Title/Fond")->AddComponent<ScIntro>();
    AddTitleButton<BT_Play>("BT_Play", {402.0f, 420.0f, 220.0f, 100.0f}, "Images/Title/BtPlay");
    AddTitleButton<BT_Quit>("BT_Quit", {924.0f, 20.0f, 80.0f, 80.0f}, "Images/Title/BtQuit");
    AddTitleButton<OptionsButton>("BT_Options", {20.0f, 668.0f, 80.0f, 80.0f}, "Images/Title/BtOptions");
    AddTitleButton<AboutButton>("BT_About", {924.0f, 668.0f, 80.0f, 80.0f}, "Images/Title/BtAbout");
    // The profile's difficulty with its three choices beside it, and its hand.
    auto profileButtons = Platform::Engine::GameObject::Create("ProfileButtons");
    // Moves a new button under the common parent. It hands the button back as a TitleButton, so
    // callers need a cast to reach fields of the derived type.
    const auto place = [&](std::shared_ptr<TitleButton> button) {
        button->transform().SetParent(&profileButtons->transform(), false);
        return button;
    };
    auto difficulty = place(AddTitleButton<DifficultyButton>(
        DifficultyButton::ObjectName, {300.0f, 580.0f, 80.0f, 80.0f}, "Images/Profile/DifficultyNormal"));
    // The static cast holds because the object was created as a DifficultyButton just above.
    auto* modes = static_cast<DifficultyButton*>(difficulty.get());
    modes->m_MeshEasy = Platform::Render::Texture::Load("Images/Profile/DifficultyEasy");
    modes->m_MeshNormal = Platform::Render::Texture::Load("Images/Profile/DifficultyNormal");
    modes->m_MeshHard = Platform::Render::Texture::Load("Images/Profile/DifficultyHard");
    const std::pair<DifficultyButton::Difficulty, const char*> choices[] = {
        {DifficultyButton::Difficulty::Easy, "Images/Profile/DifficultyEasy"},
        {DifficultyButton::Difficulty::Normal, "Images/Profile/DifficultyNormal"},
        {DifficultyButton::Difficulty::Hard, "Images/Profile/DifficultyHard"}};
    // The difficulty button ends at x = 380. The 60 wide choices start at 395, 465 and 535, a step
    // of 70 that leaves 10 between them; the last ends at 595, short of the hand at 644.
    float x = 395.0f;
    for (const auto& [mode, picture] : choices) {
        auto item = place(AddTitleButton<DifficultyButtonItem>("BtDifficultyItem", {x, 590.0f, 60.0f, 60.0f}, picture));
        static_cast<DifficultyButtonItem*>(item.get())->m_Diff = mode;
        x += 70.0f;
    }
    auto hand = AddTitleButton<DominantHandButton>("BtDominantHand", {644.0f, 580.0f, 80.0f, 80.0f},
                                                   "Images/Profile/RightHand");
    // The right hand is the picture the button was created with, so the same texture is shared
    // rather than loaded again.
    hand->RightHand = hand->m_Texture;
    hand->LeftHand = Platform::Render::Texture::Load("Images/Profile/LeftHand");
    // After the buttons: while it is open, their presses wait.
    controller->m_AgeGatePopUp = Platform::Engine::GameObject::Create("AgeGate")->AddComponent<AgeGatePopUp>();
}

void ScIntro::OpenUrl(const std::string& _url, const std::string& /*_title*/, bool /*_forceNewPage*/)
{
    if (DisableGUI) {
        return;
    }
    Platform::Os::Browser::OpenUrl(_url);
}

bool ScIntro::CanUseBackButton()
{
    return Platform::Os::Runtime::platform() == RuntimePlatform::Android || IsDesktopPlayerOrEditor();
}

bool ScIntro::CanShowQuitButton()
{
    return IsDesktopPlayerOrEditor();
}

void ScIntro::InternalAwake()
{
    ScBase::InternalAwake();
    state = State::Intro;
    userDialog = std::make_unique<UserDialog>(fontManager);
    coinsPosition = {560.0f, 515.0f};
    logger.SetLevel(Logging::LogLevel::Debug);
    instance = this;
    wasAwaken = true;
    // A service layer set before waking is kept. If the container has none either, the pointer
    // stays empty and the about button falls back to the age gate.
    if (!appContextServiceLayer) {
        appContextServiceLayer = Platform::Di::ProjectContext::Container()->TryResolve<IAppContextServiceLayer>();
    }
}

void ScIntro::InternalStart()
{
    ScBase::InternalStart();
    if (auto buttons = Display::Buttons::ButtonManager::Instance()) {
        buttons->ClearAllBt(true);
    }
    // A screen whose back button returns to the recorded scene comes back to the title when it was
    // opened from here.
    m_SceneToLoadBackOnReturn = SceneName;
    StretchBackdropOverScreen();
    if (auto ambience = Audio::AudioAmbientManager::Instance()) {
        ambience->ForceStop();
    }
    // Music that is still playing on the return to the title runs on instead of starting over. The
    // check takes the bare name, the play call the path with its folder.
    if (!Audio::AudioManager::IsPlayingMusic("Discovery-m")) {
        Audio::AudioManager::PlayMusic("Music/Discovery-m", 1.0f);
    }
}

void ScIntro::InternalUpdate()
{
    // Repeated each frame, so the backdrop keeps up when the screen size changes after the start.
    StretchBackdropOverScreen();
    if (state == State::Question) {
        QuestionStep();
    }
}

void ScIntro::QuestionStep()
{
    userDialog->Update();
    if (!userDialog->answered) {
        return;
    }
    // The answer is copied before ClearAnswers resets the dialog for its next use.
    const bool yes = userDialog->answeredYes;
    userDialog->ClearAnswers();
    if (yes) {
        Quit();
    } else {
        // Only a no gives the title back. After a yes the state stays Question, so the handlers
        // that test it go on refusing clicks while the application quits.
        state = State::Intro;
    }
}

bool ScIntro::HandleOnScBackButton()
{
    // Once the scene is being left, back is reported as handled and nothing else may happen.
    if (IsLeavingScene()) {
        return true;
    }
    const bool back = IsUserTriggersBack();
    // The age gate comes before the platform test and the quit question: a back press closes the
    // pop-up alone, and the title under it stays as it was.
    if (m_AgeGatePopUp && m_AgeGatePopUp->IsOpened() && back) {
        m_AgeGatePopUp->Reset();
        return true;
    }
    if (!CanUseBackButton() || !back) {
        return false;
    }
    // A second back press takes the question away, as a no would, instead of quitting.
    if (state == State::Question) {
        state = State::Intro;
        return false;
    }
    // Where there is a quit button, back asks first; on Android, which has none, it quits at once.
    if (CanShowQuitButton()) {
        OnApplicationQuitConfirm();
    } else {
        Quit();
    }
    return true;
}

void ScIntro::OnApplicationQuitConfirm()
{
    // A repeated request while the question is open must not start the dialog again or replay the
    // click.
    if (DisableGUI || state == State::Question) {
        return;
    }
    PlayClickButtonSound();
    userDialog->Start("Intro.ConfirmQuit");
    // From here on QuestionStep polls the dialog each frame and InternalOnGUI draws it.
    state = State::Question;
}

void ScIntro::Quit()
{
    Platform::Core::Log("Quitting");
    // Quitting does not go through LoadLevel, so the flag is set by hand. The play handlers and
    // the back key then do nothing more until the application ends.
    m_IsLeavingScene = true;
    Platform::Core::Application::Quit();
}

void ScIntro::OnOptionBtnClicked()
{
    if (DisableGUI || state == State::Question) {
        return;
    }
    ScBase::OnOptionBtnClicked();
}

void ScIntro::InternalOnGUI()
{
    DrawCoinsCounter();
    const auto* profile = ProfileContext::Current();
    // The title can be drawn without a profile context, or with one that has no profile yet; the
    // nickname is then left out.
    if (fontManager != nullptr && profile != nullptr && profile->Profile()) {
        fontManager->SetStyle("Slappy");
        fontManager->GUILabel(Utilities::GUIUtility::AdaptToScreenR({262.0f, 300.0f, 500.0f, 80.0f}, false),
                              profile->Profile()->Nickname(), Platform::Core::Color::black(), 3,
                              Platform::Gui::TextAnchor::MiddleCenter, false, true);
        // The font manager is shared, so the style is put back, or later labels would inherit the
        // nickname's.
        fontManager->SetDefaultStyle();
    }
    // Drawn last, so that the dialog lies over the coins and the nickname.
    if (state == State::Question) {
        userDialog->OnGUI();
    }
}

void ScIntro::OnClickLoadChapterMenu_ForceBook1()
{
    if (DisableGUI) {
        return;
    }
    // Options or a change of difficulty may have cleared it; a new game from the
    // title opens on the intro cut-scene again (the map still skips it once the
    // first level is done).
    Cinematic_Intro::AutoPlay = true;
    if (IsLeavingScene() || state == State::Question) {
        return;
    }
    // Whatever fails while the book or the menu is loaded ends as a log entry, so the exception
    // does not escape the click handler.
    try {
        auto* levels = Core::Levels::LevelManager::Instance();
        if (levels == nullptr) {
            // Thrown to reach the handler below, which gives a missing manager the same log entry
            // as a failed load.
            throw std::runtime_error("no level manager");
        }
        // Book 1 when the build has it; a build of one book keeps its book, so
        // that the chapter menu is never left empty.
        if (levels->bookBank() && levels->bookBank()->Books().size() > 1) {
            levels->LoadBook(1);
        }
        if (ScWorldMap::EnableWorldMap) {
            OnClickLoadChapterMenu();
        } else {
            OnClickLoadChapterMenuOldMenu();
        }
    } catch (const std::exception& e) {
        Platform::Core::LogError(std::string("Failure to do something: play: ") + e.what());
    }
}

void ScIntro::OnClickLoadChapterMenu()
{
    if (IsLeavingScene() || state == State::Question) {
        return;
    }
    PlayClickButtonSound();
    // Only the way to the world map stops the title music; the old menu's handler leaves it
    // playing.
    Audio::AudioManager::StopMusic();
    LoadLevel("ScWorldMap", true);
}

void ScIntro::OnClickLoadChapterMenuOldMenu()
{
    if (IsLeavingScene() || state == State::Question) {
        return;
    }
    PlayClickButtonSound();
    LoadLevel("ScMenuChapter", true);
}

void ScIntro::OnClickLoadAboutMenu()
{
    if (DisableGUI || state == State::Question) {
        return;
    }
    PlayClickButtonSound();
    // When the platform's service layer brings its own parent gate, it takes over completely and
    // the age gate is not opened.
    if (appContextServiceLayer && appContextServiceLayer->UsesExternalParentGate()) {
        appContextServiceLayer->GoToParentArea();
        return;
    }
    OpenAgeGatePopUp("ScParentsCorner");
}

void ScIntro::OpenAgeGatePopUp(const std::string& sceneToLoad)
{
    if (!m_AgeGatePopUp) {
        Platform::Core::LogError("ScIntro: no age gate in the scene");
        return;
    }
    // The scene name is captured by value, because the callback runs after this call has returned
    // and the caller's string may be gone. The controller is captured as a plain pointer, so it
    // must still exist when the gate calls back.
    m_AgeGatePopUp->Open([this, sceneToLoad] { LoadLevel(sceneToLoad, true); });
}

void ScIntro::Kill()
{
    if (auto buttons = Display::Buttons::ButtonManager::Instance()) {
        buttons->ClearAllBt(true);
    }
}

} // namespace Mirabon::Zovudedu::Scenes
