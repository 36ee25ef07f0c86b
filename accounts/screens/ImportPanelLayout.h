#pragma once
// The import panel as the account screens lay it out: the tab bar and the rows'
// list, the import button, the account-site link and the waiting view, in
// reference-screen pixels over the parent. Multiple-import mode unless told.

#include "accounts/views/ProfileImportView.h"

#include <memory>
#include <string>

namespace Platform::Engine {
class Transform;
}

namespace Mirabon::AccountServices::Profiles::Templates {

std::shared_ptr<ProfileImportView> ImportPanel(Platform::Engine::Transform& parent,
                                               ProfileImportMode mode = ProfileImportMode::Multiple,
                                               const std::string& host = "accounts.example");

} // namespace Mirabon::AccountServices::Profiles::Templates
