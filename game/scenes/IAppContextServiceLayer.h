#pragma once
// The game's view of the host layer it runs in: whether it may ask the player to
// rate the app, and that request.

#include "platform/async/Task.h"

namespace Mirabon::Zovudedu::Scenes {

class IAppContextServiceLayer {
public:
    virtual ~IAppContextServiceLayer() = default;
    virtual bool IsRequestRateAppEnabled() const = 0;
    // Ends once, when the host has answered, or fails.
    virtual Platform::Async::Task<> RequestRateApp() = 0;
};

} // namespace Mirabon::Zovudedu::Scenes
