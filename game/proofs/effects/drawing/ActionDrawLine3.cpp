/*
 * Draws an element on as a stroke led by a sparkle, and lets the stroke act on what it passes. The
 * constructor hides the element and StartAction shows it and starts the sparkle. While it travels,
 * Update_LL hands listed points near it to PassPoint and collects the coins it went by on a line.
 * EndAction settles the listed points not yet marked as crossed and resets the skin. The undo move
 * is taken at construction, so later coins and goal changes are booked to that move.
 */
#include "game/proofs/effects/drawing/ActionDrawLine3.h"

#include "game/construction/display/drawing/AnimationManager.h"
#include "game/construction/display/picking/SnapManager.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementKind.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/skins/SkinLineBase.h"
#include "game/elements/skins/SkinPntBase.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/drawing/DrawUtility.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/foundation/utilities/GeometryUtility.h"
#include "game/levels/play/CoinsWallet.h"
#include "game/levels/play/LevelController.h"
#include "game/levels/play/UndoManager.h"
#include "game/proofs/effects/points/ActionCoinFromTo.h"
#include "game/proofs/effects/drawing/ActionDrawEltParticle.h"
#include "game/proofs/effects/points/ActionPointZoom.h"

#include "platform/core/Time.h"
#include "platform/screen/Screen.h"

#include <algorithm>
#include <utility>

