#pragma once
// The font of the outlined text renderer under its key. In a bundle asset the stored "resource" is the
// value's resource path, loaded when the bundle is read.

#include "libs/localisation/core/Localization.h"
#include "libs/localisation/plugin/LocalizationKinds.h"

#include <string>

namespace HLDN::Zezireduzoziz::Plugin {

class LocalizationOutlineFont : public Localization<OutlineFontKind> {
public:
    LocalizationOutlineFont() = default;

    Value Resource() const override { return resource; }
    void ReadFields(const Platform::Engine::SettingsAsset& stored) override;

private:
    Value resource;
};

} // namespace HLDN::Zezireduzoziz::Plugin
