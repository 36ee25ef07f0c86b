/*
 * Lets a finger sweep a radius round its circle and gives the radii it passes the group of the
 * grabbed one. DragStart picks the radius touched near its middle and clones it; the clone moves
 * while the original stays in place as the source of group and material. DragMove snaps the
 * clone's free end to the circle and hands the arc since the last move to TakeSweptRadii, which
 * changes the graph and records each radius taken. DragEnd merges that record, cancels the context
 * and reports the sweep, and Forget drops the clone with its effects.
 */
#include "game/proofs/ComboInputCircleSnake.h"

#include "game/construction/display/input/InputShapeManager.h"
#include "game/construction/tools/lengths/RlCircleToLength.h"
#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementLengthManager.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/skins/night/SkinNightLength.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionPlaySound.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/input/TouchPenManager.h"
#include "game/foundation/utilities/EqualityUtility.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/foundation/drawing/GameShaders.h"
#include "game/foundation/utilities/PolyMeshUtil.h"
#include "game/levels/hints/HelpManager.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/ComboContextManager.h"
#include "game/proofs/ComboManager.h"
#include "game/proofs/definitions/ActCbSelectLength.h"
#include "game/proofs/effects/highlights/ActionHSVAlphaFadeIn.h"
#include "game/proofs/effects/highlights/ActionHighLightElt.h"
#include "game/proofs/effects/zones/ActionShowLengthZoneOncircle.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Mirabon::Zovudedu::Core::Proofs {

using Elements::ElementBase;
using Elements::ElementCircle;
using Elements::ElementLength;
using Platform::Core::Vector3;
using State = ElementBase::State;
using Utilities::GUIUtility;

namespace {

// Meshes of elements and effects.
constexpr int kMeshLayer = 11;

// Null when there is no level. Callers test for it and then skip the effect, while the rest of
// their work goes on.
Actions::ActionManager* MainTimeline()
{
    auto* level = Levels::LevelController::instance;
    return level != nullptr ? level->actionManager.get() : nullptr;
}

ComboContextManager* Context()
{
    auto* combo = ComboManager::instance;
    return combo != nullptr ? combo->contextManager.get() : nullptr;
}

// Colour, not the group number, decides whether a radius already belongs to the sweep.
bool SameColour(const ElementBase& a, const ElementBase& b)
{
    return Utilities::EqualityUtility::AreSameHSV(a.m_HSV, b.m_HSV);
}

// Only the last touch in the list is cancelled; an empty list or a null entry is left alone.
void CancelLastTouch()
{
    auto& touches = Input::TouchPenManager::Instance().touches;
    if (!touches.empty() && touches.back()) {
        touches.back()->Cancel();
    }
}

// The result lies between -180 and 180 and the vectors need no normalising: from (1, 0) to (0, 1)
// cross is 1 and dot is 0, which gives 90. A zero vector gives 0.
float SignedAngleDegrees(Platform::Core::Vector2 from, Platform::Core::Vector2 to)
{
    const float cross = from.x * to.y - from.y * to.x;
    const float dot = from.x * to.x + from.y * to.y;
    return std::atan2(cross, dot) * 180.0f / std::numbers::pi_v<float>;
}

} // namespace

// The head is the end on the rim, the pivot the end at the centre; m_HeadIsOnSide1 says which of
// the two is m_P1. Head, Pivot and SetHead all need m_TmpSnake to be set.
ComboInputCircleSnake::Vector2 ComboInputCircleSnake::Head() const
{
    return m_HeadIsOnSide1 ? m_TmpSnake->m_P1 : m_TmpSnake->m_P2;
}

ComboInputCircleSnake::Vector2 ComboInputCircleSnake::Pivot() const
{
    return m_HeadIsOnSide1 ? m_TmpSnake->m_P2 : m_TmpSnake->m_P1;
}

void ComboInputCircleSnake::SetHead(Vector2 point)
{
    (m_HeadIsOnSide1 ? m_TmpSnake->m_P1 : m_TmpSnake->m_P2) = point;
}

