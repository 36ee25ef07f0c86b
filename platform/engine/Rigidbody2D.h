#pragma once
// A 2D body moved by the fixed step: velocity, optional gravity, a mass kept for
// the game's throws. A kinematic body is moved by its owner only.

#include "platform/core/Vector2.h"
#include "platform/engine/Component.h"

namespace Platform::Engine {

class Rigidbody2D : public Component {
public:
    Core::Vector2 velocity;
    // Multiplies the physics gravity; 0 keeps the body floating.
    float gravityScale = 0.0f;
    float mass = 1.0f;
    bool isKinematic = false;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Platform::Engine
