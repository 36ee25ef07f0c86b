#pragma once
// The values of the AudioClip kind of every loaded locale, answered along the
// base-locale chain.

#include "libs/localisation/plugin/LocalizationTypeManager.h"
#include "libs/localisation/plugin/audioclip/LocalizationAudioClipBundle.h"

#include "platform/core/TypeRegistry.h"

namespace HLDN::Zezireduzoziz::Plugin {

class LocalizationAudioClipManager : public LocalizationTypeManager<AudioClipKind> {
public:
    const Platform::Core::TypeInfo& LocalizationBundleType() const override
    {
        return *Platform::Core::TypeRegistry::Of<LocalizationAudioClipBundle>();
    }
};

} // namespace HLDN::Zezireduzoziz::Plugin