// Returns true only when a radius was grabbed. On false no clone exists, so a DragMove that
// follows returns at once.
bool ComboInputCircleSnake::DragStart(const Evt& evt)
{
    // A drag whose end the proof input never saw (it was held meanwhile by a
    // popup, a goal show or a demonstration) leaves its snake behind: it must
    // not sweep with the next drag.
    Forget();
    auto* context = Context();
    if (context == nullptr || !context->ContextFitWithCombo(*this) || context->filteredElements.empty()) {
        return false;
    }
    LengthPtr grabbed;
    float best = 0.0f;
    for (const auto& e : context->filteredElements) {
        const auto length = std::dynamic_pointer_cast<ElementLength>(e);
        if (!length) {
            continue;
        }
        // A finger exactly on the midpoint (distance 0) grabs as well.
        const float d = TouchMiddle(evt, *length);
        // TouchMiddle answers -1 when out of reach, so the sign is tested before the distance.
        // With equal distances the earlier element in the list stays.
        if (d >= 0.0f && (!grabbed || d < best)) {
            grabbed = length;
            best = d;
        }
    }
    if (!grabbed) {
        return false;
    }
    m_HeadIsOnSide1 = true;
    // The cast is not checked at run time: it relies on a fitting context having the circle as its
    // first element.
    m_FoundCircle = std::static_pointer_cast<ElementCircle>(context->currentContextElements.front());
    // Only the side flag is wanted here, so the result is not read. If the length does not match
    // the circle, the flag keeps the true set above.
    LengthIsOnCircle(*grabbed, m_HeadIsOnSide1, *m_FoundCircle);

    m_TmpSnake = std::static_pointer_cast<ElementLength>(grabbed->Clone());
    m_TmpSnake->SetState(State::Contextible, true);
    // The suffix keeps the clone's ID apart from that of the radius it was made from.
    m_TmpSnake->SetID(grabbed->m_ID + "-CircleSnake");
    m_TmpSnake->m_DrawCollision = false;
    m_LenghtFound = grabbed;
    m_ActH = nullptr;
    m_FirstMove = true;
    m_AcTPS = nullptr;

    Display::InputShapeManager::AllowPointEffect = false;
    // The effect is kept in a member because each move updates its angle and Forget has to take it
    // off the timeline.
    m_ActShowLength = std::make_shared<Actions::ActionShowLengthZoneOncircle>(m_TmpSnake);
    if (auto* timeline = MainTimeline()) {
        timeline->Add(m_ActShowLength);
    }
    // Forget leaves this list as it is, so the radii of the previous drag are dropped here.
    LLenghtHist.clear();
    return true;
}

// False means that the drag is over or was never a sweep; in both cases the clone is gone.
bool ComboInputCircleSnake::DragMove(const Evt& evt)
{
    if (!m_TmpSnake || !m_FoundCircle) {
        return false;
    }
    const Vector2 finger = evt.m_RealPos;
    // The first move alone decides whether the drag is a sweep. Until then the clone still lies
    // exactly on the grabbed radius, so head and pivot give its original ends.
    if (m_FirstMove) {
        m_FirstMove = false;
        m_PosPivot = Pivot();
        m_PosRepere = Head();
        // The angle at the centre between the radius and the finger; its sign is dropped because a
        // sweep may go either way round.
        const float turn = std::fabs(SignedAngleDegrees(m_PosRepere - m_PosPivot, finger - m_PosPivot));
        const Vector2 pivotOnScreen = GUIUtility::AdaptRealToScreen(m_PosPivot);
        const float reach = Vector2::Distance(GUIUtility::AdaptRealToScreen(finger), pivotOnScreen);
        const float radius = Vector2::Distance(GUIUtility::AdaptRealToScreen(m_PosRepere), pivotOnScreen);
        // With a radius of 200 on screen the finger must be at least 50 from the centre and at
        // least one degree off the radius. Close to the centre a tiny movement would already be a
        // large turn.
        if (turn < 1.0f || reach < radius * 0.25f) {
            // Along the radius or near the centre: not a sweep. Nothing was made,
            // so the context stays.
            Forget();
            return false;
        }
        // Reached only once the drag counts as a sweep, so a refused drag leaves shape detection
        // and the touch untouched.
        Display::InputShapeManager::CancelDetection = true;
        CancelLastTouch();
    } else if (m_TmpSnake->GetState() != State::Contextible) {
        // The clone has to stay Contextible during the whole drag; if its state changed between
        // two moves, state and texture are set again.
        m_TmpSnake->SetState(State::Contextible, true);
        if (m_TmpSnake->m_SkinBase && m_TmpSnake->m_SkinBase->GetMaterial()) {
            m_TmpSnake->m_SkinBase->GetMaterial()->SetMainTexture(
                Platform::Render::Texture::Load(Skins::Nigth::SkinNightLength::ContextTexture));
        }
    }

    m_MousePos = finger;
    // Must be read before SetHead, or the arc would start and end at the same point. On the first
    // move it is the rim end of the grabbed radius, so the sweep starts there.
    const Vector2 previousHead = Head();
    SetHead(m_FoundCircle->Snap(finger));
    // A new sound starts only when the last one has ended, so a fast series of moves does not
    // stack sounds.
    if (!m_AcTPS || m_AcTPS->IsFinished()) {
        m_AcTPS = std::make_shared<Actions::ActionPlaySound>(SweepSound, 1.0f, 0.0f);
        if (auto* timeline = MainTimeline()) {
            timeline->Add(m_AcTPS);
        }
    }
    // The length is squared, so 1e-10 stands for 0.00001. A clone that short has no direction to
    // draw or sweep with, and the drag ends as if the finger had been lifted.
    if ((m_TmpSnake->m_P2 - m_TmpSnake->m_P1).sqrMagnitude() < 1e-10f) {
        DragEnd(evt);
        return false;
    }
    if (const auto skin = std::dynamic_pointer_cast<Skins::Nigth::SkinNightLength>(m_TmpSnake->m_SkinBase)) {
        skin->ForceRecomputLPnt();
    }
    TakeSweptRadii(previousHead);
    if (m_ActShowLength) {
        m_ActShowLength->UpdateAngle();
    }
    return true;
}

