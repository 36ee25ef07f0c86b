// The goal bubbles on a 1024 x 768 screen (reference units are pixels): icons
// lost one by one and the pop, the others closing up, the intro layout of five
// bubbles on a wide screen, no infinity or NaN once nothing is left, and the
// bubble, icon and pointer colours read back from the screen; a met run goal
// emptying its own bubble; the goal and tutorial reveals.
#include "game/testing/ConstructionBoard.h"
#include "game/elements/angles/ElementAngle60.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionParallel.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/display/ScreenManager.h"
#include "game/proofs/ComboGoalManager.h"
#include "game/proofs/ComboInputManager.h"
#include "game/proofs/ComboManager.h"
#include "game/proofs/effects/goals/ActionBulleGoal.h"
#include "game/proofs/effects/goals/ActionShowGoal.h"
#include "game/proofs/effects/goals/ActionShowTuto.h"
#include "game/scenes/AppStatusManager.h"

#include "platform/core/Time.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/testing/PixelColour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace Mirabon::Zovudedu::Core::Testing {
namespace {

using Actions::ActionBulleGoal;
using Platform::Core::Color32;
using Platform::Core::Time;
using Type = ActionBulleGoal::ComboType;
using State = ActionBulleGoal::BubbleState;
using ScreenManager = Zovudedu::Display::ScreenManager;

// Checks the goal bubbles and the two reveals against layout numbers worked out by hand, with a
// clock the tests set themselves. Start puts bubbles into one parallel group on the level's action
// manager, Run moves the clock and updates that manager, and the tests read the bubbles' public
// fields between runs. Bubbles share class-wide lists and a bubble count, and calls such as
// DecreaseGoalType reach them by type, so the fixture resets that state around each test. Draw and
// PixelAt serve the colour test, which reads the rendered pixels back.
constexpr float kPi = std::numbers::pi_v<float>;
// The bubble picture's width, the unit of the layout.
constexpr float kTex = 128.0f;

// Holds the hand-set clock and the helpers for starting, stepping and drawing bubbles. The static
// bubble state outlives a test, so it is reset in SetUp as well as in TearDown; otherwise indices
// and the half-circle layout would depend on which test ran before.
class GoalBubbles : public ConstructionBoard {
protected:
    void SetUp() override
    {
        ConstructionBoard::SetUp();
        ActionBulleGoal::ResetStatics();
        At(1.0);
    }
    void TearDown() override
    {
        Platform::Render::RenderTexture::SetActive(nullptr);
        // The manager lets go of its bubbles before the shared lists are reset and the board
        // beneath them is taken down.
        level->actionManager->Clear();
        ActionBulleGoal::ResetStatics();
        ConstructionBoard::TearDown();
    }
    void At(double t)
    {
        now = t;
        // The third value grows by about 20 for a step of 0.02 s, so it differs from one step to
        // the next.
        Time::SetForTesting(t, t, static_cast<int>(t * 1000));
    }
    // Steps the main timeline, which holds the bubbles and their tweens, for the seconds.
    void Run(double seconds, double dt = 0.02)
    {
        const double end = now + seconds;
        // Whole steps only: Run(0.25) at 0.02 makes 12 steps and moves the clock 0.24 s, dropping
        // the rest. The 1e-9 keeps rounding in the sum from losing a last step that should just
        // fit.
        while (now + dt <= end + 1e-9) {
            // The clock moves first, so the actions updated next see the new time.
            At(now + dt);
            level->actionManager->Update();
        }
    }
    // Bubbles in one group on the main timeline, as the play scene starts them.
    std::vector<std::shared_ptr<ActionBulleGoal>> Start(const std::vector<std::pair<Type, int>>& goals, State state,
                                                        bool rightHanded = true)
    {
        std::vector<std::shared_ptr<ActionBulleGoal>> out;
        auto group = std::make_shared<Actions::ActionParallel>();
        for (auto [type, count] : goals) {
            out.push_back(std::make_shared<ActionBulleGoal>(type, count, state));
            // Handedness has to be set before the group is added: adding starts the bubbles, and
            // the tests read their places without a Run in between.
            out.back()->m_IsDroitier = rightHanded;
            group->AddAction(out.back());
        }
        level->actionManager->Add(group);
        return out;
    }
    static void ExpectNear(Vector2 got, Vector2 want, const char* what)
    {
        EXPECT_NEAR(got.x, want.x, 0.01f) << what;
        EXPECT_NEAR(got.y, want.y, 0.01f) << what;
    }
    // Draws the bubble alone on black and reads the screen back, rows from the top.
    Color32 PixelAt(std::vector<Color32>& px, Vector2 p) const
    {
        // Coordinates are cut to whole pixels and not checked, so the point must lie inside 1024 x
        // 768.
        return px[static_cast<std::size_t>(static_cast<int>(p.y) * 1024 + static_cast<int>(p.x))];
    }
    std::vector<Color32> Draw(ActionBulleGoal& bubble)
    {
        auto target = Platform::Render::RenderTexture::Create(1024, 768, 0, Platform::Render::FilterMode::Point);
        Platform::Render::Graphics::Blit(Platform::Render::Texture::Black(), target);
        Platform::Render::RenderTexture::SetActive(target);
        bubble.OnGUI();
        auto copy = Platform::Render::Texture::Create(1024, 768);
        // ReadPixels copies from the active render target, so the target stays active until the
        // copy is made.
        copy->ReadPixels({0, 0, 1024, 768}, 0, 0);
        std::vector<Color32> out(copy->GetPixels32().size());
        for (int y = 0; y < 768; ++y) {
            for (int x = 0; x < 1024; ++x) {
                // Turns the rows over: output row 0, the top, comes from row 767 of the copy,
                // whose rows start at the bottom.
                out[static_cast<std::size_t>(y * 1024 + x)] =
                    copy->GetPixels32()[static_cast<std::size_t>((767 - y) * 1024 + x)];
            }
        }
        Platform::Render::RenderTexture::SetActive(nullptr);
        return out;
    }

