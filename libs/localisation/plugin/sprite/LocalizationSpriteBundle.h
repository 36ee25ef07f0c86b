#pragma once
// The bundle asset of the Sprite kind: its stored list `localizations`.

#include "libs/localisation/core/LocalizationBundle.h"
#include "libs/localisation/plugin/sprite/LocalizationSprite.h"

namespace HLDN::Zezireduzoziz::Plugin {

class LocalizationSpriteBundle : public LocalizationAssetBundle<SpriteKind, LocalizationSprite> {};

} // namespace HLDN::Zezireduzoziz::Plugin
