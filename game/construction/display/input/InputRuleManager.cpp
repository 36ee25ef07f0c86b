// Sections of this file, in order:
//   life and the trail cameras
//   helpers: snap distance, kinds, points and the level's tools
//   anchors and the mode
//   the frame step and the gestures
//   the stroke's element and its mode's handlers
//   points along the stroke
//   feedback while dragging: lines and circles
//   the release: a short segment's rescue and swipes
//   the stroke's points: the built shape and resampling
//   drawing and the cameras' end

#include "game/construction/display/input/InputRuleManager.h"

#include "game/construction/display/drawing/MeshTemplates.h"
#include "game/construction/display/drawing/ShapeManager.h"
#include "game/construction/display/picking/SnapManager.h"
#include "game/construction/display/input/SwipeTrail.h"
#include "game/construction/tools/drawing/RlEraser.h"
#include "game/construction/tools/RuleManager.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementLineHalf.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/skins/SkinManager.h"
#include "game/elements/skins/SkinPntBase.h"
#include "game/elements/skins/fx/SkinLineWisplet.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "game/foundation/buttons/ButtonValue.h"
#include "game/foundation/drawing/DrawUtility.h"
#include "game/foundation/input/MouseController.h"
#include "game/foundation/input/TouchPenManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/records/Level.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/effects/points/ActionPointZoom.h"

#include "platform/core/Log.h"
#include "platform/core/StateReset.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace Mirabon::Zovudedu::Core::Display {

using Elements::ElementCircle;
using Elements::ElementLine;
using Elements::ElementLineHalf;
using Elements::ElementLineSegment;
using Elements::ElementPoint;
using EltState = Elements::ElementBase::State;
using Input::MouseController;
using Platform::Core::Time;
using Platform::Core::Vector2;
using Zovudedu::Display::Buttons::ButtonManager;
using Zovudedu::Display::Buttons::ButtonValue;

