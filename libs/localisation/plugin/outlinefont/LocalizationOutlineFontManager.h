#pragma once
// The values of the OutlineFont kind of every loaded locale, answered along the
// base-locale chain.

#include "libs/localisation/plugin/LocalizationTypeManager.h"
#include "libs/localisation/plugin/outlinefont/LocalizationOutlineFontBundle.h"

#include "platform/core/TypeRegistry.h"

namespace HLDN::Zezireduzoziz::Plugin {

class LocalizationOutlineFontManager : public LocalizationTypeManager<OutlineFontKind> {
public:
    const Platform::Core::TypeInfo& LocalizationBundleType() const override
    {
        return *Platform::Core::TypeRegistry::Of<LocalizationOutlineFontBundle>();
    }
};

} // namespace HLDN::Zezireduzoziz::Plugin
