/*
 * Puts hand animations into a tutorial's slots and answers questions about the board's proof state
 * for the scripts. Each starter makes a fresh animation, fills in its settings and only then calls
 * StartAction; assigning the new pointer makes the slot let go of the hand it held before. The
 * board functions go through Combo and check each manager on the way, so they can be called while
 * no board exists.
 */
#include "game/tutorials/TutoScriptSteps.h"

#include "game/elements/ElementBase.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/LevelController.h"
#include "game/proofs/ComboContextManager.h"
#include "game/proofs/ComboGoalManager.h"
#include "game/proofs/ComboManager.h"
#include "game/tutorials/TutoClickHandAnim.h"
#include "game/tutorials/TutoFadePointingAnim.h"
#include "game/tutorials/TutoMoveHandAnim.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

namespace {
// Gives a borrowed pointer, null without a board or without its combo manager, so callers test it
// before use.
Proofs::ComboManager* Combo()
{
    auto* board = Levels::LevelController::instance;
    return board != nullptr ? board->comboManager.get() : nullptr;
}
} // namespace

bool ContextHolds(const std::shared_ptr<Elements::ElementBase>& element)
{
    const auto* combo = Combo();
    if (combo == nullptr || !combo->contextManager) {
        return false;
    }
    const auto& context = combo->contextManager->currentContextElements;
    // A null element turns the question into "is anything selected", which is false for an empty
    // context.
    return element ? Elements::ElementBase::EltListComparaison(false, context, {element}) : !context.empty();
}

void SelectAsContext(const std::shared_ptr<Elements::ElementBase>& element)
{
    if (auto* combo = Combo(); combo != nullptr && combo->contextManager && element) {
        combo->contextManager->InitNewContext({element});
    }
}

bool GoalsShown()
{
    const auto* combo = Combo();
    // A missing manager counts as shown, so a script waiting for the goals is not held up on a
    // board without them.
    return combo == nullptr || !combo->goalManager || combo->goalManager->AreGoalsVisible();
}

Vector2 StdOf(Vector2 boardPos) { return Utilities::GUIUtility::AdaptRealToStd(boardPos); }

void StartFadeHand(TutoControl& tuto, bool fadeOut, Vector2 pos, float waitBeforeFade, TutoShowTexture::HandState state)
{
    tuto.m_TutoFadeHand = std::make_shared<TutoFadePointingAnim>(fadeOut);
    tuto.m_TutoFadeHand->m_StartPos = pos;
    tuto.m_TutoFadeHand->m_WaitBeforeFadeDuration = waitBeforeFade;
    tuto.m_TutoFadeHand->m_HandState = state;
    tuto.m_TutoFadeHand->StartAction();
}

void StartPointingHand(TutoControl& tuto, Vector2 start, Vector2 end, float moveDuration,
                       TutoShowTexture::HandState state)
{
    tuto.m_TutoMoveHand = std::make_shared<TutoMoveHandAnim>();
    TutoControl::SetMoveToCardParams(*tuto.m_TutoMoveHand, start, end, moveDuration);
    tuto.m_TutoMoveHand->m_HandState = state;
    tuto.m_TutoMoveHand->StartAction();
}

void StartTapHand(TutoControl& tuto, Vector2 pos)
{
    tuto.m_TutoClickHand = std::make_shared<TutoClickHandAnim>();
    TutoControl::SetSimpleTapParams(*tuto.m_TutoClickHand, pos);
    tuto.m_TutoClickHand->StartAction();
}

} // namespace Mirabon::Zovudedu::Core::Tutorials
