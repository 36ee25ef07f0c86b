/*
 * Keeps the list of scene objects and drives their components through a frame. The callback passes
 * walk a snapshot in ForEachLiveComponent and run each callback inside Guarded. RefreshActivation
 * decides when Awake, OnEnable and OnDisable run, and records the result in m_EnabledCalled, which
 * the passes test. Destroy queues a request that EndOfFrame carries out through DestroyNow; that
 * runs the closing callbacks and marks the object dead, and DropDead then releases it. State flags
 * are set before the callbacks they guard, because a callback may call back into this class.
 */
#include "platform/core/StateReset.h"
#include "platform/engine/World.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/engine/Component.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/RoutineRunner.h"
#include "platform/engine/SceneMemoryReturn.h"
#include "platform/engine/SceneManager.h"

#include <algorithm>
#include <array>
#include <exception>
#include <span>
#include <vector>

namespace Platform::Engine {

namespace {

// Nothing a component throws may cross the frame loop unlogged.
template <typename F>
void Guarded(Component& c, const char* callback, F&& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        Core::LogException(e, std::string(callback) + " of a component on " + c.name());
    } catch (...) {
        Core::LogHub::Write(Core::LogType::Exception, std::string("unknown exception in ") + callback,
                            "component on " + c.name());
    }
}

} // namespace

World::World()
{
    // Capturing this is sound because the single World is a static object built once by Instance.
    Core::Application::OnPause().Add([this](bool paused) {
        ForEachLiveComponent(
            [paused](Component& c) { Guarded(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); }); });
    });
    Core::Application::OnFocus().Add([this](bool focused) {
        ForEachLiveComponent(
            [focused](Component& c) { Guarded(c, "OnApplicationFocus", [&] { c.OnApplicationFocus(focused); }); });
    });
    Core::Application::OnQuit().Add([this] {
        ForEachLiveComponent([](Component& c) { Guarded(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); }); });
    });
}

World& World::Instance()
{
    static World world;
    return world;
}

void World::Reset()
{
    World& w = Instance();
    // A copy, as callbacks run by DestroyNow may add objects to the list. Destroying the roots
    // takes their children along; a child met later has lost its parent by then, and DestroyNow
    // returns at once on its m_Destroyed flag.
    const auto objects = w.m_Objects;
    for (const auto& go : objects) {
        if (!go->m_Transform.parent()) {
            w.DestroyNow(go.get());
        }
    }
    w.DropDead();
    w.m_Objects.clear();
    w.m_PendingDestroy.clear();
    w.m_InFrame = false;
    RoutineRunner::Reset();
    SceneManager::Reset();
    Physics2D::Reset();
}

void World::Register(const std::shared_ptr<GameObject>& object)
{
    m_Objects.push_back(object);
}

template <typename F>
void World::ForEachLiveComponent(F&& call)
{
    // The copies keep objects and components alive during the pass and let callbacks create or
    // destroy others freely. Something created during the pass is first reached by the next one.
    const auto objects = m_Objects;
    for (const auto& go : objects) {
        if (go->m_Destroyed || !go->activeInHierarchy()) {
            continue;
        }
        const auto components = go->m_Components;
        for (const auto& c : components) {
            // Tested again for each component, because an earlier callback in the same pass may
            // have destroyed or deactivated this one or its object.
            if (!c->m_Destroyed && c->m_EnabledCalled && !go->m_Destroyed && go->activeInHierarchy()) {
                call(*c);
            }
        }
    }
}

