#pragma once
// Where the profile screens' interface sounds are played: the main camera's
// position, or the origin without a main camera.

#include "platform/core/Vector3.h"

namespace Mirabon::AccountServices::Profiles {

Platform::Core::Vector3 MainCameraPosition();

} // namespace Mirabon::AccountServices::Profiles
