/*
 * Stores an audio clip record's path as the field "resource" and loads the clip from it after
 * reading.
 */
#include "libs/localisation/plugin/audioclip/LocalizationAudioClip.h"

#include "platform/audio/AudioClip.h"

namespace HLDN::Zezireduzoziz::Plugin {

void LocalizationAudioClip::VisitFields(Platform::Io::FieldVisitor& fields)
{
    Localization::VisitFields(fields);
    fields.Field("resource", resourcePath,
                 Platform::Io::FieldFlags::Private | Platform::Io::FieldFlags::SerializeField);
}

void LocalizationAudioClip::OnAfterDeserialize()
{
    // An empty path gives a null clip without calling Load.
    resource = resourcePath.empty() ? nullptr : Platform::Audio::AudioClip::Load(resourcePath);
}

} // namespace HLDN::Zezireduzoziz::Plugin
