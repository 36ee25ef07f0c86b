#pragma once
// The developer scene "ProfileImport": the import panel, the profile carousel
// and the editor panel. With the school services online and a user signed in
// it works on their classes and the device's synchronised profiles; otherwise
// over the offline user-backend twins, signed in as a teacher of two classes.
// The "Import" button opens the panel; the students imported join the
// device's profiles, which the carousel lists. The "Edit" button opens the
// editor on the current profile; its confirm saves the name and avatar.

#include <memory>

namespace Platform::Engine {
struct Scene;
}
namespace HLDN::Zezireduzoziz {
class LocaleManager;
}

namespace Demo {

inline constexpr const char* ProfileImportSceneName = "ProfileImport";

// `locales` gives imported students their culture; none leaves it unset.
void BuildProfileImportScene(Platform::Engine::Scene& scene,
                             std::shared_ptr<HLDN::Zezireduzoziz::LocaleManager> locales);

} // namespace Demo
