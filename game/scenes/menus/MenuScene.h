#pragma once
// What both list menus' scenes hold besides their controller: the main camera,
// the backdrop object "Fond" with its screen texture, the pointer interpreter and
// the button manager. The controller is added to the returned root, after them.

#include <memory>
#include <string>

namespace Platform::Engine {
class GameObject;
}

namespace Mirabon::Zovudedu::Scenes {

std::shared_ptr<Platform::Engine::GameObject> BuildMenuScene(const std::string& rootName, const std::string& backdrop);

// Stretches the scene's "Fond" over the whole screen, when it has one with a texture.
void StretchBackdropOverScreen();

} // namespace Mirabon::Zovudedu::Scenes
