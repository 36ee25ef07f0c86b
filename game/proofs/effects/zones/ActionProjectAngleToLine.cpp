/*
 * Slides a drawn copy of an angle along the secant, offers snap points on the way, and on release
 * either proves two lines parallel or builds the alternate angle. DragUpdate projects the finger
 * onto the secant, picks a snap point and moves the copy's transform; OnGUI reads the resulting
 * m_OrthoProj to draw the guide and ghost marker, and DragEnd acts on the last snapped point. The
 * copy's own m_Pnt is not written here, so it keeps naming the starting crossing throughout.
 * Marker data is computed once, in the first DragUpdate that can do so, and UpdateMac depends on
 * it.
 */
#include "game/proofs/effects/zones/ActionProjectAngleToLine.h"

#include "game/construction/display/input/InputShapeManager.h"
#include "game/construction/display/picking/SnapManager.h"
#include "game/construction/tools/angles/RlCreateAngle.h"
#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementKind.h"
#include "game/elements/ElementMacaronManager.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/picking/ElementCollisionColorManager.h"
#include "game/elements/skins/SkinPntBase.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/drawing/DrawUtility.h"
#include "game/foundation/input/TouchPenManager.h"
#include "game/foundation/utilities/EqualityUtility.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/foundation/utilities/InterpolationUtility.h"
#include "game/levels/hints/HelpManager.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/ComboContextManager.h"
#include "game/proofs/ComboInputManager.h"
#include "game/proofs/ComboManager.h"
#include "game/proofs/effects/markers/ActionCreateMac.h"
#include "game/proofs/effects/markers/ActionMacaronAltInterne.h"
#include "game/proofs/effects/points/ActionPntIsStoned.h"
#include "game/proofs/effects/lightning/ActionThunder.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/GUI.h"
#include "platform/render/Material.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Actions {

using Core::Elements::ElementAngleBase;
using Core::Elements::ElementBase;
using Core::Elements::ElementCargoLine;
using Core::Elements::ElementFunction;
using Core::Elements::ElementLineBase;
using Core::Elements::ElementMacaron;
using Core::Elements::ElementPoint;
using Core::Proofs::ComboInputManager;
using Platform::Core::Vector3;
using Theorem = ComboInputManager::Theorem;
using Utilities::EqualityUtility;
using Utilities::GUIUtility;

namespace {

// Returns null when there is no ComboManager, so callers test the result before using it. The
// pointer is borrowed from the manager and is looked up afresh on each call instead of being
// stored.
Core::Proofs::ComboContextManager* Context()
{
    auto* combo = Core::Proofs::ComboManager::instance;
    return combo != nullptr ? combo->contextManager.get() : nullptr;
}

ComboInputManager* Input()
{
    auto* combo = Core::Proofs::ComboManager::instance;
    return combo != nullptr ? combo->inputManager.get() : nullptr;
}

// Without an input manager every theorem counts as off, which makes DragUpdate refuse the drag.
bool TheoremOn(Theorem theorem)
{
    const auto* input = Input();
    return input != nullptr && input->IsTheoremActive(theorem);
}

ActionManager* MainTimeline()
{
    auto* level = Core::Levels::LevelController::instance;
    return level != nullptr ? level->actionManager.get() : nullptr;
}

// The context is one carrier line: the secant.
std::shared_ptr<ElementCargoLine> Secant()
{
    // Yields null unless a context is defined and holds exactly one element; a second selected
    // line therefore stops both dragging and guide drawing.
    const auto* context = Context();
    if (context == nullptr || !context->contextDefine || context->currentContextElements.size() != 1) {
        return nullptr;
    }
    const auto& e = context->currentContextElements.front();
    if (!e || !Core::Elements::ElementKind::Is(*e, Core::Elements::EltKind::CargoLine)) {
        return nullptr;
    }
    // The static cast is valid only because the kind was tested just above; keep the two together.
    return std::static_pointer_cast<ElementCargoLine>(e);
}

bool InContext(const std::shared_ptr<ElementBase>& e)
{
    const auto* context = Context();
    return e && context != nullptr && context->EltArePresentInContext(false, {e});
}

// Does nothing for a null point or a point without a skin, so callers can pass whatever they hold.
void SetStoned(const std::shared_ptr<ElementPoint>& point, bool value)
{
    if (const auto skin = point ? point->GetSkinPnt() : nullptr) {
        skin->SetIsStoned(value);
    }
}

bool IsStoned(const std::shared_ptr<ElementPoint>& point)
{
    const auto skin = point ? point->GetSkinPnt() : nullptr;
    return skin && skin->GetIsStoned();
}

// The object that places the copy on the board: three levels above its mesh.
Platform::Engine::Transform* Placement(const ElementAngleBase& angle)
{
    if (!angle.m_GO) {
        return nullptr;
    }
    // Climbs at most three parents and stops early at the root. With a shallower hierarchy the
    // topmost object is the one moved.
    Platform::Engine::Transform* t = &angle.m_GO->transform();
    for (int i = 0; i < 3 && t->parent() != nullptr; ++i) {
        t = t->parent();
    }
    return t;
}

// The result is a borrowed pointer, null for a null carrier or a carrier without a support line.
// Callers keep the carrier in a local or a list while they use it.
ElementLineBase* Support(const std::shared_ptr<ElementCargoLine>& carrier)
{
    return carrier ? carrier->GetLineSupport().get() : nullptr;
}

} // namespace

