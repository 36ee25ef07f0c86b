/*
 * Shows a point either as a character picture, drawn by an inner Vorrel skin, or as a small
 * square, and runs the coin effects of its target states. State changes go to this skin and to the
 * inner one, so both forms are ready when Draw picks one. SetState_LL chooses the square's texture
 * and starts the effects, which need the rectangle m_RRect that Draw makes in the small form. A
 * point not yet drawn small therefore changes texture without any coin.
 */
#include "game/elements/skins/day/DayPointBehaviour.h"

#include "game/elements/skins/day/SkinDayPnt.h"
#include "game/elements/skins/tobrin/SkinTobrinPnt.h"

#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/skins/vorrel/SkinVorrelPnt.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/play/CoinsWallet.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/effects/points/ActionCoinFromTo.h"
#include "game/proofs/effects/points/ActionPlaySpriteSheet.h"
#include "game/proofs/effects/points/ActionPntIsStoned.h"

#include "platform/gui/GUI.h"
#include "platform/render/Texture.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Skins::Day {

using Core::Levels::LevelController;
using Platform::Core::Rect;
using Platform::Gui::GUI;
using Platform::Render::Texture;
using Utilities::GUIUtility;

template <typename Derived>
DayPointBehaviour<Derived>::DayPointBehaviour(ElementBase* elt) : SkinPntBase(elt)
{
    m_SkinPic = std::make_shared<Vorrel::SkinVorrelPnt>(element);
    LoadTex();
    // LoadTex has to run first, as it fills the static field read here.
    m_TxtPnt = m_TxtPntStarter;
    if (LevelController::instance != nullptr) {
        m_SkinPic->SetState_LL(m_SkinState, m_IsStoned, m_VisualState);
    }
}

template <typename Derived>
void DayPointBehaviour<Derived>::LoadTex()
{
    // The character skin loads its heads once, in its first constructor.
    m_TxtPntStarter = Texture::Load("Skin/Tobrin/PointBlanc");
    // These fields are static in the template: each Derived has one set, which every new point of
    // that look assigns again.
    m_TxtPntConstruit = Texture::Load("Skin/Tobrin/PointBlanc");
    m_TxtPntObjectifComplete = Texture::Load("Skin/Tobrin/PointBlanc");
    m_TxtPntObjectif1 = Texture::Load("Skin/Tobrin/FacePieceBleu");
    m_TxtPntObjectif2 = Texture::Load("Skin/Tobrin/FacePieceJaune");
}

template <typename Derived>
void DayPointBehaviour<Derived>::EnsureSkinPic()
{
    // The constructor already makes an inner skin, so this covers a public m_SkinPic that was
    // emptied since. A skin made here knows no earlier state beyond what its constructor sets.
    if (!m_SkinPic) {
        m_SkinPic = std::make_shared<Vorrel::SkinVorrelPnt>(element);
    }
}

template <typename Derived>
void DayPointBehaviour<Derived>::SetState(State state)
{
    SkinPntBase::SetState(state);
    EnsureSkinPic();
    m_SkinPic->SetState(state);
}

template <typename Derived>
void DayPointBehaviour<Derived>::TakeOverState(State state)
{
    // Not drawn yet, this skin pays nothing here. A goal complete before the
    // theme changed was rewarded then (or, at night, not at all): a stroke from
    // it must not pay again.
    SetState(state);
    // Set after SetState, because SetState_LL leaves the TargetComplete case before choosing the
    // texture once this flag is true.
    if (state == State::TargetComplete) {
        m_Complete = true;
    }
}

template <typename Derived>
void DayPointBehaviour<Derived>::SetSkinInfoFromState(State state)
{
    SkinPntBase::SetSkinInfoFromState(state);
    EnsureSkinPic();
    m_SkinPic->SetSkinInfoFromState(state);
}

template <typename Derived>
void DayPointBehaviour<Derived>::SetIsStoned(bool value)
{
    auto* level = LevelController::instance;
    // The old m_IsStoned is read before the base call below can change it: the effect marks the
    // step from false to true, and a repeated true adds none.
    if (value && !m_IsStoned && level != nullptr && level->actionManager) {
        if (auto* point = dynamic_cast<Core::Elements::ElementPoint*>(element)) {
            // A point not held as a shared element has no effect to follow it.
            if (auto shared = std::static_pointer_cast<Core::Elements::ElementPoint>(point->weak_from_this().lock())) {
                level->actionManager->Add(std::make_shared<Actions::ActionPntIsStoned>(shared));
            }
        }
    }
    SkinPntBase::SetIsStoned(value);
    EnsureSkinPic();
    m_SkinPic->SetIsStoned(value);
}

