/*
 * Loads and unloads scenes as coroutines over the engine's scene manager. A load checks its
 * arguments, takes a turn in a process-wide queue, writes the next context's parents and bindings
 * into static members of SceneContext, cleans up and starts the engine's load. Once the scene is
 * in, the turn ends and the new context's loader is looked up through the registry. Unloads take
 * no turn. The queue's counters have no lock, so loads must start and resume on one thread.
 */
#include "libs/scenecontexts/SceneContextLoader.h"

#include "libs/scenecontexts/SceneContextExtensions.h"
#include "platform/async/AsyncOperationTask.h"
#include "platform/async/TaskLoop.h"
#include "platform/di/SceneContext.h"
#include "platform/di/SceneContextRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <stdexcept>

namespace HLDN::SceneContexts {

using Platform::Async::Task;
using Platform::Di::DiException;
using Platform::Di::LoadSceneRelationship;
using Platform::Di::SceneContext;
using Platform::Engine::LoadSceneMode;
using Platform::Engine::SceneManager;

namespace {

// Loads take numbered turns; a turn ends once its scene has loaded (or the
// load failed), whatever the load's task does after that.
struct Turns {
    // The number the next Turn receives, while serving is the number allowed to run. The queue is
    // idle when the two are equal.
    std::uint64_t next = 0;
    std::uint64_t serving = 0;
    // Raised by ResetQueue, so that a Turn made before the reset can neither run nor move the
    // counters after it.
    std::uint64_t generation = 0;
    // Turns whose loads ended before they came (failed or cancelled while waiting).
    std::set<std::uint64_t> skipped;
};

Turns& Queue()
{
    static Turns turns;
    return turns;
}

class Turn {
public:
    // The place in the queue is fixed at construction. The first turn gets 0, which equals
    // serving, so it does not wait.
    Turn() : m_Number(Queue().next++), m_Generation(Queue().generation) {}
    // A copy would end the same number a second time.
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;
    // Covers the paths that never reach the explicit End, such as an exception or a destroyed
    // coroutine frame; without it the queue would stop at this number.
    ~Turn() { End(); }