// Works in two passes. The first puts the radii of the arc into the graph, the second gives the
// grabbed group to those whose colour still differs. Group and material come from the grabbed
// radius, not from the clone.
void ComboInputCircleSnake::TakeSweptRadii(Vector2 previousHead)
{
    auto* graph = Levels::LevelController::GetGraphMgr();
    if (graph == nullptr || !m_LenghtFound) {
        return;
    }
    auto* timeline = MainTimeline();
    const int group = m_LenghtFound->m_GroupID;
    const auto material = m_LenghtFound->m_SkinBase ? m_LenghtFound->m_SkinBase->GetMaterial() : nullptr;
    auto showZone = [&](const LengthPtr& length) {
        if (timeline != nullptr) {
            timeline->Add(std::make_shared<Actions::ActionShowLengthZoneOncircle>(length, material));
        }
    };
    auto recolour = [&](const LengthPtr& length) {
        length->SetGroupID(group);
        length->SetSkinColor(Platform::Core::Color::black());
        if (timeline != nullptr) {
            timeline->Add(std::make_shared<Actions::ActCbSelectLength>(length, 0.35f, 1.0f));
        }
        length->SetState(State::Contextible, true);
    };

    // The arc limits the search to the stretch covered by this one move; the whole sweep is the
    // sum of these arcs.
    Rules::RlCircleToLength::ConstraintArc arc;
    arc.m_PntPrecedent = previousHead;
    arc.m_PntActual = Head();
    Rules::RlCircleToLength::LengthList found;
    Rules::RlCircleToLength::LengthList created;
    Rules::RlCircleToLength::FindAndCreateSnakesOnCircle(*m_FoundCircle, found, created, &arc);
    for (const auto& length : created) {
        const auto existing = graph->elementLengthManager
                                  ? graph->elementLengthManager->FindSegmentLength(length->m_P1, length->m_P2)
                                  : nullptr;
        // Already in the sweep's colour: skipping it keeps a sweep back and forth from adding it
        // again.
        if (existing && SameColour(*existing, *m_TmpSnake)) {
            continue;
        }
        if (existing) {
            // Replaced by a length of a group of its own, which the pass below
            // gives the grabbed colour.
            graph->RemoveElt(existing);
            // The free group keeps the replacement apart from other lengths until the second pass.
            // That pass may record it once more, and DragEnd merges the two entries.
            length->SetGroupID(graph->GetAvailableGroup());
            length->SetState(State::Contextible, true);
            graph->AddElt(length);
            Audio::AudioManager::PlayClip2D(TackSound, 1.0f);
            showZone(length);
            LLenghtHist.push_back(length);
            continue;
        }
        graph->AddElt(length);
        Audio::AudioManager::PlayClip2D(TackSound, 1.0f);
        // No length lay here before, so the new one takes the grabbed group at once.
        recolour(length);
        showZone(length);
        LLenghtHist.push_back(length);
    }
    for (const auto& length : created) {
        // The graph may hold another object for the same place, so the one found there is
        // recoloured, not the one from the created list.
        const auto inGraph =
            std::dynamic_pointer_cast<ElementLength>(graph->FindIfEltAlreadyExistAndGetElt(length, true));
        if (inGraph && !SameColour(*inGraph, *m_TmpSnake)) {
            recolour(inGraph);
            LLenghtHist.push_back(inGraph);
        }
    }
}

