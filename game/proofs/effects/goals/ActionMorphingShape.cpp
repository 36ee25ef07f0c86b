/*
 * Plays the change of one shape into another as icons drawn over the board. StartAction hides the
 * source shape and builds a series of steps; Update_LL advances it, and the steps write the
 * rectangles, tint and draw flags that OnGUI turns into layers. One step swaps the shapes in the
 * graph, and the last one checks the goals for the new shape. EndAction hands over to the target,
 * while Abort drops the remaining steps and can put the source back.
 */
#include "game/proofs/effects/goals/ActionMorphingShape.h"

#include "game/construction/display/picking/SnapManager.h"
#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementKind.h"
#include "game/elements/shapes/ElementShapeBase.h"
#include "game/elements/skins/SkinEltBase.h"
#include "game/elements/skins/fx/SkinMeshEltBaseBehaviour.h"
#include "game/foundation/actions/ActionDelegate.h"
#include "game/foundation/actions/ActionInterpolate.h"
#include "game/foundation/actions/ActionParallel.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/drawing/GameShaders.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/foundation/utilities/GeometryUtility.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/ComboContextManager.h"
#include "game/proofs/ComboGoalManager.h"
#include "game/proofs/ComboManager.h"

#include "platform/engine/GameObject.h"
#include "platform/gui/GUI.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace Mirabon::Zovudedu::Actions {

using Core::Proofs::ComboGoalManager;
using Equations = Utilities::InterpolationUtility::Equations;
using Platform::Core::Rect;
using Utilities::GeometryUtility;

namespace {

Core::Proofs::ComboContextManager* Context()
{
    auto* combo = Core::Proofs::ComboManager::instance;
    return combo != nullptr ? combo->contextManager.get() : nullptr;
}

std::shared_ptr<ActionDelegate> Do(std::function<void()> what)
{
    auto step = std::make_shared<ActionDelegate>();
    step->StartActionEvent.Add(std::move(what));
    return step;
}

// The callback holds the tween by raw pointer: the tween owns the callback, so a shared pointer in
// it would form a cycle and neither would be freed.
std::shared_ptr<ActionInterpolate> Tween(Equations equation, float from, float to, float duration,
                                         std::function<void(float)> apply)
{
    auto tween = std::make_shared<ActionInterpolate>(equation, from, to, duration);
    ActionInterpolate* self = tween.get();
    tween->updateValueCallback.Add([self, apply = std::move(apply)] { apply(self->GetValue()); });
    return tween;
}

// The rectangle comes in board units and is converted here; without a texture nothing is drawn.
void DrawIcon(const std::shared_ptr<Platform::Render::Texture>& texture, Rect boardRect,
              const std::shared_ptr<Platform::Render::Material>& material)
{
    if (!texture) {
        return;
    }
    Platform::Gui::GUI::DrawTexture(Utilities::GUIUtility::AdaptRealToScreen(boardRect), texture,
                                    Rect(0.0f, 0.0f, 1.0f, 1.0f), 0, 0, 0, 0, Platform::Core::Color::white(), material);
}

std::vector<Platform::Core::Vector2> Corners(const Core::Elements::ElementBase& e)
{
    return e.GetPntShape().value_or(std::vector<Platform::Core::Vector2>{});
}

} // namespace

ActionMorphingShape::TexturePtr ActionMorphingShape::ShapeIcon(const Core::Elements::ElementShapeBase& shape)
{
    return Platform::Render::Texture::Load(ComboGoalManager::ImageNameFromType(
        ComboGoalManager::ComboTypeFromElementName(shape.GetClassName()), "Normal", 1));
}

ActionMorphingShape::ActionMorphingShape(ShapePtr from, ShapePtr to, Platform::Core::Color tint)
{
    Utilities::GameShaders::RegisterAll();
    m_ColorMat = Platform::Render::Material::Find("Std/Shader/ColorShadMat");
    m_ShapeFrom = from;
    m_ShapeTo = to;
    ChangeShapeFromTex(from);
    // This also creates the target's material and makes the target the current context, so
    // m_ShapeMatTo can be read further down.
    ChangeShapeToTex(to);
    // The shared material stays the flat picking colour; this copy tints icons.
    m_ColorMat = m_ColorMat ? m_ColorMat->Instantiate() : std::make_shared<Platform::Render::Material>();
    m_ColorMat->SetShaderName(Utilities::GameShaders::IconTint);
    m_ColorMat->SetColor(tint);
    // The tint starts invisible and the zoom below at 1.2, the values from which the first two
    // steps of BuildSequence begin.
    m_ColorMat->SetFloat("_Alpha", 0.0f);
    m_ShapeMat = m_ShapeFrom ? m_ShapeFrom->m_Material : nullptr;
    m_ShapeMatTo = m_ShapeTo ? m_ShapeTo->m_Material : nullptr;
    m_ZoomStartFactor = 1.2f;
}

