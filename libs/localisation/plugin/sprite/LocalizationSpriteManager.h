#pragma once
// The values of the Sprite kind of every loaded locale, answered along the
// base-locale chain.

#include "libs/localisation/plugin/LocalizationTypeManager.h"
#include "libs/localisation/plugin/sprite/LocalizationSpriteBundle.h"

#include "platform/core/TypeRegistry.h"

namespace HLDN::Zezireduzoziz::Plugin {

class LocalizationSpriteManager : public LocalizationTypeManager<SpriteKind> {
public:
    const Platform::Core::TypeInfo& LocalizationBundleType() const override
    {
        return *Platform::Core::TypeRegistry::Of<LocalizationSpriteBundle>();
    }
};

} // namespace HLDN::Zezireduzoziz::Plugin
