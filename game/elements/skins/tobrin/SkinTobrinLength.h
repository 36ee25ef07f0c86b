#pragma once
// A scene component kept for scenes that name it; no look uses it.

#include "platform/engine/Component.h"

namespace Mirabon::Zovudedu::Skins::Tobrin {

class SkinTobrinLength : public Platform::Engine::Component {};

} // namespace Mirabon::Zovudedu::Skins::Tobrin
