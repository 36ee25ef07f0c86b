/*
 * Turns pointer events on the board into proof steps: taps choose a context or feed the combo
 * definitions, while drags run the circle gesture, move markers, or pull a copy of an angle
 * towards its opposite side. Update handles at most one event per frame; buttons have the first
 * claim, then double taps, and the rest goes to ComputeClickUp or to DragStart, DragMove and
 * DragEnd. Those three share the dragged copy, the dragged marker, the recorded positions and the
 * projection, which DragStart resets in case an earlier drag never reached its end. The theorems
 * enabled by Initialize decide which gestures are open. The level's services are looked up when
 * needed and may be null, in which case the step is skipped.
 */
#include "game/proofs/ComboInputManager.h"

#include "game/construction/display/input/InputShapeManager.h"
#include "game/construction/display/drawing/ShapeManager.h"
#include "game/construction/display/picking/SnapManager.h"
#include "game/construction/tools/angles/RlCreateAngle.h"
#include "game/construction/tools/shapes/RlEquilToLengthAngle.h"
#include "game/construction/tools/shapes/RlFunc.h"
#include "game/construction/tools/shapes/RlIsoToLengthAngle.h"
#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementKind.h"
#include "game/elements/ElementLengthManager.h"
#include "game/elements/ElementMacaronManager.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/characters/ElementCharacterBase.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/elements/picking/ElementCollisionColorManager.h"
#include "game/elements/shapes/ElementShapeBase.h"
#include "game/elements/shapes/ElementShapeQuadDiamond.h"
#include "game/elements/shapes/ElementShapeQuadParallelogram.h"
#include "game/elements/shapes/ElementShapeQuadRect.h"
#include "game/elements/shapes/ElementShapeQuadSquare.h"
#include "game/elements/shapes/ElementShapeTriEquil.h"
#include "game/elements/shapes/ElementShapeTriIso.h"
#include "game/elements/shapes/ElementShapeTriRect.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "game/foundation/input/TouchPenManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/foundation/utilities/MathUtility.h"
#include "game/levels/hints/HelpManager.h"
#include "game/levels/records/Level.h"
#include "game/levels/play/LevelController.h"
#include "game/levels/play/ScPlayLevel.h"
#include "game/proofs/ComboDefinitionBank.h"
#include "game/proofs/ComboInputCircleSnake.h"
#include "game/proofs/ComboManager.h"
#include "game/proofs/effects/zones/ActionProjectAngleToLine.h"
#include "game/proofs/effects/zones/ActionSablier.h"
#include "game/proofs/effects/zones/ActionShowLengthZoneOncircle.h"
#include "game/tutorials/TutorialManager.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

#include <algorithm>
#include <charconv>

