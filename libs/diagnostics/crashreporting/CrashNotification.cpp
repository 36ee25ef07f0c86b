/*
 * Stamps the time of each logged exception while subscribed, and derives the icon's opacity from
 * that stamp in every GUI pass. The stamp is the only link between the log handler and the
 * drawing, so no countdown has to be kept or stopped.
 */
#include "libs/diagnostics/crashreporting/CrashNotification.h"

#include "platform/core/Time.h"
#include "platform/gui/GUI.h"
#include "platform/screen/Screen.h"

#include <algorithm>

namespace HLDN::CrashReporting {

using Platform::Core::LogHub;
using Platform::Core::LogType;

void CrashNotification::OnEnable()
{
    // A repeated enable must not add a second handler: its token would overwrite the first, which
    // could then no longer be removed.
    if (!m_Subscribed) {
        m_Subscription = LogHub::OnMessage().Add([this](const std::string& message, const std::string& trace,
                                                        LogType type) { OnLogMessage(message, trace, type); });
        m_Subscribed = true;
    }
}

void CrashNotification::OnDisable()
{
    if (m_Subscribed) {
        LogHub::OnMessage().Remove(m_Subscription);
        m_Subscribed = false;
    }
}

void CrashNotification::OnLogMessage(const std::string&, const std::string&, LogType type)
{
    if (type == LogType::Exception && active) {
        m_TimeLastCrash = Platform::Core::Time::time();
    }
}

void CrashNotification::Start()
{
    m_TimeLastCrash = -1.0f;
    const int width = Platform::Screen::Screen::width();
    const int height = Platform::Screen::Screen::height();
    // Integer division: 800 x 480 gives 800 / 15 = 53, so the rectangle starts at (747, 427).
    const int side = std::max(width, height) / 15;
    m_NotificationPosition = Platform::Core::Rect(static_cast<float>(width - side), static_cast<float>(height - side),
                                                  static_cast<float>(side), static_cast<float>(side));
}

void CrashNotification::OnGUI()
{
    // Time left of the second, used as the opacity too: 0.25 s after an exception it is 0.75. The
    // initial stamp of -1 gives minus the current time, which draws nothing.
    const float t = m_TimeLastCrash + 1.0f - Platform::Core::Time::time();
    if (t > 0.0f && t < 1.0f && m_CrashNotificationTex) {
        const Platform::Core::Color previous = Platform::Gui::GUI::color();
        Platform::Gui::GUI::SetColor(Platform::Core::Color(1.0f, 1.0f, 1.0f, t));
        Platform::Gui::GUI::DrawTexture(m_NotificationPosition, m_CrashNotificationTex);
        Platform::Gui::GUI::SetColor(previous);
    }
}

} // namespace HLDN::CrashReporting
