/*
 * Moves bodies under gravity and reports when a body's box starts to overlap a trigger. Step drops
 * dead entries, moves the bodies, collects the overlapping pairs, picks those that were absent in
 * the previous step and tells the objects on both sides. Bodies and triggers are held weakly, so
 * being listed does not keep them alive.
 */
#include "platform/engine/Physics2D.h"

#include "platform/core/Log.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rigidbody2D.h"

#include <algorithm>
#include <exception>

namespace Platform::Engine {

namespace {

bool Overlap(const Core::Rect& a, const Core::Rect& b)
{
    // A switched-off collider has zero-sized bounds. Without this test such a point inside the
    // other box would pass the comparison below.
    if (a.width <= 0.0f || a.height <= 0.0f || b.width <= 0.0f || b.height <= 0.0f) {
        return false;
    }
    // Strict comparisons: boxes that only touch do not overlap. With a from 0 to 1 and b starting
    // at 1, 1 < 1 fails.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Live(const Component* c)
{
    return c != nullptr && !c->IsDestroyed() && c->isActiveAndEnabled();
}

// The other collider's object may be gone by the time a listener runs; each call
// reads it afresh.
void Tell(GameObject* object, BoxCollider2D& other)
{
    if (object == nullptr || object->IsDestroyed()) {
        return;
    }
    const auto& components = object->components();
    // Goes by index and reads the size each time, because a listener may add components and make
    // the vector reallocate.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (!Live(c)) {
            continue;
        }
        // A listener that throws is logged and the remaining components are still told.
        try {
            c->OnTriggerEnter2D(other);
        } catch (const std::exception& e) {
            Core::LogException(e, "OnTriggerEnter2D of a component on " + object->name());
        }
    }
}

template <typename T, typename P>
void Drop(std::vector<std::weak_ptr<T>>& list, P&& dead)
{
    list.erase(std::remove_if(list.begin(), list.end(), dead), list.end());
}

} // namespace

Physics2D& Physics2D::Instance()
{
    static Physics2D physics;
    return physics;
}

void Physics2D::Reset()
{
    Physics2D& p = Instance();
    p.m_Bodies.clear();
    p.m_Triggers.clear();
    p.m_Previous.clear();
    p.m_Current.clear();
    p.m_Entered.clear();
    p.gravity = kDefaultGravity;
}

void Physics2D::AddBody(const std::shared_ptr<Rigidbody2D>& body)
{
    // Removing first keeps a body from being listed twice when it is added again.
    RemoveBody(body.get());
    m_Bodies.push_back(body);
}

void Physics2D::RemoveBody(const Rigidbody2D* body)
{
    Drop(m_Bodies, [body](const std::weak_ptr<Rigidbody2D>& w) {
        auto b = w.lock();
        return !b || b.get() == body;
    });
}

void Physics2D::AddTrigger(const std::shared_ptr<BoxCollider2D>& trigger)
{
    RemoveTrigger(trigger.get());
    m_Triggers.push_back(trigger);
}

void Physics2D::RemoveTrigger(const BoxCollider2D* trigger)
{
    Drop(m_Triggers, [trigger](const std::weak_ptr<BoxCollider2D>& w) {
        auto t = w.lock();
        return !t || t.get() == trigger;
    });
}

void Physics2D::Step(float dt)
{
    Drop(m_Bodies, [](const std::weak_ptr<Rigidbody2D>& w) {
        auto b = w.lock();
        return !b || b->IsDestroyed();
    });
    Drop(m_Triggers, [](const std::weak_ptr<BoxCollider2D>& w) {
        auto t = w.lock();
        return !t || t->IsDestroyed();
    });
    for (const auto& w : m_Bodies) {
        auto body = w.lock();
        // Kinematic bodies are not moved here but still take part in the overlap test below.
        if (!Live(body.get()) || body->isKinematic) {
            continue;
        }
        // Velocity changes before position, so gravity acts within the same step. From rest with
        // gravity -10, scale 1 and dt 0.1, velocity becomes -1 and the body moves by -0.1.
        body->velocity += gravity * (body->gravityScale * dt);
        Transform& t = body->transform();
        Core::Vector3 p = t.position();
        p.x += body->velocity.x * dt;
        p.y += body->velocity.y * dt;
        t.SetPosition(p);
    }

    m_Current.clear();
    for (const auto& wb : m_Bodies) {
        auto body = wb.lock();
        if (!Live(body.get())) {
            continue;
        }
        auto box = body->GetComponent<BoxCollider2D>();
        if (!Live(box.get())) {
            continue;
        }
        const Core::Rect bounds = box->bounds();
        for (const auto& wt : m_Triggers) {
            auto trigger = wt.lock();
            // A body's own box may itself be a trigger and must not meet itself.
            if (!Live(trigger.get()) || trigger.get() == box.get() || !trigger->isTrigger()) {
                continue;
            }
            if (Overlap(bounds, trigger->bounds())) {
                m_Current.push_back({trigger.get(), box.get()});
            }
        }
    }
    m_Entered.clear();
    for (const Contact& c : m_Current) {
        // A pair that keeps overlapping is reported once; it must part for at least one step to be
        // reported again.
        if (std::find(m_Previous.begin(), m_Previous.end(), c) == m_Previous.end()) {
            m_Entered.push_back(c);
        }
    }
    // Done before any listener runs, so this step's pairs are already stored as the ones to
    // compare with next time.
    std::swap(m_Previous, m_Current);

    // Listeners may destroy, add or move anything; each pair is checked again first.
    for (std::size_t i = 0; i < m_Entered.size(); ++i) {
        // Copied, since a listener that calls Reset clears the vector.
        const Contact c = m_Entered[i];
        std::shared_ptr<BoxCollider2D> trigger;
        std::shared_ptr<BoxCollider2D> other;
        // The stored pointers are only compared, to find the collider again among the listed ones.
        // The shared pointers found here keep both colliders alive during the calls.
        for (const auto& wt : m_Triggers) {
            if (auto t = wt.lock(); t.get() == c.trigger) {
                trigger = t;
            }
        }
        for (const auto& wb : m_Bodies) {
            if (auto b = wb.lock()) {
                if (auto box = b->GetComponent<BoxCollider2D>(); box.get() == c.other) {
                    other = box;
                }
            }
        }
        if (!Live(trigger.get()) || !Live(other.get())) {
            continue;
        }
        Tell(trigger->gameObject(), *other);
        // The first side's listeners may have destroyed or switched off either collider.
        if (Live(trigger.get()) && Live(other.get())) {
            Tell(other->gameObject(), *trigger);
        }
    }
}

} // namespace Platform::Engine