namespace Mirabon::Zovudedu::Core::Proofs {

using Display::SnapManager;
using Elements::ElementKind;
using Elements::EltKind;
using Platform::Core::Time;
using Platform::Core::Vector2;
using EvtType = Input::MouseController::Type;

namespace {

using Event = Elements::Characters::Behaviour::BehaviorEvent;

// ParseTheorem compares these texts exactly, including case. An enumerator without a row here can
// be named in a level only by its number.
constexpr std::pair<ComboInputManager::Theorem, std::string_view> TheoremNames[] = {
    {ComboInputManager::Theorem::CircleToLength, "CircleToLength"},
    {ComboInputManager::Theorem::OppAngles, "OppAngles"},
    {ComboInputManager::Theorem::OppAngles90, "OppAngles90"},
    {ComboInputManager::Theorem::AltIntAngles, "AltIntAngles"},
    {ComboInputManager::Theorem::AltIntAnglesRec, "AltIntAnglesRec"},
    {ComboInputManager::Theorem::NbMax, "NbMax"},
};

// Null while there is no combo manager, so callers check it. The pointer is borrowed and is
// fetched again on each use, not stored.
ComboContextManager* Context()
{
    auto* combo = ComboManager::instance;
    return combo != nullptr ? combo->contextManager.get() : nullptr;
}

Actions::ActionManager* MainTimeline()
{
    auto* level = Levels::LevelController::instance;
    return level != nullptr ? level->actionManager.get() : nullptr;
}

bool IsShape(const ComboInputManager::ElementPtr& e)
{
    return e && ElementKind::Is(*e, EltKind::Shape);
}

void SendCharacterEvent(const ComboInputManager::ElementPtr& e, Event::Name event)
{
    if (const auto character = e ? e->GetCharacter() : nullptr; character && character->GetBehavior()) {
        character->GetBehavior()->SendEvent(Event(event));
    }
}

// Compares pointers, not geometry: another element at the same place is not found.
bool Contains(const ComboContextManager::ElementList& list, const ComboInputManager::ElementPtr& e)
{
    return std::find(list.begin(), list.end(), e) != list.end();
}

bool ContextIs(const ComboContextManager& context, const ComboContextManager::ElementList& elements)
{
    return context.contextDefine && context.EltArePresentInContext(true, elements);
}

} // namespace

// The circle gesture is made here and then used without a null check by Draw and the drag
// handlers, so it must stay set for the object's whole life.
ComboInputManager::ComboInputManager()
    : comboDefinitionBank(std::make_shared<ComboDefinitionBank>()),
      inputCircleSnake(std::make_shared<ComboInputCircleSnake>())
{
}

ComboInputManager::~ComboInputManager() = default;

// Tries the names first and then a number, so a level may write a theorem either way. A name that
// fits neither gives no value, which Initialize takes as an error.
std::optional<ComboInputManager::Theorem> ComboInputManager::ParseTheorem(std::string_view name)
{
    for (const auto& [theorem, text] : TheoremNames) {
        if (text == name) {
            return theorem;
        }
    }
    int value = 0;
    const auto* end = name.data() + name.size();
    // The number must use up the whole text: "2x" stops the conversion before the end and is
    // refused, and "-1" fails the range check. The upper bound is inclusive, so the value of NbMax
    // itself is accepted, just as its name is.
    if (!name.empty() && std::from_chars(name.data(), end, value).ptr == end && value >= 0 &&
        value <= static_cast<int>(Theorem::NbMax)) {
        return static_cast<Theorem>(value);
    }
    return std::nullopt;
}

// Reads the level's theorems all or nothing, then sets up the class names that taps, drags and
// double taps may pick.
void ComboInputManager::Initialize(const Levels::Level& level)
{
    std::vector<Theorem> theorems;
    for (const auto& name : level.theorems) {
        const auto theorem = ParseTheorem(name);
        if (!theorem) {
            // A half-read list would enable some gestures and not others.
            Platform::Core::LogError("Level " + level.name + " names the unknown theorem \"" + name +
                                     "\": its theorems are refused");
            // Names read before the unknown one are dropped too, so nothing from this level is
            // enabled.
            theorems.clear();
            break;
        }
        theorems.push_back(*theorem);
    }
    Actions::ActionShowLengthZoneOncircle::ClearCache();
    // Appends and does not replace: theorems enabled earlier stay enabled. A repeated entry
    // changes nothing, since IsTheoremActive only asks whether one is present.
    enabledTheorems.insert(enabledTheorems.end(), theorems.begin(), theorems.end());
    clickTypes = {"ElementLength",  "ElementAngleBase", "ElementAngle30",    "ElementAngle45",
                  "ElementAngle60", "ElementAngleFlat", "ElementAngleRight", "ElementMacaron"};
    // Copied before the shape names are added to clickTypes below, so a drag never picks a shape
    // while a tap can.
    dragTypes = clickTypes;
    // This list is wider than what ComputeDoubleClick can unfold. A trapeze, for example, may be
    // picked but matches no branch there, and the tap then goes on as a single one.
    doubleClickTypes = {"ElementShapeQuadBase",    "ElementShapeTriBase",    "ElementShapeTriEquil",
                        "ElementShapeTriIso",      "ElementShapeTriRect",    "ElementShapeQuadParallelogram",
                        "ElementShapeQuadDiamond", "ElementShapeQuadSquare", "ElementShapeQuadRect",
                        "ElementShapeQuadTrapeze"};
    clickTypes.insert(clickTypes.end(), doubleClickTypes.begin(), doubleClickTypes.end());
}

void ComboInputManager::Update()
{
    // Skips one whole frame: an event emitted in it is not handled here, and the combo timeout is
    // not checked either.
    if (skipNextFrame) {
        skipNextFrame = false;
        return;
    }
    // Keeps the reach steady on the screen: if m_Dst were 30, zoom 2 would give 15 board units.
    // The lower bound prevents a division by zero.
    snapInputDistance = SnapManager::m_Dst / std::max(Utilities::GUIUtility::zoomFactor, 1e-6f);
    // Looked up until one is found and then kept, so a later change of the level's pointer is not
    // noticed here.
    if (mouseController == nullptr) {
        auto* level = Levels::LevelController::instance;
        mouseController = level != nullptr && level->mouseManager != nullptr ? level->mouseManager
                                                                             : Input::MouseController::Instance();
    }
    if (!blockInput && mouseController != nullptr && mouseController->m_DoEmit) {
        // Held as a copy because handlers can act on the pointer while they run; DragMove, for
        // one, may cancel the drag.
        const Evt evt = mouseController->m_CurrentEvt;
        const auto buttons = Zovudedu::Display::Buttons::ButtonManager::Instance();
        if (buttons && buttons->Pok(evt.m_MouseStartPos)) {
            // A tap on a button is the button's.
        } else if (IsADoubleClick(evt) && ComputeDoubleClick(evt)) {
            // Used up by the double tap.
        } else if (evt.m_Type == EvtType::ClicUp || evt.m_Type == EvtType::LongClic) {
            // Set before ComputeClickUp, which puts it back to zero when the tap was not on a
            // shape. The other way round, such a tap would leave the double tap window open.
            doubleClickStartTime = Time::time();
            ComputeClickUp(evt);
        } else if (evt.m_Type == EvtType::DragStart) {
            DragStart(evt);
        } else if (evt.m_Type == EvtType::DragMove) {
            DragMove(evt);
        } else if (evt.m_Type == EvtType::DragEnd) {
            DragEnd(evt);
        }
    }
    // Runs in frames without an event and while input is blocked, so a half-entered combo expires
    // on time even if the player does nothing.
    if (comboHasStarted && Time::time() - comboStartTime > ComboLapse) {
        inputCombos.clear();
        comboHasStarted = false;
    }
}

namespace {

bool IsAngle(const ComboInputManager::ElementPtr& e)
{
    return e && ElementKind::Is(*e, EltKind::Angle);
}

Tutorials::TutoControl* RunningTutorial()
{
    auto* scene = dynamic_cast<Levels::ScPlayLevel*>(Scenes::ScBase::m_ScBaseInst);
    return scene != nullptr && scene->tutorialManager ? scene->tutorialManager->currentTutorial.get() : nullptr;
}

// Only the newest stroke is cancelled; with no strokes this does nothing.
void CancelLastPen()
{
    if (auto& pens = Input::TouchPenManager::Instance().touches; !pens.empty()) {
        pens.back()->Cancel();
    }
}

// The two carrier lines through the angle's vertex along its reversed arms,
// when both exist.
std::optional<ComboContextManager::ElementList> OppositeCarriers(const Elements::ElementAngleBase& angle)
{
    auto* graph = Levels::LevelController::GetGraphMgr();
    if (graph == nullptr) {
        return std::nullopt;
    }
    const Vector2 vertex = graph->AffinePnt(angle.m_Pnt);
    // The opposite angle opens along the reversed arms, so for an arm (1, 0) the line is sought
    // towards (-1, 0). Both lines are needed; one alone gives no value.
    auto c1 = graph->GetCargoLineFromPntDirection(vertex, -angle.m_Seg1);
    auto c2 = graph->GetCargoLineFromPntDirection(vertex, -angle.m_Seg2);
    if (!c1 || !c2) {
        return std::nullopt;
    }
    return ComboContextManager::ElementList{c1, c2};
}

} // namespace

// The same choice as in Update but without storing it, so the drag handlers also work when they
// are called before the first Update.
Input::MouseController* ComboInputManager::Pointer() const
{
    if (mouseController != nullptr) {
        return mouseController;
    }
    auto* level = Levels::LevelController::instance;
    return level != nullptr && level->mouseManager != nullptr ? level->mouseManager
                                                              : Input::MouseController::Instance();
}

void ComboInputManager::Draw()
{
    // These are the theorems that let DragStart make the copy, so OppAngles90 alone neither makes
    // nor draws one.
    if (draggedAngle && (IsTheoremActive(Theorem::OppAngles) || IsTheoremActive(Theorem::AltIntAngles) ||
                         IsTheoremActive(Theorem::AltIntAnglesRec))) {
        draggedAngle->Draw();
    }
    if (actionProjectAngleToLine) {
        actionProjectAngleToLine->OnGUI();
    }
    inputCircleSnake->Draw();
}

// Clears what an earlier drag may have left, starts the circle gesture and the pen, then picks
// what lies under the start. An angle usable in the context is dragged as a copy; a marker is
// dragged itself, together with its group.
void ComboInputManager::DragStart(const Evt& evt)
{
    // A drag the pointer cancelled may have left its copy or marker behind.
    RemoveDraggedAngle();
    macaronToDrag = nullptr;
    transformedMacarons.clear();
    actionProjectAngleToLine = nullptr;
    // An earlier drag of an angle or marker may have switched this off, and DragEnd does not
    // switch it back on.
    Display::InputShapeManager::AllowPointEffect = true;
    Input::TouchPenManager::Instance().DragStart();
    // Zero stands for "not set yet"; MoveMacarons fills it in on its first call.
    macaronStartDrag = Vector2::zero();
    positions = {evt.m_StartRealPos, evt.m_RealPos};
    // Called before the early returns below, so the gesture learns of each new drag and can drop a
    // snake whose end it never saw.
    inputCircleSnake->DragStart(evt);

    const ElementPtr picked = PickUnderTap(evt, dragTypes, snapInputDistance);
    auto* context = Context();
    if (!picked || context == nullptr) {
        return;
    }
    if (IsAngle(picked) && Contains(context->filteredElements, picked) &&
        (IsTheoremActive(Theorem::AltIntAngles) || IsTheoremActive(Theorem::AltIntAnglesRec) ||
         IsTheoremActive(Theorem::OppAngles))) {
        const auto source = std::static_pointer_cast<Elements::ElementAngleBase>(picked);
        // The player moves a copy, so the angle on the board stays as it is until DragEnd decides.
        draggedAngle = std::static_pointer_cast<Elements::ElementAngleBase>(source->Clone());
        // The suffix keeps the copy apart from its source; RemoveDraggedAngle looks for the mesh
        // under this name.
        draggedAngle->m_ID += "Clone";
        // Doubled so that the copy's arms reach further than the source's: (10, 0) becomes (20,
        // 0). The angle between them does not change.
        draggedAngle->m_Seg1 = draggedAngle->m_Seg1 * 2.0f;
        draggedAngle->m_Seg2 = draggedAngle->m_Seg2 * 2.0f;
        if (const auto carriers = OppositeCarriers(*source); carriers && ContextIs(*context, *carriers)) {
            Display::InputShapeManager::AllowPointEffect = false;
        }
        // The projection is offered only when the context holds a single element; with the two
        // opposite carriers selected, the drag is judged at its end.
        if (context->contextDefine && context->currentContextElements.size() == 1) {
            actionProjectAngleToLine = std::make_shared<Actions::ActionProjectAngleToLine>(draggedAngle);
        }
        return;
    }
    if (picked->IsExactly<Elements::ElementMacaron>()) {
        macaronToDrag = std::static_pointer_cast<Elements::ElementMacaron>(picked);
        if (auto* graph = Levels::LevelController::GetGraphMgr()) {
            // The group as it was before the drag. DragEnd compares its size with the group's size
            // then, to see whether markers were fused.
            transformedMacarons = graph->elementMacaronManager->GetMacaronFromGroupID(macaronToDrag->m_GroupID);
        }
        Display::InputShapeManager::AllowPointEffect = false;
        MoveMacarons();
        Display::InputShapeManager::CancelDetection = true;
        CancelLastPen();
    }
}

void ComboInputManager::MoveMacarons()
{
    // Repeated at each move, so that a marker drag is not also taken for a drawn stroke.
    Display::InputShapeManager::CancelDetection = true;
    CancelLastPen();
    auto* graph = Levels::LevelController::GetGraphMgr();
    const auto* pointer = Pointer();
    if (graph == nullptr || pointer == nullptr || !macaronToDrag) {
        return;
    }
    // A length near zero means the start is not recorded yet. A drag that really begins at the
    // origin just reads the same start again on each call, with the same result.
    if (macaronStartDrag.sqrMagnitude() < 1e-10f) {
        macaronStartDrag = pointer->m_CurrentEvt.m_StartRealPos;
    }
    auto& markers = *graph->elementMacaronManager;
    // A copy: fusion regroups markers while the group is walked.
    const auto group = markers.GetMacaronFromGroupID(macaronToDrag->m_GroupID, macaronToDrag.get());
    for (const auto& marker : group) {
        // The marker is put at the finger first; TransformedMacaron then works from the new place
        // and the drag's start.
        marker->SetPos(pointer->m_CurrentEvt.m_RealPos);
        markers.TransformedMacaron(marker, macaronStartDrag);
    }
}

void ComboInputManager::DragMove(const Evt& evt)
{
    // Every move is recorded, whatever is dragged: StopDragMove searches the list for a loop and
    // DragEnd reads the end of the stroke from it.
    positions.push_back(evt.m_RealPos);
    inputCircleSnake->DragMove(evt);
    if (macaronToDrag) {
        MoveMacarons();
    }
    if (actionProjectAngleToLine) {
        actionProjectAngleToLine->DragUpdate(evt);
    }
    // A marker drag has had its pen stroke cancelled, so neither the pen nor the loop test applies
    // to it.
    if (!macaronToDrag) {
        auto& pens = Input::TouchPenManager::Instance();
        pens.DragUpdate();
        // A stroke that crosses itself ends the drag at once. The loop test covers the whole
        // recorded path and runs only while a pen is drawing.
        if (pens.IsDrawing() && StopDragMove(positions)) {
            if (auto* pointer = Pointer()) {
                pointer->CancelDrag();
            }
        }
    }
}

// Tells whether the latest part of the stroke crosses an earlier part. The points are thinned
// first, because tiny jitter segments would give false crossings and fill the short tail that is
// tested.
bool ComboInputManager::StopDragMove(const std::vector<Vector2>& points) const
{
    // A point is kept when it is the last or lies 3 units or more from its
    // successor: removing a point never changes the pairs after it.
    std::vector<Vector2> thin;
    thin.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i + 1 == points.size() || Vector2::Distance(points[i], points[i + 1]) >= StrokeThinning) {
            thin.push_back(points[i]);
        }
    }
    const auto* pointer = Pointer();
    // Without a pointer the travel counts as zero and the answer is no.
    const float travel = pointer != nullptr ? pointer->m_DragDist : 0.0f;
    const std::size_t n = thin.size();
    // LoopPointsMin must be at least 4, or n - 4 below would wrap around, since n is unsigned.
    if (!(travel > LoopTravelMin && n >= LoopPointsMin)) {
        return false;
    }
    Vector2 crossing;
    // Tests the last three segments against those well before them. With n = 10, s runs over 6, 7
    // and 8 and k over 0 to 4, so the closest pair is 4-5 and 6-7. Neighbours, which share a
    // point, are never compared. Writing k + 6 <= n avoids a subtraction that could wrap for short
    // strokes.
    for (std::size_t s = n - 4; s + 1 < n; ++s) {
        for (std::size_t k = 0; k + 6 <= n; ++k) {
            if (Elements::ElementFunction::IntersectSegmentSegment(thin[s], thin[s + 1], thin[k], thin[k + 1],
                                                                   crossing)) {
                return true;
            }
        }
    }
    return false;
}

