/*
 * Subscribes to the platform's activation event and to the manual one, and passes addresses from
 * both on through OnDeepLinkActivated. The launch address takes a separate path: the owner asks
 * for it with HandleLaunchUrl once the listeners have been added.
 */
#include "libs/oauth/DeepLinkManager.h"

#include "platform/async/WhenAll.h"
#include "platform/os/DeepLinks.h"

namespace Quillet::OAuth {

DeepLinkManager::DeepLinkManager()
{
    m_PlatformToken =
        Platform::Os::DeepLinks::Activated().Add([this](const std::string& url) { OnDeepLinkActivated(url); });
    m_ManualToken = manualDeepLinkActivation.Add([this](const std::string& url) { OnDeepLinkActivated(url); });
    m_Listening = true;
}

DeepLinkManager::~DeepLinkManager()
{
    Dispose();
}

void DeepLinkManager::AddListener(std::shared_ptr<IDeepLinkListener> listener)
{
    m_Listeners.push_back(std::move(listener));
}

void DeepLinkManager::OnDeepLinkActivated(const std::string& url)
{
    // A copy: a listener may dispose this manager from inside its handler.
    const auto listeners = m_Listeners;
    for (const auto& listener : listeners) {
        // Not awaited, so a listener that suspends does not hold up the next one.
        listener->OnDeepLinkActivated(url).Forget();
    }
}

Platform::Async::Task<> DeepLinkManager::HandleLaunchUrl()
{
    // Stays in the coroutine until WhenAll ends, because the listeners take it by reference.
    const std::string url = Platform::Os::DeepLinks::LaunchUrl();
    if (url.empty()) {
        co_return;
    }
    std::vector<Platform::Async::Task<>> launches;
    for (const auto& listener : m_Listeners) {
        launches.push_back(listener->OnLaunchWithDeepLink(url));
    }
    co_await Platform::Async::WhenAll(std::move(launches));
}

void DeepLinkManager::Dispose()
{
    if (m_Listening) {
        Platform::Os::DeepLinks::Activated().Remove(m_PlatformToken);
        manualDeepLinkActivation.Remove(m_ManualToken);
        m_Listening = false;
    }
    // The list is emptied first, so a second Dispose, such as the destructor's, disposes no
    // listener twice.
    auto listeners = std::move(m_Listeners);
    m_Listeners.clear();
    for (const auto& listener : listeners) {
        listener->Dispose();
    }
}

} // namespace Quillet::OAuth
