// Sections of this file, in order:
//   life
//   frame step
//   corners and stoned points
//   detection
//   temporary shapes
//   debug overlay

#include "game/construction/display/input/InputShapeManager.h"

#include "game/construction/display/input/Morpher.h"
#include "game/construction/display/picking/SnapManager.h"
#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementLayerManager.h"
#include "game/elements/kinds/ElementArea.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementLineBase.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/shapes/ElementShapeBase.h"
#include "game/elements/shapes/ElementShapeDetector2.h"
#include "game/elements/shapes/ElementShapeQuadBase.h"
#include "game/elements/shapes/ElementShapeTriBase.h"
#include "game/elements/skins/SkinPntBase.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionPlaySound.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "game/foundation/drawing/DrawUtility.h"
#include "game/foundation/input/MouseController.h"
#include "game/foundation/input/TouchPenManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/foundation/utilities/GeometryUtility.h"
#include "game/foundation/utilities/MathUtility.h"
#include "game/levels/hints/HelpManager.h"
#include "game/levels/records/Level.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/ComboManager.h"
#include "game/proofs/effects/highlights/ActionHighLightElt.h"
#include "game/proofs/effects/points/ActionPntIsStoned.h"

#include "platform/core/StateReset.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/gui/GUI.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Mirabon::Zovudedu::Core::Display {

using Elements::ElementBase;
using Elements::ElementFunction;
using Elements::ElementPoint;
using Utilities::GUIUtility;
using MouseController = Zovudedu::Input::MouseController;
using EltState = ElementBase::State;

namespace {

bool IsStoned(const InputShapeManager::PointPtr& p)
{
    // A missing point or a point without a skin counts as not marked.
    const auto skin = p ? p->GetSkinPnt() : nullptr;
    return skin && skin->GetIsStoned();
}

void Stone(const InputShapeManager::PointPtr& p, bool stoned)
{
    // Does nothing for a missing point or skin, so callers need no check of their own.
    if (const auto skin = p ? p->GetSkinPnt() : nullptr) {
        skin->SetIsStoned(stoned);
    }
}

bool Contains(const InputShapeManager::PointList& list, const InputShapeManager::PointPtr& p)
{
    // Compares pointers, so two different points at the same place are both kept.
    return std::find(list.begin(), list.end(), p) != list.end();
}

bool Aligned(const InputShapeManager::PointList& list, std::size_t a, std::size_t b, std::size_t c)
{
    return ElementFunction::PointsAreAligned_LL(list[a]->m_Pos, list[b]->m_Pos, list[c]->m_Pos);
}

// Walking from the start, the middle of three aligned points goes; then the loop
// closes over the last and the first point.
template <class Drop>
void DropAligned(InputShapeManager::PointList& list, const Drop& drop)
{
    // After a removal the index stays, so the same first point is tried with its new neighbours.
    // With P0, P1, P2 on one line and P3 aside, P1 goes and P0, P2, P3 come next. The size check
    // comes first because size() - 2 is unsigned and would wrap on a short list.
    for (std::size_t i = 0; list.size() >= 3 && i < list.size() - 2;) {
        if (Aligned(list, i, i + 1, i + 2)) {
            // The callback runs before the erase, while the reference to the point still holds.
            drop(list[i + 1]);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i + 1));
        } else {
            ++i;
        }
    }
    // Treats the list as a closed loop: the last point goes if it lies in line between its
    // forerunner and the first.
    if (list.size() >= 3 && Aligned(list, list.size() - 2, list.size() - 1, 0)) {
        drop(list.back());
        list.pop_back();
    }
    // The size is asked again, since the step above may have left only two points.
    if (list.size() >= 3 && Aligned(list, list.size() - 1, 0, 1)) {
        drop(list.front());
        list.erase(list.begin());
    }
}