// Evens out the stroke in place: points too close to the last kept one are dropped, and wide gaps
// are filled with points on the straight line. The first point is kept, but the last may be
// dropped if it lies within StrokeThinning of the one before.
void ComboInputManager::CleanStroke(std::vector<Vector2>& points)
{
    if (points.size() < 2) {
        return;
    }
    std::vector<Vector2> out{points.front()};
    out.reserve(points.size());
    std::size_t next = 1;
    while (next < points.size()) {
        const Vector2 last = out.back();
        const float gap = Vector2::Distance(last, points[next]);
        if (gap < StrokeThinning) {
            ++next;
        } else if (gap > StrokeGapMax) {
            // The target point stays the same, so the gap is measured again from the inserted
            // point until it is small enough. If the step were 5 and the maximum 10, a gap of 23
            // would get points at 5, 10 and 15, and then the target 8 further on. The step must be
            // above zero for this to end.
            out.push_back(last + (points[next] - last) * (StrokeGapStep / gap));
        } else {
            out.push_back(points[next++]);
        }
    }
    points = std::move(out);
}

// Judges where an angle's copy was dropped: 1 between the reversed arms, 0 elsewhere if the angle
// is a right one, and -1 when no opposite angle should come of it. The context must hold the two
// carriers behind the angle.
int ComboInputManager::ComputeOppositeAngleDragPos(const std::shared_ptr<Elements::ElementAngleBase>& angle,
                                                   const std::vector<Vector2>& points, const Evt& evt) const
{
    auto* context = Context();
    auto* graph = Levels::LevelController::GetGraphMgr();
    if (!angle || points.empty() || evt.GetDragTime() == 0.0f || !IsTheoremActive(Theorem::OppAngles) ||
        context == nullptr || graph == nullptr) {
        return -1;
    }
    const Vector2 vertex = graph->AffinePnt(angle->m_Pnt);
    const auto carriers = OppositeCarriers(*angle);
    if (!carriers || !ContextIs(*context, *carriers)) {
        return -1;
    }
    // Only the direction from the vertex counts, not how far the finger went.
    const Vector2 toEnd = points.back() - vertex;
    const float a1 = Utilities::MathUtility::GetAngle(-angle->m_Seg1, toEnd, true);
    const float a2 = Utilities::MathUtility::GetAngle(-angle->m_Seg2, toEnd, true);
    const float value = std::abs(angle->m_AngleValue);
    // The end lies between the reversed arms when it is less than the angle's value from both. For
    // 60 degrees, an end at 20 and 40 from them passes; one at 20 and 80 lies outside and fails.
    if (std::abs(a1) < value && std::abs(a2) < value) {
        return 1;
    }
    return std::abs(value - 90.0f) <= 0.001f ? 0 : -1;
}

