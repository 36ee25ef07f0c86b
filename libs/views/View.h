#pragma once
// A view: a visible flag, a change event and a root object. Handler components
// on the same object animate its showing and hiding; without handlers the view
// shows by activating its root. Initialiser components give it its first look,
// on its first frame.
//
// Every change runs the view animation, a routine on the view: it starts each
// handler's animation, runs the view's own step, then steps all handler
// animations once per frame, ignoring what they wait for, until a pass finds
// them all finished. When runs overlap (an asynchronous change, or a change
// made from inside the change event) the latest one steps the handlers.

#include "libs/views/IView.h"
#include "libs/views/IViewInitializer.h"
#include "libs/views/ViewHandler.h"

#include <memory>
#include <vector>

namespace Platform::Engine {
class GameObject;
class Transform;
}

namespace hldn::ViewSystem {

// IView is a virtual base, so that an interface extending it (a menu's) can be
// implemented by a class derived from View.
class View : public ViewHandler, public virtual IView, public IViewInitializer {
public:
    Platform::Core::Event<IView&>& OnVisibleChange() final { return m_OnVisibilityChange; }
    bool Visible() const final { return m_Visible; }
    // Abandons the running view animation, stores the flag (raising the change
    // event when it differs), activates the view's object and animates; under an
    // inactive parent, where nothing can animate, it sets the look at once.
    void SetVisible(bool visible) final;
    Platform::Engine::Routine SetVisibleAsync(bool visible) final;
    // Collects the handlers and initialisers, sets the look of the visibility at once.
    void Initialize(bool visible) final;
    // The view's own step: without handlers the root's object shows the view;
    // then one frame. Derived views do their part and then run this one.
    Platform::Engine::Routine SetVisibleAnimation(bool visible) override;
    void Start() override;

    // The object whose active state shows a view without handlers; the view's own
    // object when unset at initialisation.
    Platform::Engine::Transform* root() const;
    void SetRoot(Platform::Engine::Transform* root);
    bool InvisibleOnStart() const { return m_InvisibleOnStart; }
    void SetInvisibleOnStart(bool on) { m_InvisibleOnStart = on; }
    bool IsInvisibleOnStart() const { return m_InvisibleOnStart; }
    bool initialized() const { return m_Initialized; }
    // The handlers seen at initialisation, in component order.
    std::vector<std::shared_ptr<IViewHandler>> handlers() const;
    // Handler animations of the view animation that is running now (0 when none).
    std::size_t RunningHandlerAnimations() const { return m_Enumerators ? m_Enumerators->size() : 0; }

private:
    Platform::Engine::Routine Animation(bool visible);
    // The initialisers' look of the visibility, and the root's for a view that is
    // its own only initialiser.
    void ApplyLook(bool visible);

    Platform::Core::Event<IView&> m_OnVisibilityChange;
    bool m_Visible = true;
    std::weak_ptr<Platform::Engine::GameObject> m_Root;
    bool m_InvisibleOnStart = false;
    bool m_HandlersCollected = false;
    std::vector<std::weak_ptr<IViewHandler>> m_Handlers;
    std::vector<std::weak_ptr<IViewInitializer>> m_Initializers;
    // The handler animations of the latest run. A run that finds another run's
    // array here has been overtaken: it leaves the stepping to that run and ends
    // with it.
    std::shared_ptr<std::vector<Platform::Engine::Routine>> m_Enumerators;
    bool m_Initialized = false;
};

} // namespace hldn::ViewSystem
