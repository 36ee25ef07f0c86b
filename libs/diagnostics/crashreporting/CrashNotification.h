#pragma once
// Flashes an icon in the bottom-right corner of the screen for the second after
// an exception is logged, fading out linearly.

#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "platform/core/Rect.h"
#include "platform/engine/Component.h"

#include <memory>
#include <string>

namespace Platform::Render {
class Texture;
}

namespace HLDN::CrashReporting {

class CrashNotification : public Platform::Engine::Component {
public:
    // The icon's resource path in the game's assets.
    static constexpr const char* IconResource = "CrashReporting/CrashNotification";

    bool active = true;
    std::shared_ptr<Platform::Render::Texture> m_CrashNotificationTex;
    Platform::Core::Rect m_NotificationPosition{};
    float m_TimeLastCrash = -1.0f;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnGUI() override;

private:
    void OnLogMessage(const std::string& message, const std::string& stackTrace, Platform::Core::LogType type);

    Platform::Core::EventToken m_Subscription = 0;
    bool m_Subscribed = false;
};

} // namespace HLDN::CrashReporting