// Finishes the drag in a fixed order: a short drag is first taken as a tap, then a marker drag is
// closed, then a dropped angle is judged, and last the gesture, the pen, the copy and the
// projection are released.
void ComboInputManager::DragEnd(const Evt& evt)
{
    auto* pointer = Pointer();
    auto* graph = Levels::LevelController::GetGraphMgr();
    auto* markers = graph != nullptr ? graph->elementMacaronManager.get() : nullptr;
    bool tapped = false;
    // A finger rarely stays quite still, so a drag below this distance also counts as a tap. The
    // limit is scaled to the screen width.
    if (pointer != nullptr && pointer->m_DragDist < TapDragDistance * Utilities::GUIUtility::AdaptScreenWidthFactor()) {
        ComputeClickUp(evt);
        // Remembered so that the flick test further down does not handle the same drag as a second
        // tap.
        tapped = true;
        if (markers != nullptr) {
            markers->CleanMacaron();
        }
    }
    if (macaronToDrag) {
        if (markers != nullptr) {
            markers->CleanMacaron();
            const auto after = markers->GetMacaronFromGroupID(macaronToDrag->m_GroupID);
            // A group larger than at the start means that the drag joined markers to it. The rule
            // is reported with the list before and the list after, so this must come before both
            // are cleared.
            if (after.size() > transformedMacarons.size()) {
                Levels::HelpManager::NotifyRuleExecuted(
                    "FusionMacaron", Elements::ElementMacaronManager::GetBaseListFromLMac(transformedMacarons),
                    Elements::ElementMacaronManager::GetBaseListFromLMac(after));
            }
        }
        macaronToDrag = nullptr;
        transformedMacarons.clear();
        if (graph != nullptr && graph->elementColorCollisionManager) {
            graph->elementColorCollisionManager->m_ComputeCollision += 1;
        }
        if (auto* tutorial = RunningTutorial()) {
            tutorial->TestBravo();
        }
    }
    // Done before the drop is judged, since that reads the last point of this list.
    CleanStroke(positions);

    const Evt& current = pointer != nullptr ? pointer->m_CurrentEvt : evt;
    // PickUnderTap looks at the start of the event, so this is the element the drag began on and
    // not the one under the finger at its end.
    const ElementPtr picked = PickUnderTap(current, dragTypes, snapInputDistance);
    if (IsAngle(picked) && draggedAngle && graph != nullptr) {
        const auto source = std::static_pointer_cast<Elements::ElementAngleBase>(picked);
        const int where = IsTheoremActive(Theorem::OppAngles) || IsTheoremActive(Theorem::OppAngles90)
                              ? ComputeOppositeAngleDragPos(draggedAngle, positions, evt)
                              : -1;
        const int anglesBefore = graph->GetNbAngle();
        bool created = false;
        if (where < 0) {
            const float time = current.GetDragTime();
            // A quick flick from an angle that ended in no useful place is taken as a tap on it,
            // unless the short-drag test has already done so.
            if (!tapped && time >= 0.0f && time < FlickTime) {
                ComputeClickUp(current);
                if (markers != nullptr) {
                    markers->CleanMacaron();
                }
            }
        } else if (where == 1 && IsTheoremActive(Theorem::OppAngles)) {
            created = Rules::RlCreateAngle::CreateOppositeAngle(source, *graph);
        } else if (where == 0 && IsTheoremActive(Theorem::OppAngles90)) {
            created = Rules::RlCreateAngle::CreateOppositeAngleRight(source, evt.m_RealPos, *graph);
        }
        // The tools answer true also when the graph refused a duplicate: only a
        // new angle joins the group.
        if (created && graph->GetNbAngle() > anglesBefore) {
            // The new angle is at the back of the graph's list and takes the group of the dragged
            // copy, which is why the copy is released only later.
            graph->GetLAngle().back()->SetGroupID(draggedAngle->m_GroupID);
        }
    }
    // Comes after the drop was judged: a finished circle gesture ends the context, and that
    // judgement needs the context.
    inputCircleSnake->DragEnd(evt);
    Input::TouchPenManager::Instance().DragEnd();
    RemoveDraggedAngle();
    if (actionProjectAngleToLine) {
        actionProjectAngleToLine->DragEnd(evt);
        actionProjectAngleToLine = nullptr;
    }
}

