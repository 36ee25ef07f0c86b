/*
 * Builds the objects that a list menu needs around its controller, and sizes the backdrop
 * separately. BuildMenuScene leaves the backdrop with a zero scale and no inset of its own, and
 * StretchBackdropOverScreen finds it again by the name "Fond" and fits it to the current screen.
 * That name therefore has to stay the same in both functions.
 */
#include "game/scenes/menus/MenuScene.h"

#include "game/foundation/buttons/ButtonManager.h"
#include "game/foundation/display/ScreenManager.h"
#include "game/foundation/input/MouseController.h"
#include "game/foundation/legacygui/GUITextureReplacement.h"
#include "game/foundation/legacygui/GUITextureUpdater.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"

namespace Mirabon::Zovudedu::Scenes {

std::shared_ptr<Platform::Engine::GameObject> BuildMenuScene(const std::string& rootName, const std::string& backdrop)
{
    using Platform::Engine::GameObject;
    auto cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    auto camera = cam->AddComponent<Platform::Render::Camera>();
    camera->SetOrthographic(true);
    // An orthographic size is half the visible height, so one world unit covers one pixel: a
    // 768-pixel screen gives 384. It is read once, at building.
    camera->SetOrthographicSize(static_cast<float>(Platform::Screen::Screen::height()) / 2.0f);
    auto fond = GameObject::Create("Fond");
    // Kept inactive until the component has its texture, so that it first becomes active with the
    // picture in place.
    fond->SetActive(false);
    fond->transform().SetPosition({0.5f, 0.5f, 0.0f});
    fond->transform().SetLocalScale({0, 0, 1});
    auto sprite = fond->AddComponent<LegacyGUIElements::GUITextureReplacement>();
    sprite->texture = Platform::Render::Texture::Load(backdrop);
    fond->SetActive(true);

    auto root = GameObject::Create(rootName);
    root->AddComponent<Display::ScreenManager>();
    root->AddComponent<Input::MouseController>();
    // After the pointer interpreter, so that buttons read this frame's event.
    GameObject::Create("Buttons")->AddComponent<Display::Buttons::ButtonManager>();
    return root;
}

void StretchBackdropOverScreen()
{
    auto fond = Platform::Engine::World::Find("Fond");
    auto sprite = fond ? fond->GetComponent<LegacyGUIElements::GUITextureReplacement>() : nullptr;
    if (!sprite || !sprite->texture) {
        return;
    }
    const float w = static_cast<float>(Platform::Screen::Screen::width());
    const float h = static_cast<float>(Platform::Screen::Screen::height());
    // The negative half sizes centre the picture on the object's position at (0.5, 0.5): on 1024 x
    // 768 the inset is (-512, -384, 1024, 768).
    sprite->pixelInset = {-w / 2.0f, -h / 2.0f, w, h};
    // The quad follows its inset only when it is placed again.
    if (sprite->updater) {
        sprite->updater->UpdatePos();
    }
}

} // namespace Mirabon::Zovudedu::Scenes
