/*
 * Loads small scenes, each with a context and a consumer, and checks which parents were chosen,
 * whose marker each consumer received and what the registry lists. BuildContextScene only
 * registers a recipe, which runs when SceneManager loads that scene. A marker carries the name of
 * the scene whose installer bound it, so a resolved marker shows which container answered.
 */
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"
#include "platform/di/ProjectContext.h"
#include "platform/di/SceneContext.h"
#include "platform/di/SceneContextRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

using namespace Platform::Di;
using Platform::Engine::GameObject;
using Platform::Engine::SceneManager;
using Platform::Testing::TestLoop;

namespace {

struct Marker {
    std::string scene;
};

class MarkerInstaller : public Installer {
public:
    explicit MarkerInstaller(std::string scene) : m_Scene(std::move(scene)) {}
    void InstallBindings() override { Container().BindInstance(std::make_shared<Marker>(Marker{m_Scene})); }

private:
    std::string m_Scene;
};

// Records the marker its scene's container resolves; the pointer stays null until injection has
// run.
class Consumer : public Platform::Engine::Component, public IInjectable {
public:
    void InjectFrom(DiContainer& container) override { marker = container.Resolve<Marker>(); }
    std::shared_ptr<Marker> marker;
};

void BuildContextScene(const std::string& name, std::vector<std::string> contracts,
                       std::vector<std::string> parentContracts)
{
    // Captures by copy, because the recipe runs after this function and its parameters are gone.
    SceneManager::Register(name, [=](Platform::Engine::Scene&) {
        auto go = GameObject::Create("Context " + name);
        go->AddComponent<SceneContext>(
            std::vector<std::shared_ptr<IInstaller>>{std::make_shared<MarkerInstaller>(name)}, contracts,
            parentContracts);
        GameObject::Create("Consumer")->AddComponent<Consumer>();
    });
}

} // namespace

TEST(SceneContext, ContextsFindTheirParentsListThemselvesAndInjectTheirScene)
{
    TestLoop loop;
    // Bound in the project's container alone, so when Child resolves 7 below the lookup has
    // climbed through Root.
    ProjectContext::Container()->BindInstance(std::make_shared<int>(7));
    BuildContextScene("Root", {"root"}, {});
    BuildContextScene("Child", {}, {"root"});
    BuildContextScene("Prepared", {}, {});
    BuildContextScene("Orphan", {}, {"missing"});

    SceneManager::LoadScene("Root");
    SceneManager::LoadScene("Child", Platform::Engine::LoadSceneMode::Additive);
    // Loading only wakes the contexts; the consumers are injected in Start, which needs a frame.
    loop.Step(0.1);
    auto root = SceneContextRegistry::GetSceneContextForScene("Root");
    auto child = SceneContextRegistry::GetSceneContextForScene("Child");
    ASSERT_TRUE(root && child);
    EXPECT_EQ(root->Container()->ParentContainers().front(), ProjectContext::Container());
    EXPECT_EQ(child->Container()->ParentContainers().front(), root->Container());
    EXPECT_EQ(*child->Container()->Resolve<int>(), 7);
    EXPECT_EQ(child->Container()->Resolve<SceneContext>(), child);
    std::vector<std::string> injected;
    for (const auto& consumer : Platform::Engine::World::FindObjectsOfType<Consumer>()) {
        injected.push_back(consumer->marker ? consumer->marker->scene : "none");
    }
    EXPECT_EQ(injected, (std::vector<std::string>{"Root", "Child"})) << "each scene's components from its own context";

    // The prepared values go to the next context only.
    SceneContext::ParentContainers = std::vector<std::shared_ptr<DiContainer>>{child->Container()};
    bool extra = false;
    SceneContext::ExtraBindingsInstallMethod = [&](DiContainer& c) {
        extra = true;
        // The new container has no marker of its own yet, so the prepared parent answers with
        // "Child". Had the installer already run, the name would be "Prepared".
        EXPECT_EQ(c.Resolve<Marker>()->scene, "Child") << "extra bindings run before the context's own installers";
    };
    SceneManager::LoadScene("Prepared", Platform::Engine::LoadSceneMode::Additive);
    // No frame is stepped in between: the context wakes, and takes the prepared values, within
    // LoadScene.
    EXPECT_TRUE(extra);
    EXPECT_FALSE(SceneContext::ParentContainers.has_value());
    auto prepared = SceneContextRegistry::GetSceneContextForScene("Prepared");
    // Child, Root and the project's container.
    EXPECT_EQ(prepared->Container()->AncestorContainers().size(), 3u);

    Platform::Testing::LogCapture log;
    SceneManager::LoadScene("Orphan", Platform::Engine::LoadSceneMode::Additive);
    // The exception from Awake ends up in the log and does not leave LoadScene.
    EXPECT_TRUE(log.Contains("could not find any parent SceneContexts with contract names 'missing'"));

    SceneManager::UnloadScene("Child");
    loop.Step(0.1);
    EXPECT_EQ(SceneContextRegistry::GetSceneContextForScene("Child"), nullptr);
    // Prepared stays listed although the context whose container is its parent has been unloaded.
    EXPECT_EQ(SceneContextRegistry::SceneContexts().size(), 2u) << "Root and Prepared; Orphan never listed itself";
}
