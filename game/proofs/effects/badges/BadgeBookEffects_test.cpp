// The badge book's effects: a won badge's flight into the book button, the card
// flip and the sliding flip button.

#include "game/proofs/effects/badges/ActionBadgeToRedoriz.h"
#include "game/proofs/effects/badges/ActionFlipRedorizCard.h"
#include "game/proofs/effects/badges/ActionRedorizFlipButton.h"

#include "game/foundation/actions/ActionManager.h"
#include "game/levels/badges/BadgeView.h"
#include "game/testing/GameState.h"

#include "platform/core/Quaternion.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Mirabon::Zovudedu::Actions;
using Mirabon::Zovudedu::Core::Levels::BadgeView;
using Mirabon::Zovudedu::Core::Tutorials::TutorialBank;
using Platform::Core::Quaternion;
using Platform::Core::Time;
using Platform::Core::Vector2;
using Platform::Core::Vector3;
using Platform::Engine::GameObject;
using Platform::Render::MeshRenderer;

// Drives an ActionManager by hand on a test clock that begins at 10 s. Each Step moves the clock
// before it updates the timeline, so the actions see the new time, and durations can be checked to
// within a step.
class BadgeBook : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        timeline = std::make_shared<ActionManager>();
        // A step of zero puts the clock at 10 s before a test starts its first action.
        Step(0.0);
    }
    void Step(double dt)
    {
        now += dt;
        Time::SetForTesting(now, now, ++frame);
        timeline->Update();
    }
    void Run(double seconds)
    {
        // The small margin keeps rounding in the summed steps from adding one too many: 0.3 s
        // gives 15 steps.
        for (double t = 0.0; t < seconds - 1e-9; t += 0.02) {
            Step(0.02);
        }
    }
    static bool SameRotation(Quaternion a, Vector3 euler)
    {
        // A quaternion and its negative are the same rotation, so a dot product of 1 or -1 both
        // count as equal.
        return std::fabs(std::fabs(Quaternion::Dot(a, Quaternion::Euler(euler))) - 1.0f) < 1e-4f;
    }

    std::shared_ptr<ActionManager> timeline;
    double now = 10.0;
    int frame = 0;
};