namespace {

constexpr float kPi = 3.14159265358979f;

// Unsigned, in degrees; 0 when either vector is (nearly) zero.
float AngleDeg(Vector2 u, Vector2 v)
{
    const float m = u.magnitude() * v.magnitude();
    if (m < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the ratio just past 1 for parallel vectors, and acos would give NaN there.
    const float c = std::clamp((u.x * v.x + u.y * v.y) / m, -1.0f, 1.0f);
    return std::acos(c) * 180.0f / kPi;
}

// From u to v, in the range -180 to 180, positive when the turn goes from the x axis towards the y
// axis: (1, 0) to (0, 1) gives 90, the reverse -90. Two zero vectors give 0.
float SignedAngleDeg(Vector2 u, Vector2 v)
{
    return std::atan2(u.x * v.y - u.y * v.x, u.x * v.x + u.y * v.y) * 180.0f / kPi;
}

} // namespace

// --- life and the trail cameras ---

InputRuleManager::InputRuleManager(Levels::LevelController* owner)
{
    positions.clear();
    feedColor = Black;
    zoom = 1.0f;
    // TrailCamera returns a camera already standing in the world under this name, so a second
    // board reuses the pair instead of adding another.
    camera = TrailCamera("CamTrail(Clone)", MeshTemplates::TrailCamPrefabPath);
    cameraTutorial = TrailCamera("CamTrailTuto(Clone)", MeshTemplates::TrailTutoCamPrefabPath);
    levelController = owner;
    mouseController = MouseController::Instance();

    modeButton = std::make_shared<ButtonValue<Mode>>(Mode::Draw, "BtMode", Vector2{1.0f, 0.7f}, Vector2{150.0f, 40.0f},
                                                     true, false);
    modeButton->SetPixelInset(modeButton->PixelInset() + Vector2{-75.0f, 75.0f});
    // Subscribed before the first SetFuncMode below, whose simulated clicks come back through this
    // handler.
    modeButton->InputUp.Add([this] { SetFuncMode(modeButton->GetValue()); });
    if (owner != nullptr && owner->mode == Levels::LevelController::Mode::Editor) {
        SetFuncMode(Mode::Select);
        Zovudedu::Display::Buttons::Button::SetDragable(*modeButton, true, true);
        if (const auto buttons = ButtonManager::Instance()) {
            buttons->AddButton(modeButton, "");
        }
    } else {
        SetFuncMode(Mode::Draw);
    }

    skinLineWisplet = std::make_shared<Skins::Fx::SkinLineWisplet>();
    ShapeManager::Instance().CreateRibbonMeshFromSkin(skinLineWisplet);

    anchorElements.clear();
    if (mouseController != nullptr) {
        mouseController->ClearSwipeFunc();
        m_SwipeToken = mouseController->AddSwipeFunc([this] { TrackSwipe(); });
        m_SwipeSubscribed = true;
    }
    swipeTrail = std::make_shared<SwipeTrail>(-1);
}

InputRuleManager::~InputRuleManager()
{
    // The interpreter may outlive the board: it must not call into a dead one.
    if (m_SwipeSubscribed && mouseController != nullptr && MouseController::Instance() == mouseController) {
        mouseController->m_OnSwipe.Remove(m_SwipeToken);
    }
    // The points can live on in the graph, so the marks this manager set on them are taken back.
    Stone(anchor1, false);
    Stone(anchor2, false);
}

void InputRuleManager::ResetStatics()
{
    forward = false;
    camera.reset();
    cameraTutorial.reset();
}

std::shared_ptr<Platform::Render::Camera> InputRuleManager::TrailCamera(const std::string& objectName,
                                                                        const std::string& templatePath)
{
    for (const auto& cam : Platform::Engine::World::FindObjectsOfType<Platform::Render::Camera>(true)) {
        if (cam->gameObject() != nullptr && cam->gameObject()->name() == objectName &&
            !cam->gameObject()->IsDestroyed()) {
            return cam;
        }
    }
    MeshTemplates::RegisterAll();
    auto object = Platform::Engine::ObjectTemplates::Instantiate(templatePath);
    if (!object) {
        return nullptr;
    }
    object->SetName(objectName);
    object->transform().SetPosition({0.0f, 0.0f, -10.0f});
    object->SetActive(false);
    return object->GetComponent<Platform::Render::Camera>();
}

// --- helpers: snap distance, kinds, points and the level's tools ---

float InputRuleManager::SnapDistance(float z)
{
    // The distance is in board units and shrinks as the board is magnified. Above zoom 1 the
    // divisor is the zoom itself, so the disc keeps its size on the screen; below 1 it is the
    // square root. Zoom 4 divides by 4, while zoom 0.25 divides by 0.5, which doubles the distance
    // instead of making it four times as large.
    return SnapPointDistance / std::max(z, std::sqrt(z));
}

float InputRuleManager::SnapDistance() const
{
    return SnapDistance(zoom);
}

// ActiveRulesContainsFeedBack compares these words with the level's tool names, so they are keys,
// not labels for display. Half is the one whose tool is named otherwise.
std::string_view InputRuleManager::TypeName(ElementType t)
{
    switch (t) {
    case ElementType::None:
        return "None";
    case ElementType::Segment:
        return "Segment";
    case ElementType::Half:
        return "Half";
    case ElementType::Line:
        return "Line";
    case ElementType::Circle:
        return "Circle";
    }
    return "None";
}

bool InputRuleManager::IsGreen(Platform::Core::Color c)
{
    // Compares by squared distance, so a colour within 1e-5 of Green counts. ComputeFeedBack uses
    // the colour as its sign of a valid stroke and reads it back through this test.
    const float d = (c.r - Green.r) * (c.r - Green.r) + (c.g - Green.g) * (c.g - Green.g) +
                    (c.b - Green.b) * (c.b - Green.b) + (c.a - Green.a) * (c.a - Green.a);
    return d < 1e-10f;
}

void InputRuleManager::Stone(const PointPtr& p, bool stoned)
{
    if (!p) {
        return;
    }
    if (const auto skin = p->GetSkinPnt()) {
        skin->SetIsStoned(stoned);
    }
}

void InputRuleManager::PlayPointZoom(const PointPtr& p) const
{
    if (p && levelController != nullptr && levelController->actionManager) {
        levelController->actionManager->Add(
            std::make_shared<Actions::ActionPointZoom>(p, Actions::ActionPointZoom::FxType::Creation));
    }
}

InputRuleManager::PointPtr InputRuleManager::SearchPoint(Vector2 pos, float distance) const
{
    const auto* snap = levelController != nullptr ? levelController->GetSnapMgr() : nullptr;
    return snap != nullptr ? snap->GetSnapPoint(pos, distance, SnapManager::AcceptSnap::NoTarget, -1) : nullptr;
}

InputRuleManager::Vector2 InputRuleManager::Finger() const
{
    return mouseController != nullptr ? mouseController->m_CurrentEvt.m_RealPos : Vector2{0.0f, 0.0f};
}

bool InputRuleManager::ActiveRulesContainsFeedBack(std::string_view v) const
{
    if (levelController == nullptr || !levelController->level) {
        return false;
    }
    // Whole tool names, as the tool manager matches them: a part of a name would
    // let the line kind pass for the tool "HalfLine", which is the half-line's.
    return ActiveRulesContains(v == "Half" ? std::string_view{"HalfLine"} : v);
}

bool InputRuleManager::ActiveRulesContains(std::string_view name) const
{
    if (levelController == nullptr || !levelController->level) {
        return false;
    }
    const auto& tools = levelController->level->tools;
    return std::find(tools.begin(), tools.end(), name) != tools.end();
}

// --- anchors and the mode ---

void InputRuleManager::SetAnchor1(const PointPtr& p)
{
    if (p == anchor1) {
        return;
    }
    if (!p) {
        Stone(anchor1, false);
        // Without a first anchor there is no second and no kind of element, so the three go
        // together. Anchor 1 is nulled before SetAnchor2 runs because that method spares a point
        // that is also anchor 1 from being unmarked, and here no mark may stay.
        anchor1 = nullptr;
        SetAnchor2(nullptr);
        elementType = ElementType::None;
        return;
    }
    Stone(anchor1, false);
    anchor1 = p;
    if (p->IsMinimized()) {
        p->SetMinimized(false);
    }
    Stone(p, true);
}

void InputRuleManager::SetAnchor2(const PointPtr& p)
{
    // A repeated call with the same point returns before the timer below restarts, so a finger
    // that rests on anchor 2 lets the circle delay run on. A different point, or none, restarts
    // the delay and drops the prepared circle.
    if (p == anchor2) {
        return;
    }
    circleTimer = Time::time();
    circleTemp = nullptr;
    // The anchor 1 stays marked when it was also a former anchor 2.
    if (anchor2Previous && anchor2Previous != anchor1) {
        Stone(anchor2Previous, false);
    }
    if (anchor2 && anchor2 != p && anchor2 != anchor1) {
        Stone(anchor2, false);
    }
    anchor2Previous = p;
    anchor2 = p;
    Stone(p, true);
}

void InputRuleManager::SetFuncMode(Mode m)
{
    mode = m;
    if (modeButton && !m_SettingMode) {
        // Each simulated click advances the button and calls back here; at most one
        // round of the modes reaches any value.
        m_SettingMode = true;
        for (int i = 0; i < 3 && modeButton->GetValue() != m; ++i) {
            modeButton->SimulateClickedUp();
        }
        m_SettingMode = false;
    }
    // Set again because the simulated clicks called back into this method and may have left
    // another mode. For the same reason modeFunc is cleared after the loop, so that just the
    // handler of the wanted mode remains.
    mode = m;
    modeFunc.Clear();
    using DisplayMode = Skins::SkinManager::EditorDisplayMode;
    DisplayMode display = DisplayMode::Draw;
    switch (m) {
    case Mode::Draw:
        modeFunc.Add([this](const ElementPtr& e) { AddElement(e); });
        display = DisplayMode::Draw;
        break;
    case Mode::Select:
        modeFunc.Add([this](const ElementPtr& e) {
            if (auto* snap = levelController != nullptr ? levelController->GetSnapMgr() : nullptr) {
                snap->SelectElt(e);
            }
        });
        display = DisplayMode::Normal;
        break;
    case Mode::Rubber:
        modeFunc.Add([this](const ElementPtr& e) { RemoveElement(e); });
        display = DisplayMode::Rubber;
        break;
    }
    Skins::SkinManager::Instance().SetEditorDisplayMode(display);
}

// --- the frame step and the gestures ---

void InputRuleManager::Update()
{
    zoom = Utilities::GUIUtility::zoomFactor;
    if (mouseController == nullptr) {
        return;
    }
    const MouseController::Evt& evt = mouseController->m_CurrentEvt;
    // A held press that turns into a pan or a pinch (a second finger) gets no drag
    // end, and a new press never belongs to the old stroke: without this the next
    // stroke would start from the old anchor 1.
    if (isDragging &&
        (evt.m_Type == MouseController::Type::SpecialMove || evt.m_Type == MouseController::Type::ClicDown)) {
        DropStroke();
    }
    // Checked after the stroke is dropped: a pan or pinch must end the stroke even in a frame with
    // nothing to emit.
    if (!mouseController->m_DoEmit) {
        return;
    }
    // Judged by where the press began, so a gesture that starts on a button does not draw, even
    // after the finger has left the button.
    if (const auto buttons = ButtonManager::Instance(); buttons && buttons->Pok(evt.m_MouseStartPos)) {
        return;
    }
    switch (evt.m_Type) {
    case MouseController::Type::ClicUp:
        Clic(*mouseController);
        break;
    // A long hold starts a stroke just as a drag does, and a long click ends one, so a press held
    // in place can go on into a stroke.
    case MouseController::Type::LongHold:
    case MouseController::Type::DragStart:
        elementType = ElementType::None;
        DragStart(*mouseController);
        break;
    case MouseController::Type::LongClic:
    case MouseController::Type::DragEnd:
        // TrackSwipe may have finished the stroke for the same release; isDragging is false then,
        // and no second element is built.
        if (isDragging) {
            // Runs before DragEnd because it can still supply the missing anchor 2, without which
            // DragEnd builds no element.
            SegOnDragEnd();
            DragEnd();
        }
        break;
    case MouseController::Type::DragMove:
        if (isDragging) {
            DragMove(*mouseController);
        }
        break;
    default:
        break;
    }
}

void InputRuleManager::Clic(const MouseController& evtSource)
{
    const Vector2 at = evtSource.m_CurrentEvt.m_StartRealPos;
    const float d = SnapDistance();
    const auto* snap = levelController != nullptr ? levelController->GetSnapMgr() : nullptr;
    if (snap == nullptr) {
        return;
    }
    if (!ActiveRulesContains("Point")) {
        if (auto p = snap->GetSnapPoint(at, 1.33f * d, SnapManager::AcceptSnap::NoTarget, 0)) {
            p->SetMinimized(!p->IsMinimized());
            PlayPointZoom(p);
        }
        return;
    }
    if (mode == Mode::Select || mode == Mode::Rubber) {
        if (auto p = snap->GetSnapPoint(at, 0.66f * d, SnapManager::AcceptSnap::NoTarget, 0)) {
            modeFunc(p);
        }
        return;
    }
    // An existing point near the click is passed on in place of a new one, so clicking twice does
    // not put two points on one spot.
    if (auto p = snap->GetSnapPoint(at, 1.33f * d, SnapManager::AcceptSnap::All, 0)) {
        p->SetMinimized(!p->IsMinimized());
        PlayPointZoom(p);
        modeFunc(p);
        return;
    }
    auto point = Elements::ElementBase::Make<ElementPoint>(at, EltState::Constructed);
    point->SetMinimized(false);
    modeFunc(point);
}

void InputRuleManager::DragStart(const MouseController& evtSource)
{
    positions.clear();
    if (skinLineWisplet) {
        skinLineWisplet->m_LPnt = {Vector2{0.0f, 0.0f}};
    }
    Input::TouchPenManager::Instance().DragStart();
    // The front is the press position and stays so while the finger moves: ComputeDragLine and
    // TrackSwipe measure from it to tell where the stroke began.
    positions.push_back(evtSource.m_CurrentEvt.m_StartRealPos);
    positions.push_back(evtSource.m_CurrentEvt.m_RealPos);
    if (!anchor1) {
        const auto* snap = levelController != nullptr ? levelController->GetSnapMgr() : nullptr;
        // The reach of 1.5 snap distances is the same limit ComputeDragLine uses: a press within
        // it anchors the stroke here, one outside it can become a full line.
        if (auto p = snap != nullptr ? snap->GetSnapPoint(positions.front(), 1.5f * SnapDistance(),
                                                          SnapManager::AcceptSnap::NoTarget, 0)
                                     : nullptr) {
            if (p->IsMinimized()) {
                p->SetMinimized(false);
            }
            anchor1 = p;
            Stone(p, true);
        }
    }
    isDragging = true;
}

void InputRuleManager::DragMove(const MouseController& evtSource)
{
    const Vector2 finger = evtSource.m_CurrentEvt.m_RealPos;
    const Vector2 previous = positions.empty() ? finger : positions.back();
    positions.push_back(finger);
    // The pen records the whole stroke for the traced-shape morph.
    Input::TouchPenManager::Instance().DragUpdate();
    const auto meet = [this](const PointPtr& p) {
        // The first point met becomes anchor 1 and later ones anchor 2. While a circle is being
        // drawn, points on its way are passed over without taking anchor 2.
        if (!anchor1) {
            SetAnchor1(p);
        } else if (p != anchor1 && !TryDrawingCircle()) {
            SetAnchor2(p);
        }
    };
    // A quick finger moves farther between two frames than a snap disc is wide:
    // the points its path passed over count, in the order it met them.
    for (const auto& p : PointsAlongPath(previous, finger)) {
        meet(p);
    }
    // Asked last, so the point under the finger has the final say over those passed on the way.
    if (auto p = SearchPoint(finger, SnapDistance())) {
        meet(p);
    }
    ComputeFeedBack();
    if (skinLineWisplet) {
        skinLineWisplet->element = elementFeedBack.get();
    }
}

void InputRuleManager::DragEnd()
{
    Input::TouchPenManager::Instance().DragEnd();
    anchorElements.clear();
    // Saved in stroke order, the start or centre first. AddElement hands this list to the tool,
    // and EndStroke below clears the anchors themselves.
    if (anchor1) {
        anchorElements.push_back(anchor1);
    }
    if (anchor2) {
        anchorElements.push_back(anchor2);
    }
    if (swipeTrail) {
        swipeTrail->DragEnd();
    }
    positions.clear();
    // From here on positions holds the shape to be built, no longer the finger's path. With an
    // anchor missing it stays empty, so no element is made.
    if (anchor1 && anchor2) {
        positions = GetShapeFeedBack();
    }
    CleanLPos();
    if (positions.size() > 2) {
        ComputeLine2();
    }
    // Last, because clearing anchor 1 also resets elementType, which ComputeLine2 reads.
    EndStroke();
}

void InputRuleManager::DropStroke()
{
    Input::TouchPenManager::Instance().DragEnd();
    positions.clear();
    EndStroke();
}

void InputRuleManager::EndStroke()
{
    isDragging = false;
    SetAnchor1(nullptr);
    SetAnchor2(nullptr);
    circleTemp = nullptr;
    circleTimer = Time::time();
    if (skinLineWisplet) {
        skinLineWisplet->m_LPnt = {Vector2{0.0f, 0.0f}};
    }
}

// --- the stroke's element and its mode's handlers ---

void InputRuleManager::ComputeLine2()
{
    if (!anchor1 || !anchor2) {
        return;
    }
    const Vector2 a = anchor1->m_Pos;
    const Vector2 b = anchor2->m_Pos;
    ElementPtr element;
    switch (elementType) {
    case ElementType::Segment:
        element = Elements::ElementBase::Make<ElementLineSegment>(a, b, EltState::Constructed);
        break;
    case ElementType::Half:
        element = Elements::ElementBase::Make<ElementLineHalf>(a, b, EltState::Constructed);
        break;
    case ElementType::Line:
        element = Elements::ElementBase::Make<ElementLine>(a, b, EltState::Constructed);
        break;
    case ElementType::Circle:
        element = Elements::ElementBase::Make<ElementCircle>(a, b, EltState::Constructed);
        break;
    case ElementType::None:
        return;
    }
    if (!modeFunc.Empty()) {
        modeFunc(element);
    }
}

void InputRuleManager::AddElement(const ElementPtr& element)
{
    if (!element || levelController == nullptr || !levelController->ruleManager ||
        !levelController->elementGraphManager) {
        return;
    }
    // The element tells which tool to run; for lines and circles the tool receives the saved
    // anchors, not the element. typeid matches the exact class, so an object of a derived class
    // finds no tool here.
    const auto& type = typeid(*element);
    std::string tool;
    std::vector<ElementPtr> given = anchorElements;
    if (type == typeid(ElementCircle)) {
        tool = "RlCircle";
    } else if (type == typeid(ElementPoint)) {
        tool = "RlPoint";
        // A point comes from a click, with no stroke behind it, so the element itself is the input
        // and the anchors of an earlier stroke are not used.
        given = {element};
    } else if (type == typeid(ElementLine)) {
        tool = "RlLine";
    } else if (type == typeid(ElementLineHalf)) {
        tool = "RlLineHalf";
    } else if (type == typeid(ElementLineSegment)) {
        // Segment is the fallback kind of ComputeFeedBack, so it can turn up on a level without
        // the segment tool; it is refused here.
        if (!ActiveRulesContains("Segment")) {
            return;
        }
        tool = "RlLineSegment";
    } else {
        return;
    }
    if (const auto rule = levelController->ruleManager->GetRuleByName(tool)) {
        rule->ExecuteRule(*levelController->elementGraphManager, given);
    }
}

void InputRuleManager::RemoveElement(const ElementPtr& element)
{
    if (!element || levelController == nullptr || !levelController->elementGraphManager) {
        return;
    }
    Rules::RlEraser eraser;
    eraser.ExecuteRule(*levelController->elementGraphManager, {element});
}

// --- points along the stroke ---

std::vector<InputRuleManager::PointPtr> InputRuleManager::PointsAlongPath(Vector2 from, Vector2 to) const
{
    std::vector<PointPtr> out;
    const auto* graph = levelController != nullptr ? levelController->GetGraphMgr() : nullptr;
    const float length = (to - from).magnitude();
    if (graph == nullptr || length <= 1e-5f) {
        return out;
    }
    const Vector2 u = (to - from) / length;
    const float d = SnapDistance();
    // Where the path enters each point's snap disc, before its end.
    std::vector<std::pair<float, PointPtr>> met;
    for (const auto& p : graph->GetLPoint()) {
        if (p->IsMinimized() || p->IsTarget()) {
            continue;
        }
        // Splits the vector to the point into the part along the path and the squared part across
        // it. With d 20 on a path from (0, 0) to (100, 0), a point at (50, 12) has along 50 and
        // perp2 144, so half is 16 and the path enters its disc at 34.
        const Vector2 w = p->m_Pos - from;
        const float along = w.x * u.x + w.y * u.y;
        const float perp2 = w.x * w.x + w.y * w.y - along * along;
        if (perp2 >= d * d) {
            continue;
        }
        const float half = std::sqrt(d * d - perp2);
        const float enter = std::max(0.0f, along - half);
        // Drops discs wholly behind the start or first entered beyond the finger. A start inside a
        // disc counts as entering at 0.
        if (along + half > 0.0f && enter < length) {
            met.emplace_back(enter, p);
        }
    }
    // Stable, so points entered at the same distance, such as several discs around the start, keep
    // the graph's order.
    std::stable_sort(met.begin(), met.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [at, p] : met) {
        out.push_back(std::move(p));
    }
    return out;
}

InputRuleManager::PointPtr InputRuleManager::WalkToAnchor1(Vector2 finger) const
{
    // Finds the first point met on the way from the finger back to anchor 1, which is anchor 1
    // itself when nothing lies between. The result is null only when there is no anchor 1.
    if (!anchor1) {
        return nullptr;
    }
    const auto* graph = levelController != nullptr ? levelController->GetGraphMgr() : nullptr;
    if (graph == nullptr) {
        return anchor1;
    }
    const float d = SnapDistance();
    const Vector2 toAnchor = anchor1->m_Pos - finger;
    const float length = toAnchor.magnitude();
    if (length <= 1e-5f) {
        // A zero step searches at the finger only.
        const auto p = SearchPoint(finger, d);
        return p ? p : anchor1;
    }
    const Vector2 step = toAnchor / length;
    // The walk stops at anchor 1, also when anchor 1 has left the graph.
    const int steps = std::max(1, static_cast<int>(std::min(std::ceil(length), 1.0e7f)));
    // Rather than searching every point at every step, each point gives the first
    // step whose position lies within d of it (the chord of its disc on the
    // path); the earliest of those steps is where the walk's search first finds
    // a point, and the search there picks the nearest, as the walk would.
    auto at = [finger, step](int k) { return finger + step * static_cast<float>(k); };
    auto within = [d](Vector2 q, Vector2 p) { return Vector2::Distance(q, p) < d; };
    int first = steps + 1;
    for (const auto& p : graph->GetLPoint()) {
        if (p->IsMinimized() || p->IsTarget()) {
            continue;
        }
        const Vector2 w = p->m_Pos - finger;
        const float along = w.x * step.x + w.y * step.y;
        const float perp2 = std::max(0.0f, w.x * w.x + w.y * w.y - along * along);
        // A little slack: rounding decides at the disc's edge, so edge cases are
        // tested at the step itself.
        const float reach = d * d * 1.0001f + 1e-3f;
        // Skips a disc that misses the path, ends before step 1, or begins beyond the best step so
        // far.
        if (perp2 >= reach || along + d < 1.0f || along - d > static_cast<float>(first)) {
            continue;
        }
        const float half = std::sqrt(reach - perp2);
        // With d 20, the finger at 0 and a point 60 units along, the scan starts at step 39; steps
        // 39 and 40 are 21 and 20 away and fail the strict test, so step 41 is the first.
        int k = std::max(1, static_cast<int>(std::floor(along - half)));
        const int last = std::min(first - 1, static_cast<int>(std::ceil(along + half)) + 1);
        while (k <= last && !within(at(k), p->m_Pos)) {
            ++k;
        }
        if (k <= last) {
            first = k;
        }
    }
    if (first <= steps) {
        if (auto p = SearchPoint(at(first), d)) {
            return p;
        }
    }
    return anchor1;
}

// --- feedback while dragging: lines and circles ---

void InputRuleManager::ComputeFeedBack()
{
    feedColor = Black;
    const Vector2 finger = Finger();
    const float d = SnapDistance();
    // The circle test runs first and changes state on its own; when it claims the move, the line
    // logic is skipped.
    if (isDragging && !DragMoveTryCircle() && anchor1) {
        const PointPtr temp = WalkToAnchor1(finger);
        if (!ComputeDragLine(temp)) {
            const Vector2 a1 = anchor1->m_Pos;
            if (anchor2) {
                const auto s = SearchPoint(finger, d);
                if (s) {
                    elementType = ElementType::Segment;
                    // Anchor 2 has stood unchanged for longer than CircleDelay: a circle around
                    // anchor 1 through anchor 2 is prepared, and TryDrawingCircle can follow it
                    // from the next move on.
                    if (Time::time() - circleTimer > CircleDelay && ActiveRulesContains("Circle") && !circleTemp) {
                        circleTemp =
                            Elements::ElementBase::Make<ElementCircle>(a1, anchor2->m_Pos, EltState::Constructed);
                    }
                    feedColor = Green;
                }
                // The way back to anchor 1 meets no other point, so the finger has returned past
                // anchor 2 and anchor 2 is given up.
                if (temp == anchor1) {
                    SetAnchor2(nullptr);
                    elementType = ElementType::Segment;
                } else if (s) {
                    // A valid segment from anchor 1 to anchor 2.
                } else if ((finger - anchor2->m_Pos).magnitude() > (a1 - anchor2->m_Pos).magnitude() / 2.5f) {
                    // The finger is away from anchor 2 by more than 0.4 of the anchors' distance:
                    // with anchors 100 apart, over 40 units. Nearer than that, the kind from the
                    // last move stays.
                    isElementValid = true;
                    elementType = ElementType::Half;
                    feedColor = Green;
                    if (temp != anchor2) {
                        SetAnchor2(temp);
                    }
                }
            } else {
                // Restarted on each move without an anchor 2, so the circle delay counts from the
                // moment one is set.
                circleTimer = Time::time();
                if (temp && temp != anchor1 &&
                    (finger - temp->m_Pos).magnitude() > (a1 - temp->m_Pos).magnitude() / 2.5f) {
                    elementType = ElementType::Half;
                    feedColor = Green;
                    SetAnchor2(temp);
                } else {
                    elementType = ElementType::Segment;
                }
            }
        }
    }
    isElementValid = IsGreen(feedColor);
    if (skinLineWisplet) {
        skinLineWisplet->SetStateValid(isElementValid);
    }
    // A kind without its tool on this level falls back to a segment, so a level without HalfLine
    // turns a half-line stroke into a segment.
    if (!ActiveRulesContainsFeedBack(TypeName(elementType))) {
        elementType = ElementType::Segment;
    }
}

bool InputRuleManager::ComputeDragLine(const PointPtr& temp)
{
    // A stroke counts as a full line when it was pressed down over 1.5 snap distances away from
    // anchor 1 and met that point on its way. True is returned even when no second point is in
    // reach, so ComputeFeedBack does not try segments.
    if (!anchor1 || positions.empty() || (positions.front() - anchor1->m_Pos).magnitude() <= 1.5f * SnapDistance()) {
        return false;
    }
    elementType = ElementType::Line;
    feedColor = temp == anchor1 ? Black : Green;
    SetAnchor2(temp == anchor1 ? nullptr : temp);
    return true;
}

float InputRuleManager::MinCircleTurn(float radius) const
{
    // On a short radius 12 degrees leave the finger on the point it rests on: the
    // turn must also carry it out of that point's snap distance.
    const float d = SnapDistance();
    if (radius <= d / 2.0f) {
        return 180.0f;
    }
    // The chord of a turn t on radius r is 2r sin(t / 2); solving for a chord of d gives the
    // angle. With d 20, radius 50 needs 23 degrees, while radius 200 would need 5.7 and gets the
    // floor of 12. The guard above keeps the argument of asin below 1.
    return std::max(12.0f, 2.0f * std::asin(d / (2.0f * radius)) * 180.0f / kPi);
}

bool InputRuleManager::TryDrawingCircle() const
{
    if (!circleTemp || Time::time() - circleTimer <= CircleDelay) {
        return false;
    }
    const Vector2 finger = Finger();
    // The finger may stray from the circle by less than half its radius, so under 50 units on a
    // radius of 100; farther off, the stroke goes back to lines.
    return (finger - circleTemp->Snap(finger)).magnitude() < circleTemp->m_Radius * 0.5f;
}

bool InputRuleManager::DragMoveTryCircle()
{
    if (!TryDrawingCircle()) {
        return false;
    }
    elementType = ElementType::Segment;
    feedColor = Green;
    const Vector2 finger = Finger();
    const Vector2 centre = circleTemp->m_Center;
    // The angle turned along the whole stroke, not the gap between the first and
    // the last directions: a full loop ends where it began and is still a circle.
    if (m_TurnCircle.lock() != circleTemp) {
        m_TurnCircle = circleTemp;
        m_TurnDirection = circleTemp->m_FirstPntOnCircle - centre;
        m_Turned = 0.0f;
    }
    const Vector2 direction = finger - centre;
    if (direction.sqrMagnitude() > 1e-10f) {
        // Adds the signed turn since the last move, so four moves of 90 degrees make 360 where the
        // plain angle would be back at 0. Turning back subtracts.
        m_Turned += SignedAngleDeg(m_TurnDirection, direction);
        m_TurnDirection = direction;
    }
    if (std::fabs(m_Turned) <= MinCircleTurn(circleTemp->m_Radius)) {
        forwardCircleDetected = false;
    } else {
        if (!forwardCircleDetected) {
            // The sense is fixed when the turn first passes the threshold, and is taken anew after
            // the turn has dropped below it again.
            forward = m_Turned > 0.0f;
            forwardCircleDetected = true;
        }
        elementType = ElementType::Circle;
    }
    const auto s = SearchPoint(finger, SnapDistance());
    if (s && mouseController != nullptr && mouseController->m_IsDragPause && s != anchor2) {
        // Pausing on another point changes the plan: SetAnchor2 drops the prepared circle, and
        // false lets ComputeFeedBack treat this move as a line.
        SetAnchor2(s);
        return false;
    }
    return true;
}

// --- the release: a short segment's rescue and swipes ---

void InputRuleManager::SegOnDragEnd()
{
    // A line released short of its second point gets the segment's rescue too,
    // and stays a line.
    const bool line = elementType == ElementType::Line;
    if ((elementType != ElementType::None && elementType != ElementType::Segment && !line) || !anchor1 || anchor2) {
        return;
    }
    const auto* snap = levelController != nullptr ? levelController->GetSnapMgr() : nullptr;
    if (snap == nullptr) {
        return;
    }
    const Vector2 finger = Finger();
    const Vector2 a1 = anchor1->m_Pos;
    const float radius = 200.0f / std::min(zoom / 2.0f, 1.0f);
    // In degrees: the candidate closest in direction wins, and one that is 7 degrees or more off
    // is not taken.
    float best = 7.0f;
    PointPtr choice;
    for (const auto& e : snap->GetSnapElements(finger, radius, SnapManager::AcceptSnap::NoTarget, {"ElementPoint"})) {
        auto c = std::dynamic_pointer_cast<ElementPoint>(e);
        if (!c || c->IsMinimized()) {
            continue;
        }
        // a1 - c points away from the candidate, so more than 90 degrees here means the candidate
        // lies on the finger's side of anchor 1.
        if (std::abs(SignedAngleDeg(finger - a1, a1 - c->m_Pos)) > 90.0f) {
            const float u = AngleDeg(finger - a1, c->m_Pos - a1);
            // The finger must have covered more than half the way: for a point 100 units off, a
            // release at 60 takes it and one at 40 does not.
            if (c != anchor1 && u < best && (finger - a1).magnitude() > (c->m_Pos - a1).magnitude() * 0.5f) {
                choice = c;
                best = u;
                isElementValid = true;
            }
        }
    }
    if (choice) {
        SetAnchor2(choice);
        elementType = line ? ElementType::Line : ElementType::Segment;
    }
}

void InputRuleManager::TrackSwipe()
{
    if (mouseController == nullptr || mouseController->m_CurrentEvt.m_Type != MouseController::Type::DragEnd ||
        !anchor1 || !anchor2 || positions.empty()) {
        return;
    }
    const Vector2 a1 = anchor1->m_Pos;
    const Vector2 a2 = anchor2->m_Pos;
    if ((positions.front() - a1).magnitude() > 50.0f / std::min(zoom, 1.0f)) {
        return;
    }
    const Vector2 finger = Finger();
    const float a = AngleDeg(a2 - a1, finger - a1);
    if (a < 15.0f && (finger - a1).magnitude() > (a2 - a1).magnitude()) {
        // At zoom 1 the finger must be over 100 units from anchor 2 to make a half-line, at zoom 4
        // over 200. A smaller overshoot is left to the normal release.
        if ((finger - a2).magnitude() / zoom > 50.0f / std::min(zoom / 2.0f, 1.0f)) {
            elementType = ElementType::Half;
            DragEnd();
        }
        return;
    }
    const float h = AngleDeg(a2 - a1, finger - a2);
    // A flick sideways at anchor 2 asks for a circle. The angle is taken between the line's
    // direction and the finger's way from anchor 2, and the finger must have left by more than a
    // twentieth of the radius.
    if (h > 75.0f && h < 160.0f && (finger - a2).magnitude() > (a2 - a1).magnitude() / 20.0f) {
        if (SearchPoint(finger, SnapDistance()) == anchor2) {
            return;
        }
        circleTemp = Elements::ElementBase::Make<ElementCircle>(a1, a2, EltState::Constructed);
        forward = SignedAngleDeg(a2 - a1, finger - a1) > 0.0f;
        elementType = ElementType::Circle;
        DragEnd();
    }
}

// --- the stroke's points: the built shape and resampling ---

std::vector<InputRuleManager::Vector2> InputRuleManager::GetShapeFeedBack()
{
    std::vector<Vector2> out;
    if (!anchor1 || !anchor2) {
        return out;
    }
    const Vector2 a1 = anchor1->m_Pos;
    const Vector2 a2 = anchor2->m_Pos;
    auto append = [&out](const Elements::ElementBase& e) {
        if (const auto shape = e.GetPntShape()) {
            out.insert(out.end(), shape->begin(), shape->end());
        }
    };
    switch (elementType) {
    case ElementType::Segment:
        append(ElementLineSegment(a1, a2, EltState::Constructed));
        break;
    case ElementType::Half:
        // The second point is moved one anchor distance further: (0, 0) and (100, 0) give a shape
        // through (200, 0).
        append(ElementLineHalf(a1, a2 + (a2 - a1), EltState::Constructed));
        break;
    case ElementType::Line:
        append(ElementLine(a1, a2, EltState::Constructed));
        break;
    case ElementType::Circle: {
        const Vector2 first = circleTemp ? circleTemp->m_FirstPntOnCircle : a2;
        append(ElementLineSegment(a1, first, EltState::Constructed));
        append(ElementCircle(a1, first, EltState::Constructed));
        circleTemp = nullptr;
        break;
    }
    case ElementType::None:
        break;
    }
    return out;
}

void InputRuleManager::CleanLPos()
{
    // Evens out the spacing in place: neighbours under 15 apart are merged, gaps over 30 are
    // split. Points at 0 and 60 become 0, 17, 34 and 60; two points 25 apart stay two, which
    // DragEnd takes as too short to build.
    std::size_t i = 0;
    while (positions.size() > 1 && i < positions.size() - 1) {
        if (i > 5000) {
            Platform::Core::Log("Warning too much point");
        }
        const Vector2 a = positions[i];
        const Vector2 b = positions[i + 1];
        const float dist = (a - b).magnitude();
        if (dist < 15.0f) {
            positions.erase(positions.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            continue;
        }
        if (dist > 30.0f) {
            positions.insert(positions.begin() + static_cast<std::ptrdiff_t>(i) + 1, a + (b - a) / dist * 17.0f);
        }
        ++i;
    }
}

// --- drawing and the cameras' end ---

void InputRuleManager::Draw()
{
    if (camera) {
        camera->Render();
    }
    if (cameraTutorial) {
        cameraTutorial->Render();
    }
    if (!skinLineWisplet) {
        return;
    }
    skinLineWisplet->SetVisible(false);
    if (!isDragging) {
        return;
    }
    const Vector2 finger = Finger();
    // Missing anchors fall back to the finger, so before anchor 1 is met both ends coincide and
    // the span is 0.
    const Vector2 start = anchor1 ? anchor1->m_Pos : finger;
    const Vector2 end = anchor2 ? anchor2->m_Pos : finger;
    skinLineWisplet->SetVisible(true);
    const float span = (end - start).magnitude();
    Vector2 dir = span > 0.0f ? (end - start) / span : Vector2{0.0f, 0.0f};
    if ((elementType == ElementType::Half || elementType == ElementType::Line) && span <= 1e-5f) {
        dir = {0.0f, 0.0f};
    }
    switch (elementType) {
    case ElementType::Segment:
        skinLineWisplet->SetPoints(start, end);
        if (Time::time() - circleTimer > CircleDelay && circleTemp) {
            const Vector2 c = circleTemp->m_Center;
            const Vector2 p = circleTemp->m_FirstPntOnCircle;
            const float r = (p - c).magnitude();
            const float a0 = SignedAngleDeg({1.0f, 0.0f}, p - c);
            // Hints that a circle is on offer: dots every 8 degrees to both sides of the circle's
            // first point, out to 32 degrees, shrinking from 8 to 4.
            for (int k = 0; k < 5; ++k) {
                for (const float sign : {1.0f, -1.0f}) {
                    const float angle = (a0 + sign * 8.0f * static_cast<float>(k)) * kPi / 180.0f;
                    const Vector2 dot = c + Vector2{std::cos(angle), std::sin(angle)} * r;
                    Utilities::DrawUtility::DrawPoint(Utilities::GUIUtility::AdaptRealToStd(dot),
                                                      8.0f - static_cast<float>(k), Black,
                                                      Utilities::DrawUtility::AdaptMode::AdaptWidth);
                }
            }
        }
        break;
    case ElementType::Half:
        // Past anchor 2 the line reaches as far as the finger is from it: with start 0, end 100
        // and the finger at 130 it is drawn to 130.
        skinLineWisplet->SetPoints(start, end + dir * (end - finger).magnitude());
        break;
    case ElementType::Line:
        // The line reaches back a hundred spans behind its start: with start 0 and end 100 it
        // begins at -10000. With the finger within 30 units of the start, the points set before
        // are kept.
        if ((start - finger).magnitude() > 30.0f) {
            skinLineWisplet->SetPoints(start - (end - start) * 100.0f, end + dir * (end - finger).magnitude());
        }
        break;
    case ElementType::Circle:
        if (circleTemp) {
            skinLineWisplet->SetPointsFromCircle(start, circleTemp->m_FirstPntOnCircle);
        }
        break;
    case ElementType::None:
        break;
    }
}

void InputRuleManager::Kill()
{
    for (auto* cam : {&camera, &cameraTutorial}) {
        if (*cam && (*cam)->gameObject() != nullptr) {
            Platform::Engine::World::Destroy((*cam)->gameObject());
        }
    }
}

} // namespace Mirabon::Zovudedu::Core::Display

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Core::Display::InputRuleManager", Platform::Core::StateReset::Stage::Game,
    [] { Mirabon::Zovudedu::Core::Display::InputRuleManager::ResetStatics(); });
} // namespace