// Takes the copy's mesh off the board and lets the copy go. It may be called at any time, since it
// returns at once when no copy is held.
void ComboInputManager::RemoveDraggedAngle()
{
    if (!draggedAngle) {
        return;
    }
    // The world is asked by name first, so nothing is destroyed when no object of that name is
    // left.
    if (Platform::Engine::World::Find(draggedAngle->m_ID) && draggedAngle->m_GO) {
        // The copy's holder: up to three levels above its mesh, never the mesh
        // root the board's other meshes hang under.
        Platform::Engine::Transform* holder = &draggedAngle->m_GO->transform();
        const auto& rootObject = Display::ShapeManager::Instance().m_ObjRoot;
        const Platform::Engine::Transform* root = rootObject ? &rootObject->transform() : nullptr;
        for (int level = 0; level < 3; ++level) {
            Platform::Engine::Transform* parent = holder->parent();
            // Stopping below the mesh root matters because destroying the root would take the
            // other meshes with it. For a mesh whose parents are A, then B, then the root, B is
            // destroyed.
            if (parent == nullptr || parent == root) {
                break;
            }
            holder = parent;
        }
        Platform::Engine::World::Destroy(holder->gameObject());
    }
    draggedAngle->DestroySkin();
    // The copy may still be shared, for instance with the projection it was passed to, so its
    // pointers to the destroyed object are cleared before this reference is dropped.
    draggedAngle->m_GO = nullptr;
    draggedAngle->m_Transform = nullptr;
    draggedAngle = nullptr;
}

// Always looks where the event started, even for a drag that has moved on. Null means nothing of
// the given classes was found or there is no snapper.
ComboInputManager::ElementPtr ComboInputManager::PickUnderTap(const Evt& evt, const std::vector<std::string>& classes,
                                                              float distance) const
{
    auto* snapper = Levels::LevelController::GetSnapMgr();
    if (snapper == nullptr) {
        return nullptr;
    }
    return snapper->GetSnapEltFromColor(evt.m_StartRealPos, distance, classes, SnapManager::AcceptSnap::All);
}