// Runs on release and also from DragMove when the clone has shrunk to nothing. Returns whether a
// drag was in progress.
bool ComboInputCircleSnake::DragEnd(const Evt&)
{
    const bool existed = m_TmpSnake != nullptr;
    if (existed) {
        // Read before the grabbed radius is appended, since afterwards the list would never be
        // empty and a drag that took nothing would be reported as a sweep.
        const bool swept = !LLenghtHist.empty();
        if (swept) {
            LLenghtHist.push_back(m_LenghtFound);
        }
        // An entry swept twice is kept once, at its last place in the list.
        std::vector<std::shared_ptr<ElementBase>> kept;
        // With A, B, A again and the grabbed G, the first A finds its later twin and is dropped,
        // leaving B, A, G. A null entry matches nothing and stays.
        for (std::size_t i = 0; i < LLenghtHist.size(); ++i) {
            bool later = false;
            for (std::size_t j = i + 1; j < LLenghtHist.size() && !later; ++j) {
                later = LLenghtHist[i] && LLenghtHist[j] && LLenghtHist[i]->IsSamePlace(LLenghtHist[j].get());
            }
            if (!later) {
                kept.push_back(LLenghtHist[i]);
            }
        }
        LLenghtHist = std::move(kept);
        // The context ends even when no radius was taken; only the report below depends on swept.
        if (auto* context = Context()) {
            context->CancelCurrentContext();
        }
        if (swept) {
            Levels::HelpManager::NotifyRuleExecuted(RuleName, m_FoundCircle, LLenghtHist);
        }
    }
    Forget();
    return existed;
}

// Each member is tested first, so a second call changes nothing and it can run at the start of a
// drag as well as at its end. The circle, the grabbed radius and the list of taken radii stay.
void ComboInputCircleSnake::Forget()
{
    if (m_ActShowLength) {
        if (auto* timeline = MainTimeline()) {
            timeline->Remove(m_ActShowLength);
        }
        m_ActShowLength = nullptr;
    }
    if (m_AcTPS) {
        m_AcTPS->Stop();
        m_AcTPS = nullptr;
    }
    if (m_ActH) {
        m_ActH->Abort();
        m_ActH = nullptr;
    }
    m_ActS = nullptr;
    if (m_TmpSnake) {
        // Drawing is switched off and the mesh removed before the pointer is dropped, because an
        // action may still hold the clone.
        m_TmpSnake->m_DrawElt = false;
        m_TmpSnake->KillMesh();
        m_TmpSnake = nullptr;
    }
}

