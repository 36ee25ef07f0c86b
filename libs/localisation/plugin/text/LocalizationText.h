#pragma once
// A translated text under its key.

#include "libs/localisation/core/Localization.h"
#include "libs/localisation/plugin/LocalizationKinds.h"

#include <string>

namespace HLDN::Zezireduzoziz::Plugin {

class LocalizationText : public Localization<TextKind> {
public:
    LocalizationText() = default;
    LocalizationText(std::string key_, std::string resource_) : Localization(std::move(key_)), resource(std::move(resource_)) {}

    std::string Resource() const override { return resource; }
    const std::string& Text() const { return resource; }
    void ReadFields(const Platform::Engine::SettingsAsset& stored) override;

private:
    std::string resource;
};

} // namespace HLDN::Zezireduzoziz::Plugin
