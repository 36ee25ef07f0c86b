#pragma once
// A receiver of deep links: the launch address and every address opened into the
// running app.

#include "platform/async/Task.h"

#include <string>

namespace Quillet::OAuth {

class IDeepLinkListener {
public:
    virtual ~IDeepLinkListener() = default;
    virtual Platform::Async::Task<> OnLaunchWithDeepLink(const std::string& url) = 0;
    virtual Platform::Async::Task<> OnDeepLinkActivated(const std::string& url) = 0;
    virtual void Dispose() = 0;
};

} // namespace Quillet::OAuth
