/*
 * Steps the physics by hand on small scenes, then checks positions, the order of trigger calls and
 * the number of registered bodies and triggers. Body and Zone build objects whose EnterLog
 * components write to the fixture's one log as "receiver<other", so a single comparison covers
 * both who was called and in what order. One test drives the world's loop instead of calling Step
 * itself.
 */
#include "platform/engine/Physics2D.h"

#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rigidbody2D.h"
#include "platform/engine/World.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Platform::Engine;
using Platform::Core::Vector2;
using Platform::Core::Vector3;

namespace {

// Set log before the first contact: the callback uses it without a null check.
struct EnterLog : Component {
    std::vector<std::string>* log = nullptr;
    bool destroyOther = false;
    void OnTriggerEnter2D(BoxCollider2D& other) override
    {
        // Written before the destruction below, while the other object's name can still be read,
        // so the call that destroys is logged too.
        log->push_back(gameObject()->name() + "<" + other.gameObject()->name());
        if (destroyOther) {
            World::DestroyImmediate(other.gameObject());
        }
    }
};

struct Physics2DTest : ::testing::Test {
    Platform::Testing::TestLoop loop;
    std::vector<std::string> log;

    // A destructor's body runs before the members go, so the world is reset while log, which the
    // EnterLog components point to, still exists.
    ~Physics2DTest() override { World::Reset(); }

    // With the default gravityScale of 0 a body moves by its velocity alone. The collider keeps
    // its default size.
    std::shared_ptr<GameObject> Body(const std::string& name, Vector3 at, Vector2 velocity, float gravityScale = 0.0f)
    {
        auto object = GameObject::Create(name);
        object->transform().SetPosition(at);
        object->AddComponent<BoxCollider2D>();
        auto body = object->AddComponent<Rigidbody2D>();
        body->velocity = velocity;
        body->gravityScale = gravityScale;
        object->AddComponent<EnterLog>()->log = &log;
        return object;
    }

    // A zone has no Rigidbody2D, so a step never moves it.
    std::shared_ptr<GameObject> Zone(const std::string& name, Vector3 at, Vector2 size)
    {
        auto object = GameObject::Create(name);
        object->transform().SetPosition(at);
        auto box = object->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(true);
        object->AddComponent<EnterLog>()->log = &log;
        return object;
    }

    static void Steps(int n, float dt = 0.02f)
    {
        for (int i = 0; i < n; ++i) {
            Physics2D::Instance().Step(dt);
        }
    }
};

TEST_F(Physics2DTest, BodiesFallWithTheirGravityAndMoveByTheirVelocityInFixedSteps)
{
    Physics2D::Instance().gravity = {0.0f, -10.0f};
    auto falling = Body("falling", {0, 0, 5}, {1.0f, 0.0f}, 1.0f);
    auto floating = Body("floating", {0, 0, 0}, {2.0f, 3.0f});
    auto held = Body("held", {0, 0, 0}, {2.0f, 3.0f}, 1.0f);
    held->GetComponent<Rigidbody2D>()->isKinematic = true;
    Steps(10, 0.1f);
    // Semi-implicit Euler: velocity first, then position; z is left alone.
    const Vector3 p = falling->transform().position();
    EXPECT_NEAR(p.x, 1.0f, 1e-4f);
    // The speed after step k is -k, so the moves of -0.1k add up to -5.5. Moving before the
    // velocity change would give -4.5.
    EXPECT_NEAR(p.y, -0.1f * 0.1f * 10.0f * (1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10), 1e-3f);
    EXPECT_FLOAT_EQ(p.z, 5.0f);
    EXPECT_NEAR(falling->GetComponent<Rigidbody2D>()->velocity.y, -10.0f, 1e-4f);
    EXPECT_NEAR(floating->transform().position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(floating->transform().position().y, 3.0f, 1e-4f);
    // Compared exactly: velocity and gravity are both set, yet a kinematic body must not move at
    // all.
    EXPECT_EQ(held->transform().position(), Vector3(0, 0, 0));
}

TEST_F(Physics2DTest, TheWorldsFixedStepMovesTheBodies)
{
    auto body = Body("body", {0, 0, 0}, {5.0f, 0.0f});
    loop.Steps(5, 0.02);
    // Expects 0.5. The tolerance is just over one step's move of 0.1, so one step more or less
    // still passes.
    EXPECT_NEAR(body->transform().position().x, 5.0f * 0.02f * 5.0f, 0.11f);
    EXPECT_GT(body->transform().position().x, 0.0f);
}

TEST_F(Physics2DTest, AnEnterIsReportedOnceToBothSidesAndAgainOnlyAfterLeaving)
{
    auto zone = Zone("zone", {5, 0, 0}, {2, 2});
    auto body = Body("body", {0, 0, 0}, {10.0f, 0.0f});
    Steps(3, 0.1f); // x = 3: outside
    EXPECT_TRUE(log.empty());
    Steps(2, 0.1f); // x = 4, then 5: inside from x = 4.5 less half a box
    // The trigger's side is called first, then the body's.
    ASSERT_EQ(log, (std::vector<std::string>{"zone<body", "body<zone"}));
    Steps(1, 0.1f); // still overlapping
    EXPECT_EQ(log.size(), 2u);
    // Takes x from 6 to 11, clear of the zone, so that the old contact is forgotten.
    Steps(5, 0.1f); // gone through
    body->transform().SetPosition({5, 0, 0});
    // A zero dt moves nothing but still tests the boxes, so the body put back at 5 counts as a new
    // entry and adds two lines.
    Steps(1, 0.0f);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(Physics2DTest, OnlyLiveTriggersReport)
{
    struct Case {
        const char* name;
        void (*spoil)(GameObject& zone);
    };
    const Case cases[] = {
        {"not a trigger", [](GameObject& z) { z.GetComponent<BoxCollider2D>()->SetIsTrigger(false); }},
        {"collider off", [](GameObject& z) { z.GetComponent<BoxCollider2D>()->SetEnabled(false); }},
        {"object off", [](GameObject& z) { z.SetActive(false); }},
        {"destroyed", [](GameObject& z) { World::DestroyImmediate(&z); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        auto zone = Zone("zone", {0, 0, 0}, {2, 2});
        auto body = Body("body", {0, 0, 0}, {});
        // Runs before the first step, so no step sees the overlap with a working trigger.
        c.spoil(*zone);
        Steps(2);
        EXPECT_TRUE(log.empty());
        World::DestroyImmediate(body.get());
        if (!zone->IsDestroyed()) {
            World::DestroyImmediate(zone.get());
        }
        // The test still holds both objects here, so the counts must reach zero through
        // destruction, not through the objects being freed.
        Steps(1);
        EXPECT_EQ(Physics2D::Instance().BodyCount(), 0u);
        EXPECT_EQ(Physics2D::Instance().TriggerCount(), 0u);
    }
}

TEST_F(Physics2DTest, AListenerThatDestroysTheBodyStopsTheOtherSidesCall)
{
    auto zone = Zone("zone", {0, 0, 0}, {2, 2});
    // The second zone overlaps the body as well. Once the first zone's listener has destroyed the
    // body, neither "body<zone" nor "second<body" may follow.
    zone->GetComponent<EnterLog>()->destroyOther = true;
    auto second = Zone("second", {0.5f, 0, 0}, {2, 2});
    auto body = Body("body", {0, 0, 0}, {});
    Steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"zone<body"}));
    Steps(1);
    EXPECT_EQ(Physics2D::Instance().BodyCount(), 0u);
}

} // namespace