    double now = 0.0;
    // A right-hander's character on a 4:3 screen.
    const Vector2 perso{0.2f * 1024.0f, 0.8f * 768.0f};
};

// Follows one bubble from three items to none. Each decrease first moves or shrinks icons and
// lowers m_Count afterwards, which is why the count is read twice, once before and once after the
// change. With no icon left the bubble itself pops, and it stays in the list until that has ended.
TEST_F(GoalBubbles, ThreeItemsLoseTheirIconsOneByOneAndTheLastPopsTheBubble)
{
    const auto bubble = Start({{Type::Square, 3}}, State::InGame).front();
    ASSERT_EQ(bubble->m_TexSize, (Vector2{kTex, kTex})) << "the bubble picture is loaded";
    ASSERT_TRUE(bubble->m_TexType) << "the kind's icon is loaded";
    EXPECT_EQ(bubble->m_Index, 1);
    ExpectNear(bubble->m_CenterPerso, perso, "a right-hander's character on a 4:3 screen");
    // 0.9 x 128 = 115.2 to the left of (204.8, 614.4) is (89.6, 614.4).
    ExpectNear(bubble->m_TexPosCenter, perso + Vector2{-0.9f * kTex, 0.0f}, "alone, level with the character");
    Run(1.6); // the appear
    ASSERT_FLOAT_EQ(bubble->m_Scale, 0.8f);
    EXPECT_FLOAT_EQ(bubble->m_GoalScale, 0.5f);
    // 128 / 4 x 0.8 = 25.6 from the bubble's centre. Two icons move in to 128 / 6 x 0.8, about
    // 17.1, and a single one sits at the centre.
    EXPECT_FLOAT_EQ(bubble->m_GoalDst, kTex / 4.0f * 0.8f) << "three icons on a circle";

    struct Step {
        int count;
        float scale, dst;
    };
    for (const Step s : {Step{2, 2.0f / 3.0f, kTex / 6.0f * 0.8f}, Step{1, 1.0f, 0.0f}}) {
        ActionBulleGoal::DecreaseGoalType(Type::Square);
        Run(0.25);
        EXPECT_EQ(bubble->m_Count, s.count + 1) << "the icons close ranks first";
        Run(0.3);
        EXPECT_EQ(bubble->m_Count, s.count);
        EXPECT_NEAR(bubble->m_GoalScale, s.scale, 1e-5f) << s.count << " icons";
        EXPECT_NEAR(bubble->m_GoalDst, s.dst, 1e-4f) << s.count << " icons";
    }
    // The step is a full turn divided among the icons, here just one.
    EXPECT_NEAR(bubble->m_GoalStep, 2.0f * kPi, 1e-5f);

    ActionBulleGoal::DecreaseGoalType(Type::Square);
    Run(0.26);
    EXPECT_EQ(bubble->m_Count, 1) << "the last icon still shrinks";
    Run(0.06);
    EXPECT_EQ(bubble->m_Count, 0);
    EXPECT_FLOAT_EQ(bubble->m_GoalScale, 0.0f);
    EXPECT_EQ(ActionBulleGoal::GetActGoalFromType(Type::Square), bubble) << "popping";
    // That makes 0.26 + 0.06 + 0.44 = 0.76 s since the decrease, short of the 0.3 s for the icon
    // plus 0.5 s for the pop. The next 0.08 s passes the 0.8 s mark.
    Run(0.44);
    EXPECT_EQ(ActionBulleGoal::m_LGoalBubble.size(), 1u) << "the pop takes 0.5 s";
    Run(0.08);
    EXPECT_FLOAT_EQ(bubble->m_Scale, 0.0f);
    EXPECT_TRUE(ActionBulleGoal::m_LGoalBubble.empty());
    EXPECT_EQ(ActionBulleGoal::m_NbrBubble, 0);
    EXPECT_EQ(ActionBulleGoal::GetActGoalFromType(Type::Square), nullptr);
    Run(0.1);
    EXPECT_EQ(level->actionManager->GetNbAction(), 0) << "the bubble and its group have ended";
}

// The constructor that takes a centre registers the bubble in a separate list, so a board bubble
// and a book bubble of the same type do not hide each other. That list does not keep its bubbles
// alive: dropping the test's pointer is enough to make the lookup return null.
TEST_F(GoalBubbles, TheBadgeBooksBubblesAreFoundByTypeApartFromTheBoards)
{
    const auto board = std::make_shared<ActionBulleGoal>(Type::Square, 1, State::InGame);
    auto book = std::make_shared<ActionBulleGoal>(Type::Square, 2, Vector2{100, 100}, State::InGame);
    const auto bookAngle = std::make_shared<ActionBulleGoal>(Type::Angle, 1, Vector2{200, 100}, State::InGame);
    EXPECT_EQ(ActionBulleGoal::GetActRedorizGoalFromType(Type::Square), book);
    EXPECT_EQ(ActionBulleGoal::GetActRedorizGoalFromType(Type::Angle), bookAngle);
    EXPECT_EQ(ActionBulleGoal::GetActRedorizGoalFromType(Type::TriIso), nullptr);
    EXPECT_EQ(ActionBulleGoal::GetActGoalFromType(Type::Square), board) << "the board's own list";
    book.reset();
    EXPECT_EQ(ActionBulleGoal::GetActRedorizGoalFromType(Type::Square), nullptr)
        << "a destroyed bubble leaves the list";
}

TEST_F(GoalBubbles, AMetRunGoalEmptiesItsOwnBubbleOnceAndTheOtherBubblesKeepTheirItems)
{
    using Descriptor = Proofs::ComboGoalManager::ComboDescriptor;
    auto& goals = *level->comboManager->goalManager;
    goals.InitGoal({std::make_shared<Descriptor>(Type::Length, 3, -1),
                    std::make_shared<Descriptor>(Type::Length, 2, -1),
                    std::make_shared<Descriptor>(Type::Angle, 2, -1)});
    // The bubbles are listed in the order of the goals, with the same types and counts. Two of
    // them share the type Length, so the type alone cannot tell which one a met goal has to empty.
    const auto bubbles = Start({{Type::Length, 3}, {Type::Length, 2}, {Type::Angle, 2}}, State::InGame);
    Run(1.6);
    const auto length =
        ElementBase::Make<Elements::ElementLength>(Vector2{0, 0}, Vector2{100, 0}, EltState::Constructed, false);
    const auto angle = ElementBase::Make<Elements::ElementAngle60>(Vector2{0, 0}, Vector2{100, 0}, Vector2{50, 87},
                                                                   EltState::Constructed);

    // Two equal lengths meet the goal of two, whose bubble is the second one.
    goals.ComputeGoalComplete(length, 2, false);
    Run(1.0);
    EXPECT_EQ(bubbles[1]->m_Count, 0) << "the run took both items";
    EXPECT_EQ(bubbles[0]->m_Count, 3) << "the goal of three is still open";
    EXPECT_EQ(ActionBulleGoal::m_NbrBubble, 2) << "the emptied bubble popped";

    // The goal of two is already met and a run of two does not meet the goal of three, so no
    // bubble may change.
    goals.ComputeGoalComplete(length, 2, false);
    Run(1.0);
    EXPECT_EQ(bubbles[0]->m_Count, 3) << "a goal met again lowers no other bubble";

    goals.ComputeGoalComplete(length, 3, false);
    goals.ComputeGoalComplete(angle, 2, false);
    Run(1.0);
    EXPECT_EQ(bubbles[0]->m_Count, 0);
    EXPECT_EQ(bubbles[2]->m_Count, 0);
    EXPECT_TRUE(ActionBulleGoal::m_LGoalBubble.empty()) << "every met goal's bubble popped";
    EXPECT_TRUE(goals.IsGameWon());
}

TEST_F(GoalBubbles, PoppingTheSecondOfThreeReindexesTheThirdAndBothGlideToTheTwoBubbleHalfCircle)
{
    const auto bubbles = Start({{Type::Tri, 1}, {Type::Square, 1}, {Type::Rectangle, 1}}, State::InGame);
    for (int i = 0; i < 3; ++i) {
        // Bubble i of n sits at the angle pi x i / n, with the sine negated because y grows
        // downwards. For three bubbles the offsets are about (57.6, -99.8), (-57.6, -99.8) and
        // (-115.2, 0). For two, the angles are a half and a whole pi: straight above the
        // character, and level with it.
        const float a = kPi * static_cast<float>(i + 1) / 3.0f;
        ExpectNear(bubbles[static_cast<std::size_t>(i)]->m_TexPosCenter,
                   perso + Vector2{std::cos(a), -std::sin(a)} * (0.9f * kTex), "the three-bubble half circle");
        EXPECT_NEAR(bubbles[static_cast<std::size_t>(i)]->m_Scale, 2.0f / 3.0f, 1e-6f);
    }
    Run(1.6);
    ActionBulleGoal::DecreaseGoalType(Type::Square);
    Run(0.84); // the last icon's 0.3 s, then the 0.5 s pop
    ASSERT_EQ(ActionBulleGoal::m_NbrBubble, 2);
    EXPECT_EQ(bubbles[0]->m_Index, 1);
    EXPECT_EQ(bubbles[2]->m_Index, 2);
    EXPECT_FLOAT_EQ(bubbles[2]->m_Scale, 0.8f) << "the size of two bubbles";
    // Part-way through the glide. The third bubble became the second of two, and the last place is
    // at the angle pi for any count, so it has no way to go and keeps its pointer.
    Run(0.2);
    EXPECT_FALSE(bubbles[0]->m_DrawBubblePic) << "no pointer while gliding";
    EXPECT_TRUE(bubbles[2]->m_DrawBubblePic) << "the last place of any half circle is the same";
    Run(0.24);
    ExpectNear(bubbles[0]->m_TexPosCenter, perso + Vector2{0.0f, -0.9f * kTex}, "first: above the character");
    ExpectNear(bubbles[2]->m_TexPosCenter, perso + Vector2{-0.9f * kTex, 0.0f}, "second: level with it");
    Run(0.04);
    EXPECT_TRUE(bubbles[0]->m_DrawBubblePic) << "the pointer is back once arrived";
    EXPECT_EQ(ActionBulleGoal::GetActGoalFromType(Type::Square), nullptr);
}

TEST_F(GoalBubbles, FiveGoalsOnAWideScreenForALeftHanderStartLargeInTheMiddleThenGlideBesideTheCharacter)
{
    Platform::Screen::Screen::SetSize(1024, 576);
    // The ratio is set by hand next to the screen size, and both come before Start because the
    // bubbles' places depend on them.
    ScreenManager::m_Ratio = ScreenManager::RATIO::W16H9;
    const float w = 1024.0f;
    const float h = 576.0f;
    const auto bubbles =
        Start({{Type::Tri, 1}, {Type::TriIso, 2}, {Type::Quad, 1}, {Type::Square, 1}, {Type::Paralg, 3}}, State::Intro,
              false);
    const Vector2 intro[] = {
        {w / 1.7f, h / 1.7f}, {w / 2.3f, h / 1.7f}, {w / 1.95f, h / 2.3f}, {w / 2.75f, h / 2.3f}, {w / 1.5f, h / 2.3f}};
    const Vector2 leftHanded{0.84f * w, 0.8f * h};
    for (std::size_t i = 0; i < bubbles.size(); ++i) {
        ExpectNear(bubbles[i]->m_CenterPerso, leftHanded, "a left-hander's character on a wide screen");
        ExpectNear(bubbles[i]->m_TexPosCenter, intro[i], "the intro table");
        EXPECT_FLOAT_EQ(bubbles[i]->m_GlobalScale, 3.5f);
        EXPECT_FLOAT_EQ(bubbles[i]->m_Scale, 0.4f);
    }
    for (const auto& b : bubbles) {
        b->ChangeState(State::InGame);
    }
    Run(0.2);
    // From 3.5 to 1 in 0.4 s is a change of 2.5 at 1 / 0.4 = 2.5 times per second; after 0.2 s
    // half of it is done and the scale is 2.25.
    EXPECT_NEAR(bubbles[0]->m_GlobalScale, 3.5f - 2.5f * 0.2f * 2.5f, 1e-3f) << "a linear 0.4 s change";
    Run(0.22);
    for (std::size_t i = 0; i < bubbles.size(); ++i) {
        const float a = kPi * static_cast<float>(i + 1) / 5.0f;
        // The cosine's sign is flipped for a left-hander, so the last of the five lies 115.2 to
        // the right of the character instead of the left.
        ExpectNear(bubbles[i]->m_TexPosCenter, leftHanded + Vector2{-std::cos(a), -std::sin(a)} * (0.9f * kTex),
                   "the five-bubble half circle, mirrored");
        EXPECT_FLOAT_EQ(bubbles[i]->m_GlobalScale, 1.0f);
    }

    struct Case {
        int bubbles;
        float scale, intro;
    };
    // The expected bubble sizes equal the smaller of 0.8 and 2 / n: 0.8 up to two bubbles, then
    // 2/3, 0.5, 0.4 and 1/3. The intro sizes follow no such formula, and six bubbles get the plain
    // 1.
    for (const Case c : {Case{1, 0.8f, 4.0f}, Case{2, 0.8f, 2.0f}, Case{3, 2.0f / 3.0f, 2.0f}, Case{4, 0.5f, 3.0f},
                         Case{5, 0.4f, 3.5f}, Case{6, 1.0f / 3.0f, 1.0f}}) {
        EXPECT_FLOAT_EQ(ActionBulleGoal::BubbleScale(c.bubbles), c.scale) << c.bubbles;
        EXPECT_FLOAT_EQ(ActionBulleGoal::LayoutScale(State::Intro, c.bubbles), c.intro) << c.bubbles;
        EXPECT_FLOAT_EQ(ActionBulleGoal::LayoutScale(State::InGame, c.bubbles), 1.0f) << c.bubbles;
    }
    // The first argument is the place and the second the number of bubbles; a pair outside the
    // table gives the origin.
    EXPECT_EQ(ActionBulleGoal::IntroCenter(1, 6, w, h), (Vector2{0.0f, 0.0f})) << "no sixth row";
    EXPECT_EQ(ActionBulleGoal::IntroCenter(3, 2, w, h), (Vector2{0.0f, 0.0f})) << "no third place of two";
}

TEST_F(GoalBubbles, NothingLeftKeepsInfinitiesAndNaNOutOfTheLayoutAndThePointer)
{
    const auto bubbles = Start({{Type::Tri, 0}, {Type::Square, 1}}, State::InGame);
    const auto& empty = *bubbles[0];
    EXPECT_FLOAT_EQ(empty.m_GoalStep, 0.0f) << "no icon: no step";
    // With true the icons are laid out again without an item being taken, so the count stays at 0.
    bubbles[0]->ComputeActionDecrease(true);
    Run(0.6);
    EXPECT_TRUE(std::isfinite(empty.m_GoalStep));
    EXPECT_EQ(empty.m_Count, 0) << "a refresh counts nothing";

    // A decrease at no icon still pops the bubble; its scale reaches 0 while it steps.
    ActionBulleGoal::DecreaseGoalType(Type::Tri);
    Run(0.3);
    EXPECT_EQ(empty.m_Count, -1);
    // Checked after every single step, since an infinity from a scale near 0 could last for one
    // step and be gone at the end.
    for (int i = 0; i < 15; ++i) {
        Run(0.02);
        for (const float v : {empty.m_RctPicBubble.x, empty.m_RctPicBubble.y, empty.m_RctPicBubble.width,
                              empty.m_AnglePic, empty.m_RctBubble.x, empty.m_GoalDst, empty.m_GoalStep}) {
            EXPECT_TRUE(std::isfinite(v)) << "at " << now;
        }
    }
    EXPECT_EQ(ActionBulleGoal::m_NbrBubble, 1);
    EXPECT_EQ(bubbles[1]->m_Index, 1) << "the other bubble moved down";
}

TEST_F(GoalBubbles, TheBubbleItsIconAndItsPointerShowTheirColours)
{
    // Two bubbles: the first sits straight above the character, its pointer
    // (not turned) between them, tip down.
    const auto bubble = Start({{Type::Tri, 1}, {Type::Square, 1}}, State::InGame).front();
    Run(1.6);
    const Vector2 c = bubble->m_TexPosCenter;
    ExpectNear(c, perso + Vector2{0.0f, -0.9f * kTex}, "above the character");
    ASSERT_TRUE(bubble->m_DrawBubblePic);
    EXPECT_NEAR(bubble->m_AnglePic, 0.0f, 1e-3f);
    auto px = Draw(*bubble);

    // Colours of our pictures: white bubble, slate rim and pointer, the plain
    // triangle's orange face. Tolerance 8 for opaque drawing.
    const Color32 white{255, 255, 255, 255};
    const Color32 slate{0x3d, 0x5a, 0x80, 255};
    const Color32 orange{0xf2, 0xb0, 0x35, 255};
    const Color32 black{0, 0, 0, 255};
    EXPECT_TRUE(Platform::Testing::ColourNear(PixelAt(px, c + Vector2{0.0f, -27.0f}), orange, 8))
        << "the icon, above its eyes";
    EXPECT_TRUE(Platform::Testing::ColourNear(PixelAt(px, c + Vector2{51.0f, 0.0f}), white, 8))
        << "the bubble around the icon";
    EXPECT_TRUE(Platform::Testing::ColourNear(PixelAt(px, c + Vector2{0.0f, -90.0f}), black, 8))
        << "outside the bubble";
    // The pointer's centre lies half-way (0.4 / 0.8) from the character to the bubble.
    const Vector2 pointer = perso + (c - perso) * 0.5f;
    EXPECT_TRUE(Platform::Testing::ColourNear(PixelAt(px, pointer + Vector2{0.0f, 9.0f}), slate, 8)) << "the pointer";
    EXPECT_TRUE(Platform::Testing::ColourNear(PixelAt(px, pointer + Vector2{12.0f, 9.0f}), black, 8))
        << "beside its tip";

    bubble->ChangeState(State::Intro);
    // The place is put back and the pointer flag forced on, with no Run in between, so the intro
    // state is the one thing left that can keep the pointer from being drawn.
    bubble->m_TexPosCenter = bubble->m_NextPos = c;
    bubble->m_DrawBubblePic = true;
    px = Draw(*bubble);
    EXPECT_TRUE(Platform::Testing::ColourNear(PixelAt(px, pointer + Vector2{0.0f, 9.0f}), black, 8))
        << "no pointer in the intro";
}

// Runs the goal reveal once to its end and once cut short by a tap, and expects the same result
// from both: goal visible, input free, no action left. The tutorial reveal is then checked for
// giving the input back too.
TEST_F(GoalBubbles, TheGoalRevealHidesTheGoalInTheBarAndGivesItAndProofInputBackAtItsEndOrAtATap)
{
    auto& goals = *level->comboManager->goalManager;
    auto& input = *level->comboManager->inputManager;
    goals.InitGoal({std::make_shared<Proofs::ComboGoalManager::ComboDescriptor>(Type::Square, 2, -1)});
    const auto reveal = std::make_shared<Actions::ActionShowGoal>(goals.comboGoals[0], 40.0f, 0, 0);
    EXPECT_FALSE(goals.AreGoalsVisible()) << "hidden from the start";
    ASSERT_TRUE(reveal->m_Tex) << "the goal's Normal icon";
    level->actionManager->Add(reveal);
    EXPECT_TRUE(input.blockInput);
    EXPECT_EQ(reveal->m_Rct1, (Platform::Core::Rect{452.0f, 284.0f, 200.0f, 200.0f})) << "200 x 200 about its centre";
    EXPECT_EQ(reveal->m_Rct2, goals.GetGoalTargetRect(0, 0)) << "then to its slot in the bar";
    // The zooms take 0.7 / 3 + 0.7 + 0.7 / 3, about 1.17 s, so the reveal still runs at 1.1 s and
    // is over at 1.3 s.
    Run(1.1);
    EXPECT_EQ(level->actionManager->GetNbAction(), 1) << "0.7 s / 3 + 0.7 s, the sound, 0.7 s / 3";
    Run(0.2);
    EXPECT_EQ(level->actionManager->GetNbAction(), 0);
    EXPECT_TRUE(goals.AreGoalsVisible());
    EXPECT_FALSE(input.blockInput);

    // A development build lets a tap skip the reveal.
    Scenes::AppStatusManager::m_ProdVersion = false;
    level->actionManager->Add(std::make_shared<Actions::ActionShowGoal>(goals.comboGoals[0], 0.0f, 0, 1));
    Run(0.2);
    EXPECT_TRUE(input.blockInput);
    EXPECT_FALSE(goals.AreGoalsVisible());
    // The release is emitted during one step and switched off before the next, so it acts as a
    // single tap; the second step gives the manager time to drop the ended action.
    mouse->m_DoEmit = true;
    mouse->m_CurrentEvt.m_Type = MouseController::Type::ClicUp;
    Run(0.02);
    mouse->m_DoEmit = false;
    Run(0.02);
    EXPECT_EQ(level->actionManager->GetNbAction(), 0);
    EXPECT_FALSE(input.blockInput);
    EXPECT_TRUE(goals.AreGoalsVisible());

    // The tutorial picture's path names no picture: the reveal passes at once.
    level->actionManager->Add(std::make_shared<Actions::ActionShowTuto>());
    Run(0.1);
    EXPECT_EQ(level->actionManager->GetNbAction(), 0);
    EXPECT_FALSE(input.blockInput);
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Testing
