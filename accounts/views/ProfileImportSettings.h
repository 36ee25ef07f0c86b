#pragma once
// How the import screen brings students onto the device: one at a time by each
// row's import action, or several ticked rows by one button; and the account
// site's page of classes.

#include "platform/engine/ScriptableObject.h"

#include <string>

namespace Mirabon::AccountServices::Profiles {

enum class ProfileImportMode { Single = 0, Multiple = 1 };

class ProfileImportSettings : public Platform::Engine::ScriptableObject {
public:
    ProfileImportMode importMode = ProfileImportMode::Single;
    std::string importPath = "classes";
};

} // namespace Mirabon::AccountServices::Profiles
