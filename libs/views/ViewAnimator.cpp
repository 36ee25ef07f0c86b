/*
 * Shows or hides through one animator bool: Initialize sets it and returns, while the routine sets
 * it and yields twice, each yield being one pass when View steps it.
 */
#include "libs/views/ViewAnimator.h"

#include "libs/views/MissingReference.h"
#include "platform/ui/Animator.h"

namespace hldn::ViewSystem {

using Platform::Engine::Routine;

void ViewAnimator::Initialize(bool visible)
{
    if (!m_Animator) {
        LogMissingReference(*this, "ViewAnimator", "animator");
        return;
    }
    m_Animator->SetBool("visible", visible);
}

Routine ViewAnimator::SetVisibleAnimation(bool visible)
{
    // The local copy keeps the animator alive across the yields if SetAnimator replaces it.
    const auto animator = m_Animator;
    if (!animator) {
        LogMissingReference(*this, "ViewAnimator", "animator");
        co_return;
    }
    animator->SetBool("visible", visible);
    co_yield Platform::Engine::WaitForEndOfFrame();
    co_yield Platform::Engine::WaitForSeconds{animator->GetCurrentAnimatorStateInfo(0).length};
}

} // namespace hldn::ViewSystem
