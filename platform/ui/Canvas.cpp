/*
 * Flattens the object tree below a root canvas into a list of draw items and uses that one list
 * for both drawing and pointer hits, so the pointer meets graphics with the scale and clip they
 * are drawn with. The list is built anew on each call. OnGUI draws it in order; Raycast goes
 * through the lists of all roots and keeps the last hit. In Update the first root follows the
 * pointer through the shared press record: going down picks the click and drag targets, moving far
 * enough starts a drag, and release clicks and then ends the drag.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/gui/GUI.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

#include <algorithm>

namespace Platform::Ui {

namespace {

// The pointer's press as the canvas follows it from press to release.
struct Press {
    // Both targets are held weakly because they may be destroyed between press and release; lock()
    // then gives null and nothing is sent.
    std::weak_ptr<Engine::Component> clickTarget;
    std::weak_ptr<Engine::GameObject> dragObject;
    Core::Vector2 pressPosition;
    // Where the pointer was last seen, the base for the next delta. A cancelled drag ends here.
    Core::Vector2 lastPosition;
    bool active = false;
    bool dragging = false;
};
// One record for all canvases, kept from frame to frame. An inactive record makes moves and
// releases do nothing.
Press s_Press;

Core::Rect Intersect(Core::Rect a, Core::Rect b)
{
    const float x0 = std::max(a.xMin(), b.xMin());
    const float y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::max(x0, std::min(a.xMax(), b.xMax()));
    const float y1 = std::max(y0, std::min(a.yMax(), b.yMax()));
    return Core::Rect::MinMaxRect(x0, y0, x1, y1);
}

// The scales of the objects on the way down, as one mapping of screen points:
// each object's scale acts about its own rect's pivot on it and below it.
struct Scaling {
    Core::Vector2 offset;
    Core::Vector2 factor{1.0f, 1.0f};
    Core::Rect Map(Core::Rect r) const
    {
        return {offset.x + factor.x * r.x, offset.y + factor.y * r.y, factor.x * r.width, factor.y * r.height};
    }
};

// Keeps the pivot where the outer mapping puts it. With no outer scaling, a pivot at x = 100 and
// scale 2, the factor is 2 and the offset (1 - 2) * 100 = -100: x = 100 stays at 100 and x = 110
// goes to 120.
Scaling ScaledBy(const Scaling& outer, const Engine::GameObject& object)
{
    const Core::Vector3 s = object.transform().localScale();
    const auto rect = object.GetComponent<RectTransform>();
    // Without a rect there is no pivot to scale about, so the object's scale is left out for its
    // children too.
    if ((s.x == 1.0f && s.y == 1.0f) || !rect) {
        return outer;
    }
    const Core::Rect r = rect->ScreenRect();
    // Pivot y counts up from the bottom while screen y counts down from the top, hence 1 - y.
    const Core::Vector2 pivot(r.x + rect->pivot().x * r.width, r.y + (1.0f - rect->pivot().y) * r.height);
    Scaling inner;
    inner.factor = {outer.factor.x * s.x, outer.factor.y * s.y};
    inner.offset = {outer.offset.x + (outer.factor.x - inner.factor.x) * pivot.x,
                    outer.offset.y + (outer.factor.y - inner.factor.y) * pivot.y};
    return inner;
}

// Alpha, clip and scaling are passed by value: what an object changes reaches its own subtree but
// not its siblings.
void Collect(const Engine::GameObject& object, const Canvas& root, float alpha, std::optional<Core::Rect> clip,
             Scaling scaling, std::vector<Canvas::DrawItem>& out)
{
    if (!object.activeSelf()) {
        return;
    }
    // The root is exempt because DrawList has already tested it.
    if (auto nested = object.GetComponent<Canvas>(); nested && nested.get() != &root && !nested->enabled()) {
        return;
    }
    for (const auto& group : object.GetComponents<CanvasGroup>()) {
        if (group->enabled()) {
            alpha *= group->alpha();
        }
    }
    // The canvas object's own scale is not applied; scaling starts with its children.
    if (&object != root.gameObject()) {
        scaling = ScaledBy(scaling, object);
    }
    for (const auto& graphic : object.GetComponents<Graphic>()) {
        if (!graphic->enabled()) {
            continue;
        }
        if (const RectTransform* rect = graphic->rectTransform()) {
            out.push_back({graphic.get(), scaling.Map(rect->ScreenRect()), alpha, clip});
        }
    }
    // Comes after the object's own graphics are listed, so a mask cuts its children but not
    // itself. Masks inside masks narrow the clip to the common part.
    if (auto mask = object.GetComponent<RectMask>(); mask && mask->enabled()) {
        if (auto rect = object.GetComponent<RectTransform>()) {
            const Core::Rect shown = scaling.Map(rect->ScreenRect());
            clip = clip ? Intersect(*clip, shown) : shown;
        }
    }
    for (const Engine::Transform* child : object.transform().children()) {
        Collect(*child->gameObject(), root, alpha, clip, scaling, out);
    }
}

struct Pointer {
    Core::Vector2 position;
    bool down = false;
    bool up = false;
    bool held = false;
    // The finger was taken away (the window lost focus): no release, no click.
    bool cancelled = false;
};

// Merges mouse and first finger into one pointer. With a finger present its position wins, while a
// mouse button going down or up still counts.
Pointer ReadPointer()
{
    using Input::Input;
    Pointer p{Input::mousePosition(), Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0),
              Input::GetMouseButton(0)};
    if (Input::touchCount() > 0) {
        const Platform::Input::Touch t = Input::GetTouch(0);
        p.position = t.position;
        p.down = p.down || t.phase == Platform::Input::TouchPhase::Began;
        p.up = p.up || t.phase == Platform::Input::TouchPhase::Ended;
        p.cancelled = t.phase == Platform::Input::TouchPhase::Canceled;
        // Also true in the frame the finger lifts, so the last movement is still handled as a
        // move.
        p.held = true;
    }
    return p;
}

bool TakesDrags(const Engine::Component& c)
{
    return dynamic_cast<const IBeginDragHandler*>(&c) || dynamic_cast<const IDragHandler*>(&c) ||
           dynamic_cast<const IEndDragHandler*>(&c);
}

// Climbs from the frontmost graphic to the nearest object with an enabled drag handler. Controls
// do not stop this climb, so a press on a button inside a draggable panel has the button as click
// target and the panel as drag object.
std::shared_ptr<Engine::GameObject> DragObjectAt(Core::Vector2 screenPoint)
{
    const Graphic* hit = Canvas::Raycast(screenPoint);
    if (!hit || !hit->gameObject()) {
        return nullptr;
    }
    for (const Engine::Transform* t = &hit->transform(); t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            if (!c->IsDestroyed() && c->enabled() && TakesDrags(*c)) {
                return t->gameObject()->shared();
            }
        }
    }
    return nullptr;
}

template <typename Handler, typename Call>
void SendToDragHandlers(const std::shared_ptr<Engine::GameObject>& object, Call call)
{
    if (!object) {
        return;
    }
    for (const auto& c : object->components()) {
        // Tested at each send, since a handler may have been switched off or destroyed since the
        // press.
        if (auto* h = dynamic_cast<Handler*>(c.get()); h && !c->IsDestroyed() && c->isActiveAndEnabled()) {
            call(*h);
        }
    }
}

} // namespace

bool Canvas::isRootCanvas() const
{
    if (!gameObject()) {
        return false;
    }
    // Starts at the parent, and canvases that are switched off or inactive do not count. A nested
    // canvas therefore becomes a root when the one above it is disabled.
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
        Collect(*gameObject(), *this, 1.0f, std::nullopt, Scaling{}, out);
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
        // Skips drawing only: the item stays in the list, so Raycast can still hit a fully faded
        // graphic.
        if (item.alpha <= 0.0f) {
            continue;
        }
        if (item.clip) {
            item.graphic->DrawClipped(item.screenRect, *item.clip, item.alpha);
        } else {
            item.graphic->Draw(item.screenRect, item.alpha);
        }
    }
    Gui::GUI::SetMatrix(savedMatrix);
    Gui::GUI::SetColor(savedColor);
}

// The order matters to both callers: Update gives the pointer to the first root, and Raycast
// treats later roots as being in front.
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
            if (item.graphic->raycastTarget() && item.screenRect.Contains(screenPoint) &&
                (!item.clip || item.clip->Contains(screenPoint))) {
                // No early exit: later items are drawn over earlier ones, so the last match is the
                // frontmost.
                hit = item.graphic;
            }
        }
    }
    return hit;
}

void Canvas::Update()
{
    // One canvas handles the pointer for all of them: the first root in the world's order.
    const auto roots = RootCanvases();
    if (!roots.empty() && roots.front().get() == this) {
        DispatchPointer();
    }
}

Engine::Component* Canvas::ClickTargetAt(Core::Vector2 screenPoint)
{
    const Graphic* hit = Raycast(screenPoint);
    if (!hit || !hit->gameObject()) {
        return nullptr;
    }
    for (const Engine::Transform* t = &hit->transform(); t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            // A switched-off component is passed over and the climb goes on, unlike a control that
            // is enabled but not interactable.
            if (c->IsDestroyed() || !c->enabled()) {
                continue;
            }
            if (auto* s = dynamic_cast<Selectable*>(c.get())) {
                // The first enabled control decides. If it is unusable the search ends with null,
                // so the click does not fall through to something above it.
                return s->IsInteractable() ? s : nullptr;
            }
            if (dynamic_cast<IPointerClickHandler*>(c.get())) {
                return c.get();
            }
        }
    }
    return nullptr;
}

void Canvas::DispatchPointer()
{
    const Pointer p = ReadPointer();
    PointerEventData data;
    data.position = p.position;
    if (p.down) {
        Engine::Component* target = ClickTargetAt(p.position);
        // The whole record is replaced, so no target or drag flag of the previous press carries
        // over.
        s_Press = Press{};
        s_Press.clickTarget = target ? target->weak_from_this() : std::weak_ptr<Engine::Component>();
        s_Press.dragObject = DragObjectAt(p.position);
        s_Press.pressPosition = s_Press.lastPosition = p.position;
        s_Press.active = true;
    }
    // Covers a release whose press was not followed here, for example after a cancel or Reset.
    if (!s_Press.active) {
        return;
    }
    data.pressPosition = s_Press.pressPosition;
    if (p.cancelled && !p.up) {
        // Ended as a release away from everything: no click, and a running drag hears
        // that it is over where it was last seen, so that nothing stays mid-drag.
        const Press press = s_Press;
        s_Press = Press{};
        if (press.dragging) {
            data.position = press.lastPosition;
            data.dragging = true;
            SendToDragHandlers<IEndDragHandler>(press.dragObject.lock(),
                                                [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        }
        return;
    }
    // Runs in the release frame too, so a drag hears its last movement before the click and the
    // end.
    if ((p.held || p.up) && !(p.position == s_Press.lastPosition)) {
        data.delta = p.position - s_Press.lastPosition;
        const Core::Vector2 moved = p.position - s_Press.pressPosition;
        const auto dragObject = s_Press.dragObject.lock();
        // The distance is measured from the press, the delta from the last position. If the
        // threshold were 5, a press at x = 10 moved to 12 and then 20 starts the drag at 20, with
        // 10 moved but a delta of 8. OnBeginDrag and the first OnDrag then come in the same frame.
        if (!s_Press.dragging && dragObject &&
            moved.x * moved.x + moved.y * moved.y >= kDragThreshold * kDragThreshold) {
            s_Press.dragging = true;
            data.dragging = true;
            SendToDragHandlers<IBeginDragHandler>(dragObject, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        }
        if (s_Press.dragging) {
            data.dragging = true;
            SendToDragHandlers<IDragHandler>(dragObject, [&](IDragHandler& h) { h.OnDrag(data); });
        }
        // Updated below the threshold as well, so movement before the drag starts is not added to
        // its first delta.
        s_Press.lastPosition = p.position;
    }
    if (!p.up) {
        return;
    }
    // The click comes first, while the drag still runs, then the drag ends.
    const Press press = s_Press;
    // Cleared before the handlers run, which work from the copy; a handler that calls CancelClick
    // or Reset no longer affects this release.
    s_Press = Press{};
    data.dragging = press.dragging;
    // The target is looked up again at the release point. A control that has since been covered,
    // disabled or destroyed gets no click, and a drag that ends over its own control does click
    // unless CancelClick was called.
    if (const auto target = press.clickTarget.lock(); target && ClickTargetAt(p.position) == target.get()) {
        if (auto* control = dynamic_cast<Selectable*>(target.get())) {
            control->OnPointerClick();
        } else if (auto* handler = dynamic_cast<IPointerClickHandler*>(target.get())) {
            handler->OnPointerClick(data);
        }
    }
    if (press.dragging) {
        SendToDragHandlers<IEndDragHandler>(press.dragObject.lock(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
}

std::optional<Core::Vector2> Canvas::PressedThisFrame()
{
    // Reads the input directly and not the press record, so the answer does not depend on whether
    // the canvases have updated yet this frame.
    const Pointer p = ReadPointer();
    return p.down ? std::optional<Core::Vector2>(p.position) : std::nullopt;
}

void Canvas::CancelClick()
{
    // Has to come between the press and its release; the next press sets a new target.
    s_Press.clickTarget.reset();
}

void Canvas::Reset()
{
    // Drops a running drag without sending OnEndDrag.
    s_Press = Press{};
}

} // namespace Platform::Ui
