#pragma once
// The values of the Font kind of every loaded locale, answered along the
// base-locale chain.

#include "libs/localisation/plugin/LocalizationTypeManager.h"
#include "libs/localisation/plugin/font/LocalizationFontBundle.h"

#include "platform/core/TypeRegistry.h"

namespace HLDN::Zezireduzoziz::Plugin {

class LocalizationFontManager : public LocalizationTypeManager<FontKind> {
public:
    const Platform::Core::TypeInfo& LocalizationBundleType() const override
    {
        return *Platform::Core::TypeRegistry::Of<LocalizationFontBundle>();
    }
};

} // namespace HLDN::Zezireduzoziz::Plugin
