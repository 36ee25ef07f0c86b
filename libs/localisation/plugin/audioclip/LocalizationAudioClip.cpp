#include "libs/localisation/plugin/audioclip/LocalizationAudioClip.h"

#include "platform/audio/AudioClip.h"
#include "platform/engine/SettingsAsset.h"

namespace HLDN::Zezireduzoziz::Plugin {

void LocalizationAudioClip::ReadFields(const Platform::Engine::SettingsAsset& stored)
{
    key = stored.Text("key").value_or(std::string());
    const auto path = stored.Text("resource");
    resource = path ? Platform::Audio::AudioClip::Load(*path) : nullptr;
}

} // namespace HLDN::Zezireduzoziz::Plugin
