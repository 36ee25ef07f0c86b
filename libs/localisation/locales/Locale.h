#pragma once
// A settings-asset type of the library without fields or behaviour.

#include "platform/engine/ScriptableObject.h"

namespace HLDN::Zezireduzoziz {

class Locale : public Platform::Engine::ScriptableObject {};

} // namespace HLDN::Zezireduzoziz