// Marks the copy as drawn but without its collision shape, starts the projection at its apex, and
// looks up the matching angle in the graph. That match, m_DragAngle, stays null when there is no
// graph or no such angle, and the marker and guide code then does nothing.
ActionProjectAngleToLine::ActionProjectAngleToLine(std::shared_ptr<ElementAngleBase> copy) : m_Angle(std::move(copy))
{
    if (!m_Angle) {
        return;
    }
    m_Angle->m_DrawElt = true;
    m_Angle->m_DrawCollision = false;
    m_OrthoProj = m_Angle->m_Pnt;
    if (auto* graph = Core::Levels::LevelController::GetGraphMgr()) {
        m_DragAngle = std::dynamic_pointer_cast<ElementAngleBase>(graph->FindIfEltAlreadyExistAndGetElt(m_Angle, true));
    }
}

float ActionProjectAngleToLine::SnapDistance() const
{
    // The radius shrinks as the board is magnified but does not grow when it is zoomed out: zoom 2
    // gives 70 / 2 = 35, while zoom 0.5 is clamped to 1 and gives 70. The clamp also rules out a
    // division by zero.
    return DistanceSnapInRealPos / std::max(GUIUtility::zoomFactor, 1.0f);
}

// Walks the points lying on the first line and looks at the carriers through each, stopping at the
// first that is parallel to the second line without being that line. The second test matters
// because the angle's own side also meets the secant, and by itself offers no other crossing to
// drag to.
bool ActionProjectAngleToLine::GotParallele(const ElementLineBase& lineToExplore,
                                            const ElementLineBase& lineToTest) const
{
    auto* graph = Core::Levels::LevelController::GetGraphMgr();
    if (graph == nullptr) {
        return false;
    }
    for (const auto& point : graph->GetLPntOnElt(&lineToExplore)) {
        std::vector<std::shared_ptr<ElementCargoLine>> carriers;
        for (const auto& carrier : graph->GetCargoLineFromPnt(*point, carriers)) {
            const auto* support = Support(carrier);
            if (support != nullptr && ElementFunction::AreLinesParallel(*support, lineToTest) &&
                !ElementFunction::AreLinesSame(*support, lineToTest)) {
                return true;
            }
        }
    }
    return false;
}

// Rebuilds the list of points where the secant meets any carrier parallel to para. DragUpdate
// accepts a snap only if the point is in this list, so when an input is missing the list is left
// empty and nothing can be snapped to.
void ActionProjectAngleToLine::ComputeSnapablePnt(const CargoPtr& secant, const CargoPtr& para)
{
    m_LEltPointSnapable.clear();
    auto* graph = Core::Levels::LevelController::GetGraphMgr();
    const auto paraSupport = para ? para->GetLineSupport() : nullptr;
    if (graph == nullptr || !secant || !paraSupport) {
        return;
    }
    const auto& secantPtr = secant;
    for (const auto& cargo : graph->GetLCargo()) {
        const auto carrier = std::dynamic_pointer_cast<ElementCargoLine>(cargo);
        const auto* support = Support(carrier);
        if (support == nullptr || !ElementFunction::AreLinesParallel(*support, *paraSupport)) {
            continue;
        }
        for (const auto& point : graph->GetLPointFromCargo({secantPtr, carrier})) {
            // Several carriers may meet the secant at the same point, so a point already listed is
            // not added again.
            if (std::find(m_LEltPointSnapable.begin(), m_LEltPointSnapable.end(), point) == m_LEltPointSnapable.end()) {
                m_LEltPointSnapable.push_back(point);
            }
        }
    }
}

