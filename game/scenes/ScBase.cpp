/*
 * Runs the shared part of a scene controller around the hooks of the derived one, until a scene
 * change is asked for. Requests end in LoadLevel, which accepts one change, puts the play scene in
 * place of an unregistered target and hands over to the loading shield, a fade or a direct load.
 * Three flags describe leaving: m_LoadRequested, m_StartLeavingScene and m_IsLeavingScene; with
 * one of them set, the default back handling consumes the frame and InternalUpdate is skipped. The
 * current controller and the shield are static, so controllers share them.
 */
#include "game/scenes/ScBase.h"

#include "game/scenes/AppStatus.h"
#include "game/editor/DebugConsoleManager.h"
#include "game/editor/DebugManager.h"
#include "game/elements/skins/SkinManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/buttons/Button.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/legacygui/GUITextureReplacement.h"
#include "game/foundation/logging/LogManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/play/LevelController.h"
#include "game/levels/progress/ProgressionStatusManager.h"
#include "game/levels/badges/Redoriz.h"
#include "game/scenes/AppStatusManager.h"
#include "game/scenes/FadeLevelManager.h"
#include "game/scenes/GOLoader.h"
#include "game/scenes/ProfileContext.h"

#include "platform/core/Log.h"
#include "platform/core/StateReset.h"
#include "platform/di/DiContainer.h"
#include "platform/di/ProjectContext.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/gui/GUI.h"
#include "platform/input/Input.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Mirabon::Zovudedu::Scenes {

namespace {

// BuiltScene returns this name without checking it, so the play scene itself has to be registered.
constexpr const char* PlayScene = "ScPlayLevel";

// The game's own scenes: leaving to one that this build leaves out is a normal
// path (the play scene stands in for it); any other name is a caller's fault.
constexpr std::array<std::string_view, 15> GameScenes{
    "Intro",       "ScLoading",   "ScWorldMap", "ScTower",          "ScMenuChapter",
    "ScMenuLevel", "ScPlayLevel", "ScVideoEnd", "ScParentsCorner",  "ScOption",
    "ScAbout",     "ScEditor",    "ScTest",     "ScChapterEdition", "ScScreenShot"};

bool IsGameScene(std::string_view name)
{
    return std::find(GameScenes.begin(), GameScenes.end(), name) != GameScenes.end();
}

// Registration alone decides the result; the list of game scenes decides just whether the log line
// is an error.
std::string BuiltScene(const std::string& scene)
{
    if (Platform::Engine::SceneManager::IsRegistered(scene)) {
        return scene;
    }
    const std::string message = "Scene '" + scene + "' is not built: opening '" + PlayScene + "'";
    if (IsGameScene(scene)) {
        Platform::Core::Log(message);
    } else {
        Platform::Core::LogError(message);
    }
    return PlayScene;
}

// The size comes from the texture. One that didn't load gives an empty rectangle at the position
// instead of a null access.
Platform::Core::Rect RectAt(Platform::Core::Vector2 position, const std::shared_ptr<Platform::Render::Texture>& texture)
{
    return {position.x, position.y, texture ? static_cast<float>(texture->width()) : 0.0f,
            texture ? static_cast<float>(texture->height()) : 0.0f};
}

} // namespace

ScBase::ScBase(std::string_view className)
    : fontManager(Utilities::FontManager::Instance()),
      logger(Logging::LogManager::getLogger(className, Logging::LogLevel::Error))
{
    m_ScBaseInst = this;
}

ScBase::~ScBase()
{
    // The button is shared with the button manager and can outlive this controller, while its
    // handler captures this. Clearing the input keeps a late click from calling into a destroyed
    // object.
    if (backButton) {
        backButton->ClearInput();
    }
    // A plain pointer: it must not outlive the controller it names.
    if (m_ScBaseInst == this) {
        m_ScBaseInst = nullptr;
    }
}

