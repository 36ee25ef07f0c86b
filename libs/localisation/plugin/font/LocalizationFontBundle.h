#pragma once
// The bundle asset of the Font kind: its stored list `localizations`.

#include "libs/localisation/core/LocalizationBundle.h"
#include "libs/localisation/plugin/font/LocalizationFont.h"

namespace HLDN::Zezireduzoziz::Plugin {

class LocalizationFontBundle : public LocalizationAssetBundle<FontKind, LocalizationFont> {};

} // namespace HLDN::Zezireduzoziz::Plugin
