#pragma once
// The developer scene "ProfileViews": a profile list, the profile carousel and the
// profile editor over sample records, with a button that shows and hides the
// editor. The scene plays the controller's part: a confirmed profile joins the
// list and the carousel, and the carousel's choice fills its avatar and name.

namespace Platform::Engine {
struct Scene;
}

namespace Demo {

inline constexpr const char* ProfileViewsSceneName = "ProfileViews";

void BuildProfileViewsScene(Platform::Engine::Scene& scene);

} // namespace Demo
