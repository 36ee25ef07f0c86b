#pragma once
// A scene change frees the old scene's objects and pictures while the new one
// makes its own: once the new scene has drawn its first frame and the old one's
// objects are dropped, the pages left free go back to the system.

namespace Platform::Engine {

class SceneMemoryReturn {
public:
    static void SceneLoaded();
    // Called at the very end of every frame, after the dead objects are dropped.
    static void EndOfFrame();
};

} // namespace Platform::Engine
