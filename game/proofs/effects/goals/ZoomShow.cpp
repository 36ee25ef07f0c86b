/*
 * Holds no state of its own: the functions act on the combo manager's input manager and on the
 * mouse controller, both reached through statics and tested for null, so a show can call them when
 * either is absent.
 */
#include "game/proofs/effects/goals/ZoomShow.h"

#include "game/foundation/input/MouseController.h"
#include "game/levels/play/ScPlayLevel.h"
#include "game/proofs/ComboInputManager.h"
#include "game/proofs/ComboManager.h"
#include "game/scenes/AppStatusManager.h"

#include "platform/core/Time.h"

namespace Mirabon::Zovudedu::Actions::ZoomShow {

using Core::Proofs::ComboManager;

std::shared_ptr<ActionShowTexture> Zoom(Platform::Core::Rect from, Platform::Core::Rect to,
                                        const std::shared_ptr<Platform::Render::Texture>& tex, float seconds)
{
    auto show =
        std::make_shared<ActionShowTexture>(from, to, tex, seconds, Platform::Core::Color(1.0f, 1.0f, 1.0f, 1.0f));
    show->m_DoPosCenteredZoom = true;
    return show;
}

void BlockProofInput(bool block)
{
    // Without a combo manager or its input manager the call does nothing, and a block asked for
    // then isn't remembered for later.
    if (auto* combo = ComboManager::instance; combo != nullptr && combo->inputManager) {
        combo->inputManager->blockInput = block;
    }
}

bool SkippedByTap(float startTime)
{
    const auto* mouse = Input::MouseController::Instance();
    const bool tapped =
        mouse != nullptr && mouse->m_DoEmit && mouse->m_CurrentEvt.m_Type == Input::MouseController::Type::ClicUp;
    // The margin keeps a release right at the start from ending the show: with startTime 2.00, one
    // at 2.04 is ignored and one at 2.06 counts.
    return !Scenes::AppStatusManager::m_ProdVersion && tapped && Platform::Core::Time::time() - startTime > 0.05f;
}

void End()
{
    // The play scene's goal bubbles, a question, a demonstration, the win, the
    // hints or the book may still hold the taps.
    BlockProofInput(Core::Levels::ScPlayLevel::CurrentSceneHoldsProofInput());
    if (auto* mouse = Input::MouseController::Instance()) {
        mouse->CancelDrag();
    }
}

} // namespace Mirabon::Zovudedu::Actions::ZoomShow