// Prepares both the snap points and the marker slides. One of the two carriers must be the
// context's secant; the other is taken as the crossed line. An early return leaves m_MacComputed
// false, so the next DragUpdate tries again.
void ActionProjectAngleToLine::ComputeMacList(const CargoPtr& c1, const CargoPtr& c2)
{
    CargoPtr secant;
    CargoPtr parallel;
    if (InContext(c1)) {
        secant = c1;
        parallel = c2;
    } else if (InContext(c2)) {
        secant = c2;
        parallel = c1;
    } else {
        return;
    }
    auto* graph = Core::Levels::LevelController::GetGraphMgr();
    if (graph == nullptr || !secant || !parallel || !m_DragAngle) {
        return;
    }
    ComputeSnapablePnt(secant, parallel);
    const auto& markers = *graph->elementMacaronManager;
    // Takes the markers on the crossed line and then everything in their groups, which brings in
    // the markers standing on the other lines of the same group.
    for (const auto& onLine : markers.GetLMacOnLine(*parallel)) {
        for (const auto& m : markers.GetMacaronFromGroupID(onLine->m_GroupID, nullptr)) {
            m_LEltMac.push_back(m);
        }
    }
    const Vector2 paraDir = parallel->GetDirection();
    // Points opposite to the angle side that runs along the crossed line. If neither side does, it
    // stays zero and each marker's destination is the crossing itself.
    Vector2 a{0.0f, 0.0f};
    if (ElementFunction::AreParallel(m_DragAngle->m_Seg1, paraDir)) {
        a = -ElementFunction::Normalize(m_DragAngle->m_Seg1);
    } else if (ElementFunction::AreParallel(m_DragAngle->m_Seg2, paraDir)) {
        a = -ElementFunction::Normalize(m_DragAngle->m_Seg2);
    }
    // These lists and m_LEltMac are read by the same index in UpdateMac, so a marker must be added
    // to all of them or to none.
    m_LEltPointToMac.clear();
    m_LEltSnapPointToMac.clear();
    m_DepDone.clear();
    m_LEltMacStartPos.clear();
    std::vector<std::shared_ptr<ElementMacaron>> kept;
    for (const auto& m : m_LEltMac) {
        const auto carrier = graph->GetCargoLineFromPntDirection(m->m_Pnt, m->m_Direction);
        const auto crossing =
            carrier ? graph->GetLPointFromCargo({secant, carrier}) : std::vector<std::shared_ptr<ElementPoint>>{};
        // A marker whose carrier is not found or does not meet the secant has no destination and
        // is dropped from the drag.
        if (crossing.empty()) {
            continue;
        }
        kept.push_back(m);
        m_LEltSnapPointToMac.push_back(crossing.front()->m_Pos);
        // The destination lies 100 units from the crossing, away from the angle's side. With a
        // crossing at (300, 200) and a side along (1, 0), a is (-1, 0) and the marker goes to
        // (200, 200).
        m_LEltPointToMac.push_back(crossing.front()->m_Pos + a * 100.0f);
        // The start must be recorded before UpdateMac first moves the marker, since every later
        // position is computed from it.
        m_LEltMacStartPos.push_back(m->m_Pnt);
        m_DepDone.push_back(false);
    }
    m_LEltMac = std::move(kept);
    // Set only after all lists are filled. It keeps DragUpdate from recomputing them, which would
    // take already shifted markers as new starting points.
    m_MacComputed = true;
}