std::vector<Platform::Core::Vector2> Positions(const InputShapeManager::PointList& list)
{
    std::vector<Platform::Core::Vector2> positions;
    positions.reserve(list.size());
    for (const auto& p : list) {
        // Reads each entry without a check, so the list must not hold null.
        positions.push_back(p->m_Pos);
    }
    return positions;
}

ElementBase::ElementList AsElements(const InputShapeManager::PointList& list)
{
    return {list.begin(), list.end()};
}

} // namespace

// --- life ---

InputShapeManager::InputShapeManager(Levels::LevelController* controller)
    : levelController(controller), mouseUtility(MouseController::Instance())
{
    Morpher::HookPens();
}

void InputShapeManager::ResetStatics()
{
    // Only the class-wide switches are put back; the lists of a stroke are emptied by DragStart. A
    // new static member has to be added here, or its value would carry over from one test case to
    // the next.
    showDebugInfo = false;
    CancelDetection = false;
    AllowPointEffect = false;
}

float InputShapeManager::Zoom() const
{
    // Reaches are divided by this value, so a zoom of zero or less is raised to a tiny positive
    // number.
    return std::max(GUIUtility::zoomFactor, 1e-6f);
}

// --- frame step ---

void InputShapeManager::Update()
{
    const auto* combo = Proofs::ComboManager::instance;
    // Leaves before CheckTimers too, so temporary shapes do not run out while input is blocked.
    // Their start times are absolute, so overdue ones go on the first frame after that.
    if (!isActive || (combo != nullptr && combo->inputManager && combo->inputManager->blockInput)) {
        return;
    }
    // The controller may not have existed yet when this manager was built, so it is looked up
    // again until there is one.
    if (mouseUtility == nullptr) {
        mouseUtility = MouseController::Instance();
    }
    if (mouseUtility != nullptr && mouseUtility->m_DoEmit) {
        const auto& evt = mouseUtility->m_CurrentEvt;
        const auto buttons = Zovudedu::Display::Buttons::ButtonManager::Instance();
        // Tests where the stroke began and not where the finger is now. A drag that started on a
        // button stays ignored after it leaves the button, and one from the board may cross a
        // button.
        if (!(buttons && buttons->Pok(evt.m_MouseStartPos))) {
            switch (evt.m_Type) {
            case MouseController::Type::DragEnd:
                DragEnd();
                break;
            case MouseController::Type::DragMove:
                DragMove();
                break;
            case MouseController::Type::DragStart:
                DragStart();
                break;
            default:
                break;
            }
        }
    }
    // Runs on frames without an event as well, because shapes have to expire while the finger
    // rests.
    CheckTimers();
}

void InputShapeManager::DragStart()
{
    pointsHistory.clear();
    stonedPoints.clear();
    // An index into points, so it must go back to zero together with the list.
    cleanIndex = 0;
    // A cancelled detection counts for one stroke only.
    CancelDetection = false;
    points.clear();
    shapes.clear();
    // Both the press position and the present one go in, so the way covered before the drag was
    // recognised belongs to the stroke. CleanLPos fills the gap between them later.
    points.push_back(mouseUtility->m_CurrentEvt.m_StartRealPos);
    points.push_back(mouseUtility->m_CurrentEvt.m_RealPos);
    debugPoints = {};
}

void InputShapeManager::DragMove()
{
    points.push_back(mouseUtility->m_CurrentEvt.m_RealPos);
    // Taken before CleanLPos moves it on: it marks the last position that was already settled at
    // the previous move.
    const int c = cleanIndex;
    CleanLPos(points);
    if (AllowPointEffect) {
        // The last scan ended at candidate c - 15, because it stops 15 short of the list's end.
        // Starting at c - 16 therefore leaves no gap and spares a scan of the whole stroke on each
        // move.
        ComputeDragMovePntStoned(ExtractEltPntPos(points, c - 16));
    } else if (!stonedPoints.empty()) {
        // Covers the effect being switched off in mid-stroke, when points marked earlier would
        // otherwise stay marked.
        ClearLPntStoned();
    }
}