namespace Mirabon::Zovudedu::Actions {

using Core::Elements::ElementPoint;
using Platform::Core::Time;
using Utilities::GUIUtility;
using EltState = Core::Elements::ElementBase::State;
using AcceptSnap = Core::Display::SnapManager::AcceptSnap;

ActionDrawLine3::ActionDrawLine3(ElementPtr elt, float timeLength, bool forward, bool drawParticle, PointList points)
    : ActionDrawLine3(Core::Levels::LevelController::instance, elt, timeLength, forward, drawParticle,
                      std::move(points))
{
}

// The held element is looked up here and passed on because the next constructor needs it twice, to
// choose element and to set m_DrawElt.
ActionDrawLine3::ActionDrawLine3(Core::Levels::LevelController* owner, const ElementPtr& elt, float timeLength,
                                 bool forward, bool drawParticle, PointList points)
    : ActionDrawLine3(owner, elt, HeldAtPlace(owner, elt), timeLength, forward, drawParticle, std::move(points))
{
}

// If the graph already holds an equal element, that one is drawn on in place of the one passed in.
// A null point list becomes an empty one, so m_LPnt can be used without a check.
ActionDrawLine3::ActionDrawLine3(Core::Levels::LevelController* owner, const ElementPtr& elt, const ElementPtr& held,
                                 float timeLength, bool forward, bool drawParticle, PointList points)
    : m_DrawParticle(drawParticle), m_forward(forward), element(elt && held ? held : elt),
      m_LPnt(points ? std::move(points) : std::make_shared<std::vector<Vector2>>()), m_TimeLength(timeLength),
      board(owner), m_Move(owner != nullptr && owner->undoManager ? owner->undoManager->PendingMove()
                                                                  : std::shared_ptr<Core::Levels::MoveCoins>())
{
    // The element passed in is hidden even when a held one takes its place; StartAction turns
    // drawing on again for element only. With a held one, OnGUI does not draw it a second time.
    if (elt) {
        elt->m_DrawElt = false;
        m_DrawElt = !held;
    }
    if (element && element->m_SkinBase) {
        element->m_SkinBase->m_PercentVisible = 0.0f;
    }
}

ActionDrawLine3::ElementPtr ActionDrawLine3::HeldAtPlace(const Core::Levels::LevelController* board,
                                                         const ElementPtr& elt)
{
    const auto* graph = board != nullptr ? board->elementGraphManager.get() : nullptr;
    return graph != nullptr && elt ? graph->FindIfEltAlreadyExistAndGetElt(elt, true) : nullptr;
}

void ActionDrawLine3::SetLPnt(PointList list)
{
    m_LPnt = list ? std::move(list) : std::make_shared<std::vector<Vector2>>();
}

void ActionDrawLine3::AddPnt(float x, float y)
{
    m_LPnt->push_back({x, y});
}

void ActionDrawLine3::SetParticle(bool draw)
{
    m_DrawParticle = draw;
    if (m_ActP) {
        m_ActP->SetParticle(draw);
    }
}

// Compares addresses, not positions, so only the very same point object counts as crossed. The
// list belongs to m_FrameID, so draw-ons with the same ID share it and do not handle a point
// twice.
bool ActionDrawLine3::PntEvenCrossed(const ElementPoint& point) const
{
    const auto* planner = board != nullptr ? board->animationManager.get() : nullptr;
    const auto* crossed = planner != nullptr ? planner->GetLPntFromID(m_FrameID) : nullptr;
    if (crossed == nullptr) {
        return false;
    }
    return std::any_of(crossed->begin(), crossed->end(), [&point](const auto& p) { return p.get() == &point; });
}

// A squared distance below 1e-10 means within 0.00001 on the board: enough for rounding, too
// little to accept a neighbouring point.
bool ActionDrawLine3::ListContainPnt(const ElementPoint& point) const
{
    return std::any_of(m_LPnt->begin(), m_LPnt->end(),
                       [&point](Vector2 p) { return (p - point.m_Pos).sqrMagnitude() < 1e-10f; });
}

void ActionDrawLine3::StartAction()
{
    ActionBase::StartAction();
    m_EndDone = false;
    m_ActP = std::make_shared<ActionDrawEltParticle>(element, m_TimeLength, m_forward ? 1 : -1);
    m_ActP->SetParticle(m_DrawParticle);
    m_ActP->StartAction();
    m_TimeStart = Time::time();
    m_DoAction = true;
    if (element) {
        // Shown only now, so an element whose draw-on is still waiting to start does not appear
        // early.
        element->m_DrawElt = true;
        m_IsACircle = element->IsExactly<Core::Elements::ElementCircle>();
    }
}

void ActionDrawLine3::Zoom(const std::shared_ptr<ElementPoint>& point) const
{
    if (board != nullptr && board->actionManager) {
        board->actionManager->Add(std::make_shared<ActionPointZoom>(point, ActionPointZoom::FxType::Creation));
    }
}

// A hidden point is only shown; a visible goal moves one stage on, from Target to Target2 or from
// Target2 to complete. Each path also adds the point to the crossed list. Without that, the
// sparkle, still in reach on the next frames, would take a goal through both stages in one stroke.
void ActionDrawLine3::PassPoint(const std::shared_ptr<ElementPoint>& point)
{
    if (point->m_DrawElt) {
        const EltState state = point->GetState();
        if (state == EltState::Target2) {
            CompletePoint(point);
        } else if (state == EltState::Target) {
            point->SetState(EltState::Target2, true);
            KeepGoalInHistory(*point);
        } else {
            // Already shown and no goal: only remembered.
            if (board != nullptr && board->animationManager) {
                board->animationManager->AddPntToL(m_FrameID, point);
            }
            return;
        }
    } else {
        point->m_DrawElt = true;
    }
    Zoom(point);
    if (board != nullptr && board->animationManager) {
        board->animationManager->AddPntToL(m_FrameID, point);
    }
}

void ActionDrawLine3::CompletePoint(const std::shared_ptr<ElementPoint>& point)
{
    // The point pays from its skin as it completes, frames after the stroke's move
    // was recorded: named for that time, this draw-on's move takes the coins, as
    // it takes the line's.
    auto* history = board != nullptr ? board->undoManager.get() : nullptr;
    // The exchange keeps the move that was named before, and it is put back once the point is
    // complete, so later payments are not booked to this stroke.
    auto named = history != nullptr ? std::exchange(history->m_PointMove, m_Move) : nullptr;
    point->SetState(EltState::TargetComplete, true);
    point->SetMinimized(true);
    if (const auto skin = point->GetSkinPnt()) {
        skin->SetIsStoned(false);
    }
    if (history != nullptr) {
        history->m_PointMove = std::move(named);
    }
    KeepGoalInHistory(*point);
}

void ActionDrawLine3::KeepGoalInHistory(const ElementPoint& point) const
{
    // A circle put back by undo or redo is drawn on again and advances the goal
    // again; a straight stroke goes back on its carrier, which is not.
    if (board != nullptr && board->undoManager && !m_IsACircle) {
        board->undoManager->KeepGoalPoint(m_Move, point);
    }
}

// Measures each coin against the segment between the sparkle's last two positions, not just its
// present one, so a fast sparkle does not jump over a coin between frames.
void ActionDrawLine3::CollectCoins()
{
    auto* skin = element ? dynamic_cast<Skins::SkinLineBase*>(element->m_SkinBase.get()) : nullptr;
    if (skin == nullptr || !skin->m_LCoin || !m_ActP) {
        return;
    }
    const Vector2 now = m_ActP->GetRealPos();
    const Vector2 before = m_ActP->GetRealPosPrec();
    // Without a path the sparkle reports the origin for both positions; going on would collect
    // coins that happen to lie near the board's origin.
    if (now == Vector2{} && before == Vector2{}) {
        return;
    }
    auto& coins = *skin->m_LCoin;
    for (auto it = coins.begin(); it != coins.end();) {
        const Vector2 at = it->GetPos();
        if (Utilities::GeometryUtility::DistPntSegment(at, before, now) >= CoinReach) {
            ++it;
            continue;
        }
        if (board != nullptr && board->actionManager) {
            Vector2 wallet = at;
            if (board->wallet) {
                wallet = GUIUtility::AdaptScreenToReal(GUIUtility::AdaptToScreen(board->wallet->GetCoinsPos(), false));
            }
            const int width = Platform::Screen::Screen::width();
            // The time grows with the sparkle's distance from the pixel origin: 500 pixels on a
            // screen 1000 wide give 2 * 500 / 1000 = 1 s. A width of zero gives 0 instead of a
            // division by zero.
            const float seconds =
                width > 0 ? 2.0f * m_ActP->GetScreenPos().magnitude() / static_cast<float>(width) : 0.0f;
            board->actionManager->Add(std::make_shared<ActionCoinFromTo>(at, wallet, seconds));
        }
        // The wallet is credited as the coin is picked up, without waiting for the flight to
        // arrive.
        if (board != nullptr && board->wallet) {
            board->wallet->AddCoinsFromLine(board->undoManager.get(), m_Move);
        }
        // erase returns the next coin, so the iterator is advanced by hand only for coins that
        // stay.
        it = coins.erase(it);
    }
}

bool ActionDrawLine3::Update_LL()
{
    const float elapsed = Time::time() - m_TimeStart;
    // Share of the time used, capped at 1; a length of zero or less counts as finished at once.
    const float p = m_TimeLength > 0.0f ? std::min(elapsed / m_TimeLength, 1.0f) : 1.0f;
    auto* snap = board != nullptr ? board->snapManager.get() : nullptr;
    if (p < 1.0f && snap != nullptr && m_ActP) {
        const auto point = snap->GetSnapPoint(m_ActP->GetRealPos(), PassReach, AcceptSnap::All, 0);
        // The search may return any point in reach, so it must also be one of the stroke's listed
        // points and not yet crossed.
        if (point && !PntEvenCrossed(*point) && ListContainPnt(*point)) {
            PassPoint(point);
        }
    }
    auto* line = element ? dynamic_cast<Skins::SkinLineBase*>(element->m_SkinBase.get()) : nullptr;
    if (p < 1.0f && line == nullptr) {
        return true;
    }
    if (line != nullptr) {
        line->m_InvertThreshold = m_forward ? -1.0f : 1.0f;
        CollectCoins();
    }
    // The action lasts until both the clock and the sparkle are done, so it can go on for a step
    // after p reaches 1.
    const bool sparkle = m_ActP && m_ActP->Update();
    m_DoAction = p < 1.0f || sparkle;
    return m_DoAction;
}

bool ActionDrawLine3::OnGUI()
{
    // Draws a radius from the centre to the sparkle, which sweeps round as the circle is drawn.
    // The static_cast relies on m_IsACircle, set in StartAction from the element's exact type.
    if (m_IsACircle && m_ActP && element) {
        const auto& circle = static_cast<const Core::Elements::ElementCircle&>(*element);
        Utilities::DrawUtility::DrawSegment(GUIUtility::AdaptRealToScreen(circle.m_Center), m_ActP->GetScreenPos(),
                                            8.0f, Platform::Core::Color(1.0f, 1.0f, 1.0f, 1.0f),
                                            Utilities::DrawUtility::AdaptMode::No);
    }
    if (m_DrawElt && element) {
        element->Draw();
    }
    return m_DoAction;
}

// Catches the listed points that no frame brought the sparkle close enough to, so goals still
// advance when frames are long or the stroke is cut short. The crossed list keeps points handled
// on the way from advancing again.
void ActionDrawLine3::EndAction()
{
    if (m_EndDone) {
        return;
    }
    m_EndDone = true;
    m_DoAction = false;
    auto* snap = board != nullptr ? board->snapManager.get() : nullptr;
    if (snap != nullptr) {
        // A copy: completing a point may not change the list, but a zoom may reach it.
        const std::vector<Vector2> listed = *m_LPnt;
        for (Vector2 pos : listed) {
            const auto point = snap->GetSnapPoint(pos, EndReach, AcceptSnap::All, 0);
            if (!point || PntEvenCrossed(*point)) {
                continue;
            }
            // Unlike PassPoint, this shows a hidden point and advances its goal in one go, since
            // no later frame of this stroke will come back to it.
            point->m_DrawElt = true;
            const EltState state = point->GetState();
            if (state == EltState::Target2) {
                CompletePoint(point);
                Zoom(point);
            } else if (state == EltState::Target) {
                point->SetState(EltState::Target2, true);
                KeepGoalInHistory(*point);
                Zoom(point);
            }
            // Marked inside the loop, so another listed position that finds the same point skips
            // it.
            if (board->animationManager) {
                board->animationManager->AddPntToL(m_FrameID, point);
            }
        }
    }
    if (element && element->m_SkinBase) {
        element->m_SkinBase->m_PercentVisible = 0.0f;
        // A forward stroke sets this to -1 on its updates; putting it back leaves the skin the
        // same after either direction.
        element->m_SkinBase->m_InvertThreshold = 1.0f;
    }
    if (m_ActP) {
        m_ActP->EndAction();
    }
}

} // namespace Mirabon::Zovudedu::Actions