// Needs the copy, a graph, a secant with a support line and at least one of the two theorems
// active; otherwise it returns false before touching the input state. The steps run in order:
// project the finger, choose the side, filter the snap point, glide the copy, then slide the
// markers.
bool ActionProjectAngleToLine::DragUpdate(const Evt& evt)
{
    const auto secant = Secant();
    auto* graph = Core::Levels::LevelController::GetGraphMgr();
    if (!m_Angle || graph == nullptr || !secant || !secant->GetLineSupport() ||
        !(TheoremOn(Theorem::AltIntAngles) || TheoremOn(Theorem::AltIntAnglesRec))) {
        return false;
    }
    // The finger is busy with the copy, so shape detection, point effects and the latest touch are
    // switched off before the drag goes on.
    Core::Display::InputShapeManager::CancelDetection = true;
    Core::Display::InputShapeManager::AllowPointEffect = false;
    if (auto& touches = Input::TouchPenManager::Instance().touches; !touches.empty() && touches.back()) {
        touches.back()->Cancel();
    }
    const auto* secantLine = secant->GetLineSupport().get();
    // The finger need not stay on the line: only its foot on the secant counts.
    const Vector2 f = ElementFunction::PntProjectedOnLine(evt.m_RealPos, secantLine->m_P1, secantLine->m_P2);
    m_Angle->Draw();

    // The carriers are searched from the copy's fixed apex, so they remain those of the starting
    // crossing however far the copy has been dragged.
    const auto c1 = graph->GetCargoLineFromPntDirection(m_Angle->m_Pnt, m_Angle->m_Seg1);
    const auto c2 = graph->GetCargoLineFromPntDirection(m_Angle->m_Pnt, m_Angle->m_Seg2);
    const auto* l1 = Support(c1);
    const auto* l2 = Support(c2);
    if (l1 == nullptr || l2 == nullptr) {
        return false;
    }
    if (!m_MacComputed) {
        ComputeMacList(c1, c2);
    }
    // The drag runs along a side only when that side is the secant and crosses
    // some line parallel to the other side.
    const bool a1 = InContext(c1) && GotParallele(*l1, *l2);
    const bool a2 = InContext(c2) && GotParallele(*l2, *l1);
    if (!a1 && !a2) {
        return false;
    }
    const Vector2 p1 = ElementFunction::PntProjectedOnLine(f, l1->m_P1, l1->m_P2);
    const Vector2 p2 = ElementFunction::PntProjectedOnLine(f, l2->m_P1, l2->m_P2);
    // The zero vector stands for no choice. When both sides qualify, the nearer projection wins,
    // and an exact tie leaves zero, which the test below turns into a return to the starting apex.
    Vector2 position{0.0f, 0.0f};
    if (a1 && !a2) {
        position = p1;
    } else if (a2 && !a1) {
        position = p2;
    } else {
        const float d1 = Vector2::Distance(p1, f);
        const float d2 = Vector2::Distance(p2, f);
        position = d1 < d2 ? p1 : (d2 < d1 ? p2 : Vector2{0.0f, 0.0f});
    }
    if (position.sqrMagnitude() < 1e-10f) {
        m_OrthoProj = m_Angle->m_Pnt;
        return true;
    }
    m_OrthoProj = position;
    Vector3 target = GUIUtility::V2RealToV3Cam(m_OrthoProj);

    auto* snapper = Core::Levels::LevelController::GetSnapMgr();
    const auto snapped = snapper != nullptr ? snapper->GetSnapPoint(m_OrthoProj, SnapDistance(),
                                                                    Core::Display::SnapManager::AcceptSnap::NoTarget, 0)
                                            : nullptr;
    // The point being left loses its stoned look here, before the pointer is overwritten;
    // afterwards nothing in this class would still refer to it. Finding no point at all also
    // counts as a change.
    if (elementPointSnapped && snapped != elementPointSnapped) {
        SnappedPointChanged = true;
        SetStoned(elementPointSnapped, false);
    } else {
        SnappedPointChanged = false;
    }
    // The snap manager may propose any nearby point, so only crossings collected by
    // ComputeSnapablePnt are kept.
    const bool snapable = snapped && std::find(m_LEltPointSnapable.begin(), m_LEltPointSnapable.end(), snapped) !=
                                         m_LEltPointSnapable.end();
    elementPointSnapped = snapable ? snapped : nullptr;
    if (SnappedPointChanged) {
        m_HasLeaveOnce = true;
    }

    if (Platform::Engine::Transform* placement = Placement(*m_Angle)) {
        const float now = Platform::Core::Time::time();
        const auto& p = elementPointSnapped;
        // The point must lie on the secant within 1 unit and also on one of the copy's two side
        // lines, otherwise the step is handled as a free drag.
        const bool onSecant = p && secant->DoTouch(p->m_Pos, 1.0f);
        if (onSecant &&
            (ElementFunction::LineTouchPnt(p->m_Pos, *l1) || ElementFunction::LineTouchPnt(p->m_Pos, *l2))) {
            m_Snapped = true;
            const bool isSource = m_DragAngle && EqualityUtility::AreSamePoint(p->m_Pos, m_DragAngle->m_Pnt,
                                                                               EqualityUtility::PointEpsilon);
            // The stoned flag keeps the effect from being queued again on every step over the same
            // point. The angle's own starting point is left out.
            if (!IsStoned(p) && !isSource) {
                SetStoned(p, true);
                if (auto* timeline = MainTimeline()) {
                    timeline->Add(std::make_shared<ActionPntIsStoned>(p));
                }
            }
            // At the start the copy already sits on its own crossing. Until it has left a snap
            // once, it follows the finger instead of being held there; after that, the snap point
            // replaces the projected position for both the copy and the guide.
            if (m_HasLeaveOnce) {
                target = GUIUtility::V2RealToV3Cam(p->m_Pos);
                m_OrthoProj = p->m_Pos;
            }
            // Restarts the glide clock only when a snap begins or moves to another point.
            // Restarting it on every step would hold the elapsed time near zero and the copy would
            // hardly advance.
            if (!LastStateWasSnapped || SnappedPointChanged) {
                RefPos = placement->position();
                LastChangeTime = now;
            }
            LastStateWasSnapped = true;
        } else {
            m_Snapped = false;
            if (LastStateWasSnapped) {
                RefPos = placement->position();
                LastChangeTime = now;
                LastStateWasSnapped = false;
            }
            m_HasLeaveOnce = true;
        }
        // The glide restarts from the current position every step; the depth the
        // copy was built at keeps it above the board.
        const float s = std::min(now - LastChangeTime, SnapDuration);
        RefPos = placement->position();
        using Eq = Utilities::InterpolationUtility::Equations;
        // The third value is the distance still to go, not the end position. With from 10, to 50
        // and s at 0.2 of 0.4, a cubic ease-out covers 0.875 of 40 and gives 45.
        const auto ease = [&](float from, float to) {
            return Utilities::InterpolationUtility::Interpol(Eq::CubicEaseOut, s, from, to - from, SnapDuration);
        };
        placement->SetPosition({ease(RefPos.x, target.x), ease(RefPos.y, target.y), RefPos.z});
    }
    // Uses m_Snapped and elementPointSnapped as settled above, so the markers must be updated
    // after the snap has been decided.
    if (TheoremOn(Theorem::AltIntAnglesRec)) {
        UpdateMac(m_OrthoProj);
    }
    return true;
}