void InputShapeManager::DragEnd()
{
    points.push_back(mouseUtility->m_CurrentEvt.m_RealPos);
    CleanLPos(points);
    if (!CancelDetection) {
        // Works on the whole cleaned stroke, not on the points marked during the moves, so
        // detection does not depend on the point effect.
        DetectShape(points);
    }
    // Marks come off even when detection was cancelled.
    ClearLPntStoned();
}

void InputShapeManager::ClearLPntStoned()
{
    // pointsHistory is left alone, so a point unmarked here is not marked a second time in the
    // same stroke.
    for (const auto& p : stonedPoints) {
        Stone(p, false);
    }
    stonedPoints.clear();
}

void InputShapeManager::CleanLPos(std::vector<Vector2>& list)
{
    // Limits are divided by the zoom, so the spacing is the same on the screen at any zoom. The
    // corner search counts in positions and relies on this even spacing.
    const float z = Zoom();
    const float tooClose = 3.0f / z;
    const float tooFar = 6.0f / z;
    const float step = 4.5f / z;
    // Resumes at the last settled position, so its gap to the newly added one is checked as well.
    std::size_t i = static_cast<std::size_t>(std::max(cleanIndex, 0));
    while (list.size() >= 2 && i < list.size() - 1) {
        const Vector2 a = list[i];
        const Vector2 b = list[i + 1];
        const float d = Vector2::Distance(a, b);
        // The later of two close positions goes and the index stays, so the next one is measured
        // against the same place. Even the newest finger position can be dropped this way.
        if (d < tooClose) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i + 1));
            continue;
        }
        // Adds one position 4.5 on, and the next round measures what is left. At zoom 1 a gap of
        // 20 gives positions at 4.5, 9, 13.5 and 18; the end at 20 is then only 2 away and is
        // dropped. The division is sound because d is greater than tooFar here.
        if (d > tooFar) {
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(i + 1), a + (b - a) / d * step);
        }
        ++i;
    }
    // Points at the last position, since the gap that follows it is not known yet.
    cleanIndex = std::max(static_cast<int>(list.size()) - 1, 0);
}

// --- corners and stoned points ---

InputShapeManager::PointList InputShapeManager::ExtractEltPntPos(const std::vector<Vector2>& list, int start)
{
    using Utilities::GeometryUtility;
    // Kept signed, because count - 15 goes below zero on short strokes.
    const int count = static_cast<int>(list.size());
    // The stroke's start is a candidate every time, since no bend can be measured there.
    std::vector<int> candidates{0};
    // The candidate is e - 10, so a scan from start 24 begins with e = 34. With start 0 the first
    // candidate is 10, and a stroke of fewer than 26 positions gives only its beginning. The upper
    // bound keeps e at most count - 6, inside the list.
    for (int e = start < 11 ? 20 : start + 10; e - 10 < count - 15; ++e) {
        // Averages over a window smooth out the shaking of the hand. The windows are shifted by 1,
        // 3 and 6 positions against the first, whose middle is the candidate e - 10.
        const Vector2 A = GeometryUtility::GetAverage(list, e - 14, e - 6);
        const Vector2 B = GeometryUtility::GetAverage(list, e - 13, e - 5);
        const Vector2 C = GeometryUtility::GetAverage(list, e - 11, e - 3);
        const Vector2 D = GeometryUtility::GetAverage(list, e - 8, e);
        const float alpha = Utilities::MathUtility::GetAngle(A - B, A - C, true);
        const float beta = Utilities::MathUtility::GetAngle(A - B, A - D, true);
        // On a straight stretch B, C and D lie in one direction from A and both angles stay near
        // zero. Requiring both to exceed 3 leaves out a short wobble, and fabs treats left and
        // right bends alike.
        if (std::fabs(alpha) > 3.0f && std::fabs(beta) > 3.0f) {
            candidates.push_back(e - 10);
        }
    }

    PointList result;
    const auto* snap = levelController != nullptr ? levelController->snapManager.get() : nullptr;
    // Candidate 0 is in the list even for an empty stroke, so this must come before the first
    // access.
    if (list.empty()) {
        return result;
    }
    for (const int index : candidates) {
        const Vector2 pos = list[static_cast<std::size_t>(index)];
        // Noted before the snap check, so the overlay also shows candidates that found no point.
        debugPoints.push_back(pos);
        if (snap == nullptr) {
            continue;
        }
        // Several neighbouring candidates usually fall on one bend and find the same point; it
        // enters once, in the order the stroke met it. A loop that returns to its first point does
        // not list it twice either.
        if (auto p = snap->GetSnapPoint(pos, 100.0f / Zoom(), SnapManager::AcceptSnap::NoTarget, 0);
            p && !Contains(result, p)) {
            result.push_back(std::move(p));
        }
    }
    if (result.size() > 2) {
        // Nothing to undo for a dropped point, because this list only looks points up and marks
        // none.
        DropAligned(result, [](const PointPtr&) {});
    }
    return result;
}