// An engine object can be destroyed while its weak pointer still locks, hence both tests. When no
// shield is found m_Loader keeps its old value, so users have to repeat the tests, as LoadLevel
// does.
void ScBase::FindLoader()
{
    if (auto loader = m_Loader.lock(); loader && !loader->IsDestroyed()) {
        return;
    }
    if (auto shield = Platform::Engine::World::Find(GOLoader::ObjectName)) {
        m_Loader = shield->GetComponent<GOLoader>();
    }
}

// The status manager and the shield are looked up before InternalAwake, so a derived hook can use
// them. The coin rectangles are worked out after it, so a hook may still move coinsPosition.
void ScBase::Awake()
{
    if (appStatusManager == nullptr) {
        if (auto status = Platform::Di::ProjectContext::Container()->TryResolve<AppStatusManager>()) {
            // A plain pointer: the container has to keep the manager alive for as long as this
            // controller uses it.
            appStatusManager = status.get();
        }
    }
    FindLoader();
    InternalAwake();
    // A second Awake skips this once the coin texture is loaded. With coinsPosition at {3, 80} the
    // coin lies at {13, 97} and the label at {48, 100}.
    if (!m_TexCoin) {
        m_TexCoin = Platform::Render::Texture::Load("Skin/Tobrin/piece");
        m_TexCoinsBg = Platform::Render::Texture::Load("Images/Buttons/CoinsBg");
        m_RectCoinBgTex = RectAt(coinsPosition, m_TexCoinsBg);
        m_RectCoinTex = RectAt(coinsPosition + Platform::Core::Vector2{10.0f, 17.0f}, m_TexCoin);
        m_RectCoinLabel = {coinsPosition.x + 45.0f, coinsPosition.y + 20.0f, 110.0f, 30.0f};
    }
}

// Clears the leaving flags, so a controller that is woken again can change scene once more. An
// override that doesn't call this would leave old flags standing, and LoadLevel would drop its
// requests.
void ScBase::InternalAwake()
{
    m_ScBaseInst = this;
    m_IsLeavingScene = false;
    m_StartLeavingScene = false;
    m_LoadRequested = false;
    m_TexOptionButtonUp = Platform::Render::Texture::Load("Std/Tex/Button2/Options");
    m_TexOptionButtonDown = m_TexOptionButtonUp;
    Editor::DebugManager::Clear();
}

void ScBase::Start()
{
    // Picks up a shield that was created after this object's Awake.
    FindLoader();
    InternalStart();
    if (auto console = Editor::DebugConsoleManager::Instance()) {
        console->AddButtons();
    }
}

void ScBase::Update()
{
    // The request to leave becomes final in the first frame in which the fade manager is ready, or
    // at once without one. Until then OnGUI keeps drawing, as it looks at m_IsLeavingScene and not
    // at the request.
    if (m_StartLeavingScene) {
        auto fades = FadeLevelManager::Instance();
        if (!fades || fades->IsReadyForFade()) {
            m_IsLeavingScene = true;
        }
    }
    // The back handling is called first, so the back key works on a frozen controller too.
    if (HandleOnScBackButton() || m_IsLeavingScene || m_IsFrozen) {
        return;
    }
    InternalUpdate();
}

void ScBase::OnGUI()
{
    if (m_IsLeavingScene || m_IsFrozen) {
        return;
    }
    Editor::DebugManager::OnGUI();
    InternalOnGUI();
}

bool ScBase::HandleOnScBackButton()
{
    if (IsLeavingScene()) {
        return true;
    }
    if (!IsUserTriggersBack()) {
        return false;
    }
    OnButtonBackClicked(true);
    return true;
}

void ScBase::OnButtonBackClicked(bool playSound)
{
    if (IsLeavingScene()) {
        return;
    }
    // With ScTower remembered and an override that returns true, back opens ScTower; otherwise it
    // opens the target given to CreateScBackButton.
    const bool toReturn = !m_SceneToLoadBackOnReturn.empty() && BackButtonReturnsWhereItBelongs();
    LoadLevel(toReturn ? m_SceneToLoadBackOnReturn : m_SceneToLoadBack, true);
    if (playSound) {
        PlayBackButtonSound();
    }
}