// Places each marker between its recorded start and its destination in proportion to the length of
// the drag, which it reads from the mouse controller. Without a controller the length is 0 and
// markers not yet arrived go back to their start.
void ActionProjectAngleToLine::UpdateMac(Vector2)
{
    if (!m_MacComputed || m_LEltMac.empty() || !m_DragAngle) {
        return;
    }
    const auto* mouse = Input::MouseController::Instance();
    const float dragDist = mouse != nullptr ? mouse->m_DragDist : 0.0f;
    for (std::size_t i = 0; i < m_LEltMac.size(); ++i) {
        const Vector2 s = m_LEltMacStartPos[i];
        const Vector2 t = m_LEltPointToMac[i];
        const Vector2 x = m_LEltSnapPointToMac[i];
        const Vector2 p = m_LEltMac[i]->m_Pnt;
        // A marker arrives by having covered its whole way, or because the copy has snapped to
        // that marker's crossing. The second route excludes the source angle's apex, where the
        // drag begins. Once arrived, m_DepDone pins it to the destination even if the finger moves
        // back.
        bool arrived = m_DepDone[i] || Vector2::Distance(p, s) >= Vector2::Distance(t, s);
        if (!arrived && m_Snapped && elementPointSnapped) {
            arrived = Vector2::Distance(elementPointSnapped->m_Pos, x) < 1.0f &&
                      Vector2::Distance(elementPointSnapped->m_Pos, m_DragAngle->m_Pnt) >= 1.0f;
        }
        if (arrived) {
            m_LEltMac[i]->SetPos(t);
            m_DepDone[i] = true;
            continue;
        }
        const Vector2 gap = t - s;
        const Vector2 u = gap.magnitude() < 1e-5f ? Vector2{0.0f, 0.0f} : gap.normalized();
        const float span = Vector2::Distance(m_DragAngle->m_Pnt, t);
        // Scales the drag so that a marker arrives when the drag length equals the distance from
        // the source apex to the destination. With a gap of 300 and a span of 600, k is 0.5, so a
        // drag of 200 puts the marker 100 from its start. A zero span gives k = 0 and avoids the
        // division.
        const float k = span > 0.0f ? gap.magnitude() / span : 0.0f;
        m_LEltMac[i]->SetPos(s + u * (k * dragDist));
    }
}