// Sorts a tap by what lies under it: a shape becomes the context, an angle may open its
// opposite-angle context, a usable element joins the combo, and the rest goes to
// ComputeContextTap.
void ComboInputManager::ComputeClickUp(const Evt& evt)
{
    auto* context = Context();
    if (context == nullptr) {
        return;
    }
    // Counts taps that hit nothing as well, but not those made while there is no context manager.
    ++boardTaps;
    const ElementPtr picked = PickUnderTap(evt, clickTypes, snapInputDistance);
    if (!picked) {
        // Closes the double tap window: measured from zero, the time elapsed is soon over the
        // limit.
        doubleClickStartTime = 0.0f;
        ComputeContextTap(evt);
        return;
    }
    if (IsShape(picked)) {
        // A named list: GCC 12 at -O2 takes the inlined destructor of a braced
        // temporary for a free of a pointer it cannot see (-Wfree-nonheap-object).
        const ComboContextManager::ElementList tapped(1, picked);
        // A tap on the shape that is already the context does not select it again; its character
        // reacts instead.
        if (ContextIs(*context, tapped)) {
            SendCharacterEvent(picked, Event::Name::OnInteract);
            return;
        }
        SelectContext(picked);
        // Shapes leave doubleClickStartTime as it is, so a second quick tap on the same one can
        // still become a double tap.
        return;
    }
    doubleClickStartTime = 0.0f;
    // Markers are accepted even when the context's filter does not list them.
    const bool acceptable = Contains(context->filteredElements, picked) || ElementKind::Is(*picked, EltKind::Macaron);
    const bool isAngle = ElementKind::Is(*picked, EltKind::Angle);
    if (isAngle && IsTheoremActive(Theorem::OppAngles) && ComputeOppositeAngleTap(evt, picked)) {
        return;
    }
    // With a single carrier line as context, a tap on an angle is not a combo input and goes to
    // ComputeContextTap instead. The size test comes first because front() needs an element.
    const bool oneCarrier = context->contextDefine && context->currentContextElements.size() == 1 &&
                            ElementKind::Is(*context->currentContextElements.front(), EltKind::CargoLine);
    if (acceptable && !(isAngle && oneCarrier)) {
        comboHasStarted = true;
        comboStartTime = Time::time();
        // Repeated taps on one element count once in a row: A, A, B is stored as A, B, but A, B, A
        // keeps all three.
        if (inputCombos.empty() || inputCombos.back()->element != picked) {
            inputCombos.push_back(std::make_shared<ComboNode>(picked));
        }
        // The definitions are tested even when no node was added, so a repeated tap can still
        // complete a combo.
        NewEvent(inputCombos);
        return;
    }
    ComputeContextTap(evt);
}

// Answers true when the tap is used up. The element must be an angle, since the cast below is not
// checked; ComputeClickUp makes sure of it.
bool ComboInputManager::ComputeOppositeAngleTap(const Evt& evt, const ElementPtr& element)
{
    auto* context = Context();
    auto* graph = Levels::LevelController::GetGraphMgr();
    if (context == nullptr || graph == nullptr) {
        return false;
    }
    const auto angle = std::static_pointer_cast<Elements::ElementAngleBase>(element);
    // These are the carriers along the arms themselves, while OppositeCarriers looks the other way
    // from the vertex.
    const auto carrier1 = graph->GetCargoLineFromPntDirection(angle->m_Pnt, angle->m_Seg1);
    const auto carrier2 = graph->GetCargoLineFromPntDirection(angle->m_Pnt, angle->m_Seg2);
    if (!carrier1 || !carrier2) {
        return false;
    }
    const ComboContextManager::ElementList carriers{carrier1, carrier2};
    const Vector2 tap = evt.m_StartRealPos;
    // An angle the present context already lets through needs no context of its own.
    bool claims = !Contains(context->filteredElements, element);
    if (claims) {
        // A tap meant for a carrier near the angle leaves the angle alone.
        const auto* level = Levels::LevelController::instance;
        const float zoomAngle = level != nullptr && level->level ? level->level->zoomAngle : 1.0f;
        // The reach shrinks as the level is zoomed in, 35 units up to zoom 1 and 17.5 at zoom 2,
        // but it never grows beyond 35.
        const float d = 35.0f / std::max(zoomAngle, 1.0f);
        auto* snapper = Levels::LevelController::GetSnapMgr();
        const auto near = snapper != nullptr
                              ? snapper->GetSnapElt(tap, d, SnapManager::AcceptSnap::All, {"ElementCargoLine"})
                              : nullptr;
        if (near) {
            const auto exact = PickUnderTap(evt, clickTypes, 0.0f);
            const bool farFromVertex = Vector2::Distance(tap, angle->m_Pnt) > d;
            bool projectionNearer = false;
            if (const auto support = std::static_pointer_cast<Elements::ElementCargoLine>(near)->GetLineSupport()) {
                const Vector2 dir = (support->m_P2 - support->m_P1).normalized();
                // The foot of the perpendicular from the tap to the line. For a line from (0, 0)
                // along (1, 0) and a tap at (7, 3), it is (7, 0) and the distance is 3.
                const Vector2 proj = support->m_P1 + dir * Vector2::Dot(tap - support->m_P1, dir);
                projectionNearer = Vector2::Distance(proj, tap) < Vector2::Distance(angle->Snap(tap), tap);
            }
            // The carrier wins only if all three hold: the tap is not right on the angle, it is
            // away from the vertex, and the line is nearer than the angle.
            if (exact != element && farFromVertex && projectionNearer) {
                claims = false;
            }
        }
    }
    if (!claims) {
        // The angle is already selectable in its own opposite-angle context.
        return ContextIs(*context, carriers);
    }
    // Selecting the same carriers again starts from a cancelled context and not on top of the
    // current one.
    if (ContextIs(*context, carriers)) {
        context->CancelCurrentContext();
    }
    Audio::AudioManager::PlayClip2D("Sounds/Gameplay/SelectContext", 0.3f);
    // Set just for the call below and cleared after it, so the tapped angle is forced into this
    // context and not into later ones.
    context->forcedFilteredElements = {element};
    context->InitNewContext(carriers);
    context->forcedFilteredElements.clear();
    if (auto* timeline = MainTimeline()) {
        timeline->Add(std::make_shared<Actions::ActionSablier>(angle));
    }
    return true;
}