void World::RefreshActivation(GameObject* object)
{
    if (object->m_Dead) {
        return;
    }
    const bool active = object->activeInHierarchy() && !object->m_Destroyed;
    // A snapshot, as a callback may add or remove components; the usual few are
    // held without an allocation.
    std::array<std::shared_ptr<Component>, 4> few;
    std::vector<std::shared_ptr<Component>> many;
    std::span<const std::shared_ptr<Component>> components;
    if (object->m_Components.size() <= few.size()) {
        std::copy(object->m_Components.begin(), object->m_Components.end(), few.begin());
        components = std::span(few.data(), object->m_Components.size());
    } else {
        many = object->m_Components;
        components = many;
    }
    for (const auto& c : components) {
        if (c->m_Destroyed) {
            continue;
        }
        if (active && !c->m_Awoken) {
            // Set before the call, so Awake runs once even if it throws or triggers another
            // refresh of the same object.
            c->m_Awoken = true;
            Guarded(*c, "Awake", [&] { c->Awake(); });
        }
        if (!active) {
            RoutineRunner::Instance().StopAll(*c); // a deactivated object runs no routines
        }
        // Worked out after Awake, which may have disabled or destroyed the component; OnEnable is
        // then skipped. Comparing the result with m_EnabledCalled makes a repeated refresh without
        // a change do nothing.
        const bool wanted = active && c->m_Enabled && !c->m_Destroyed && !object->m_Destroyed;
        if (wanted && !c->m_EnabledCalled) {
            c->m_EnabledCalled = true;
            Guarded(*c, "OnEnable", [&] { c->OnEnable(); });
        } else if (!wanted && c->m_EnabledCalled) {
            c->m_EnabledCalled = false;
            Guarded(*c, "OnDisable", [&] { c->OnDisable(); });
        }
    }
    // Children follow the object's own components, so a parent's callbacks come before those of
    // its children. The copy allows callbacks to relink children.
    const auto children = object->m_Transform.children();
    for (Transform* child : children) {
        RefreshActivation(child->gameObject());
    }
}

void World::StartPending()
{
    ForEachLiveComponent([](Component& c) {
        if (!c.m_Started) {
            // Set first, so a Start that throws is not tried again. A component that is disabled
            // now keeps the flag unset and starts in a later pass.
            c.m_Started = true;
            Guarded(c, "Start", [&] { c.Start(); });
        }
    });
}

void World::PumpEvents()
{
    m_InFrame = true;
    RoutineRunner::Instance().BeginFrame();
    SceneManager::StepAsyncLoads();
}

void World::FixedStep()
{
    // A fixed step can come before the first Update, so pending Start calls are made here as well.
    // Components that become live during that pass are still unstarted, and the m_Started test
    // below holds them back.
    StartPending();
    ForEachLiveComponent([](Component& c) {
        if (c.m_Started) {
            Guarded(c, "FixedUpdate", [&] { c.FixedUpdate(); });
        }
    });
    // Physics steps after the FixedUpdate callbacks, so it works with what they have just changed.
    Physics2D::Instance().Step(Core::Time::fixedDeltaTime());
}

void World::Update()
{
    m_InFrame = true;
    StartPending();
    ForEachLiveComponent([](Component& c) {
        if (c.m_Started) {
            Guarded(c, "Update", [&] { c.Update(); });
        }
    });
    RoutineRunner::Instance().StepUpdate();
}

void World::LateUpdate()
{
    ForEachLiveComponent([](Component& c) {
        if (c.m_Started) {
            Guarded(c, "LateUpdate", [&] { c.LateUpdate(); });
        }
    });
}

void World::GUI()
{
    ForEachLiveComponent([](Component& c) {
        if (c.m_Started) {
            Guarded(c, "OnGUI", [&] { c.OnGUI(); });
        }
    });
}

void World::EndOfFrame()
{
    // Routines go first, so that what they destroy without delay at the current time stamp is
    // already queued when the due entries are picked.
    RoutineRunner::Instance().StepEndOfFrame();
    const double now = Core::Time::timeAsDouble();
    std::vector<PendingDestroy> due;
    // An entry is due once its time is no later than now: queued at 2.0 with a delay of 0.5, it
    // stays at 2.4 and goes at 2.5. The stable partition keeps the queue order.
    auto it = std::stable_partition(m_PendingDestroy.begin(), m_PendingDestroy.end(),
                                    [now](const PendingDestroy& p) { return p.when > now; });
    due.assign(it, m_PendingDestroy.end());
    // Due entries leave the queue before any callback runs, because OnDestroy may call Destroy and
    // grow the queue. Such new requests wait for a later EndOfFrame.
    m_PendingDestroy.erase(it, m_PendingDestroy.end());
    for (const PendingDestroy& p : due) {
        // A request holds either an object or a component. If its target is already gone both
        // locks fail and it is dropped; a duplicate request ends at the m_Destroyed test in
        // DestroyNow.
        if (auto go = p.object.lock()) {
            DestroyNow(go.get());
        } else if (auto c = p.component.lock()) {
            DestroyNow(c.get());
        }
    }
    SceneManager::ProcessQueuedLoads();
    // Comes after the queued loads, so objects marked dead by then are released in this same
    // frame.
    DropDead();
    SceneMemoryReturn::EndOfFrame();
    m_InFrame = false;
}