// Draws only while the source angle is among the context's filtered elements. The early return
// comes before the GUI colour is changed, so nothing has to be restored on that path.
bool ActionProjectAngleToLine::OnGUI()
{
    const auto secant = Secant();
    const auto* context = Context();
    if (!m_Angle || !secant || !secant->GetLineSupport() || context == nullptr || !m_DragAngle ||
        std::find(context->filteredElements.begin(), context->filteredElements.end(), m_DragAngle) ==
            context->filteredElements.end()) {
        return true;
    }
    const Vector2 secantDir = secant->GetDirection();
    // A secant has no preferred sense, so the first side is compared with it both ways. The side
    // that is not along the secant becomes the direction of the guide.
    const bool alongFirst = EqualityUtility::AreSameDirection(secantDir, m_Angle->m_Seg1, 0.001f) ||
                            EqualityUtility::AreSameDirection(secantDir, -m_Angle->m_Seg1, 0.001f);
    const Vector2 dir = alongFirst ? m_Angle->m_Seg2 : m_Angle->m_Seg1;
    const Vector2 side = alongFirst ? m_Angle->m_Seg1 : m_Angle->m_Seg2;
    const auto remembered = Platform::Gui::GUI::color();
    Platform::Gui::GUI::SetColor(Platform::Core::Color::white());
    // The guide reaches 1000 units to each side of the projected position. Its width thins when
    // zoomed out but does not thicken when zoomed in: zoom 0.5 gives 6, zoom 2 gives 12.
    Utilities::DrawUtility::DrawLine(GUIUtility::AdaptRealToScreen(m_OrthoProj - dir * 1000.0f),
                                     GUIUtility::AdaptRealToScreen(m_OrthoProj + dir * 1000.0f),
                                     12.0f * std::min(GUIUtility::zoomFactor, 1.0f), {1.0f, 1.0f, 1.0f, 0.15f},
                                     Utilities::DrawUtility::AdaptMode::No);

    auto* graph = Core::Levels::LevelController::GetGraphMgr();
    const auto crossed = graph != nullptr ? graph->GetCargoLineFromPntDirection(m_Angle->m_Pnt, dir) : nullptr;
    const auto markers = crossed ? graph->elementMacaronManager->GetLMacOnLine(*crossed)
                                 : std::vector<std::shared_ptr<ElementMacaron>>{};
    Vector2 ghost;
    // The ghost sits where the line through the crossed line's first marker, parallel to the
    // secant, meets the guide. It is skipped if the two lines do not intersect.
    if (TheoremOn(Theorem::AltIntAnglesRec) && !markers.empty() &&
        ElementFunction::IntersectLineLine(markers.front()->m_Pnt, markers.front()->m_Pnt + side, m_OrthoProj,
                                           m_OrthoProj + dir, ghost)) {
        const auto& m = markers.front();
        const auto material = m->m_Material;
        // The alpha is remembered and put back because the ghost is drawn with the marker's own
        // material; otherwise the real marker would stay half transparent.
        const float alpha = material ? material->GetFloat("_FactorAlpha") : 1.0f;
        if (material) {
            material->SetFloat("_FactorAlpha", 0.5f);
        }
        m->DrawMe(ghost);
        if (material) {
            material->SetFloat("_FactorAlpha", alpha);
        }
        // The beam from marker to ghost is created once per drag, and later calls only move its
        // two ends. The flag remains set after DragEnd drops the beam, so a late draw cannot start
        // a second one.
        if (!m_ThunderEffectComputed && !m_ActThunMac) {
            m_ActThunMac = std::make_shared<ActionThunder>(m->m_Pnt, ghost, -1.0f);
            m_ActThunMac->m_SnapAlpha = 0.0f;
            m_ActThunMac->m_PlaySound = false;
            m_ActThunMac->SetBeamTintColor(ActionThunder::GetColorRGBFromHSV(m->m_HSV, 1.0f), false);
            if (auto* timeline = MainTimeline()) {
                timeline->Add(m_ActThunMac);
            }
            m_ActThunMac->SetSnapAlpha(0.0f);
            m_ThunderEffectComputed = true;
        } else if (m_ActThunMac) {
            m_ActThunMac->SetPnt1(m->m_Pnt);
            m_ActThunMac->SetPnt2(ghost);
        }
    }
    Platform::Gui::GUI::SetColor(remembered);
    return true;
}