void InputShapeManager::ComputeDragMovePntStoned(const PointList& list)
{
    auto* timeline = levelController != nullptr ? levelController->actionManager.get() : nullptr;
    for (const auto& q : list) {
        // The history matters for points that were dropped as aligned: they are no longer marked,
        // but must not light up and sound again in this stroke.
        if (IsStoned(q) || Contains(pointsHistory, q)) {
            continue;
        }
        // The mark is set even without a timeline; only the animation and the sound need one.
        Stone(q, true);
        // Read before the point is added. Dropped points lower it: after the middle of three goes,
        // two are left and the next point plays b3 again.
        const std::size_t stoned = stonedPoints.size();
        // b1, b2, b3, then b1 again, then b4 for every further point.
        const std::size_t n = stoned == 3 ? 1 : std::min<std::size_t>(4, stoned + 1);
        if (timeline != nullptr) {
            timeline->Add(std::make_shared<Actions::ActionPntIsStoned>(q));
            timeline->Add(
                std::make_shared<Actions::ActionPlaySound>("Sounds/PointSounds/b" + std::to_string(n), 1.0f, 0.0f));
        }
        stonedPoints.push_back(q);
        pointsHistory.push_back(q);
    }
    if (stonedPoints.size() >= 3) {
        // A point on a side is no corner, so its mark goes off as it leaves the list.
        DropAligned(stonedPoints, [](const PointPtr& p) { Stone(p, false); });
    }
}

// --- detection ---

