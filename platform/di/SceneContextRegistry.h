#pragma once
// Every scene context that is awake, in the order they woke.

#include <memory>
#include <string>
#include <vector>

namespace Platform::Engine {
struct Scene;
}

namespace Platform::Di {

class DiContainer;
class SceneContext;

class SceneContextRegistry {
public:
    // The registry as an object, for those that are handed one.
    static SceneContextRegistry& Instance();

    static void Add(const std::shared_ptr<SceneContext>& context);
    static void Remove(const SceneContext& context);

    static std::vector<std::shared_ptr<SceneContext>> SceneContexts();
    // The context of a scene, or none.
    static std::shared_ptr<SceneContext> GetSceneContextForScene(const Engine::Scene& scene);
    static std::shared_ptr<SceneContext> GetSceneContextForScene(const std::string& sceneName);

    static void Reset();
};

} // namespace Platform::Di
