#pragma once
// The coin look's backdrop: the character look's.

#include "game/elements/skins/vorrel/SkinVorrelBackGround.h"

namespace Mirabon::Zovudedu::Skins::Tobrin {

class SkinTobrinBackGround : public Vorrel::SkinVorrelBackGround {};

} // namespace Mirabon::Zovudedu::Skins::Tobrin
