/*
 * Keeps the physics trigger list in step with a box's trigger flag.
 */
#include "platform/engine/BoxCollider2D.h"

#include "platform/engine/Physics2D.h"

#include <memory>

namespace Platform::Engine {

void BoxCollider2D::SetIsTrigger(bool trigger)
{
    m_IsTrigger = trigger;
    // Works only while a shared_ptr owns the collider, so not in a constructor.
    auto self = std::static_pointer_cast<BoxCollider2D>(shared_from_this());
    if (trigger) {
        Physics2D::Instance().AddTrigger(self);
    } else {
        Physics2D::Instance().RemoveTrigger(self.get());
    }
}

} // namespace Platform::Engine
