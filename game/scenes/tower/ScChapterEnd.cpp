/*
 * Builds the screen shown when a chapter is won and sets its amulet going. BuildScene creates the
 * camera, a root object with the screen manager and the victory component, and the amulet object.
 * On Awake the victory component resets the view centre, plays the sound and saves progress;
 * afterwards it only draws the background.
 */
#include "game/scenes/tower/ScChapterEnd.h"

#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/display/ScreenManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/scenes/tower/AmuletVictory.h"

#include "libs/persistence/storage/IDataStorageManager.h"

#include "platform/core/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/di/ProjectContext.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/GUI.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"

namespace Mirabon::Zovudedu::Scenes {

using Utilities::GUIUtility;

void ScChapVictory::Awake()
{
    GUIUtility::zoomPosition = {512.0f, 384.0f};
    m_Texture = Platform::Render::Texture::Load("Skin/Mirabon/Background/Fond1");
    // The sound is optional: without the file the screen opens silently.
    if (Platform::Engine::Resources::FindFile("Sounds/Menu/win-big-win2", Platform::Engine::AssetKind::Sound)) {
        Audio::AudioManager::PlayClip2D("Sounds/Menu/win-big-win2");
    }
    // The chapter's last win is on disk before the sequence: a quit during it
    // loses nothing.
    if (auto storage =
            Platform::Di::ProjectContext::Container()->TryResolve<AccountServices::Storage::IDataStorageManager>()) {
        storage->PersistChanges();
    }
}

void ScChapVictory::OnGUI()
{
    if (m_Texture) {
        Platform::Gui::GUI::DrawTexture(GUIUtility::AdaptToScreenR({0.0f, 0.0f, 1024.0f, 768.0f}, false), m_Texture);
    }
}

void ScChapterEnd::BuildScene(Platform::Engine::Scene& /*scene*/)
{
    using Platform::Engine::GameObject;
    auto cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    // Half the screen height makes one world unit one pixel: a height of 768 gives a size of 384.
    cam->AddComponent<Platform::Render::Camera>()->SetOrthographicSize(
        static_cast<float>(Platform::Screen::Screen::height()) / 2.0f);
    auto root = GameObject::Create(SceneName);
    root->AddComponent<Display::ScreenManager>();
    root->AddComponent<ScChapVictory>();
    // The flag is set after AddComponent returns, so code run inside that call still sees false.
    GameObject::Create(AmuletVictory::ObjectName)->AddComponent<AmuletVictory>()->m_DoAmulette = true;
}

} // namespace Mirabon::Zovudedu::Scenes
