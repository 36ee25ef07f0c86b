/*
 * Registers the body with the physics while it is enabled.
 */
#include "platform/engine/Rigidbody2D.h"

#include "platform/engine/Physics2D.h"

#include <memory>

namespace Platform::Engine {

void Rigidbody2D::OnEnable()
{
    // shared_from_this needs a body that is owned by a shared_ptr, and throws otherwise.
    Physics2D::Instance().AddBody(std::static_pointer_cast<Rigidbody2D>(shared_from_this()));
}

void Rigidbody2D::OnDisable()
{
    Physics2D::Instance().RemoveBody(this);
}

} // namespace Platform::Engine