// At each of the two points, takes the two carriers along the copy's sides and keeps the one that
// does not pass through the other point, which leaves out the secant. For points (0, 0) and (0,
// 100) with sides along the axes, the vertical is dropped and the result is y = 0 and y = 100. A
// point lacking either carrier adds nothing, so callers check the size first.
std::vector<ActionProjectAngleToLine::LinePtr> ActionProjectAngleToLine::GetTwoPara(Vector2 p1, Vector2 p2, Vector2,
                                                                                    Vector2) const
{
    std::vector<LinePtr> lines;
    auto* graph = Core::Levels::LevelController::GetGraphMgr();
    if (graph == nullptr || !m_Angle) {
        return lines;
    }
    auto supports = [&](Vector2 at) {
        const auto a = graph->GetCargoLineFromPntDirection(at, m_Angle->m_Seg1);
        const auto b = graph->GetCargoLineFromPntDirection(at, m_Angle->m_Seg2);
        return std::pair<LinePtr, LinePtr>{a ? a->GetLineSupport() : nullptr, b ? b->GetLineSupport() : nullptr};
    };
    const auto [a1, b1] = supports(p1);
    const auto [a2, b2] = supports(p2);
    if (a1 && b1) {
        lines.push_back(ElementFunction::LineTouchPnt(p2, *a1) ? b1 : a1);
    }
    if (a2 && b2) {
        lines.push_back(ElementFunction::LineTouchPnt(p1, *a2) ? b2 : a2);
    }
    return lines;
}

// True only for a context of exactly two elements, both carrier lines; an empty or null entry
// makes it false.
bool ActionProjectAngleToLine::isContextReciproc() const
{
    const auto* context = Context();
    if (context == nullptr || context->currentContextElements.size() != 2) {
        return false;
    }
    for (const auto& e : context->currentContextElements) {
        if (!e || !Core::Elements::ElementKind::Is(*e, Core::Elements::EltKind::CargoLine)) {
            return false;
        }
    }
    return true;
}