TEST_F(BadgeBook, TwoBadgesWonTogetherCurveIntoTheSameBookButtonWhichSwellsFromItsOwnScale)
{
    auto book = GameObject::Create("RedorizButton");
    book->transform().SetPosition({60, -30, 0});
    book->transform().SetLocalScale({2, 2, 2});
    // The static holds only a weak reference; the local variable keeps the button alive through
    // the test.
    ActionBadgeToRedoriz::m_BookGO = book;
    auto first = std::make_shared<TutorialBank::BadgeInfo>();
    first->m_Name = "Redoriz.Iso_Name";
    auto a = std::make_shared<ActionBadgeToRedoriz>(first, 0);
    auto b = std::make_shared<ActionBadgeToRedoriz>(std::make_shared<TutorialBank::BadgeInfo>(), 1);
    timeline->Add(a);
    timeline->Add(b);
    ASSERT_NE(a->m_BadgeGO, nullptr);
    EXPECT_EQ(a->m_BadgeGO->transform().position(), (Vector3{0, 40, 0}));
    // Index 1 puts the second badge 15 units lower: 40 - 15 = 25.
    EXPECT_EQ(b->m_BadgeGO->transform().position(), (Vector3{0, 25, 0}));
    EXPECT_EQ(a->m_BadgeGO->transform().localScale(), (Vector3{1.5f, 1.5f, 1.5f}));
    ASSERT_NE(a->m_BadgeGO->GetComponent<BadgeView>(), nullptr);
    EXPECT_EQ(a->m_BadgeGO->GetComponent<BadgeView>()->info, first) << "the record itself, not a copy";
    // This agrees with ten swings of 90 degrees at 1000 degrees a second: 10 * 90 / 1000 = 0.9 s.
    EXPECT_FLOAT_EQ(a->m_AppearDuration, 0.9f);

    // The spin: a ping-pong between 0 and 90 degrees about the vertical axis.
    float widest = 0.0f;
    while (a->m_CrtState == ActionBadgeToRedoriz::State::Appear) {
        Step(0.02);
        EXPECT_GE(a->m_BadgeRot, 0.0f);
        EXPECT_LE(a->m_BadgeRot, 90.0f);
        widest = std::max(widest, a->m_BadgeRot);
    }
    // The bounds in the loop would also hold for a badge that never turned; reaching 90 shows that
    // it swings the full way.
    EXPECT_FLOAT_EQ(widest, 90.0f);
    // The state changes only on a step, so the measured time may be off by one step of 0.02 s.
    EXPECT_NEAR(now - 10.0, 0.9, 0.021);
    Run(0.3);
    ASSERT_EQ(a->m_CrtState, ActionBadgeToRedoriz::State::Move);
    Run(0.2);
    // Half way through the flight: off the straight line from the start to the book.
    const auto offLine = [](const ActionBadgeToRedoriz& badge) {
        const Vector2 start = badge.m_StartPos;
        const Vector2 dir = badge.m_MoveDir;
        const Vector2 d = badge.m_BadgePos - start;
        // The cross product is zero on the straight line and grows with the sideways distance from
        // it.
        return std::fabs(d.x * dir.y - d.y * dir.x);
    };
    EXPECT_GT(offLine(*a), 5.0f);
    EXPECT_GT(offLine(*b), 5.0f);
    EXPECT_NE(a->m_BadgePos, b->m_BadgePos);
    // Together with the 0.2 s above this covers the 0.4 s flight with one step to spare.
    Run(0.22);
    ASSERT_EQ(a->m_CrtState, ActionBadgeToRedoriz::State::EnterBook);
    for (const auto& badge : {a, b}) {
        EXPECT_NEAR(badge->m_BadgePos.x, 60.0f, 1e-3f);
        EXPECT_NEAR(badge->m_BadgePos.y, -30.0f, 1e-3f);
        EXPECT_FALSE(badge->m_BadgeGO->activeSelf()) << "hidden, not destroyed";
        EXPECT_FALSE(badge->m_BadgeGO->IsDestroyed());
    }
    float largest = 0.0f;
    // The clock limit ends the loop if an action never finishes, so the checks below fail instead
    // of the test hanging.
    while (timeline->GetNbAction() > 0 && now < 20.0) {
        Step(0.02);
        largest = std::max(largest, book->transform().localScale().x);
    }
    // Sampled every 0.02 s: the top frame is within 0.02 s of the middle.
    EXPECT_NEAR(largest, 2.0f * 1.3f, 0.06f) << "1.3 times its own scale at the swell's top";
    EXPECT_EQ(book->transform().localScale(), (Vector3{2, 2, 2})) << "back to its own scale";
    // The phases add up to 2.1 s; the extra 0.04 s allows for phase changes that have to wait for
    // the next step.
    EXPECT_NEAR(now - 10.0, 2.1 + 0.04, 0.05) << "0.9 + 0.3 + 0.4 + 0.5 s";
}

TEST_F(BadgeBook, WithoutABookButtonTheBadgeStaysAndAnAbortStopsIt)
{
    auto badge = std::make_shared<ActionBadgeToRedoriz>(std::make_shared<TutorialBank::BadgeInfo>(), 0);
    EXPECT_EQ(badge->m_MoveDir, (Vector2{0, 0}));
    timeline->Add(badge);
    Run(1.0);
    badge->Abort();
    EXPECT_FALSE(badge->m_IsPlaying);
    const Vector3 at = badge->m_BadgeGO->transform().position();
    Run(0.5);
    // The timeline was stepped for another 0.5 s after the abort, so an action that kept moving
    // would show here.
    EXPECT_EQ(badge->m_BadgeGO->transform().position(), at) << "left as it was";
    EXPECT_EQ(timeline->GetNbAction(), 0);
}

struct Card {
    std::shared_ptr<GameObject> root;
    std::shared_ptr<MeshRenderer> rectoDesc, rectoName, versoDesc, versoName;
};

// Builds the child tree that ActionFlipRedorizCard searches by path, with the same two child names
// under each side. The card starts as one showing its front: x at 90, z at 0 and the verso texts
// off.
Card MakeCard()
{
    Card card;
    card.root = GameObject::Create("Card");
    card.root->transform().SetLocalEulerAngles({90, 0, 0});
    auto side = [&](const char* name) {
        auto go = GameObject::Create(name, &card.root->transform());
        auto content = GameObject::Create("CardContent", &go->transform())->AddComponent<MeshRenderer>();
        auto title = GameObject::Create("CardName", &go->transform())->AddComponent<MeshRenderer>();
        return std::pair{content, title};
    };
    std::tie(card.rectoDesc, card.rectoName) = side("CardRecto");
    std::tie(card.versoDesc, card.versoName) = side("CardVerso");
    card.versoDesc->SetEnabled(false);
    card.versoName->SetEnabled(false);
    return card;
}

