/*
 * Runs the marker's swell and its glow as tweens in one parallel group. StartAction fills and
 * starts the group, Update_LL steps it, and OnGUI draws the glow with the material whose alpha a
 * tween lowers, then lets the group draw its own members. AddBoltFromContext may add a follower
 * that never finishes, so the state of the group, not a timer here, decides how long the selection
 * runs. EndAction tells the marker's character that the interaction is done, and Abort drops the
 * group.
 */
#include "game/proofs/effects/markers/ActionHighlightMacaron.h"

#include "game/elements/characters/ElementCharacterBase.h"
#include "game/elements/characters/behaviour/BehaviorEvent.h"
#include "game/elements/characters/behaviour/CharacterBehaviour.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/elements/shapes/ElementShapeBase.h"
#include "game/foundation/actions/ActionDelegate.h"
#include "game/foundation/actions/ActionParallel.h"
#include "game/foundation/drawing/HSV.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/proofs/ComboManager.h"
#include "game/proofs/effects/lightning/ActionThunder.h"
#include "game/proofs/effects/EffectTweens.h"

#include "platform/core/Time.h"
#include "platform/gui/GUI.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Actions {

using Equations = Utilities::InterpolationUtility::Equations;
using Platform::Core::Rect;

// The base constructor has finished before the pointer is moved into the cast. An element of
// another kind leaves the element field null: the glow tween still runs its time, but nothing
// swells, no bolt is added and OnGUI draws nothing.
ActionHighlightMacaron::ActionHighlightMacaron(std::shared_ptr<Core::Elements::ElementBase> macaron)
    : ActCbSelectBase(macaron, Seconds),
      element(std::dynamic_pointer_cast<Core::Elements::ElementMacaron>(std::move(macaron)))
{
}

void ActionHighlightMacaron::StartAction()
{
    ActCbSelectBase::StartAction();
    m_DoAction = true;
    m_ActP = std::make_shared<ActionParallel>();
    m_TxtGlow = Platform::Render::Texture::Load("Skin/ShapesHead/inZeGame/ParalleleGLOW");
    m_MatGlow = Utilities::HSV::CreateHSVMaterial(0.0f, 0.0f, 0.0f);
    if (element) {
        // Weak, so a tween that outlives this action neither keeps the marker alive nor writes to
        // one that is gone.
        const std::weak_ptr<Core::Elements::ElementMacaron> mac = element;
        m_ActP->AddAction(MakeTween(Equations::ElasticEaseOut, 1.3f, 1.0f, Seconds, [mac](float x) {
            if (const auto m = mac.lock()) {
                m->m_FxZoom.x = x;
            }
        }));
        m_ActP->AddAction(MakeTween(Equations::QuadEaseOut, 1.15f, 1.0f, Seconds, [mac](float y) {
            if (const auto m = mac.lock()) {
                m->m_FxZoom.y = y;
            }
        }));
    }
    // This tween needs no marker, so the group has a 3 s member even when the element is null.
    const std::weak_ptr<Platform::Render::Material> glow = m_MatGlow;
    m_ActP->AddAction(MakeTween(Equations::QuadEaseIn, 1.0f, 0.0f, Seconds, [glow](float a) {
        if (const auto m = glow.lock()) {
            m->SetFloat("_FactorAlpha", a);
        }
    }));
    // Done before the group starts, so bolt, follower and tweens all start together.
    AddBoltFromContext();
    m_ActP->StartAction();
}

