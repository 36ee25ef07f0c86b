#pragma once
// The bundle asset of the AudioClip kind: its stored list `localizations`.

#include "libs/localisation/core/LocalizationBundle.h"
#include "libs/localisation/plugin/audioclip/LocalizationAudioClip.h"

namespace HLDN::Zezireduzoziz::Plugin {

class LocalizationAudioClipBundle : public LocalizationAssetBundle<AudioClipKind, LocalizationAudioClip> {};

} // namespace HLDN::Zezireduzoziz::Plugin
