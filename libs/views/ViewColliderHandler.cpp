/*
 * Switches a box collider on the same object with the view's visibility, at once in Initialize and
 * on the routine's first step in an animated change.
 */
#include "libs/views/ViewColliderHandler.h"

#include "libs/views/MissingReference.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/GameObject.h"

namespace Mirabon::Riraza::App::ServiceLayers::MirabonAccount {

using hldn::ViewSystem::LogMissingReference;
using Platform::Engine::BoxCollider2D;
using Platform::Engine::Routine;

void ViewColliderHandler::Start()
{
    if (!m_Collider) {
        m_Collider = GetComponent<BoxCollider2D>();
    }
}

void ViewColliderHandler::Initialize(bool visible)
{
    // The view initialises before this handler may have had its first frame.
    const auto c = GetComponent<BoxCollider2D>();
    if (!c) {
        LogMissingReference(*this, "ViewColliderHandler", "box collider");
        return;
    }
    c->SetEnabled(visible);
}

Routine ViewColliderHandler::SetVisibleAnimation(bool visible)
{
    // Looks the collider up again when the field is empty, as the animation may run before Start
    // has filled it.
    const auto c = m_Collider ? m_Collider : GetComponent<BoxCollider2D>();
    if (!c) {
        LogMissingReference(*this, "ViewColliderHandler", "collider");
        // Ends without a yield, so the view's run finds this handler finished on its first pass.
        co_return;
    }
    c->SetEnabled(visible);
    co_yield nullptr;
}

} // namespace Mirabon::Riraza::App::ServiceLayers::MirabonAccount
