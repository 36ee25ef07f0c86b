/*
 * Lets callers obtain the configuration without knowing where or when it is loaded.
 */
#pragma once

#include "libs/appservices/store/AppConfig.h"

#include <memory>

namespace com::mirabon::store {

class IAppConfigService {
public:
    virtual ~IAppConfigService() = default;
    virtual std::shared_ptr<AppConfig> GetAppConfig() const = 0;
};

} // namespace com::mirabon::store
