#pragma once
// The developer scene "ProfileImport": the import panel and the profile
// carousel over the offline user-backend twins, signed in as a teacher of two
// classes. The "Import" button opens the panel; the students imported join
// the device's profiles, which the carousel lists.

namespace Platform::Engine {
struct Scene;
}

namespace Demo {

inline constexpr const char* ProfileImportSceneName = "ProfileImport";

void BuildProfileImportScene(Platform::Engine::Scene& scene);

} // namespace Demo