bool InputShapeManager::DetectShape(const std::vector<Vector2>& list)
{
    // Ten positions or fewer are too short a path to hold a shape.
    if (list.size() <= 10 || levelController == nullptr) {
        return false;
    }
    auto* graph = levelController->elementGraphManager.get();
    if (graph == nullptr) {
        return false;
    }
    const PointList corners = ExtractEltPntPos(list, 0);
    shapes.clear();
    // Fewer than three corners close no polygon; the detector would take an empty
    // filter as "any polygon of the board".
    if (corners.size() >= 3 && levelController->shapeDetector) {
        // Handed over by address, so it has to live until the detector returns.
        std::vector<Vector2> filter = Positions(corners);
        for (const auto& polygon : levelController->shapeDetector->DetectShape("shape", &filter)) {
            shapes.emplace_back(polygon.begin(), polygon.end());
        }
    }

    if (shapes.empty()) {
        const auto* snap = levelController->snapManager.get();
        // Somewhat tighter than the 100 / zoom used for corners.
        const float reach = 80.0f / Zoom();
        const auto first =
            snap != nullptr ? snap->GetSnapPoint(list.front(), reach, SnapManager::AcceptSnap::NoTarget, 0) : nullptr;
        const auto last =
            snap != nullptr ? snap->GetSnapPoint(list.back(), reach, SnapManager::AcceptSnap::NoTarget, 0) : nullptr;
        if (first && last) {
            // Made only for the search and not added to the graph.
            const auto probe =
                ElementBase::Make<Elements::ElementLineSegment>(first->m_Pos, last->m_Pos, EltState::Constructed);
            if (const auto pieces = graph->FindIfElementLineAlreadyExistAndGetElementLine(*probe);
                pieces && levelController->actionManager) {
                // The board's own pieces blink: the probe itself is never drawn.
                for (const auto& piece : *pieces) {
                    // One drawn line may lie on the board as several pieces, so each gets its own
                    // highlight.
                    levelController->actionManager->Add(std::make_shared<Actions::ActionHighLightElt>(piece, 1));
                }
            }
        }
        // No shape was made, even if a line was highlighted.
        return false;
    }

    // The conditional yields a temporary copy of the list, and binding it to a const reference
    // keeps it alive to the end of the function, where the lambda still uses it.
    const auto& combos = levelController->level ? levelController->level->combos : std::vector<std::string>{};
    const auto offers = [&combos](const char* kind) {
        return std::find(combos.begin(), combos.end(), kind) != combos.end();
    };
    Segments segments;
    // Only the first polygon found is built; the others stay in shapes for the debug overlay.
    for (const auto& e : shapes.front()) {
        if (auto seg = std::dynamic_pointer_cast<Elements::ElementLineSegment>(e)) {
            segments.push_back(std::move(seg));
        }
    }
    // The number of sides must match and the level must offer the kind. A triangle in a level with
    // only "Quad" falls through to the final return.
    if (shapes.front().size() == 3 && offers("Tri")) {
        ShowLengthsOnTop(graph->GetPntFromEltLineSeg(segments));
        CreateTri(segments);
        return true;
    }
    if (shapes.front().size() == 4 && offers("Quad")) {
        ShowLengthsOnTop(graph->GetPntFromEltLineSeg(segments));
        // The polygon's size counts elements of any kind, while segments holds only the real
        // segments. If one was something else, there are too few sides to build from.
        if (segments.size() != 4) {
            return false;
        }
        CreateQuad(segments);
        return true;
    }
    return false;
}

void InputShapeManager::ShowLengthsOnTop(const PointList& corners) const
{
    if (levelController->elementLayerManager) {
        // Default layers come first, so lengths raised for an earlier shape do not stay on top
        // with the new ones. The caller has already made sure of levelController.
        levelController->elementLayerManager->RestoreDefaultLayers();
        levelController->elementLayerManager->ShowOnTop(GetEltBaseFromEltPoint(corners));
    }
}

InputShapeManager::ElementList InputShapeManager::GetEltBaseFromEltPoint(const PointList& list) const
{
    ElementList found;
    const auto* graph = levelController != nullptr ? levelController->elementGraphManager.get() : nullptr;
    if (graph == nullptr) {
        return found;
    }
    // Takes each pair once: three corners give 3 lengths, four give 6, the diagonals included.
    for (std::size_t i = 0; i < list.size(); ++i) {
        for (std::size_t j = i + 1; j < list.size(); ++j) {
            const auto probe = ElementBase::Make<Elements::ElementLength>(list[i]->m_Pos, list[j]->m_Pos,
                                                                          EltState::Constructed, false);
            // Returns the board's own lengths and not the probes; a pair without a length on the
            // board is left out.
            if (auto existing = graph->FindIfEltAlreadyExistAndGetElt(probe, true)) {
                found.push_back(std::move(existing));
            }
        }
    }
    return found;
}