// Builds a square that shows a disc through its texture and returns null when the mesh cannot be
// made. It needs no drag in progress.
std::shared_ptr<Platform::Engine::GameObject> ComboInputCircleSnake::CreateCircleMesh(Vector3 position, float radius,
                                                                                      const Utilities::HSV& colour)
{
    const int width = Platform::Screen::Screen::width();
    const int height = Platform::Screen::Screen::height();
    // The cast avoids integer division, and a height of 0 counts as a square screen.
    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    // Half the side of the square. Radius 100 at zoom 1 on 1600 by 1200 gives 100 * 0.5 * 0.55 *
    // (1.333 * 0.75) = 27.5; the last factor is 1 at a 4:3 screen.
    const float r = radius * 0.5f * GUIUtility::zoomFactor * 0.55f * (aspect * 0.75f);
    auto mesh = Utilities::PolyMeshUtil::CreateMesh({{-r, -r, 0.0f}, {r, -r, 0.0f}, {r, r, 0.0f}, {-r, r, 0.0f}},
                                                    "CircleMesh", std::vector<Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    if (!mesh) {
        return nullptr;
    }
    mesh->SetLayer(kMeshLayer);
    if (const auto shapes = Platform::Engine::World::Find("Shapes")) {
        mesh->transform().SetParent(&shapes->transform(), true);
    }
    const Vector3 at = GUIUtility::V2RealToV3Cam({position.x, position.y});
    // The depth is fixed at 20; the z of the given position is not used.
    mesh->transform().SetPosition({at.x, at.y, 20.0f});

    Utilities::GameShaders::RegisterAll();
    if (auto renderer = mesh->GetComponent<Platform::Render::MeshRenderer>()) {
        if (const auto backdrop = Platform::Render::Material::Find("Images/Materials/Mat_CircleBG")) {
            renderer->SetMaterial(backdrop->Instantiate());
        }
        auto material = colour.CreateHSVMaterial();
        material->SetMainTexture(Platform::Render::Texture::Load("Images/disque"));
        renderer->SetMaterial(material);
    }
    if (auto* timeline = MainTimeline()) {
        timeline->Add(std::make_shared<Actions::ActionHSVAlphaFadeIn>(mesh));
    }
    return mesh;
}

// True when the length is a radius of the circle. The flag is written only then, so on false the
// caller keeps its old value.
bool ComboInputCircleSnake::LengthIsOnCircle(const ElementLength& length, bool& headIsOnSide1,
                                             const ElementCircle& circle)
{
    // Compared with a tolerance: for a radius of 100 a length of 99.995 passes and 99.98 does not.
    if (std::fabs(length.GetLength() - circle.m_Radius) > 0.01f) {
        return false;
    }
    // The end at the centre is the pivot, so the head is the opposite one.
    if (Elements::ElementFunction::IsSamePlace(length.m_P1, circle.m_Center)) {
        headIsOnSide1 = false;
        return true;
    }
    if (Elements::ElementFunction::IsSamePlace(length.m_P2, circle.m_Center)) {
        headIsOnSide1 = true;
        return true;
    }
    return false;
}

// Measures from where the touch began, not from where the finger is now. A length of 90 can be
// grabbed less than 30 from its midpoint; from 30 on the answer is -1, which no real distance can
// be.
float ComboInputCircleSnake::TouchMiddle(const Evt& evt, const ElementLength& length)
{
    const float d = std::min(Vector2::Distance(evt.m_StartRealPos, length.GetMidPos()), 10000000.0f);
    return d < length.GetLength() / 3.0f ? d : -1.0f;
}

// The first matching circle in the list wins and null entries are passed over. Without a match the
// flag keeps its value.
ComboInputCircleSnake::CirclePtr ComboInputCircleSnake::FindCircle(const ElementLength& length, bool& headIsOnSide1,
                                                                   const std::vector<CirclePtr>& circles)
{
    for (const auto& circle : circles) {
        if (circle && LengthIsOnCircle(length, headIsOnSide1, *circle)) {
            return circle;
        }
    }
    return nullptr;
}

ComboInputCircleSnake::Vector2 ComboInputCircleSnake::ComputHead(Vector2 point, const ElementCircle& circle)
{
    return circle.Snap(point);
}

// The unit vector from the start of the drag to the finger. It is zero without a mouse controller
// or when the finger has moved less than 0.00001, which has no direction to normalise.
ComboInputCircleSnake::Vector2 ComboInputCircleSnake::GetDirection() const
{
    const auto* mouse = Input::MouseController::Instance();
    if (mouse == nullptr) {
        return {0.0f, 0.0f};
    }
    const Vector2 drag = mouse->m_CurrentEvt.m_RealPos - mouse->m_CurrentEvt.m_StartRealPos;
    return drag.sqrMagnitude() < 1e-10f ? Vector2{0.0f, 0.0f} : drag.normalized();
}

// Writes to the length passed in, not to the clone, but the side is still that of the current
// drag.
void ComboInputCircleSnake::AssignHeadSnakePosition(ElementLength& length, Vector2 point) const
{
    (m_HeadIsOnSide1 ? length.m_P1 : length.m_P2) = point;
}

// The source passes on its group number only; the skin colour is set to black, as for the radii a
// sweep takes.
void ComboInputCircleSnake::ChangeLengthColor(const ElementLength& source, ElementLength& target)
{
    target.SetGroupID(source.m_GroupID);
    target.SetSkinColor(Platform::Core::Color::black());
}

void ComboInputCircleSnake::Draw()
{
    if (m_TmpSnake) {
        // Set again at each draw, so the clone shows no collision outline even if the flag was
        // switched on since DragStart.
        m_TmpSnake->m_DrawCollision = false;
        m_TmpSnake->Draw();
    }
}

} // namespace Mirabon::Zovudedu::Core::Proofs