// Settles the drag. Whatever the outcome, the snapped point is unmarked, the beam is ended and
// done is set, so Update_LL then returns false; a proof or a new angle needs a snap away from the
// starting apex.
void ActionProjectAngleToLine::DragEnd(const Evt&)
{
    if (elementPointSnapped) {
        SetStoned(elementPointSnapped, false);
    }
    auto* graph = Core::Levels::LevelController::GetGraphMgr();
    // Dragged markers may have changed place, so the collision data is flagged for recomputation.
    if (m_MacComputed && graph != nullptr && graph->elementColorCollisionManager) {
        ++graph->elementColorCollisionManager->m_ComputeCollision;
    }
    if (m_Snapped && elementPointSnapped && graph != nullptr && m_Angle) {
        const Vector2 at = elementPointSnapped->m_Pos;
        // This angle serves as a probe for the graph lookup and as a source of geometry below; it
        // is not itself added to the graph here.
        auto made =
            ElementBase::Make<ElementAngleBase>(at, m_Angle->m_Seg1, m_Angle->m_Seg2, ElementBase::State::Constructed);
        if ((at - m_Angle->m_Pnt).sqrMagnitude() >= 1e-10f) {
            const auto lines = GetTwoPara(m_Angle->m_Pnt, at, m_Angle->m_Seg1, m_Angle->m_Seg2);
            const bool standing = graph->FindIfEltAlreadyExistAndGetElt(made, false) != nullptr;
            auto* input = Input();
            // An equal angle already stands at the other crossing, so this is the direct theorem.
            // TestParallel comes last because it should run only with two lines at hand.
            if (standing && TheoremOn(Theorem::AltIntAngles) && lines.size() >= 2 && input != nullptr &&
                input->TestParallel(lines[0], lines[1])) {
                // The last two entries are taken as the markers of the two lines, so the list has
                // to be read after TestParallel and before anything else adds a marker. The size
                // tests below guard the k.size() - 2 index.
                const auto& k = graph->elementMacaronManager->m_LMac;
                const Vector2 source = m_DragAngle ? m_DragAngle->m_Pnt : m_Angle->m_Pnt;
                if (auto* timeline = MainTimeline(); timeline != nullptr && k.size() >= 2) {
                    timeline->Add(std::make_shared<ActionCreateMac>(at, k[k.size() - 1]));
                    timeline->Add(std::make_shared<ActionCreateMac>(source, k[k.size() - 2]));
                    auto beam = std::make_shared<ActionThunder>(source, at, 0.5f);
                    beam->SetBeamTintColor(ActionThunder::GetColorRGBFromHSV(k.back()->m_HSV, 1.0f), false);
                    beam->m_SnapAlpha = 0.0f;
                    beam->SetFadeOut(true, 0.3f);
                    beam->m_PlaySound = false;
                    timeline->Add(beam);
                    beam->SetSnapAlpha(0.0f);
                }
                if (m_DragAngle && k.size() >= 2) {
                    // Starts from a clone of the source angle and gives it the position, sides and
                    // value found at the drop point, so that the hint receives the source and its
                    // alternate as two separate elements.
                    auto moved = std::static_pointer_cast<ElementAngleBase>(m_DragAngle->Clone());
                    moved->m_Pnt = made->m_Pnt;
                    moved->m_Seg1 = made->m_Seg1;
                    moved->m_Seg2 = made->m_Seg2;
                    moved->m_AngleValue = made->m_AngleValue;
                    Core::Levels::HelpManager::NotifyRuleExecuted(
                        "AngleAlterneInterne", std::vector<std::shared_ptr<ElementBase>>{m_DragAngle, moved},
                        std::vector<std::shared_ptr<ElementBase>>{k[k.size() - 1], k[k.size() - 2]});
                }
            } else if (!standing && TheoremOn(Theorem::AltIntAnglesRec) && lines.size() >= 2 &&
                       graph->elementMacaronManager->LinesGetSameMacaron({lines[0], lines[1]})) {
                // No angle stands here yet, but the lines share a marker group, so the reciprocal
                // theorem applies. The new angle is built from the sub-segments leaving the drop
                // point along both sides; if either is missing the rule is not run, and neither
                // the hint nor the marker effect follows.
                const auto side1 = graph->GetSubSegFromPntDir(at, m_Angle->m_Seg1, 0.01f);
                const auto side2 = graph->GetSubSegFromPntDir(at, m_Angle->m_Seg2, 0.01f);
                Core::Rules::RlCreateAngle tool;
                if (side1 && side2 && tool.ExecuteRule(*graph, {side1, side2})) {
                    if (m_DragAngle) {
                        Core::Levels::HelpManager::NotifyRuleExecuted("Reciprocal_AngleAlterneInterne", m_DragAngle);
                    }
                    if (auto* timeline = MainTimeline()) {
                        timeline->Add(
                            std::make_shared<ActionMacaronAltInterne>(lines[0], lines[1], m_Angle->m_Pnt, made->m_Pnt));
                    }
                }
                Audio::AudioManager::PlayClip2D(SwishSound, 1.0f);
            }
        }
    }
    // The timeline also holds this beam, so it is aborted before the reference is dropped;
    // releasing the pointer alone would not end it.
    if (m_ActThunMac) {
        m_ActThunMac->Abort();
        m_ActThunMac = nullptr;
    }
    done = true;
}

} // namespace Mirabon::Zovudedu::Actions
