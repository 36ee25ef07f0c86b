/*
 * Both load functions refuse a null loader and then hand the work to a loader's own
 * LoadSceneAsync. The ancestor variant first picks which loader that is, testing the given
 * loader's context before its ancestors. They are coroutines taking their arguments by value, so
 * the strings, bindings and loader stay alive across the awaits.
 */
#include "libs/scenecontexts/ISceneContextLoaderExtensions.h"

#include "libs/scenecontexts/SceneContextExtensions.h"
#include "platform/core/Format.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/Scene.h"

#include <algorithm>

namespace HLDN::SceneContexts {

using Platform::Async::Task;

Task<std::shared_ptr<ISceneContextLoader>> ISceneContextLoaderExtensions::LoadSceneAsync(
    std::shared_ptr<ISceneContextLoader> loader, std::string sceneName, Platform::Engine::LoadSceneMode mode,
    Platform::Di::LoadSceneRelationship relationship, ISceneContextLoader::ExtraBindings extraBindings,
    ISceneContextLoader::ExtraBindings extraBindingsLate)
{
    if (!loader) {
        throw std::invalid_argument("loader");
    }
    // Parameters other than the mode keep their defaults, and no custom operation is passed on.
    Platform::Engine::LoadSceneParameters parameters;
    parameters.loadSceneMode = mode;
    co_return co_await loader->LoadSceneAsync(std::move(sceneName), parameters, relationship, std::move(extraBindings),
                                              std::move(extraBindingsLate), nullptr);
}

bool ISceneContextLoaderExtensions::IsAncestorOrContractScene(
    const std::shared_ptr<Platform::Di::SceneContext>& context, const std::string& name)
{
    // A missing context matches nothing, so callers can pass the result of Context() untested.
    if (!context) {
        return false;
    }
    // A context without a scene can still match through its contract names below.
    if (const auto* scene = context->scene(); scene && scene->name == name) {
        return true;
    }
    const auto& contracts = context->ContractNames();
    return std::find(contracts.begin(), contracts.end(), name) != contracts.end();
}

Task<> ISceneContextLoaderExtensions::LoadSceneInAncestorContext(
    std::shared_ptr<ISceneContextLoader> loader, std::string ancestorContractOrSceneName, std::string sceneName,
    Platform::Engine::LoadSceneParameters parameters, Platform::Di::LoadSceneRelationship relationship,
    ISceneContextLoader::ExtraBindings extraBindings, ISceneContextLoader::ExtraBindings extraBindingsLate,
    ISceneContextLoader::CustomOperation customOperation)
{
    if (!loader) {
        throw std::invalid_argument("loader");
    }
    // May be null. Then neither the test nor the ancestor search finds anything, and the call ends
    // in the exception below.
    const auto own = loader->Context();
    std::shared_ptr<ISceneContextLoader> through;
    if (IsAncestorOrContractScene(own, ancestorContractOrSceneName)) {
        through = loader;
    } else {
        // Ancestors come in registry order, and the first match ends the search.
        for (const auto& ancestor : SceneContextExtensions::GetAncestorContexts(own, loader->Registry())) {
            if (IsAncestorOrContractScene(ancestor, ancestorContractOrSceneName)) {
                // The relationship is then applied by the loader that the ancestor's container
                // gives: a Child load hangs the new scene under that loader's context, not under
                // the one the caller started from.
                through = ancestor->Container()->Resolve<ISceneContextLoader>();
                break;
            }
        }
    }
    if (!through) {
        // Without a context or scene the message carries an empty scene name.
        const auto* scene = own ? own->scene() : nullptr;
        throw InvalidOperationException(Platform::Core::Format("Scene {0} has no ancestor with contract {1}",
                                                               scene ? scene->name : std::string(),
                                                               ancestorContractOrSceneName));
    }
    // The new scene's loader is dropped; the caller learns only that the load has ended or failed.
    co_await through->LoadSceneAsync(std::move(sceneName), parameters, relationship, std::move(extraBindings),
                                     std::move(extraBindingsLate), std::move(customOperation));
}

} // namespace HLDN::SceneContexts