void ActionHighlightMacaron::AddBoltFromContext()
{
    const auto* combo = Core::Proofs::ComboManager::instance;
    if (!element || combo == nullptr || !combo->contextManager) {
        return;
    }
    const auto& context = *combo->contextManager;
    if (!context.contextDefine || context.currentContextElements.empty()) {
        return;
    }
    // The first context element alone is tried as the bolt's source; if it is not a shape, there
    // is no bolt, whatever follows it in the list.
    const auto* shape =
        dynamic_cast<const Core::Elements::ElementShapeBase*>(context.currentContextElements.front().get());
    const auto& selectable = context.filteredElements;
    if (shape == nullptr || std::find(selectable.begin(), selectable.end(), element) == selectable.end()) {
        return;
    }
    auto bolt = std::make_shared<ActionThunder>(shape->m_RctFace.center(), element->m_Pnt, Seconds);
    bolt->SetFadeOut(true, 0.3f);
    bolt->SetSnapAlpha(0.0f);
    bolt->m_PlaySound = false;
    const auto tint = ActionThunder::GetColorRGBFromHSV(element->m_HSV, 1.0f);
    bolt->SetBeamTintColor(tint, false);
    bolt->SetSnapTintColor(tint, false);
    // The marker may be dragged while selected: the bolt's end stays on it.
    auto follow = std::make_shared<ActionDelegate>();
    // Returning true on every call keeps the follower running, and the group with it, after the 3
    // s tweens are over. Both captures are weak, so the follower does not prolong the life of the
    // bolt or the marker.
    follow->DoActionEvent.Add(
        [weakBolt = std::weak_ptr<ActionThunder>(bolt), mac = std::weak_ptr<Core::Elements::ElementMacaron>(element)] {
            const auto b = weakBolt.lock();
            const auto m = mac.lock();
            if (b && m) {
                b->SetPnt2(m->m_Pnt);
            }
            return true;
        });
    m_ActP->AddAction(bolt);
    m_ActP->AddAction(follow);
}

bool ActionHighlightMacaron::Update_LL()
{
    // An abort drops the group, so a later update stops here instead of stepping a null pointer.
    if (!m_DoAction || m_Aborted || !m_ActP) {
        m_Running = false;
        return false;
    }
    m_DoAction = m_ActP->Update();
    m_Running = m_DoAction;
    return m_DoAction;
}

bool ActionHighlightMacaron::OnGUI()
{
    if (!m_DoAction || !element || !m_TxtGlow) {
        return true;
    }
    using Utilities::GUIUtility;
    const Rect board = element->GetDrawRect();
    const Rect screen = GUIUtility::AdaptRealToScreen(board);
    // The rotation changes the GUI's shared matrix, so it is put back after the glow. The group
    // draws after that, which keeps the bolt from turning with the marker.
    const auto saved = Platform::Gui::GUI::matrix();
    if (element->m_Angle != 0.0f) {
        Platform::Gui::GUI::RotateAroundPivot(element->m_Angle, GUIUtility::AdaptRealToScreen(element->m_Rct.center()));
    }
    Platform::Gui::GUI::DrawTexture(screen, m_TxtGlow, Rect(0.0f, 0.0f, 1.0f, 1.0f), 0, 0, 0, 0,
                                    Platform::Core::Color::white(), m_MatGlow);
    Platform::Gui::GUI::SetMatrix(saved);
    if (m_ActP) {
        m_ActP->OnGUI();
    }
    return true;
}

void ActionHighlightMacaron::EndAction()
{
    m_DoAction = false;
    m_Running = false;
    if (element) {
        if (const auto character = element->GetCharacter()) {
            using Core::Elements::Characters::Behaviour::BehaviorEvent;
            character->GetBehavior()->SendEvent(BehaviorEvent(BehaviorEvent::Name::OnInteractDone));
        }
    }
    ActCbSelectBase::EndAction();
}

void ActionHighlightMacaron::Abort()
{
    m_DoAction = false;
    if (m_ActP) {
        // The members are aborted before the pointer is dropped, since nothing here could reach
        // them afterwards.
        m_ActP->Abort();
        m_ActP = nullptr;
    }
    ActCbSelectBase::Abort();
}

void ActionHighlightMacaron::RestartSelection()
{
    ActCbSelectBase::RestartSelection();
}

} // namespace Mirabon::Zovudedu::Actions
