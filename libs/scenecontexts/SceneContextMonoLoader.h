#pragma once
// A scene component that loads a configured scene through its context's
// loader: when created, on its first frame, at each release of the back key,
// or when asked. A scene already loaded is not loaded again, nor is one while
// this component's own load of it is under way (a second release of the back
// key, a double tap); a failed load is logged and leaves IsLoaded as it was.

#include "libs/scenecontexts/ISceneContextLoader.h"
#include "libs/scenecontexts/ISceneLoaderAnimation.h"
#include "libs/persistence/SceneField.h"
#include "libs/transitions/ITransitioner.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

#include <memory>
#include <string>

namespace HLDN::SceneContexts {

class SceneContextMonoLoader : public Platform::Engine::Component, public Platform::Di::IInjectable {
public:
    enum class LoadEvent { None = 0, WhenCreated = 1, OnFirstFrame = 2, Escape = 3 };

    struct Settings {
        bool transitionEnabled = false;
        LoadEvent loadOnEvent = LoadEvent::None;
        SceneField sceneToLoad;
        Platform::Engine::LoadSceneParameters parameters{};
        Platform::Di::LoadSceneRelationship relationship = Platform::Di::LoadSceneRelationship::Child;
        std::string ancestorContextContractOrSceneName;
        ISceneContextLoader::ExtraBindings extraBindings;
    };

    SceneContextMonoLoader();
    explicit SceneContextMonoLoader(Settings settings);

    // Takes the loader, the transitioner and, when bound, the loader animation.
    void InjectFrom(Platform::Di::DiContainer& container) override;

    void Awake() override;
    void Start() override;
    void Update() override;

    void Load();
    Platform::Async::Task<> LoadAsync();

    bool IsLoaded() const { return isLoaded; }
    LoadEvent LoadOnEvent() const { return settings.loadOnEvent; }
    void SetLoadOnEvent(LoadEvent e) { settings.loadOnEvent = e; }
    const SceneField& SceneToLoad() const { return settings.sceneToLoad; }
    const Platform::Engine::LoadSceneParameters& Parameters() const { return settings.parameters; }
    Platform::Di::LoadSceneRelationship Relationship() const { return settings.relationship; }
    const std::string& AncestorContextContractOrSceneName() const
    {
        return settings.ancestorContextContractOrSceneName;
    }

    std::shared_ptr<ISceneContextLoader> loader;
    std::shared_ptr<Mirabon::Transitions::ITransitioner> transitioner;
    std::shared_ptr<ISceneLoaderAnimation> loaderAnimation;

private:
    Settings settings;
    bool isLoaded = false;
    // A load started here has not ended yet: its scene does not exist before the
    // intro has played and the load has run, so the scene check alone lets a
    // second trigger cover the screen again and load the scene a second time.
    bool isLoading = false;
    bool injected = false;
    // Created before its context handed it the loader: the load waits for it.
    bool loadWhenInjected = false;
};

} // namespace HLDN::SceneContexts
