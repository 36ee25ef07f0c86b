#pragma once
// The fixed step of the 2D bodies: each enabled body falls with its gravity and
// moves by its velocity; then every body's box is tested against every trigger
// box, and a pair that overlaps now but did not at the previous step calls
// OnTriggerEnter2D on both objects' components. Once the lists have grown to
// their size, a step allocates nothing.

#include "platform/core/Vector2.h"

#include <memory>
#include <vector>

namespace Platform::Engine {

class BoxCollider2D;
class Rigidbody2D;

class Physics2D {
public:
    static Physics2D& Instance();
    // Forgets every body, trigger and contact, and the gravity goes back to its default.
    static void Reset();

    static constexpr Core::Vector2 kDefaultGravity{0.0f, -9.81f};
    Core::Vector2 gravity = kDefaultGravity;

    void Step(float dt);

    void AddBody(const std::shared_ptr<Rigidbody2D>& body);
    void RemoveBody(const Rigidbody2D* body);
    void AddTrigger(const std::shared_ptr<BoxCollider2D>& trigger);
    void RemoveTrigger(const BoxCollider2D* trigger);

    std::size_t BodyCount() const { return m_Bodies.size(); }
    std::size_t TriggerCount() const { return m_Triggers.size(); }

private:
    struct Contact {
        const BoxCollider2D* trigger;
        const BoxCollider2D* other;
        bool operator==(const Contact&) const = default;
    };
    // The weak references are checked before each use: a destroyed body or
    // trigger drops out at the next step.
    std::vector<std::weak_ptr<Rigidbody2D>> m_Bodies;
    std::vector<std::weak_ptr<BoxCollider2D>> m_Triggers;
    std::vector<Contact> m_Previous;
    std::vector<Contact> m_Current;
    std::vector<Contact> m_Entered;
};

} // namespace Platform::Engine