template <typename Derived>
void DayPointBehaviour<Derived>::SetState_LL(State state, bool stoned, VisualState visual)
{
    EnsureSkinPic();
    m_SkinPic->SetState_LL(state, stoned, visual);
    // A repeated state stops here, so it starts no second spin. A change in any one of the three
    // values goes on, even if only the visual state differs.
    if (state == m_SkinState && stoned == m_IsStoned && visual == m_VisualState) {
        return;
    }
    SkinPntBase::SetState_LL(state, stoned, visual);
    // Returning before the switch keeps a stoned point from spinning or paying, whatever its
    // state.
    if (m_IsStoned) {
        m_TxtPnt = m_TxtPntStarter;
        return;
    }
    auto* level = LevelController::instance;
    switch (m_SkinState) {
    case State::Starter:
        m_TxtPnt = m_TxtPntStarter;
        break;
    case State::Target:
        m_TxtPnt = m_TxtPntObjectif1;
        break;
    case State::Target2:
        m_TxtPnt = m_TxtPntObjectif2;
        if (m_RRect) {
            // Kept in a member because Draw hides the still coin while this action runs.
            m_ActTargeting =
                std::make_shared<Actions::ActionPlaySpriteSheet>(m_RRect, Texture::Load(CoinSpinSheet), 0.004f, 24, 2);
            if (level != nullptr && level->actionManager) {
                level->actionManager->Add(m_ActTargeting);
            }
            Audio::AudioManager::PlayClip2D("Std/Sound/Coin1", 0.7f);
        }
        break;
    case State::TargetComplete:
        // A point that has paid leaves at once, also when it comes back to this state after
        // another one.
        if (m_Complete) {
            break;
        }
        m_TxtPnt = m_TxtPntObjectifComplete;
        // Without a rectangle there is no payment and m_Complete stays false, so a later pass
        // through this case can still pay.
        if (m_RRect) {
            const Vector2 from = m_RRect->OriginRect().center();
            if (level != nullptr) {
                const Vector2 wallet = level->wallet ? level->wallet->GetCoinsPos() : Vector2{0.0f, 0.0f};
                if (level->actionManager) {
                    level->actionManager->Add(
                        std::make_shared<Actions::ActionCoinFromTo>(from, GUIUtility::AdaptScreenToReal(wallet), 1.0f));
                }
                if (level->wallet) {
                    level->wallet->AddCoinsFromPoint();
                }
            }
            m_Complete = true;
        }
        break;
    case State::Constructed:
        m_TxtPnt = m_TxtPntConstruit;
        break;
    default:
        break;
    }
}

template <typename Derived>
float DayPointBehaviour<Derived>::SmallSide(bool target)
{
    // Dividing by a zoom of at least 1 shrinks the board size only when zoomed in: a target gives
    // 16 at zoom 2, and 32 at zoom 0.5 as at 1.
    return (target ? 32.0f : 13.0f) / std::max(GUIUtility::zoomFactor, 1.0f);
}

template <typename Derived>
std::shared_ptr<SkinEltBase> DayPointBehaviour<Derived>::Clone() const
{
    // The new skin makes its own inner skin in its constructor. Rectangle, running spin and m_Done
    // are not carried over, so the clone starts no coin effect before it has been drawn small
    // itself.
    auto skin = std::make_shared<Derived>(element);
    skin->SkinPntBase::Copy(*this);
    // A clone is the same point put back (the undo history restores clones): one
    // that has paid stays paid, its coins are its move's.
    skin->m_Complete = m_Complete;
    if (m_SkinPic) {
        skin->m_SkinPic->Copy(*m_SkinPic);
    }
    return skin;
}

template <typename Derived>
void DayPointBehaviour<Derived>::Draw(Vector2 p, Vector2 s)
{
    const bool target = element != nullptr && element->IsTarget();
    if (m_VisualState == VisualState::Minimized || target || m_ForceMinimized) {
        const Platform::Core::Color saved = GUI::color();
        const float w = SmallSide(target);
        // For a target w is half the side, for a dot the whole side. At zoom 1 and p (100, 100) a
        // target covers 64 by 64 from (68, 68), a dot 13 by 13 from (93.5, 93.5).
        const Rect r = target ? Rect(p.x - w, p.y - w, 2.0f * w, 2.0f * w) : Rect(p.x - w / 2.0f, p.y - w / 2.0f, w, w);
        if (!m_RRect) {
            m_RRect = std::make_shared<Utilities::RealRect>(r);
        } else {
            // Moved in place, not replaced, because a coin spin was handed this same shared
            // object.
            m_RRect->SetOriginRect(r);
        }
        GUI::SetColor(target ? Platform::Core::Color::white() : static_cast<const Derived*>(this)->DotTint());
        const bool spinning = m_ActTargeting && m_ActTargeting->m_DoAction;
        if (m_TxtPnt && !spinning) {
            GUI::DrawTexture(m_RRect->ScreenRect(), m_TxtPnt);
        }
        GUI::SetColor(saved);
        return;
    }
    EnsureSkinPic();
    // The head is picked once, at the first full-size draw, so the point keeps it in later frames.
    if (!m_Done) {
        m_Done = true;
        m_SkinPic->SetRandomPersonnage();
        m_SkinPic->RefreshState();
    }
    m_SkinPic->Draw(p, s);
}

// The template bodies are in this .cpp, so a further look needs its own line here or it will not
// link.
template class DayPointBehaviour<SkinDayPnt>;
template class DayPointBehaviour<Tobrin::SkinTobrinPnt>;

} // namespace Mirabon::Zovudedu::Skins::Day
