#pragma once
// The scene-context loader of one context. A load picks the anchor by the
// relationship (Child: this context; Sibling: its first parent; None: none),
// prepares the next context's parents and extra bindings, unloads the anchor's
// descendants in a Single load (newest and deepest first), releases unused
// assets, loads the scene (additively when there is an anchor), lets three
// frames pass and answers the new context's loader.
//
// The prepared next-context values are process-wide: loads run one at a time,
// a load asked while another is under way starting once that one's scene has
// loaded, so that no context reads another load's parents.

#include "libs/scenecontexts/ISceneContextLoader.h"
#include "libs/persistence/SceneField.h"
#include "platform/di/DiContainer.h"
#include "platform/io/serialization/Serializable.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace HLDN::SceneContexts {

class SceneContextLoader : public ISceneContextLoader, public std::enable_shared_from_this<SceneContextLoader> {
public:
    struct SceneSettings : Platform::Io::Serializable {
        SceneField scene;
        // The contract name of the scene's context; informational.
        std::string contract;
        // When set, the scene's context finds its parents by its own parent
        // contracts, and loads impose no relationship.
        std::string parentContract;

        void VisitFields(Platform::Io::FieldVisitor& fields) override;
    };

    struct Settings : Platform::Io::Serializable {
        Settings() = default;
        explicit Settings(std::vector<SceneSettings> scenes);

        std::vector<SceneSettings> scenes;
        // By scene name, rebuilt after every read; a later entry replaces an earlier one.
        std::map<std::string, SceneSettings> sceneSettingsMap;

        bool HasParentContract(const std::string& sceneName) const;

        void VisitFields(Platform::Io::FieldVisitor& fields) override;
        void OnAfterDeserialize() override;
    };

    using Interfaces = Platform::Di::Interfaces<ISceneContextLoader>;
    using Inject =
        Platform::Di::Inject<Platform::Di::Optional<Platform::Di::SceneContext>, Platform::Di::Optional<Settings>>;

    SceneContextLoader(std::shared_ptr<Platform::Di::SceneContext> context,
                       Platform::Di::SceneContextRegistry& registry, std::shared_ptr<Settings> settings);
    // With the process's registry.
    SceneContextLoader(std::shared_ptr<Platform::Di::SceneContext> context, std::shared_ptr<Settings> settings);

    std::shared_ptr<Platform::Di::SceneContext> Context() const override { return context.lock(); }
    Platform::Di::SceneContextRegistry& Registry() const override { return *registry; }

    Platform::Async::Task<std::shared_ptr<ISceneContextLoader>>
    LoadSceneAsync(std::string sceneName, Platform::Engine::LoadSceneParameters parameters,
                   Platform::Di::LoadSceneRelationship relationship, ExtraBindings extraBindings = nullptr,
                   ExtraBindings extraBindingsLate = nullptr, CustomOperation customOperation = nullptr) override;
    Platform::Async::Task<> UnloadSceneAsync(std::string sceneName) override;
    Platform::Async::Task<> UnloadSceneAsync(std::string sceneName,
                                             Platform::Engine::UnloadSceneOptions unloadSceneOptions) override;

    // None when the scene has a parent contract in the settings, else the given one.
    Platform::Di::LoadSceneRelationship
    GetLoadSceneRelationshipPatch(const std::string& sceneName, Platform::Di::LoadSceneRelationship relationship) const;

    const Settings& GetSettings() const { return *settings; }

    // Forgets the loads under way (tests, between cases).
    static void ResetQueue();

private:
    Platform::Async::Task<> CleanContext(Platform::Engine::LoadSceneMode mode,
                                         std::shared_ptr<Platform::Di::SceneContext> anchor);
    void PrepareNextSceneContext(Platform::Di::LoadSceneRelationship relationship, ExtraBindings extraBindings,
                                 ExtraBindings extraBindingsLate) const;

    std::weak_ptr<Platform::Di::SceneContext> context;
    Platform::Di::SceneContextRegistry* registry;
    std::shared_ptr<Settings> settings;
};

} // namespace HLDN::SceneContexts