    bool Current() const { return Queue().generation == m_Generation && Queue().serving == m_Number; }
    // May be called repeatedly; only the first call counts.
    void End()
    {
        if (!m_Ended && Queue().generation == m_Generation) {
            Turns& q = Queue();
            if (q.serving == m_Number) {
                ++q.serving;
                // Passes over turns that have already ended. With 4 and 5 skipped, ending turn 3
                // moves serving to 4, 5 and then 6.
                while (q.skipped.erase(q.serving) != 0) {
                    ++q.serving;
                }
            } else {
                // Only noted, since advancing serving here would start a later load while the
                // current one still runs.
                q.skipped.insert(m_Number);
            }
        }
        m_Ended = true;
    }

private:
    std::uint64_t m_Number;
    std::uint64_t m_Generation;
    bool m_Ended = false;
};

} // namespace

void SceneContextLoader::SceneSettings::VisitFields(Platform::Io::FieldVisitor& fields)
{
    fields.Field("scene", scene);
    fields.Field("contract", contract);
    fields.Field("parentContract", parentContract);
}

SceneContextLoader::Settings::Settings(std::vector<SceneSettings> scenes_) : scenes(std::move(scenes_))
{
    // Nothing is deserialized on this path, so the map has to be built here.
    OnAfterDeserialize();
}

void SceneContextLoader::Settings::VisitFields(Platform::Io::FieldVisitor& fields)
{
    // The map is left out because it is derived from this list.
    fields.Field("scenes", scenes);
}

void SceneContextLoader::Settings::OnAfterDeserialize()
{
    // Drops scenes that a repeated read no longer lists. The map holds copies, so later edits to
    // the list show up only after another call.
    sceneSettingsMap.clear();
    for (const auto& entry : scenes) {
        sceneSettingsMap.insert_or_assign(entry.scene.SceneName(), entry);
    }
}

// False both for a scene without an entry and for an entry whose parent contract is empty.
bool SceneContextLoader::Settings::HasParentContract(const std::string& sceneName) const
{
    const auto it = sceneSettingsMap.find(sceneName);
    return it != sceneSettingsMap.end() && !it->second.parentContract.empty();
}

SceneContextLoader::SceneContextLoader(std::shared_ptr<SceneContext> context,
                                       Platform::Di::SceneContextRegistry& registry, std::shared_ptr<Settings> settings)
    : context(std::move(context)), registry(&registry),
      settings(settings ? std::move(settings) : std::make_shared<Settings>())
{
}

SceneContextLoader::SceneContextLoader(std::shared_ptr<SceneContext> context, std::shared_ptr<Settings> settings)
    : SceneContextLoader(std::move(context), Platform::Di::SceneContextRegistry::Instance(), std::move(settings))
{
}

void SceneContextLoader::ResetQueue()
{
    Queue().next = 0;
    Queue().serving = 0;
    Queue().skipped.clear();
    // The counters restart at 0, so an old Turn numbered 0 would look current again but for this.
    // A load still waiting from before the reset never gets its turn.
    ++Queue().generation;
}

LoadSceneRelationship SceneContextLoader::GetLoadSceneRelationshipPatch(const std::string& sceneName,
                                                                        LoadSceneRelationship relationship) const
{
    return settings->HasParentContract(sceneName) ? LoadSceneRelationship::None : relationship;
}

void SceneContextLoader::PrepareNextSceneContext(LoadSceneRelationship relationship, ExtraBindings extraBindings,
                                                 ExtraBindings extraBindingsLate) const
{
    const auto own = Context();
    const auto container = own ? own->Container() : nullptr;
    switch (relationship) {
    case LoadSceneRelationship::Child:
        if (container) {
            SceneContext::ParentContainers = std::vector<std::shared_ptr<Platform::Di::DiContainer>>{container};
        } else {
            // Clears what an earlier load may have left, so the new context does not inherit
            // foreign parents.
            SceneContext::ParentContainers.reset();
        }
        break;
    case LoadSceneRelationship::Sibling:
        // Needs a container; LoadSceneAsync refuses a Sibling load without one before taking a
        // turn.
        SceneContext::ParentContainers = container->ParentContainers();
        break;
    default:
        SceneContext::ParentContainers.reset();
        break;
    }
    // Assigned on each load, even when empty, so that one scene's bindings do not carry over to
    // the next.
    SceneContext::ExtraBindingsInstallMethod = std::move(extraBindings);
    SceneContext::ExtraBindingsLateInstallMethod = std::move(extraBindingsLate);
}

Task<std::shared_ptr<ISceneContextLoader>>
SceneContextLoader::LoadSceneAsync(std::string sceneName, Platform::Engine::LoadSceneParameters parameters,
                                   LoadSceneRelationship relationship, ExtraBindings extraBindings,
                                   ExtraBindings extraBindingsLate, CustomOperation customOperation)
{
    // The load may unload the scene of this loader's own context.
    const auto keep = weak_from_this().lock();
    const LoadSceneMode mode = parameters.loadSceneMode;
    const auto own = Context();
    std::shared_ptr<SceneContext> anchor;
    // The anchor follows the requested relationship, not the patched one below. A Child load of a
    // scene with a parent contract is thus still additive and still clears this context's
    // descendants.
    switch (relationship) {
    case LoadSceneRelationship::None:
        break;
    case LoadSceneRelationship::Child:
        anchor = own;
        break;
    case LoadSceneRelationship::Sibling:
        anchor = SceneContextExtensions::GetParentContext(own, *registry);
        break;
    default:
        throw std::out_of_range("relationship");
    }
    const auto effective = GetLoadSceneRelationshipPatch(sceneName, relationship);
    // Tests the patched value: a Sibling request for a scene with a parent contract has become
    // None and passes.
    if (effective == LoadSceneRelationship::Sibling && !(own && own->Container())) {
        throw DiException("Cannot use LoadSceneRelationship.Sibling when loading scenes from ProjectContext");
    }

    // Taken after the checks, so a refused load never occupies a number. It lives in the coroutine
    // frame, which keeps the reference captured below valid while suspended.
    Turn turn;
    if (!turn.Current()) {
        co_await Platform::Async::WaitUntil([&turn] { return turn.Current(); });
    }
    // Must wait for the turn, or it would overwrite the values prepared for a load still under
    // way.
    PrepareNextSceneContext(effective, std::move(extraBindings), std::move(extraBindingsLate));
    co_await CleanContext(mode, anchor);
    co_await Platform::Async::WaitForEndOfFrame();
    Platform::Engine::LoadSceneParameters engineParameters = parameters;
    // A Single load would close the anchor's scene as well, so with an anchor it becomes additive
    // and CleanContext does the clearing. Child with Single loads additively; None with Single
    // stays Single.
    engineParameters.loadSceneMode = anchor ? LoadSceneMode::Additive : mode;
    auto operation = SceneManager::LoadSceneAsync(sceneName, engineParameters);
    if (!operation) {
        throw std::runtime_error("Scene '" + sceneName + "' couldn't be loaded because it has not been registered");
    }
    if (customOperation) {
        customOperation(operation);
    }
    co_await Platform::Async::ToTask(operation);
    // Ended before the frame delay, so the next load need not wait for it. On a throw above, the
    // destructor ends the turn instead.
    turn.End();
    co_await Platform::Async::DelayFrame(3);

    const auto loaded = registry->GetSceneContextForScene(sceneName);
    if (!loaded || !loaded->Container()) {
        throw std::runtime_error("Scene " + sceneName + " has no scene context");
    }
    co_return loaded->Container()->Resolve<ISceneContextLoader>();
}

// Scenes are unloaded only for a Single load with an anchor; unused assets are released in either
// case.
Task<> SceneContextLoader::CleanContext(LoadSceneMode mode, std::shared_ptr<SceneContext> anchor)
{
    if (mode == LoadSceneMode::Single && anchor) {
        // A snapshot, because unloading shifts the engine's scene indexes.
        std::vector<const Platform::Engine::Scene*> loaded;
        for (int i = 0; i < SceneManager::sceneCount(); ++i) {
            loaded.push_back(SceneManager::GetSceneAt(i));
        }
        const auto position = [&loaded](const std::shared_ptr<SceneContext>& c) {
            const auto it = std::find(loaded.begin(), loaded.end(), c->scene());
            // Contexts whose scene is not in the list get -1 and sort last.
            return it == loaded.end() ? -1 : static_cast<int>(it - loaded.begin());
        };
        // Collected before the first unload, as the registry may change during the awaits.
        std::vector<std::shared_ptr<SceneContext>> descendants;
        for (const auto& c : registry->SceneContexts()) {
            if (SceneContextExtensions::IsAncestorOf(anchor, c)) {
                descendants.push_back(c);
            }
        }
        // Scenes at positions 1, 3 and 2 are unloaded as 3, 2, 1; equal positions keep registry
        // order.
        std::stable_sort(descendants.begin(), descendants.end(),
                         [&](const auto& a, const auto& b) { return position(a) > position(b); });
        for (const auto& c : descendants) {
            // Tested just before each unload, since an earlier one may have taken this context or
            // its scene with it.
            if (c->IsDestroyed() || !c->gameObject() || !c->scene() || !c->scene()->isLoaded) {
                continue;
            }
            // When no operation comes back, the scene is passed over and the clean-up goes on.
            if (auto unload = SceneManager::UnloadSceneAsync(
                    c->scene()->name, Platform::Engine::UnloadSceneOptions::UnloadAllEmbeddedSceneObjects)) {
                co_await Platform::Async::ToTask(std::move(unload));
            }
        }
    }
    co_await Platform::Async::ToTask(Platform::Engine::Resources::UnloadUnusedAssets());
}

Task<> SceneContextLoader::UnloadSceneAsync(std::string sceneName)
{
    co_await UnloadSceneAsync(std::move(sceneName), Platform::Engine::UnloadSceneOptions::None);
}

Task<> SceneContextLoader::UnloadSceneAsync(std::string sceneName,
                                            Platform::Engine::UnloadSceneOptions unloadSceneOptions)
{
    auto operation = SceneManager::UnloadSceneAsync(sceneName, unloadSceneOptions);
    // Unlike in CleanContext, a missing operation is an error here, because the caller asked for
    // this very scene.
    if (!operation) {
        throw std::invalid_argument("Scene to unload is invalid: " + sceneName);
    }
    co_await Platform::Async::ToTask(std::move(operation));
}

} // namespace HLDN::SceneContexts
