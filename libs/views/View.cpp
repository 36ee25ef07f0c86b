#include "libs/views/View.h"

#include "platform/engine/GameObject.h"

namespace hldn::ViewSystem {

using Platform::Engine::Component;
using Platform::Engine::GameObject;
using Platform::Engine::Routine;
using Platform::Engine::Transform;

Transform* View::root() const
{
    const auto r = m_Root.lock();
    return r && !r->IsDestroyed() ? &r->transform() : nullptr;
}

void View::SetRoot(Transform* root)
{
    m_Root = root ? root->gameObject()->weak_from_this() : std::weak_ptr<GameObject>();
}

std::vector<std::shared_ptr<IViewHandler>> View::handlers() const
{
    std::vector<std::shared_ptr<IViewHandler>> out;
    for (const auto& h : m_Handlers) {
        if (auto s = h.lock()) {
            out.push_back(std::move(s));
        }
    }
    return out;
}

void View::Start()
{
    Initialize(m_InvisibleOnStart ? false : m_Visible);
}

void View::Initialize(bool visible)
{
    GameObject* self = gameObject();
    if (!self) {
        return;
    }
    if (!root()) {
        m_Root = self->weak_from_this();
    }
    m_Initializers.clear();
    for (const auto& i : self->GetComponents<IViewInitializer>()) {
        m_Initializers.push_back(i);
    }
    m_Handlers.clear();
    for (const auto& h : self->GetComponents<IViewHandler>()) {
        if (h.get() != static_cast<IViewHandler*>(this) && h->Enabled()) {
            m_Handlers.push_back(h);
        }
    }
    m_HandlersCollected = true;
    m_Enumerators.reset();
    m_Visible = visible;
    ApplyLook(visible);
    m_Initialized = true;
}

void View::ApplyLook(bool visible)
{
    for (const auto& weak : m_Initializers) {
        const auto i = weak.lock();
        if (i && i.get() != static_cast<IViewInitializer*>(this)) {
            i->Initialize(visible);
        }
    }
    if (m_Initializers.size() == 1) {
        if (Transform* r = root()) {
            r->gameObject()->SetActive(visible);
        }
    }
}

void View::SetVisible(bool visible)
{
    StopAllCoroutines();
    const bool changed = m_Visible != visible;
    m_Visible = visible;
    if (changed) {
        m_OnVisibilityChange.Invoke(*this);
    }
    GameObject* self = gameObject();
    if (!self) {
        return;
    }
    if (!self->activeInHierarchy()) {
        self->SetActive(true);
    }
    if (self->activeInHierarchy()) {
        StartCoroutine(Animation(visible));
    } else if (m_Initialized) {
        // Under an inactive parent no routine runs: the look of the visibility at
        // once, so that the view does not show its old look when the parent returns.
        ApplyLook(visible);
    }
}

Routine View::SetVisibleAsync(bool visible)
{
    const bool changed = m_Visible != visible;
    m_Visible = visible;
    if (changed) {
        m_OnVisibilityChange.Invoke(*this);
    }
    co_yield Animation(visible);
}

Routine View::SetVisibleAnimation(bool visible)
{
    if (m_Handlers.empty()) {
        if (Transform* r = root()) {
            r->gameObject()->SetActive(visible);
        }
    }
    co_yield nullptr;
}

Routine View::Animation(bool visible)
{
    if (!m_HandlersCollected || !m_Initialized) {
        co_return;
    }
    // A run started by someone else's routine may outlive the view.
    const std::weak_ptr<Component> self = weak_from_this();
    const auto alive = [&self] {
        const auto s = self.lock();
        return s && !s->IsDestroyed();
    };
    // Each run owns its handler animations, so that an overlapping run never
    // steps or clears another run's array; the latest run is the one in
    // `m_Enumerators`, and an abandoned run gives its place up.
    const auto run = std::make_shared<std::vector<Routine>>();
    for (const auto& weak : m_Handlers) {
        const auto h = weak.lock();
        run->push_back(h ? h->SetVisibleAnimation(visible) : Routine());
    }
    m_Enumerators = run;
    struct Release {
        const std::weak_ptr<Component>& self;
        const std::shared_ptr<std::vector<Routine>>& run;
        ~Release()
        {
            if (const auto s = self.lock()) {
                auto& view = static_cast<View&>(*s);
                if (view.m_Enumerators == run) {
                    view.m_Enumerators.reset();
                }
            }
        }
    } release{self, run};

    co_yield SetVisibleAnimation(visible);
    for (;;) {
        if (!alive()) {
            co_return;
        }
        if (m_Enumerators != run) {
            // Overtaken: the newer run steps the handlers, and this one ends with it.
            while (alive() && m_Enumerators) {
                co_yield nullptr;
            }
            co_return;
        }
        bool stepping = false;
        for (Routine& r : *run) {
            if (r.MoveNext()) {
                stepping = true;
            }
        }
        if (!stepping) {
            co_return;
        }
        co_yield nullptr;
    }
}

} // namespace hldn::ViewSystem
