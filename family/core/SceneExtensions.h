#pragma once
// Questions about scenes that the game asks of the family shell.

#include <string_view>

namespace Platform::Engine {
struct Scene;
}

namespace Quillet::Family {

class SceneExtensions {
public:
    // True when the scene's name is one of the shell's own scene names.
    static bool IsQuilletFamilyScene(const Platform::Engine::Scene& scene);
    static bool IsQuilletFamilyScene(std::string_view sceneName);
};

} // namespace Quillet::Family
