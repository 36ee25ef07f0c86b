#pragma once
// The type registry's lines for the school profile synchronisers, which name
// themselves by their registered class names.

namespace Mirabon::AccountServices::Profiles::Sync {

void RegisterSyncTypes();

} // namespace Mirabon::AccountServices::Profiles::Sync
