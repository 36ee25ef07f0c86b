#pragma once
// Loads and unloads scenes so that their scene contexts form a tree: the loaded
// scene's context is a child of this loader's context, its sibling, or on its own.

#include "platform/async/Task.h"
#include "platform/di/LoadSceneRelationship.h"
#include "platform/engine/SceneManager.h"

#include <functional>
#include <memory>
#include <string>

namespace Platform::Di {
class DiContainer;
class SceneContext;
class SceneContextRegistry;
} // namespace Platform::Di

namespace HLDN::SceneContexts {

class ISceneContextLoader {
public:
    // Receives the new scene's container before (or, late, after) its installers run.
    using ExtraBindings = std::function<void(Platform::Di::DiContainer&)>;
    // Receives the engine's load operation once it has started.
    using CustomOperation = std::function<void(const std::shared_ptr<Platform::Engine::AsyncOperation>&)>;

    virtual ~ISceneContextLoader() = default;
    // The scene context the loader belongs to; none when used from the project's context.
    virtual std::shared_ptr<Platform::Di::SceneContext> Context() const = 0;
    virtual Platform::Di::SceneContextRegistry& Registry() const = 0;
    // The loader of the loaded scene's context.
    virtual Platform::Async::Task<std::shared_ptr<ISceneContextLoader>>
    LoadSceneAsync(std::string sceneName, Platform::Engine::LoadSceneParameters parameters,
                   Platform::Di::LoadSceneRelationship relationship, ExtraBindings extraBindings = nullptr,
                   ExtraBindings extraBindingsLate = nullptr, CustomOperation customOperation = nullptr) = 0;
    virtual Platform::Async::Task<> UnloadSceneAsync(std::string sceneName) = 0;
    virtual Platform::Async::Task<> UnloadSceneAsync(std::string sceneName,
                                                     Platform::Engine::UnloadSceneOptions unloadSceneOptions) = 0;
};

} // namespace HLDN::SceneContexts