void ActionMorphingShape::ChangeShapeFromTex(const ShapePtr& shape)
{
    m_TexOri = shape ? ShapeIcon(*shape) : nullptr;
    m_ShapeFrom = shape;
}

void ActionMorphingShape::ChangeShapeToTex(const ShapePtr& shape)
{
    m_TexFin = shape ? ShapeIcon(*shape) : nullptr;
    m_ShapeTo = shape;
    if (!shape) {
        return;
    }
    // More than the icon changes here: the target becomes the only element given to the context.
    if (auto* context = Context()) {
        context->InitNewContext({shape});
    }
    shape->CreateMaterial();
    m_ShapeMatTo = shape->m_Material;
}

// Runs the goal check at once when the sequence has not reached it. That step sets
// m_ActionGoalDone itself, so a check already made is not repeated here; before the first
// BuildSequence there is no step to run.
void ActionMorphingShape::EndGoalIfNecessary()
{
    if (m_ActionGoal && !m_ActionGoalDone) {
        m_ActionGoal->StartAction();
    }
}

// m_ColorMat is this action's own copy, so fading it leaves other users of the shared material
// alone.
void ActionMorphingShape::SetTintAlpha(float value)
{
    if (m_ColorMat) {
        m_ColorMat->SetFloat("_Alpha", value);
    }
}

// The timed steps add up to 0.25 + 0.35 + 0.5 + 0.35 = 1.45 s; the others have no duration of
// their own. The lambdas capture this directly, so the series must not outlive the action.
void ActionMorphingShape::BuildSequence()
{
    m_ActS = std::make_shared<ActionSerie>();
    // 1: the source icon pops back to its size.
    m_ActS->AddAction(Tween(Equations::Linear, 1.2f, 1.0f, 0.25f, [this](float v) { m_ZoomStartFactor = v; }));
    // 2: the proof colour washes over it.
    m_ActS->AddAction(Tween(Equations::Linear, 0.0f, 1.0f, 0.35f, [this](float v) { SetTintAlpha(v); }));
    // 3: only the tinted source icon stays.
    m_ActS->AddAction(Do([this] {
        m_DrawOri = false;
        if (m_ShapeFrom) {
            m_ShapeFrom->m_DrawCharacter = false;
        }
    }));
    // 4: the source icon shrinks while the target grows inside the source's face.
    auto swap = std::make_shared<ActionParallel>();
    // Both zooms start from m_StartShapeRect, not from the last rectangle, so the factors do not
    // compound.
    swap->AddAction(Tween(Equations::QuartEaseIn, 1.0f, 0.5f, 0.5f,
                          [this](float v) { m_RctShapeFrom = GeometryUtility::ZoomRect(m_StartShapeRect, v); }));
    swap->AddAction(Tween(Equations::QuartEaseInOut, 0.5f, 1.0f, 0.5f, [this](float v) {
        // Flag and rectangle are set together, so the target is not drawn with the tenth-size
        // rectangle from StartAction.
        m_DrawNew = true;
        m_RctShapeTo = GeometryUtility::ZoomRect(m_StartShapeRect, v);
    }));
    m_ActS->AddAction(swap);
    // 5: the shapes swap in the graph.
    m_ActS->AddAction(Do([this] {
        // Until this step the source is still in the graph, which is why Abort looks for it before
        // adding it again.
        if (auto* graph = Core::Levels::LevelController::GetGraphMgr()) {
            graph->RemoveElt(m_ShapeFrom, false);
            graph->AddElt(m_ShapeTo, 0, {}, true, true);
        }
        m_DrawBase = false;
    }));
    // 6: the colour fades off the target, which shows in its own material.
    m_ActS->AddAction(Tween(Equations::Linear, 1.0f, 0.0f, 0.35f, [this](float v) {
        // OnGUI draws the plain target beneath the tinted one, so lowering the alpha from 1 to 0
        // uncovers it gradually.
        m_DrawNewUnColored = true;
        SetTintAlpha(v);
    }));
    // 7: the target counts for the goals.
    m_ActionGoal = Do([this] {
        if (auto* combo = Core::Proofs::ComboManager::instance; combo != nullptr && combo->goalManager) {
            combo->goalManager->CheckCompleteGoalAuto(m_ShapeTo);
        }
        m_DrawBase = false;
        m_DrawNew = false;
        m_ActionGoalDone = true;
    });
    m_ActS->AddAction(m_ActionGoal);
}

