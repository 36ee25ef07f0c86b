/*
 * Keeps the loaded scenes and the builders that fill them, and turns load and unload requests into
 * immediate, queued or stepped work. Whole and additive loads all pass through DoLoad, which
 * clears old scenes if asked, records the new one, runs its builder and then tells listeners.
 * While a builder runs, new objects are assigned to its scene; otherwise they go to the active
 * scene or, without one, to an untitled scene. All of this lives in one shared state, which Reset
 * clears except for registrations, the persistent and untitled records and the handle counter.
 */
#include "platform/core/StateReset.h"
#include "platform/engine/SceneManager.h"

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneMemoryReturn.h"
#include "platform/engine/World.h"

#include <algorithm>
#include <deque>
#include <map>

namespace Platform::Engine {

namespace {

struct State {
    std::map<std::string, SceneManager::Builder> builders;
    std::map<std::string, ObjectTemplates::Builder> templates;
    // Held by pointer so that a Scene* stays valid when the vector grows or an earlier scene is
    // erased.
    std::vector<std::unique_ptr<Scene>> scenes; // loaded scenes, in load order
    std::unique_ptr<Scene> persistent;
    std::unique_ptr<Scene> untitled; // objects made before any scene loaded
    Scene* active = nullptr;
    // Set only while DoLoad runs a builder; it takes precedence over the active scene for new
    // objects.
    Scene* building = nullptr;
    int nextHandle = 1;
    std::deque<std::pair<std::string, LoadSceneMode>> queued;
    std::deque<std::shared_ptr<AsyncOperation>> async;
    std::deque<std::shared_ptr<AsyncOperation>> unloads;
    Core::Event<Scene&, LoadSceneMode> loaded;
    Core::Event<const std::string&> unloaded;
};

// Created on first use, so code that registers builders during static initialisation finds it
// ready whatever the order of the source files.
State& S()
{
    static State s;
    return s;
}

Scene* Untitled()
{
    State& s = S();
    if (!s.untitled) {
        s.untitled = std::make_unique<Scene>(Scene{"", s.nextHandle++, true, false});
    }
    return s.untitled.get();
}

void DestroySceneObjects(Scene* scene)
{
    World& w = World::Instance();
    // A copy of the list, because destroying objects may change the world's own list during the
    // loop.
    const auto objects = w.Objects();
    for (const auto& go : objects) {
        // Only roots are picked here; children are left to the destruction of their parent.
        if (go->scene() == scene && !go->transform().parent()) {
            w.DestroyNow(go.get());
        }
    }
}

bool DoLoad(const std::string& name, LoadSceneMode mode)
{
    State& s = S();
    auto it = s.builders.find(name);
    if (it == s.builders.end()) {
        Core::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return false;
    }
    if (mode == LoadSceneMode::Single) {
        // The list is emptied before anything is destroyed, so code run by the destruction or by
        // the unloaded event finds no old scene by name or index. The persistent scene is never in
        // this list, so its objects stay.
        auto old = std::move(s.scenes);
        s.scenes.clear();
        s.active = nullptr;
        for (auto& scene : old) {
            DestroySceneObjects(scene.get());
            scene->isLoaded = false;
            s.unloaded.Invoke(scene->name);
        }
        // Comes after the old scenes: with no active scene, objects made during their destruction
        // outside a builder land in the untitled scene and are removed here too.
        DestroySceneObjects(Untitled());
    }
    s.scenes.push_back(std::make_unique<Scene>(Scene{name, s.nextHandle++, true, false}));
    Scene* scene = s.scenes.back().get();
    // An additive load leaves the active scene alone unless there is none, as when the first load
    // is additive.
    if (mode == LoadSceneMode::Single || !s.active) {
        s.active = scene;
    }
    // Builders can load further scenes, so the outer scene is put back afterwards and the rest of
    // its objects still go to it.
    Scene* previousBuilding = s.building;
    s.building = scene;
    try {
        // A standard exception is logged and the scene stays loaded with whatever was built so
        // far; listeners are still told and the load still counts as done.
        it->second(*scene);
    } catch (const std::exception& e) {
        Core::LogException(e, "building scene " + name);
    }
    s.building = previousBuilding;
    SceneMemoryReturn::SceneLoaded();
    s.loaded.Invoke(*scene, mode);
    return true;
}

} // namespace

void SceneManager::Register(const std::string& name, Builder builder)
{
    S().builders[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name)
{
    return S().builders.count(name) != 0;
}

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode)
{
    if (!IsRegistered(name)) {
        Core::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return false;
    }
    // True here means accepted, not loaded. The name was checked above and builders are never
    // removed, so it is still known when the queue is processed.
    if (World::Instance().InFrame()) {
        S().queued.emplace_back(name, mode);
        return true;
    }
    return DoLoad(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode)
{
    if (!IsRegistered(name)) {
        Core::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->m_Scene = name;
    op->m_Mode = mode;
    S().async.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneParameters parameters)
{
    return LoadSceneAsync(name, parameters.loadSceneMode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name, UnloadSceneOptions)
{
    if (!GetSceneByName(name)) {
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->m_Scene = name;
    S().unloads.push_back(op);
    return op;
}

void SceneManager::StepAsyncLoads()
{
    State& s = S();
    // Unloads asked before this frame all happen now, before any load steps.
    auto unloads = std::move(s.unloads);
    // A moved-from deque has no guaranteed content, so it is cleared. Requests made by the
    // handlers below collect in it for the next call.
    s.unloads.clear();
    for (const auto& op : unloads) {
        // The result is ignored: if two operations name the same single scene, the second finds
        // nothing to unload but still completes.
        UnloadScene(op->m_Scene);
        op->m_Progress = 1.0f;
        op->m_IsDone = true;
        op->m_Completed.Invoke();
    }
    // One load at a time, in the order asked: the first frame brings it to 0.9, and
    // activation happens on a later frame once allowed.
    if (s.async.empty()) {
        return;
    }
    auto op = s.async.front();
    if (op->m_Progress < 0.9f) {
        op->m_Progress = 0.9f;
        return;
    }
    // A held operation stays at the front, so the loads asked after it wait as well.
    if (!op->m_AllowActivation) {
        return;
    }
    // Removed before loading, so that code run by the load sees a queue without it; the local
    // pointer keeps the operation alive.
    s.async.pop_front();
    DoLoad(op->m_Scene, op->m_Mode);
    // Set after DoLoad, so builders and sceneLoaded listeners still see 0.9 and not done.
    op->m_Progress = 1.0f;
    op->m_IsDone = true;
    op->m_Completed.Invoke();
}

void SceneManager::ProcessQueuedLoads()
{
    State& s = S();
    while (!s.queued.empty()) {
        // The pair is copied out before the pop. Order matters: a whole load followed by an
        // additive one leaves both scenes, while the reverse leaves only the whole one. A load
        // queued during the loop is handled in the same call.
        auto [name, mode] = s.queued.front();
        s.queued.pop_front();
        DoLoad(name, mode);
    }
}

bool SceneManager::UnloadScene(const std::string& name)
{
    State& s = S();
    // Takes the oldest scene of that name; if it was loaded twice, each call unloads one.
    auto it = std::find_if(s.scenes.begin(), s.scenes.end(), [&](const auto& sc) { return sc->name == name; });
    if (it == s.scenes.end()) {
        return false;
    }
    std::unique_ptr<Scene> scene = std::move(*it);
    s.scenes.erase(it);
    DestroySceneObjects(scene.get());
    scene->isLoaded = false;
    if (s.active == scene.get()) {
        // The oldest scene still loaded becomes active; with none left there is no active scene.
        s.active = s.scenes.empty() ? nullptr : s.scenes.front().get();
    }
    s.unloaded.Invoke(name);
    // Objects destroyed above still point at the record until they are dropped.
    S().untitled = S().untitled ? std::move(S().untitled) : nullptr;
    // Owns unloaded records for the rest of the run, so a pointer obtained earlier can still be
    // read and shows isLoaded as false.
    static std::vector<std::unique_ptr<Scene>> graveyard;
    graveyard.push_back(std::move(scene));
    return true;
}

Scene* SceneManager::GetActiveScene()
{
    return S().active;
}

Scene* SceneManager::GetSceneByName(const std::string& name)
{
    for (auto& s : S().scenes) {
        if (s->name == name) {
            return s.get();
        }
    }
    return nullptr;
}

int SceneManager::sceneCount()
{
    return static_cast<int>(S().scenes.size());
}

// Indices follow load order and shift down when an earlier scene is unloaded; an index out of
// range gives null.
Scene* SceneManager::GetSceneAt(int index)
{
    auto& scenes = S().scenes;
    if (index < 0 || index >= static_cast<int>(scenes.size())) {
        return nullptr;
    }
    return scenes[static_cast<size_t>(index)].get();
}

Scene* SceneManager::PersistentScene()
{
    State& s = S();
    if (!s.persistent) {
        s.persistent = std::make_unique<Scene>(Scene{"DontDestroyOnLoad", s.nextHandle++, true, true});
    }
    return s.persistent.get();
}

Core::Event<Scene&, LoadSceneMode>& SceneManager::sceneLoaded()
{
    return S().loaded;
}
Core::Event<const std::string&>& SceneManager::sceneUnloaded()
{
    return S().unloaded;
}

Scene* SceneManager::SceneForNewObjects()
{
    State& s = S();
    if (s.building) {
        return s.building;
    }
    return s.active ? s.active : Untitled();
}

void SceneManager::Reset()
{
    State& s = S();
    s.scenes.clear();
    s.active = nullptr;
    s.building = nullptr;
    s.queued.clear();
    s.async.clear();
    s.unloads.clear();
    s.loaded.Clear();
    s.unloaded.Clear();
    // Builders and templates are registrations of code; they stay.
}

void ObjectTemplates::Register(const std::string& resourcePath, Builder builder)
{
    S().templates[resourcePath] = std::move(builder);
}

bool ObjectTemplates::Exists(const std::string& resourcePath)
{
    return S().templates.count(resourcePath) != 0;
}

void ObjectTemplates::Unregister(const std::string& resourcePath)
{
    S().templates.erase(resourcePath);
}

std::shared_ptr<GameObject> ObjectTemplates::Instantiate(const std::string& resourcePath, Transform* parent)
{
    auto it = S().templates.find(resourcePath);
    if (it == S().templates.end()) {
        Core::LogWarning("Resource not found: " + resourcePath);
        return nullptr;
    }
    const auto slash = resourcePath.find_last_of('/');
    // The name is the part after the last slash: for "Prefabs/Spark" the slash is at 7, so the
    // name starts at 8 and is "Spark". A path without a slash is used whole.
    auto go = GameObject::Create(slash == std::string::npos ? resourcePath : resourcePath.substr(slash + 1), parent);
    try {
        // Runs with the parent already passed to Create. If it throws a standard exception, the
        // partly built object is still returned.
        it->second(*go);
    } catch (const std::exception& e) {
        Core::LogException(e, "instantiating " + resourcePath);
    }
    return go;
}

} // namespace Platform::Engine

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp =
    Platform::Core::StateReset::SignUp("Platform::Engine::SceneManager", Platform::Core::StateReset::Stage::Platform,
                                       [] { Platform::Engine::SceneManager::Reset(); });
} // namespace