void InputShapeManager::CreateTri(const Segments& shape)
{
    const PointList corners = levelController->elementGraphManager->GetPntFromEltLineSeg(shape);
    // Three sides that do not share their ends give more than three points and so no triangle.
    if (corners.size() != 3) {
        return;
    }
    const auto triangle = ElementBase::Make<Elements::ElementShapeTriBase>(corners[0]->m_Pos, corners[1]->m_Pos,
                                                                           corners[2]->m_Pos, EltState::Constructed);
    MakeContextAndMorph(triangle, corners, "TriBase_Points", true);
}

void InputShapeManager::CreateQuad(const Segments& shape)
{
    const PointList corners = levelController->elementGraphManager->GetPntFromEltLineSeg(shape);
    if (corners.size() != 4) {
        return;
    }
    const auto quad = ElementBase::Make<Elements::ElementShapeQuadBase>(
        corners[0]->m_Pos, corners[1]->m_Pos, corners[2]->m_Pos, corners[3]->m_Pos, EltState::Constructed);
    // The false puts off drawing an existing quadrilateral on top until the morph has been set up.
    MakeContextAndMorph(quad, corners, "QuadBase_Points", false);
}

void InputShapeManager::MakeContextAndMorph(const ElementPtr& shape, const PointList& corners, const char* ruleName,
                                            bool drawOnTopNow)
{
    auto* graph = levelController->elementGraphManager.get();
    // Decides everything after it: a shape already on the board is shown again, a new one becomes
    // the context and is reported as a rule.
    const ElementPtr existing = graph->FindIfEltAlreadyExistAndGetElt(shape, false);
    if (existing && drawOnTopNow) {
        graph->DrawOnTop(existing);
    }

    // A shape kind without an outline of its own is outlined by its corners.
    std::vector<Vector2> outline = shape->GetPntShape().value_or(std::vector<Vector2>{});
    if (const auto* area = dynamic_cast<const Elements::ElementArea*>(shape.get());
        outline.empty() && area != nullptr) {
        // Used only when the shape gave no outline; a shape that is not an area then keeps an
        // empty one.
        outline = area->m_LPnt;
    }
    std::vector<Vector2> destination;
    for (const Vector2 p : outline) {
        // The outline is turned into camera coordinates for the morph, and the depth is dropped.
        const auto cam = GUIUtility::V2RealToV3Cam(p);
        destination.push_back({cam.x, cam.y});
    }

    if (auto* combo = Proofs::ComboManager::instance; combo != nullptr && combo->contextManager) {
        auto& context = *combo->contextManager;
        if (existing) {
            // Skipped if this shape is already the one and only context element, so drawing it
            // again does not restart its context.
            if (!(context.currentContextElements.size() == 1 && context.currentContextElements.front() == existing)) {
                context.InitNewContext({existing});
            }
        } else {
            context.InitNewContext({shape});
            // Reported only for a shape that is new, with its corners as the elements the rule was
            // applied to.
            Levels::HelpManager::NotifyRuleExecuted(ruleName, AsElements(corners), shape);
        }
    }

    auto& pens = Zovudedu::Input::TouchPenManager::Instance().touches;
    if (!pens.empty()) {
        // Takes the last entry of the touch list, whose drawn path becomes the start of the morph
        // and the outline its end. Without a touch or a morpher the shape is handled without the
        // animation.
        const auto& pen = pens.back();
        if (pen->m_Morpher) {
            pen->m_Morpher->InitMorph(pen->m_LPointHistory, destination, shape);
        }
    }
    if (existing && !drawOnTopNow) {
        graph->DrawOnTop(existing);
    }
}

// --- temporary shapes ---

bool InputShapeManager::ContainElt(const ElementPtr& element) const
{
    // Compares by place, so a newly made element counts as contained if an equal one is there. A
    // null element is not contained.
    return element && std::any_of(tempElements.begin(), tempElements.end(),
                                  [&element](const ElementPtr& e) { return e && e->IsSamePlace(element.get()); });
}

