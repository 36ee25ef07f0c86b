#include "game/scenes/ScBase.h"

#include "game/elements/skins/SkinManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/buttons/Button.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/logging/LogManager.h"
#include "game/levels/LevelController.h"
#include "game/levels/Redoriz.h"

#include "libs/transitions/ITransitionerManager.h"
#include "platform/async/AsyncOperationTask.h"
#include "platform/core/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/di/ProjectContext.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

namespace Mirabon::Zovudedu::Scenes {

namespace {

constexpr const char* PlayScene = "ScPlayLevel";

// The game's own scenes: leaving to one that this build leaves out is a normal
// path (the play scene stands in for it); any other name is a caller's fault.
constexpr std::array<std::string_view, 15> GameScenes{
    "Intro",         "ScLoading",   "ScWorldMap", "ScTower",          "ScMenuChapter",
    "ScMenuLevel",   "ScPlayLevel", "ScVideoEnd", "ScParentsCorner",  "ScOption",
    "ScAbout",       "ScEditor",    "ScTest",     "ScChapterEdition", "ScScreenShot"};

bool IsGameScene(std::string_view name)
{
    return std::find(GameScenes.begin(), GameScenes.end(), name) != GameScenes.end();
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
    if (backButton) {
        backButton->ClearInput();
    }
    if (m_ScBaseInst == this) {
        m_ScBaseInst = nullptr;
    }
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

void ScBase::Update()
{
    if (m_IsLeavingScene || HandleOnScBackButton()) {
        return;
    }
    InternalUpdate();
}

bool ScBase::HandleOnScBackButton()
{
    if (m_IsLeavingScene) {
        return true;
    }
    if (!IsUserTriggersBack()) {
        return false;
    }
    OnButtonBackClicked(true);
    return true;
}

void ScBase::CreateScBackButton(const std::string& target)
{
    backTarget = target;
    auto picture = Platform::Render::Texture::Load("Images/Buttons/Retour");
    const Platform::Core::Vector2 size = picture ? Platform::Core::Vector2{static_cast<float>(picture->width()),
                                                                            static_cast<float>(picture->height())}
                                                 : Platform::Core::Vector2{100.0f, 100.0f};
    if (backButton) {
        backButton->ClearInput();
    }
    backButton = std::make_shared<Display::Buttons::Button>("Back", Platform::Core::Vector2{0.0f, 0.0f}, size, picture,
                                                            nullptr, picture, picture);
    backButton->InputUp.Add([this] { OnButtonBackClicked(true); });
    if (auto buttons = Display::Buttons::ButtonManager::Instance()) {
        buttons->AddButton(backButton);
    }
}

void ScBase::OnButtonBackClicked(bool playSound)
{
    LoadLevel(backTarget, true);
    if (playSound) {
        Audio::AudioManager::PlayClip2D("Sounds/Menu/Click_BACK");
    }
}

void ScBase::LoadLevel(const std::string& scene, bool fade)
{
    if (m_IsLeavingScene) {
        return;
    }
    std::string target = scene;
    if (!Platform::Engine::SceneManager::IsRegistered(target)) {
        const std::string message = "Scene '" + target + "' is not built: opening '" + PlayScene + "'";
        if (IsGameScene(target)) {
            Platform::Core::Log(message);
        } else {
            Platform::Core::LogError(message);
        }
        target = PlayScene;
    }
    m_IsLeavingScene = true;
    auto transitions =
        fade ? Platform::Di::ProjectContext::Container()->TryResolve<Mirabon::Transitions::ITransitionerManager>() : nullptr;
    if (!transitions) {
        Platform::Engine::SceneManager::LoadScene(target);
        return;
    }
    transitions
        ->Transition([target](Platform::Async::CancellationToken token) -> Platform::Async::Task<> {
            auto load = Platform::Engine::SceneManager::LoadSceneAsync(target);
            if (!load) {
                throw std::runtime_error("The scene '" + target + "' is not registered");
            }
            co_await Platform::Async::ToTask(std::move(load), nullptr, std::move(token));
        })
        .Forget();
}

void ScBase::PlayClickButtonSound() { Audio::AudioManager::PlayClip2D("Sounds/Menu/Click"); }

bool ScBase::IsUserTriggersBack()
{
    return Platform::Input::Input::GetKeyDown(Platform::Input::KeyCode::Escape);
}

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
