/*
 * Creates a game object with the crash notification component and gives it its icon texture,
 * loaded from the path that the component's class names.
 */
#include "CrashIcon.h"

#include "libs/diagnostics/crashreporting/CrashNotification.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Texture.h"

namespace Demo {

void AddCrashNotification()
{
    auto icon = Platform::Engine::GameObject::Create("CrashNotification")
                    ->AddComponent<HLDN::CrashReporting::CrashNotification>();
    icon->m_CrashNotificationTex =
        Platform::Render::Texture::Load(HLDN::CrashReporting::CrashNotification::IconResource);
}

} // namespace Demo
