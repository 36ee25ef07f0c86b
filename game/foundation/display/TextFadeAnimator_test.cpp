/*
 * Runs the animator in a simulated loop with steps of 0.1 s and checks its curves and its removal.
 * The first test samples every frame until the object is gone, then compares chosen frames with
 * values worked out by hand. The second leaves the text unset and checks that movement and removal
 * don't depend on it. Both keep only a weak pointer to the object, so the test itself doesn't hold
 * it alive.
 */
#include "game/foundation/display/TextFadeAnimator.h"

#include "game/foundation/actions/ActionManager.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/TextMesh.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using Mirabon::Zovudedu::Display::TextFadeAnimator;
using Platform::Core::Color;
using Platform::Core::Vector3;
using Platform::Engine::GameObject;
using Platform::Render::TextMesh;

namespace {

// One frame's state, copied out because the object is gone by the time the checks run.
struct Sample {
    Vector3 position;
    float scale;
    Color colour;
};

TEST(TextFade, RisesGrowsFadesAndRemovesItselfAfterTwoSeconds)
{
    Platform::Testing::TestLoop loop;
    auto go = GameObject::Create("+3");
    auto text = go->AddComponent<TextMesh>();
    text->material()->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    auto anim = go->AddComponent<TextFadeAnimator>();
    anim->m_ShapeName = text;
    // Start must pick up this position rather than the one at creation, which the check on
    // m_StartPos confirms.
    go->transform().SetPosition({10, 20, 5}); // placed after it was made

    std::weak_ptr<GameObject> watch = go;
    go.reset();
    std::map<int, Sample> seen; // by tenths of a second
    int removedAt = -1;
    // Frame k shows the state at k tenths of a second, the first step being time 0. The 31 steps
    // leave a second to spare beyond the 2 s animation, and removedAt stays -1 if removal never
    // happens.
    for (int k = 0; k <= 30; ++k) {
        loop.Step(0.1);
        const auto obj = watch.lock();
        if (!obj || obj->IsDestroyed()) {
            removedAt = k;
            break;
        }
        seen[k] = {obj->transform().position(), obj->transform().localScale().x, text->material()->color()};
    }

    EXPECT_EQ(anim->m_StartPos, (Vector3{10, 20, 5}));
    ASSERT_TRUE(seen.count(10));
    // Halfway: linear rise, exponential fade barely begun, growth long done.
    EXPECT_NEAR(seen[10].position.x, 10.0f, 1e-4f);
    // 20 + 30 * 1.0 / 2.0 = 35.
    EXPECT_NEAR(seen[10].position.y, 35.0f, 1e-3f);
    EXPECT_EQ(seen[10].position.z, -8.0f);
    // The ease at half time is 2^(10 * (0.5 - 1)) = 2^-5, so alpha is about 0.969.
    EXPECT_NEAR(seen[10].colour.a, 1.0f - std::pow(2.0f, -5.0f), 1e-3f);
    EXPECT_NEAR(seen[10].colour.r, 0.2f, 1e-6f) << "only the alpha changes";
    EXPECT_NEAR(seen[10].colour.b, 0.6f, 1e-6f);
    EXPECT_FLOAT_EQ(seen[10].scale, 1.0f);
    // Growing, with the back ease's overshoot before 0.8 s.
    EXPECT_GT(seen[1].scale, 0.0f);
    EXPECT_LT(seen[1].scale, seen[3].scale);
    EXPECT_GT(seen[5].scale, 1.0f);
    // Removed once the 2 s tweens are over (the 2D one reports its end a frame
    // later), with their end values applied.
    EXPECT_GE(removedAt, 20);
    EXPECT_LE(removedAt, 21);
    EXPECT_GT(seen[19].colour.a, 0.0f);
    // 20 + 30 * 1.9 / 2.0 = 48.5, still short of the end point.
    EXPECT_NEAR(seen[19].position.y, 48.5f, 1e-3f);
    // The test's own pointer to the text keeps its material readable after the object is removed.
    EXPECT_EQ(text->material()->color().a, 0.0f);
    // The last sample reaches 50 only if the object was still there on the frame at 2.0 s.
    EXPECT_NEAR(seen.rbegin()->second.position.y, 50.0f, 1e-4f);
}

TEST(TextFade, WithoutATextItStillRisesAndGoes)
{
    Platform::Testing::TestLoop loop;
    auto go = GameObject::Create("Floating");
    go->AddComponent<TextFadeAnimator>();
    std::weak_ptr<GameObject> watch = go;
    go.reset();
    // Eleven steps cover times 0 to 1.0 s, so an object starting at y 0 has risen by 15.
    loop.Steps(11, 0.1);
    ASSERT_FALSE(watch.expired());
    EXPECT_NEAR(watch.lock()->transform().position().y, 15.0f, 1e-3f);
    // The next eleven reach 2.1 s, one frame past the end of the tweens.
    loop.Steps(11, 0.1);
    EXPECT_TRUE(watch.expired() || watch.lock()->IsDestroyed());
}

} // namespace