void World::DestroyNow(Component* c)
{
    if (c->m_Destroyed) {
        return;
    }
    // Set before the callbacks, so a nested request for the same component returns at once.
    c->m_Destroyed = true;
    if (c->m_EnabledCalled) {
        c->m_EnabledCalled = false;
        Guarded(*c, "OnDisable", [&] { c->OnDisable(); });
    }
    // A component whose object was never active has had no Awake, and so gets no OnDestroy either.
    if (c->m_Awoken) {
        Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
    }
    RoutineRunner::Instance().StopAll(*c);
    if (GameObject* go = c->m_GameObject) {
        auto& list = go->m_Components;
        // This may release the last reference to the component, so c must not be used after it.
        list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }), list.end());
    }
}

void World::DestroyNow(GameObject* object)
{
    if (object->m_Destroyed) {
        return;
    }
    // Keep the object alive while its callbacks run.
    const auto keep = object->shared_from_this();
    object->m_Destroyed = true;
    // Children are destroyed before the object's own components, from a copy, because each child
    // detaches itself from the live list.
    const auto children = object->m_Transform.children();
    for (Transform* child : children) {
        DestroyNow(child->gameObject());
    }
    // Components are shut down here but stay in m_Components, so DropDead can still find them and
    // clear their pointers to the object.
    const auto components = object->m_Components;
    for (const auto& c : components) {
        if (!c->m_Destroyed) {
            c->m_Destroyed = true;
            if (c->m_EnabledCalled) {
                c->m_EnabledCalled = false;
                Guarded(*c, "OnDisable", [&] { c->OnDisable(); });
            }
            if (c->m_Awoken) {
                Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
            }
            RoutineRunner::Instance().StopAll(*c);
        }
    }
    if (Transform* parent = object->m_Transform.parent()) {
        parent->DetachChild(&object->m_Transform);
        object->m_Transform.m_Parent = nullptr;
    }
    // Set last, so DropDead cannot release the object while its callbacks are still running.
    object->m_Dead = true;
}

void World::DropDead()
{
    std::vector<std::shared_ptr<GameObject>> dead;
    auto it = std::stable_partition(m_Objects.begin(), m_Objects.end(), [](const auto& go) { return !go->m_Dead; });
    dead.assign(it, m_Objects.end());
    // The dead objects are out of m_Objects before their components are released, so destructors
    // that run below meet a consistent list.
    m_Objects.erase(it, m_Objects.end());
    for (const auto& go : dead) {
        // Callers may still hold components: they must not reach a freed object.
        for (const auto& c : go->m_Components) {
            c->m_GameObject = nullptr;
        }
        go->m_Components.clear();
    }
}

void World::Destroy(GameObject* object, float delaySeconds)
{
    if (!object || object->m_Destroyed) {
        return;
    }
    // The queue holds weak references and so keeps nothing alive. A negative delay counts as zero.
    Instance().m_PendingDestroy.push_back(
        {object->weak_from_this(), {}, Core::Time::timeAsDouble() + std::max(0.0f, delaySeconds)});
}

void World::Destroy(Component* component, float delaySeconds)
{
    if (!component || component->m_Destroyed) {
        return;
    }
    Instance().m_PendingDestroy.push_back(
        {{}, component->weak_from_this(), Core::Time::timeAsDouble() + std::max(0.0f, delaySeconds)});
}

void World::DestroyImmediate(GameObject* object)
{
    if (object) {
        Instance().DestroyNow(object);
    }
}

void World::DestroyImmediate(Component* component)
{
    if (component) {
        Instance().DestroyNow(component);
    }
}

void World::DontDestroyOnLoad(GameObject* object)
{
    if (!object) {
        return;
    }
    // Works on the whole tree: naming a child moves its root and all other descendants of that
    // root to the persistent scene too.
    GameObject* root = object->m_Transform.root()->gameObject();
    Scene* persistent = SceneManager::PersistentScene();
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->m_Scene = persistent;
        for (Transform* c : g->m_Transform.children()) {
            stack.push_back(c->gameObject());
        }
    }
}

std::shared_ptr<GameObject> World::Find(const std::string& name)
{
    // Walks in creation order, so among active objects of the same name the oldest wins.
    for (const auto& go : Instance().m_Objects) {
        if (!go->m_Destroyed && go->name() == name && go->activeInHierarchy()) {
            return go;
        }
    }
    return nullptr;
}

} // namespace Platform::Engine

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Platform::Engine::World", Platform::Core::StateReset::Stage::Objects, [] { Platform::Engine::World::Reset(); });
} // namespace
