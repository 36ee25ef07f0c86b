#include "platform/ui/Canvas.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/gui/GUI.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace Platform::Ui {

namespace {

std::weak_ptr<Selectable> s_Pressed;

void Collect(const Engine::GameObject& object, const Canvas& root, float alpha, std::vector<Canvas::DrawItem>& out)
{
    if (!object.activeSelf()) {
        return;
    }
    if (auto nested = object.GetComponent<Canvas>(); nested && nested.get() != &root && !nested->enabled()) {
        return;
    }
    for (const auto& group : object.GetComponents<CanvasGroup>()) {
        if (group->enabled()) {
            alpha *= group->alpha();
        }
    }
    for (const auto& graphic : object.GetComponents<Graphic>()) {
        if (!graphic->enabled()) {
            continue;
        }
        if (const RectTransform* rect = graphic->rectTransform()) {
            out.push_back({graphic.get(), rect->ScreenRect(), alpha});
        }
    }
    for (const Engine::Transform* child : object.transform().children()) {
        Collect(*child->gameObject(), root, alpha, out);
    }
}

struct Pointer {
    Core::Vector2 position;
    bool down = false;
    bool up = false;
};

Pointer ReadPointer()
{
    using Input::Input;
    Pointer p{Input::mousePosition(), Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0)};
    if (Input::touchCount() > 0) {
        const Platform::Input::Touch t = Input::GetTouch(0);
        p.position = t.position;
        p.down = p.down || t.phase == Platform::Input::TouchPhase::Began;
        p.up = p.up || t.phase == Platform::Input::TouchPhase::Ended;
    }
    return p;
}

} // namespace

bool Canvas::isRootCanvas() const
{
    if (!gameObject()) {
        return false;
    }
    for (const Engine::Transform* t = transform().parent(); t; t = t->parent()) {
        for (const auto& c : t->gameObject()->GetComponents<Canvas>()) {
            if (c->isActiveAndEnabled()) {
                return false;
            }
        }
    }
    return true;
}

std::vector<Canvas::DrawItem> Canvas::DrawList() const
{
    std::vector<DrawItem> out;
    if (isActiveAndEnabled() && isRootCanvas()) {
        Collect(*gameObject(), *this, 1.0f, out);
    }
    return out;
}

void Canvas::OnGUI()
{
    const auto items = DrawList();
    if (items.empty()) {
        return;
    }
    // The canvas draws in plain screen space whatever the GUI state of others.
    const Core::Color savedColor = Gui::GUI::color();
    const Render::Matrix4 savedMatrix = Gui::GUI::matrix();
    Gui::GUI::SetMatrix(Render::Matrix4::identity());
    for (const DrawItem& item : items) {
        if (item.alpha > 0.0f) {
            item.graphic->Draw(item.screenRect, item.alpha);
        }
    }
    Gui::GUI::SetMatrix(savedMatrix);
    Gui::GUI::SetColor(savedColor);
}

std::vector<std::shared_ptr<Canvas>> Canvas::RootCanvases()
{
    std::vector<std::shared_ptr<Canvas>> roots;
    for (auto& c : Engine::World::FindObjectsOfType<Canvas>()) {
        if (c->isActiveAndEnabled() && c->isRootCanvas()) {
            roots.push_back(std::move(c));
        }
    }
    return roots;
}

Graphic* Canvas::Raycast(Core::Vector2 screenPoint)
{
    Graphic* hit = nullptr;
    for (const auto& canvas : RootCanvases()) {
        for (const DrawItem& item : canvas->DrawList()) {
            if (item.graphic->raycastTarget() && item.screenRect.Contains(screenPoint)) {
                hit = item.graphic;
            }
        }
    }
    return hit;
}

std::shared_ptr<Selectable> Canvas::ControlAt(Core::Vector2 screenPoint)
{
    const Graphic* hit = Raycast(screenPoint);
    if (!hit || !hit->gameObject()) {
        return nullptr;
    }
    // The press belongs to the nearest control on the way up, usable or not.
    for (const Engine::Transform* t = &hit->transform(); t; t = t->parent()) {
        for (const auto& s : t->gameObject()->GetComponents<Selectable>()) {
            if (s->enabled()) {
                return s->IsInteractable() ? s : nullptr;
            }
        }
    }
    return nullptr;
}

void Canvas::Update()
{
    // One canvas handles the pointer for all of them: the first root in the world's order.
    const auto roots = RootCanvases();
    if (!roots.empty() && roots.front().get() == this) {
        DispatchPointer();
    }
}

void Canvas::DispatchPointer()
{
    const Pointer p = ReadPointer();
    if (p.down) {
        s_Pressed = ControlAt(p.position);
    }
    if (p.up) {
        const auto pressed = s_Pressed.lock();
        s_Pressed.reset();
        if (pressed && ControlAt(p.position) == pressed) {
            pressed->OnPointerClick();
        }
    }
}

void Canvas::Reset() { s_Pressed.reset(); }

} // namespace Platform::Ui