// Picks a circle or a carrier line as the context, as far as the theorems allow; a tap that finds
// neither cancels the current context.
void ComboInputManager::ComputeContextTap(const Evt& evt)
{
    auto* context = Context();
    if (context == nullptr) {
        return;
    }
    // Built anew for each tap from the enabled theorems. When none of them applies the list stays
    // empty, the snapper is not asked and the context is cancelled.
    snappabbleContexts.clear();
    if (IsTheoremActive(Theorem::CircleToLength)) {
        snappabbleContexts.emplace_back("ElementCircle");
    }
    if (IsTheoremActive(Theorem::AltIntAngles) || IsTheoremActive(Theorem::AltIntAnglesRec)) {
        snappabbleContexts.emplace_back("ElementCargoLine");
    }
    auto* snapper = Levels::LevelController::GetSnapMgr();
    ElementPtr found;
    if (!snappabbleContexts.empty() && snapper != nullptr) {
        found = snapper->GetSnapElt(evt.m_StartRealPos, snapInputDistance, SnapManager::AcceptSnap::All,
                                    snappabbleContexts);
    }
    if (!found ||
        (ElementKind::Is(*found, EltKind::CargoLine) && !found->DoTouch(evt.m_StartRealPos, snapInputDistance))) {
        context->CancelCurrentContext();
        return;
    }
    SelectContext(found);
}

void ComboInputManager::SelectContext(const ElementPtr& element)
{
    Audio::AudioManager::PlayClip2D("Sounds/Gameplay/SelectContext", 0.3f);
    if (auto* context = Context()) {
        context->InitNewContext({element});
    }
    // The nodes collected so far were chosen under the former context, so the combo starts again
    // from nothing.
    inputCombos.clear();
}

// Asks for a plain tap that comes soon enough after the last one, with a single shape as context,
// on that same shape. A long press does not count.
bool ComboInputManager::IsADoubleClick(const Evt& evt)
{
    auto* context = Context();
    if (evt.m_Type != EvtType::ClicUp || Time::time() - doubleClickStartTime >= DoubleClickTimeMax ||
        context == nullptr || !context->contextDefine || context->currentContextElements.size() != 1) {
        return false;
    }
    const auto picked = PickUnderTap(evt, clickTypes, snapInputDistance);
    const auto& current = context->currentContextElements.front();
    if (!IsShape(picked) || !IsShape(current) ||
        !Elements::ElementFunction::IsSameArea(picked->GetPntShape().value_or(std::vector<Vector2>{}),
                                               current->GetPntShape().value_or(std::vector<Vector2>{}))) {
        return false;
    }
    // Reset so that a third quick tap is not taken as another double tap.
    doubleClickStartTime = 0.0f;
    return true;
}

// Unfolds the shape under the tap into what it implies, such as lengths, angles or parallel
// markers, then removes the shape itself. False means no branch fits and leaves the tap to the
// ordinary handling.
bool ComboInputManager::ComputeDoubleClick(const Evt& evt)
{
    const auto picked = PickUnderTap(evt, doubleClickTypes, snapInputDistance);
    if (!IsShape(picked)) {
        return false;
    }
    auto* graph = Levels::LevelController::GetGraphMgr();
    const auto shape = std::static_pointer_cast<Elements::ElementShapeBase>(picked);
    std::string rule;
    // IsExactly matches just the named class, so each shape fits one branch at most and their
    // order does not matter.
    if (picked->IsExactly<Elements::ElementShapeTriEquil>()) {
        if (auto* tool = Rules::RlEquilToLengthAngle::m_Inst; tool != nullptr && graph != nullptr) {
            tool->ExecuteRule(*graph, {picked});
        }
        rule = "Reciprocal_EltShapeTriEquil";
    } else if (picked->IsExactly<Elements::ElementShapeTriIso>()) {
        if (auto* tool = Rules::RlIsoToLengthAngle::m_Inst; tool != nullptr && graph != nullptr) {
            tool->ExecuteRule(*graph, {picked});
        }
        rule = "Reciprocal_EltShapeTriIso";
    } else if (picked->IsExactly<Elements::ElementShapeTriRect>()) {
        if (graph != nullptr) {
            Rules::RlFunc::CreateActionAngleOnTriRect(std::static_pointer_cast<Elements::ElementShapeTriRect>(picked),
                                                      *graph);
        }
        rule = "Reciprocal_EltShapeTriRect";
    } else if (picked->IsExactly<Elements::ElementShapeQuadParallelogram>()) {
        CreateParallelFromParallelogram(*shape);
        rule = "Reciprocal_EltShapeQuadParallelogram";
    } else if (picked->IsExactly<Elements::ElementShapeQuadDiamond>()) {
        Elements::ElementLengthManager::CreateLengthOnShape(shape);
        rule = "Reciprocal_EltShapeQuadDiamond";
    } else if (picked->IsExactly<Elements::ElementShapeQuadRect>()) {
        if (graph != nullptr) {
            Rules::RlFunc::CreateActionAngleOnShape(shape, *graph);
        }
        rule = "Reciprocal_EltShapeQuadRect";
    } else if (picked->IsExactly<Elements::ElementShapeQuadSquare>()) {
        if (graph != nullptr) {
            Rules::RlFunc::CreateActionAngleOnShape(shape, *graph);
        }
        // A square gets the angles of the rectangle branch and the lengths of the diamond branch.
        Elements::ElementLengthManager::CreateLengthOnShape(shape);
        rule = "Reciprocal_EltShapeQuadSquare";
    } else {
        return false;
    }
    // The graph's answer decides the outcome: only when the shape was removed is the context
    // cancelled and the rule reported; otherwise the character just reacts. The results of the
    // tools above are not looked at.
    if (graph != nullptr && graph->RemoveShapeActProper(shape)) {
        if (auto* context = Context()) {
            context->CancelCurrentContext();
        }
        Levels::HelpManager::NotifyRuleExecuted(rule, picked);
    } else {
        SendCharacterEvent(picked, Event::Name::OnInteract);
    }
    return true;
}

