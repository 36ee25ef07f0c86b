/*
 * Steps a tilted object through a fixed time and compares its axes before and after, to show both
 * the axis and the speed of the spin.
 */
#include "game/foundation/display/AutoRotate.h"

#include "platform/core/Quaternion.h"
#include "platform/engine/GameObject.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

using Mirabon::Zovudedu::Display::AutoRotate;
using Platform::Core::Quaternion;
using Platform::Core::Vector3;
using Platform::Engine::GameObject;

namespace {

void ExpectNear(Vector3 a, Vector3 b, const char* what)
{
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}

TEST(AutoRotate, SpinsAboutItsOwnUpAxisAtItsSpeed)
{
    Platform::Testing::TestLoop loop;
    auto go = GameObject::Create("Coin");
    // Tipped over: its own up axis lies along the world's forward axis.
    go->transform().SetLocalRotation(Quaternion::Euler(90, 0, 0));
    // The tilt takes up from (0, 1, 0) to (0, 0, 1). A spin about the world's up axis would carry
    // this vector away, so its staying put proves that the object's own axis is used.
    const Vector3 ownUp = go->transform().rotation() * Vector3::up();
    const Vector3 right = go->transform().rotation() * Vector3{1, 0, 0};
    auto spin = go->AddComponent<AutoRotate>();
    spin->speed = 45.0f;

    loop.Step(0.1);      // the first frame has no elapsed time
    loop.Steps(20, 0.1); // 2 s at 45 degrees per second

    const Quaternion r = go->transform().rotation();
    ExpectNear(r * Vector3::up(), ownUp, "its own up axis does not move");
    // 20 steps x 0.1 s x 45 degrees = 90 degrees, and the dot product of two unit vectors at a
    // right angle is 0.
    const float cosAngle = Vector3::Dot(r * Vector3{1, 0, 0}, right);
    EXPECT_NEAR(cosAngle, 0.0f, 1e-3f) << "a quarter turn";
}

} // namespace