TEST_F(BadgeBook, FlippingACardToItsBackShowsTheVersoTextsAfterAThirdOfTheTurn)
{
    Card card = MakeCard();
    auto flip = std::make_shared<ActionFlipRedorizCard>(card.root, false);
    EXPECT_EQ(flip->m_VersoNameRenderer, card.versoName) << "found by the child paths";
    EXPECT_EQ(flip->m_RectoDescRenderer, card.rectoDesc);
    timeline->Add(flip);
    // The texts change at 0.111 s, so this step to 0.1 s and the next one to 0.12 s lie on either
    // side of the change.
    Step(0.1);
    EXPECT_FALSE(card.versoDesc->enabled()) << "before a third of 0.333 s";
    EXPECT_TRUE(card.rectoName->enabled());
    const float turned = flip->m_Rot.z;
    // The quad ease-out has covered about 0.51 of the turn here, some 92 degrees, where an even
    // turn would be at 54.
    EXPECT_GT(turned, 45.0f) << "quad ease-out: fast at first";
    EXPECT_LT(turned, 180.0f);
    Step(0.02);
    EXPECT_TRUE(card.versoDesc->enabled());
    EXPECT_TRUE(card.versoName->enabled());
    EXPECT_FALSE(card.rectoDesc->enabled());
    EXPECT_FALSE(card.rectoName->enabled());
    // Brings the total to 0.34 s, just past the 0.333 s duration, so this step writes the final
    // pose.
    Step(0.22);
    EXPECT_EQ(timeline->GetNbAction(), 0);
    EXPECT_TRUE(SameRotation(card.root->transform().localRotation(), {90, 0, 180}));
    for (const auto& r : {card.rectoDesc, card.rectoName, card.versoDesc, card.versoName}) {
        EXPECT_TRUE(r->enabled()) << "all four shown at the end";
    }

    // And back to its front: a half turn again, ending on the front.
    auto back = std::make_shared<ActionFlipRedorizCard>(card.root, true);
    timeline->Add(back);
    const float from = back->m_OrigRot;
    float last = from;
    // Sixteen steps make 0.32 s, still inside the duration, so each m_Rot checked here comes from
    // the interpolation; the 0.1 s step after the loop finishes the turn.
    for (int i = 0; i < 16; ++i) {
        Step(0.02);
        EXPECT_GE(back->m_Rot.z, last - 1e-3f);
        EXPECT_LE(back->m_Rot.z, from + 180.0f + 1e-3f) << "never more than a half turn";
        last = back->m_Rot.z;
    }
    Step(0.1);
    EXPECT_TRUE(SameRotation(card.root->transform().localRotation(), {90, 0, 0}));
}

TEST_F(BadgeBook, TheFlipButtonBouncesInAndSlidesBackOut)
{
    auto button = GameObject::Create("FlipBt");
    auto in = std::make_shared<ActionRedorizFlipButton>(button, true);
    timeline->Add(in);
    EXPECT_EQ(in->m_StartPos, (Vector3{0, -1, 212}));
    bool reached = false;
    bool bounced = false;
    // Thirty steps make 0.6 s, enough for the 0.5 s slide; the loop stops early once the timeline
    // is empty.
    for (int i = 0; i < 30 && timeline->GetNbAction() > 0; ++i) {
        Step(0.02);
        const float z = button->transform().localPosition().z;
        EXPECT_GE(z, 212.0f);
        EXPECT_LE(z, 287.0f + 1e-3f);
        // Tested before reached is updated, so a lower z counts only if an earlier step had
        // already come within 1 unit of the end at 287. The climb on the way in is therefore not
        // taken for a bounce.
        bounced = bounced || (reached && z < 286.0f);
        reached = reached || z > 286.0f;
    }
    EXPECT_TRUE(bounced) << "bounce ease-out";
    EXPECT_EQ(button->transform().localPosition(), (Vector3{0, -1, 287}));

    auto out = std::make_shared<ActionRedorizFlipButton>(button, false);
    timeline->Add(out);
    // The way out begins where the way in ended, so the button does not jump.
    EXPECT_EQ(out->m_StartPos, (Vector3{0, -1, 287}));
    Run(0.6);
    EXPECT_EQ(button->transform().localPosition(), (Vector3{0, -1, 212}));
    EXPECT_EQ(timeline->GetNbAction(), 0);
}

} // namespace