void ActionMorphingShape::StartAction()
{
    // The context may have changed since the constructor set it, so it is set again.
    if (auto* context = Context(); context != nullptr && m_ShapeTo) {
        context->InitNewContext({m_ShapeTo});
    }
    m_Morphing = true;
    m_DoAction = true;
    m_DrawBase = true;
    m_DrawNew = false;
    m_StartShapeRect = m_ShapeFrom ? m_ShapeFrom->m_RctFace : Rect{};
    m_EndShapeRect = GeometryUtility::ZoomRect(m_StartShapeRect, 0.1f);
    m_RctShapeFrom = m_StartShapeRect;
    m_RctShapeTo = m_EndShapeRect;
    // A new series is built on each start, so a second run begins again at step 1.
    BuildSequence();
    m_ActionGoalDone = false;
    m_ActS->StartAction();
    if (m_ShapeFrom) {
        // OnGUI draws the source as an icon from now on; left visible, the shape itself would show
        // as well.
        m_ShapeFrom->m_DrawElt = false;
        if (m_ShapeFrom->m_SkinBase) {
            if (const auto fx = m_ShapeFrom->m_SkinBase->GetMeshBehaviour(); fx && fx->gameObject() != nullptr) {
                fx->gameObject()->SetActive(false);
            }
        }
    }
    Audio::AudioManager::PlayClip2D("Sounds/Gameplay/ShapeEvolution", 1.0f, false);
}

bool ActionMorphingShape::Update_LL()
{
    // The series decides how long the action lasts; without one the action ends at the first
    // update.
    m_DoAction = m_ActS && m_ActS->Update();
    if (!m_DoAction) {
        EndAction();
        return false;
    }
    return true;
}

bool ActionMorphingShape::OnGUI()
{
    // EndAction can run more than once, from here and from Update_LL, so it has to bear being
    // repeated.
    if (!m_DoAction) {
        EndAction();
        return false;
    }
    // The target is drawn first, so the shrinking source lies on top of it during the swap.
    if (m_DrawNew) {
        if (m_DrawNewUnColored) {
            DrawIcon(m_TexFin, m_RctShapeTo, m_ShapeMatTo);
        }
        DrawIcon(m_TexFin, m_RctShapeTo, m_ColorMat);
    }
    if (m_DrawBase) {
        if (m_DrawOri) {
            DrawIcon(m_TexOri, GeometryUtility::ZoomRect(m_RctShapeFrom, m_ZoomStartFactor), m_ShapeMat);
        }
        // The tinted layer shows once the pop has ended exactly at 1.
        if (m_ZoomStartFactor == 1.0f) {
            DrawIcon(m_TexOri, m_RctShapeFrom, m_ColorMat);
        }
    }
    if (m_ActS) {
        m_ActS->OnGUI();
    }
    return true;
}

void ActionMorphingShape::EndAction()
{
    m_Morphing = false;
    if (m_ShapeTo) {
        m_ShapeTo->m_DrawCharacter = true;
    }
    auto* context = Context();
    // Only a context of exactly one element is followed; a larger one is left as it is.
    if (context == nullptr || !m_ShapeTo || context->currentContextElements.size() != 1) {
        return;
    }
    const auto& current = context->currentContextElements.front();
    if (current && Core::Elements::ElementKind::Is(*current, Core::Elements::EltKind::Shape) &&
        Core::Elements::ElementFunction::IsSameArea(Corners(*current), Corners(*m_ShapeTo))) {
        // The context follows the shape that replaced it.
        context->InitNewContext({m_ShapeTo});
    }
}

void ActionMorphingShape::Abort()
{
    ActionBase::Abort();
    if (m_ActS) {
        // The goal check is dropped with the other steps, but m_ActionGoal still holds it, so
        // EndGoalIfNecessary can run it afterwards.
        m_ActS->RemoveAllAction();
    }
    if (m_RestoreShapeFrom && m_ShapeFrom) {
        m_ShapeFrom->m_DrawCharacter = true;
        m_ShapeFrom->m_DrawElt = true;
        // An abort before the swap finds the source still in the graph and adds nothing; after the
        // swap the source is put back.
        auto* graph = Core::Levels::LevelController::GetGraphMgr();
        if (graph != nullptr &&
            !graph->FindIfEltAlreadyExist(m_ShapeFrom, Core::Display::SnapManager::AcceptSnap::All)) {
            graph->AddElt(m_ShapeFrom, 0, {}, true, true);
        }
    }
    if (auto* context = Context()) {
        context->CancelCurrentContext();
    }
}

} // namespace Mirabon::Zovudedu::Actions
