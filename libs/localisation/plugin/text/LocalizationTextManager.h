#pragma once
// The texts of every loaded locale, answered along the base-locale chain.

#include "libs/localisation/plugin/LocalizationTypeManager.h"
#include "libs/localisation/plugin/text/LocalizationTextBundle.h"

#include "platform/core/TypeRegistry.h"

namespace HLDN::Zezireduzoziz::Plugin {

class LocalizationTextManager : public LocalizationTypeManager<TextKind> {
public:
    const Platform::Core::TypeInfo& LocalizationBundleType() const override
    {
        return *Platform::Core::TypeRegistry::Of<LocalizationTextBundle>();
    }
};

} // namespace HLDN::Zezireduzoziz::Plugin
