/*
 * Lets code register and withdraw resume handlers at run time through shared pointers, without
 * depending on the class that notifies them.
 */
#pragma once

#include "libs/appservices/applicationevents/IApplicationEventHandler.h"

#include <memory>

namespace Mirabon::ApplicationEvents {

class IApplicationEventManager {
public:
    virtual ~IApplicationEventManager() = default;
    virtual void Add(std::shared_ptr<IApplicationResumeHandler> handler) = 0;
    virtual void Remove(const std::shared_ptr<IApplicationResumeHandler>& handler) = 0;
};

} // namespace Mirabon::ApplicationEvents
