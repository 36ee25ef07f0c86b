/*
 * Looks the main camera up on each call, so a moved or replaced camera counts from the next call
 * on.
 */
#include "accounts/views/SoundPosition.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"

namespace Mirabon::AccountServices::Profiles {

Platform::Core::Vector3 MainCameraPosition()
{
    const auto camera = Platform::Render::Camera::main();
    return camera ? camera->transform().position() : Platform::Core::Vector3{};
}

} // namespace Mirabon::AccountServices::Profiles
