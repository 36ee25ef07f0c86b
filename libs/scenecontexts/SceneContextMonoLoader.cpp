/*
 * Loads one configured scene at the moment the settings choose. Injection, Awake, Start and Update
 * all lead to LoadAsync, which plays the animation and the intro, loads the scene and plays the
 * outro, in that order. A failure on the way is logged and ends the sequence, and the component
 * can be triggered again.
 */
#include "libs/scenecontexts/SceneContextMonoLoader.h"

#include "libs/scenecontexts/ISceneContextLoaderExtensions.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Input.h"

#include <stdexcept>

namespace HLDN::SceneContexts {

using Platform::Async::Task;

SceneContextMonoLoader::SceneContextMonoLoader() = default;

SceneContextMonoLoader::SceneContextMonoLoader(Settings settings) : settings(std::move(settings)) {}

void SceneContextMonoLoader::InjectFrom(Platform::Di::DiContainer& container)
{
    // Nothing is demanded here, since not every configuration needs all three; LoadAsync checks
    // for the loader and the transitioner at the point of use.
    loader = container.TryResolve<ISceneContextLoader>();
    transitioner = container.TryResolve<Mirabon::Transitions::ITransitioner>();
    loaderAnimation = container.TryResolve<ISceneLoaderAnimation>();
    injected = true;
    if (loadWhenInjected) {
        // Cleared before loading, so that a later injection does not start the load again.
        loadWhenInjected = false;
        Load();
    }
}

void SceneContextMonoLoader::Awake()
{
    if (settings.loadOnEvent == LoadEvent::WhenCreated) {
        // Awake can come before InjectFrom. Loading at once would then fail for want of a loader,
        // so the request is left for InjectFrom to carry out.
        if (injected) {
            Load();
        } else {
            loadWhenInjected = true;
        }
    }
}

void SceneContextMonoLoader::Start()
{
    if (settings.loadOnEvent == LoadEvent::OnFirstFrame) {
        Load();
    }
}

void SceneContextMonoLoader::Update()
{
    if (settings.loadOnEvent == LoadEvent::Escape &&
        Platform::Input::Input::GetKeyUp(Platform::Input::KeyCode::Escape)) {
        Load();
    }
}

void SceneContextMonoLoader::Load()
{
    LoadAsync().Forget();
}

Task<> SceneContextMonoLoader::LoadAsync()
{
    // The load may unload this component's own scene.
    const auto keep = shared_from_this();
    const std::string sceneName = settings.sceneToLoad.SceneName();
    if (isLoading) {
        Platform::Core::LogWarning(Platform::Core::Format("Scene {0} already loading, skipping load", sceneName));
        co_return;
    }
    if (Platform::Engine::SceneManager::GetSceneByName(sceneName)) {
        Platform::Core::LogWarning(Platform::Core::Format("Scene {0} already loaded, skipping load", sceneName));
        co_return;
    }
    // Cleared however the load ends, so that a failed load can be asked again.
    struct Loading {
        // The reference points into the component. The local keep is declared earlier and so
        // destroyed later, which means the component still exists when the destructor writes the
        // flag.
        bool& flag;
        ~Loading() { flag = false; }
    } loading{isLoading};
    isLoading = true;
    try {
        if (loaderAnimation) {
            co_await loaderAnimation->Animate();
        }
        if (settings.transitionEnabled) {
            if (!transitioner) {
                throw std::runtime_error("No transitioner is bound for the transition of " + name());
            }
            co_await transitioner->Intro({});
        }
        if (!loader) {
            throw std::runtime_error("No scene-context loader was injected into " + name());
        }
        // With an ancestor named, the load runs through that ancestor's loader and the
        // relationship counts from there; otherwise it counts from this component's own context.
        if (!settings.ancestorContextContractOrSceneName.empty()) {
            co_await ISceneContextLoaderExtensions::LoadSceneInAncestorContext(
                loader, settings.ancestorContextContractOrSceneName, sceneName, settings.parameters,
                settings.relationship, settings.extraBindings, nullptr, nullptr);
        } else {
            co_await loader->LoadSceneAsync(sceneName, settings.parameters, settings.relationship,
                                            settings.extraBindings, nullptr, nullptr);
        }
        if (settings.transitionEnabled) {
            co_await transitioner->Outro({});
        }
        // Reached only after the outro, so IsLoaded turns true once the screen is uncovered, not
        // when the scene appears.
        isLoaded = true;
    } catch (const std::exception& e) {
        Platform::Core::LogException(e, "loading " + sceneName);
    }
}

} // namespace HLDN::SceneContexts