void ScBase::OnOptionBtnClicked()
{
    PlayClickButtonSound();
    LoadLevel("ScOption", true);
}

void ScBase::CreateScBackButton(const std::string& sceneToLoad)
{
    m_TexBackButtonUp = Platform::Render::Texture::Load("Images/Buttons/Retour");
    m_TexBackButtonDown = m_TexBackButtonUp;
    Platform::Core::Vector2 size = m_TexBackButtonUp
                                       ? Platform::Core::Vector2{static_cast<float>(m_TexBackButtonUp->width()),
                                                                 static_cast<float>(m_TexBackButtonUp->height())}
                                       : Platform::Core::Vector2{100.0f, 100.0f};
    if (appStatusManager != nullptr && appStatusManager->Status &&
        appStatusManager->Status->screen == static_cast<int>(AppStatusManager::Screen::Small)) {
        // Small screens get a button half as large again, cut to whole pixels: 101 becomes 151.
        size = {static_cast<float>(static_cast<int>(size.x * 1.5f)),
                static_cast<float>(static_cast<int>(size.y * 1.5f))};
    }
    // Has to stay above the return below, or a repeated call could not change the target.
    m_SceneToLoadBack = sceneToLoad;
    auto buttons = Display::Buttons::ButtonManager::Instance();
    // When another controller's Back is still registered, backButton stays empty here, so code
    // that uses it has to check.
    if (backButton || (buttons && buttons->ButtonExists("Back"))) {
        return;
    }
    backButton = std::make_shared<Display::Buttons::Button>("Back", Platform::Core::Vector2{0.0f, 0.0f}, size,
                                                            m_TexBackButtonUp, nullptr, m_TexBackButtonDown);
    backButton->SetPixelInset({size.x / 2.0f, size.y / 2.0f});
    backButton->InputUp.Add([this] { CallOnButtonBackPopupButtonClicked(); });
    if (buttons) {
        buttons->AddButton(backButton);
    }
}

// The first way that fits is taken: a live shield, then a fade if one is wanted and available,
// then the direct load. The built name is worked out before the choice, so the three ways get the
// same target.
void ScBase::LoadLevel(const std::string& levelName, bool doFading)
{
    if (m_StartLeavingScene) {
        return;
    }
    if (m_IsLeavingScene || m_LoadRequested) {
        // The first change stands: a second one would load twice.
        Platform::Core::LogWarning("Trying to load _LevelName " + levelName + " while leaving scene");
        return;
    }
    const std::string target = BuiltScene(levelName);
    if (auto loader = m_Loader.lock(); loader && !loader->IsDestroyed()) {
        // The shield's answer is kept: after false the flag stays clear and a later call can try
        // again.
        m_LoadRequested = loader->LoadLevel(target);
        return;
    }
    // Set before the fade or the load begins, so that a LoadLevel made while they run is dropped
    // by the check above.
    m_LoadRequested = true;
    if (auto fades = doFading ? FadeLevelManager::Instance() : nullptr) {
        try {
            fades->StartFadeLevel([this](const std::string& name) { DoLoadLevel(name); }, target);
            return;
        } catch (const FadeLevelError& e) {
            // A fade that could never end would leave the screen black: the
            // change happens without it.
            Platform::Core::LogError(e.what());
        }
    }
    DoLoadLevel(target);
}

void ScBase::DoLoadLevel(const std::string& levelName)
{
    logger.Debug("Loading scene: {0}", levelName);
    Platform::Engine::SceneManager::LoadScene(levelName);
}