void InputShapeManager::Remove(const ElementPtr& element)
{
    // Searches by pointer, unlike ContainElt: only the very element that was added can be removed.
    const auto it = std::find(tempElements.begin(), tempElements.end(), element);
    if (it == tempElements.end()) {
        return;
    }
    if (const auto mesh = elementShapeMap.find(element); mesh != elementShapeMap.end()) {
        if (mesh->second) {
            // The object is destroyed while the map still holds it; after the erase the pointer
            // would no longer be at hand.
            Platform::Engine::World::Destroy(mesh->second.get());
        }
        elementShapeMap.erase(mesh);
    }
    // timers runs alongside tempElements by index, so both must lose the same entry, or each later
    // shape would get its neighbour's time.
    const auto index = static_cast<std::size_t>(it - tempElements.begin());
    if (index < timers.size()) {
        timers.erase(timers.begin() + static_cast<std::ptrdiff_t>(index));
    }
    // Must come last: CheckTimers passes a reference into this very list, and element is no longer
    // usable once its entry is erased.
    tempElements.erase(it);
}

void InputShapeManager::CheckTimers()
{
    const float now = Platform::Core::Time::time();
    for (std::size_t i = 0; i < tempElements.size();) {
        // Timers hold start times, and an entry without one never expires. After a removal the
        // next entry moves into this index, so it is not advanced.
        if (i < timers.size() && now - timers[i] > Duration) {
            Remove(tempElements[i]);
        } else {
            ++i;
        }
    }
}

// --- debug overlay ---

void InputShapeManager::ToTarget(const ElementList& shape) const
{
    auto* graph = levelController != nullptr ? levelController->elementGraphManager.get() : nullptr;
    if (graph == nullptr) {
        return;
    }
    // The whole board goes back to Starter first, so that only the chosen shape stands out as
    // target.
    for (const auto& e : graph->GetFullElements(true)) {
        e->SetState(EltState::Starter, true);
    }
    for (const auto& e : shape) {
        // A line may be split into pieces on the board, so all of them are marked; other kinds are
        // looked up as one element.
        if (const auto* line = dynamic_cast<const Elements::ElementLineBase*>(e.get())) {
            if (const auto pieces = graph->FindIfElementLineAlreadyExistAndGetElementLine(*line)) {
                for (const auto& piece : *pieces) {
                    piece->SetState(EltState::Target, true);
                }
            }
        } else if (const auto same = graph->FindIfEltAlreadyExistAndGetElt(e, false)) {
            same->SetState(EltState::Target, true);
        }
    }
}

void InputShapeManager::OnGUI()
{
    if (!showDebugInfo) {
        return;
    }
    using Platform::Gui::GUI;
    using Utilities::DrawUtility;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        // One button for each shape found, 25 apart: the third sits at height 150.
        const Platform::Core::Rect rect(10.0f, 100.0f + 25.0f * static_cast<float>(i), 100.0f, 25.0f);
        if (GUI::Button(GUIUtility::AdaptToScreenR(rect, false), std::to_string(i))) {
            ToTarget(shapes[i]);
        }
    }
    for (const Vector2 p : points) {
        DrawUtility::DrawPoint(GUIUtility::AdaptRealToScreen(p), 6.0f, {0.0f, 1.0f, 1.0f, 1.0f},
                               DrawUtility::AdaptMode::No);
    }
    // Drawn after the stroke and larger, so the corner candidates stay visible on top of it.
    for (const Vector2 p : debugPoints) {
        DrawUtility::DrawPoint(GUIUtility::AdaptRealToScreen(p), 10.0f, Platform::Core::Color::white(),
                               DrawUtility::AdaptMode::No);
    }
}

} // namespace Mirabon::Zovudedu::Core::Display

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Core::Display::InputShapeManager", Platform::Core::StateReset::Stage::Game,
    [] { Mirabon::Zovudedu::Core::Display::InputShapeManager::ResetStatics(); });
} // namespace
