#pragma once
// Loads the application's configuration asset once and hands out copies, so
// that no caller can change the loaded one.

#include "libs/appservices/store/IAppConfigService.h"

#include <memory>
#include <stdexcept>

namespace com::mirabon::store {

class AppConfigMissingException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AppConfigService : public IAppConfigService {
public:
    static constexpr const char* RESOURCE_PATH = "HLDN_Store/AppConfig";

    // Throws AppConfigMissingException when the asset is not among the resources.
    AppConfigService();

    std::shared_ptr<AppConfig> GetAppConfig() const override { return m_AppConfig->Clone(); }

private:
    std::shared_ptr<AppConfig> m_AppConfig;
};

} // namespace com::mirabon::store