// Marks both pairs of opposite sides as parallel. It makes no marker unless the shape has four
// corners and all four sides are already in the graph.
bool ComboInputManager::CreateParallelFromParallelogram(const Elements::ElementShapeBase& shape)
{
    auto* graph = Levels::LevelController::GetGraphMgr();
    const auto& p = shape.m_LPnt;
    if (graph == nullptr || p.size() != 4) {
        return false;
    }
    using Elements::ElementLineSegment;
    using State = Elements::ElementBase::State;
    std::vector<std::shared_ptr<Elements::ElementLineBase>> sides;
    for (std::size_t i = 0; i < 4; ++i) {
        sides.push_back(Elements::ElementBase::Make<ElementLineSegment>(p[i], p[(i + 1) % 4], State::Constructed));
        // The segment made here only serves to look for an existing one; the first side that is
        // not found ends the method before anything is added.
        if (!graph->FindIfEltAlreadyExist(sides.back(), Display::SnapManager::AcceptSnap::All)) {
            return false;
        }
    }
    // The mean of the corners: for (0, 0), (4, 0), (5, 2) and (1, 2) it is (2.5, 1).
    const Vector2 centre = (p[0] + p[1] + p[2] + p[3]) * 0.25f;
    auto& markers = *graph->elementMacaronManager;
    // Side i runs from corner i to the next, so 0 faces 2 and 1 faces 3.
    markers.CreateMacOnPara(sides[0], sides[2], centre);
    markers.CreateMacOnPara(sides[3], sides[1], centre);
    Audio::AudioManager::PlayClip2D("Sounds/Gameplay/Swish", 1.0f);
    if (auto* context = Context()) {
        // The new markers are not yet part of what the context filtered, so the filter is worked
        // out again.
        context->RefreshFiltre();
    }
    return true;
}

void ComboInputManager::NewEvent(Nodes& nodes)
{
    // Walks by index and reads the size on each pass, so an effect that changes the list leaves no
    // iterator dangling.
    for (std::size_t i = 0; comboDefinitionBank && i < comboDefinitionBank->comboDefinitions.size(); ++i) {
        const auto definition = comboDefinitionBank->comboDefinitions[i];
        // A finished definition does not end the loop: the later ones are tested too, on the same
        // node list, including what an effect may have changed in it. A merely valid one shows its
        // input but applies nothing.
        switch (definition->TestInput(nodes)) {
        case ComboDefinitionBase::CbState::Finished:
            definition->ShowInput(nodes);
            definition->ApplyEffect(nodes);
            break;
        case ComboDefinitionBase::CbState::Valid:
            definition->ShowInput(nodes);
            break;
        case ComboDefinitionBase::CbState::NotValid:
            break;
        }
    }
}

void ComboInputManager::AddNode(const NodePtr& node)
{
    // Compares the nodes themselves, so two nodes made for the same element are both kept.
    if (std::find(inputCombos.begin(), inputCombos.end(), node) == inputCombos.end()) {
        inputCombos.push_back(node);
    }
}

// Empties the combo but starts its clock again, so the next node has the full ComboLapse.
void ComboInputManager::ResetInputNode()
{
    inputCombos.clear();
    InitializeTimer();
}

void ComboInputManager::InitializeTimer()
{
    comboHasStarted = true;
    comboStartTime = Time::time();
}

bool ComboInputManager::IsTheoremActive(Theorem theorem) const
{
    return std::find(enabledTheorems.begin(), enabledTheorems.end(), theorem) != enabledTheorems.end();
}

// Marks two lines as parallel if the marker can be made, and closes the context then. On failure,
// or with a line missing, it answers false and the context stays.
bool ComboInputManager::TestParallel(const std::shared_ptr<Elements::ElementLineBase>& line1,
                                     const std::shared_ptr<Elements::ElementLineBase>& line2)
{
    auto* graph = Levels::LevelController::GetGraphMgr();
    if (graph == nullptr || !line1 || !line2) {
        return false;
    }
    using State = Elements::ElementBase::State;
    // Works on new full lines through the given points, so the marker is not tied to the extent of
    // the two passed in.
    const auto a = Elements::ElementBase::Make<Elements::ElementLine>(line1->m_P1, line1->m_P2, State::Constructed);
    const auto b = Elements::ElementBase::Make<Elements::ElementLine>(line2->m_P1, line2->m_P2, State::Constructed);
    Vector2 middle = line1->m_P1;
    if (const auto* mouse = mouseController != nullptr ? mouseController : Input::MouseController::Instance()) {
        // The marker is placed halfway along the drag: from (0, 0) to (10, 4) that is (5, 2).
        // Without a pointer, the first point of line1 has to do.
        middle = (mouse->m_CurrentEvt.m_StartRealPos + mouse->m_CurrentEvt.m_RealPos) * 0.5f;
    }
    if (!graph->elementMacaronManager->CreateMacOnPara(a, b, middle)) {
        return false;
    }
    if (auto* context = Context()) {
        context->CancelCurrentContext();
    }
    Audio::AudioManager::PlayClip2D("Sounds/Gameplay/Swish", 1.0f);
    return true;
}

} // namespace Mirabon::Zovudedu::Core::Proofs