// Draws nothing without progress or with 0 coins. The background is drawn first so that the coin
// lies on top of it. The font manager is shared, so the style set for the label is put back to the
// default afterwards.
void ScBase::DrawCoinsCounter()
{
    auto* progress = ProgressionManager();
    if (progress == nullptr || !progress->Status() || progress->Status()->Coins() == 0) {
        return;
    }
    using Utilities::GUIUtility;
    Platform::Gui::GUI::DrawTexture(GUIUtility::AdaptToScreenR(m_RectCoinBgTex, false), m_TexCoinsBg);
    Platform::Gui::GUI::DrawTexture(GUIUtility::AdaptToScreenR(m_RectCoinTex, false), m_TexCoin);
    if (fontManager == nullptr) {
        return;
    }
    fontManager->SetStyle("Slappy");
    fontManager->GUILabel(GUIUtility::AdaptToScreenR(m_RectCoinLabel, false),
                          "x " + std::to_string(progress->Status()->Coins()), Platform::Core::Color::black(), 2,
                          Platform::Gui::TextAnchor::MiddleLeft, false, true);
    fontManager->SetDefaultStyle();
}

// Asks for the current profile on each call, so a change of profile takes effect at once. The
// result is null without a profile; otherwise it belongs to that profile and shouldn't be kept.
Core::Progression::ProgressionStatusManager* ScBase::ProgressionManager() const
{
    auto* profile = ProfileContext::Current();
    return profile != nullptr ? profile->progressionStatusManager.get() : nullptr;
}

std::shared_ptr<Core::Levels::Redoriz> ScBase::redoriz() const
{
    auto* profile = ProfileContext::Current();
    return profile != nullptr ? profile->redoriz : nullptr;
}

void ScBase::CheckGodRaysFx()
{
    const bool show = !Skins::SkinManager::Instance().IsRastellStyle();
    for (const auto& fx : {m_GodRaysFx1.lock(), m_GodRaysFx2.lock()}) {
        if (fx && !fx->IsDestroyed()) {
            fx->SetActive(show);
        }
    }
}

// The inset is converted in place, so a second call on the same object would convert the converted
// value again.
std::shared_ptr<Platform::Engine::GameObject> ScBase::FindAndAdaptToScreenR(const std::string& goName)
{
    auto object = Platform::Engine::World::Find(goName);
    if (object) {
        if (auto texture = object->GetComponent<LegacyGUIElements::GUITextureReplacement>()) {
            texture->pixelInset = Utilities::GUIUtility::AdaptToScreenR(texture->pixelInset, false);
        }
    }
    return object;
}

void ScBase::PlayClickButtonSound()
{
    Audio::AudioManager::PlayClip2D("Sounds/Menu/Click");
}
void ScBase::PlayBackButtonSound()
{
    Audio::AudioManager::PlayClip2D("Sounds/Menu/Click_BACK");
}
void ScBase::PlayLoadLevelSound()
{
    Audio::AudioManager::PlayClip2D("Sounds/Menu/Click_IN");
}
void ScBase::PlayLockedSound()
{
    Audio::AudioManager::PlayClip2D("Sounds/Menu/Lock");
}

bool ScBase::IsUserTriggersBack()
{
    return Platform::Input::Input::GetKeyDown(Platform::Input::KeyCode::Escape);
}

// Works on the redoriz of the level controller, not on the one that redoriz() reads from the
// profile.
void ScBase::SetActiveRedoriz(bool active)
{
    if (auto* board = Core::Levels::LevelController::instance; board != nullptr && board->redoriz) {
        board->redoriz->SetActive(active);
    }
}

void ScBase::SetActiveRedorizBtOpen(bool active)
{
    if (auto* board = Core::Levels::LevelController::instance; board != nullptr && board->redoriz) {
        board->redoriz->SetBtOpenActive(active);
    }
}

} // namespace Mirabon::Zovudedu::Scenes

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp =
    Platform::Core::StateReset::SignUp("Mirabon::Zovudedu::Scenes::ScBase", Platform::Core::StateReset::Stage::Game,
                                       [] { Mirabon::Zovudedu::Scenes::ScBase::ResetStatics(); });
} // namespace
