#pragma once

#include <string>

namespace Platform::Engine {

// A loaded scene. Objects belong to the scene that was being built or active when
// they were made; process-wide objects belong to the persistent scene.
struct Scene {
    std::string name;
    int handle = 0;
    bool isLoaded = false;
    bool isPersistent = false;
};

} // namespace Platform::Engine
