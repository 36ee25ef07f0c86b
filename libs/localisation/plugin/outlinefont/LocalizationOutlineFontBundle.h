#pragma once
// The bundle asset of the OutlineFont kind: its stored list `localizations`.

#include "libs/localisation/core/LocalizationBundle.h"
#include "libs/localisation/plugin/outlinefont/LocalizationOutlineFont.h"

namespace HLDN::Zezireduzoziz::Plugin {

class LocalizationOutlineFontBundle : public LocalizationAssetBundle<OutlineFontKind, LocalizationOutlineFont> {};

} // namespace HLDN::Zezireduzoziz::Plugin
