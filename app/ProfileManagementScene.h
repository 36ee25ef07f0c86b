#pragma once
// The developer scene "ProfileManagement": the school services' profile
// management screen as the game composes it. The list of the device's
// profiles, one row per profile with its "edit", "delete" and "synchronize"
// controls and the live synchronisation badge; the create and import buttons
// with the editor and import panels; the back button to "MainMenu"; its
// questions in the game's yes/no dialog. With the school services online and
// a user signed in it works on their classes and the device's synchronised
// profiles; otherwise over the offline twins, as a teacher of two classes.

#include <memory>

namespace HLDN::Zezireduzoziz {
class LocaleManager;
}
namespace Platform::Engine {
struct Scene;
}

namespace Demo {

inline constexpr const char* ProfileManagementSceneName = "ProfileManagement";

// `locales` gives created profiles their culture; none leaves it unset.
void BuildProfileManagementScene(Platform::Engine::Scene& scene,
                                 std::shared_ptr<HLDN::Zezireduzoziz::LocaleManager> locales);

} // namespace Demo
