#pragma once
// Hands the launch address and every deep-link activation to its listeners, in
// the order they were added, from its construction until Dispose. Every live
// manager gets every activation, the platform's and those handed in through
// manualDeepLinkActivation.

#include "libs/oauth/IDeepLinkListener.h"
#include "platform/core/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace Quillet::OAuth {

class DeepLinkManager {
public:
    // An address handed to every live manager as if it had been opened into the app.
    static inline Platform::Core::Event<const std::string&> manualDeepLinkActivation;

    DeepLinkManager();
    ~DeepLinkManager();
    DeepLinkManager(const DeepLinkManager&) = delete;
    DeepLinkManager& operator=(const DeepLinkManager&) = delete;

    void AddListener(std::shared_ptr<IDeepLinkListener> listener);
    // The launch address to every listener at once; ends when all have, and fails
    // when one does. Without a launch address no listener is called.
    Platform::Async::Task<> HandleLaunchUrl();
    // Stops listening and disposes the listeners in their order.
    void Dispose();

private:
    void OnDeepLinkActivated(const std::string& url);

    std::vector<std::shared_ptr<IDeepLinkListener>> m_Listeners;
    Platform::Core::EventToken m_PlatformToken = 0;
    Platform::Core::EventToken m_ManualToken = 0;
    bool m_Listening = false;
};

} // namespace Quillet::OAuth
