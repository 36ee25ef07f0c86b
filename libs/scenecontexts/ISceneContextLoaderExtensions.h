#pragma once
// Loads through a loader: by load mode alone, or under the nearest ancestor
// context that has a contract or a scene of a name.

#include "libs/scenecontexts/ISceneContextLoader.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace HLDN::SceneContexts {

class ISceneContextLoaderExtensions {
public:
    static Platform::Async::Task<std::shared_ptr<ISceneContextLoader>>
    LoadSceneAsync(std::shared_ptr<ISceneContextLoader> loader, std::string sceneName,
                   Platform::Engine::LoadSceneMode mode, Platform::Di::LoadSceneRelationship relationship,
                   ISceneContextLoader::ExtraBindings extraBindings = nullptr,
                   ISceneContextLoader::ExtraBindings extraBindingsLate = nullptr);

    // Through the loader itself when its context matches, else through the
    // loader of its first matching ancestor; "Scene {0} has no ancestor with
    // contract {1}" when none does.
    static Platform::Async::Task<>
    LoadSceneInAncestorContext(std::shared_ptr<ISceneContextLoader> loader, std::string ancestorContractOrSceneName,
                               std::string sceneName, Platform::Engine::LoadSceneParameters parameters,
                               Platform::Di::LoadSceneRelationship relationship,
                               ISceneContextLoader::ExtraBindings extraBindings = nullptr,
                               ISceneContextLoader::ExtraBindings extraBindingsLate = nullptr,
                               ISceneContextLoader::CustomOperation customOperation = nullptr);

    // Whether the context's scene has the name, or the context a contract of it.
    static bool IsAncestorOrContractScene(const std::shared_ptr<Platform::Di::SceneContext>& context,
                                          const std::string& name);
};

class InvalidOperationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace HLDN::SceneContexts
