// The goals of a proof board: descriptors as level files store them, the goal
// bar's slots, the counting rule for runs and shapes, the tutorial lock, and
// the proof kinds a level enables.
#include "game/testing/ConstructionBoard.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/elements/shapes/ElementShapeQuadSquare.h"
#include "game/elements/shapes/ElementShapeTriIso.h"
#include "game/elements/skins/SkinBackGroundBase.h"
#include "game/elements/skins/SkinManager.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/json/Json.h"
#include "game/levels/play/ScPlayLevel.h"
#include "game/proofs/ComboFx.h"
#include "game/proofs/ComboGoalManager.h"
#include "game/proofs/ComboManager.h"
#include "game/tutorials/TutorialManager.h"

#include "platform/core/Time.h"
#include "platform/render/Texture.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

namespace Mirabon::Zovudedu::Core::Testing {
namespace {

using Proofs::ComboGoalManager;
using ComboType = ComboGoalManager::ComboType;
using Descriptor = ComboGoalManager::ComboDescriptor;
using GoalState = ComboGoalManager::GoalState;

// The fixture drives the goal manager that the board's combo manager owns. The raw pointer is
// borrowed, so it holds only as long as that combo manager keeps its goal manager.
class Goals : public ConstructionBoard {
protected:
    void SetUp() override
    {
        ConstructionBoard::SetUp();
        goals = level->comboManager->goalManager.get();
    }
    void Init(std::vector<std::shared_ptr<Descriptor>> list)
    {
        // Each goal clones its descriptor, so the ones passed in keep their counts at 0. Tests
        // must read progress through goals->comboGoals, not through the list given here.
        level->level->goals = std::move(list);
        goals->Init(*level->level);
    }
    static std::shared_ptr<Descriptor> Goal(ComboType type, int nb, int group = -1)
    {
        return std::make_shared<Descriptor>(type, nb, group);
    }
    std::shared_ptr<Elements::ElementLength> Length(int group)
    {
        // ComputeGoalComplete gets the size of the run as an argument, so a single length can
        // stand for a whole run; only its class and group matter here.
        auto l =
            ElementBase::Make<Elements::ElementLength>(Vector2{0, 0}, Vector2{100, 0}, EltState::Constructed, false);
        l->SetGroupID(group);
        return l;
    }
    // Frame and fixed clocks move together, and the main timeline steps.
    void Run(double seconds)
    {
        // The clock moves before the timeline steps, so actions see the new time. Since now
        // carries over between calls, Run(0.3) followed by Run(0.4) ends at about 0.7 s, not 0.4
        // s.
        for (double t = 0.0; t < seconds; t += 0.02) {
            now += 0.02;
            Platform::Core::Time::SetForTesting(now, now, ++frame);
            level->actionManager->FixedUpdate();
            level->actionManager->Update();
        }
    }

    ComboGoalManager* goals = nullptr;
    double now = 0.0;
    int frame = 0;
};

TEST_F(Goals, DescriptorsReadWithTheirDefaultsAndWriteTheirThreeKeys)
{
    // In turn the rows leave out kind and group, give all three keys, name a kind that does not
    // exist, and write a real one in lower case. Names match by exact case, so "square" falls back
    // to Length just as "Cube" does.
    struct Case {
        const char* json;
        ComboType type;
        int nb;
        int group;
    } cases[] = {
        {R"({"m_Nb": 2})", ComboType::Length, 2, -1},
        {R"({"m_Type": "Square", "m_Nb": 1, "m_GroupID": 3})", ComboType::Square, 1, 3},
        {R"({"m_Type": "Cube", "m_Nb": 4})", ComboType::Length, 4, -1},
        {R"({"m_Type": "square", "m_Nb": 1})", ComboType::Length, 1, -1},
    };
    for (const auto& c : cases) {
        const Json::JsonValue data = Json::Json::Deserialize(c.json);
        // A text that is not an object stops the test here, before Deserialize would be given a
        // null pointer.
        ASSERT_NE(data.AsObject(), nullptr) << c.json;
        const auto d = ComboGoalManager::ComboDescriptorFactory::Instance().Deserialize(data.AsObject());
        EXPECT_EQ(d->type, c.type) << c.json;
        EXPECT_EQ(d->m_Nb, c.nb) << c.json;
        EXPECT_EQ(d->m_GroupID, c.group) << c.json;
        EXPECT_EQ(d->crtNb, 0);
    }
    // The whole text is compared, so key order, tab indentation and the kind written as a name all
    // matter to this check. The running counts have no key of their own.
    EXPECT_EQ(*Goal(ComboType::TriIso, 2, 5)->Serialize(),
              "{\n\t\"m_Type\":\"TriIso\",\n\t\"m_Nb\":2,\n\t\"m_GroupID\":5\n}");
    // Only the shown count is raised while crtNb stays 0, so a text built from crtNb would read
    // "0/3".
    const auto shown = Goal(ComboType::Square, 3);
    shown->m_DisplayNb = 1;
    EXPECT_EQ(shown->GetStrValue(), "1/3") << "shown count over the goal's count";
}

TEST_F(Goals, ALevelWithoutGoalsIsWonOnceNoTargetIsLeft)
{
    // With an empty list IsGameWon is true from the start, so from here on the level's win depends
    // on the target alone.
    Init({});
    EXPECT_TRUE(goals->IsGameWon());
    Point({500, 400}, EltState::Target);
    level->Update();
    EXPECT_EQ(level->state, Levels::LevelController::State::Started) << "a target is left";
    // Constructing the target leaves nothing to reach, and the next Update may turn the level to
    // Won.
    graph->GetElt(0)->SetState(EltState::Constructed, false);
    level->Update();
    EXPECT_EQ(level->state, Levels::LevelController::State::Won);
}

TEST_F(Goals, ALengthGoalIsMetByARunOfExactlyItsCountOfItsGroup)
{
    Init({Goal(ComboType::Length, 3, 2)});
    // The count fits and the group does not, so this call checks the group test by itself.
    goals->ComputeGoalComplete(Length(1), 3, true);
    EXPECT_EQ(goals->comboGoals[0]->m_State, GoalState::Open) << "three lengths of group 1";
    // The group fits and the count is one too high: a run goal asks for exactly its count, not for
    // at least that many.
    goals->ComputeGoalComplete(Length(2), 4, true);
    EXPECT_EQ(goals->comboGoals[0]->m_State, GoalState::Open) << "a run of four is not a run of three";
    goals->ComputeGoalComplete(Length(2), 3, true);
    // No Run comes before this check, because a run goal is won inside the call. Shapes, by
    // contrast, wait for the goal effect.
    EXPECT_EQ(goals->comboGoals[0]->m_State, GoalState::Won);
    EXPECT_EQ(goals->m_CompletedGoalIndex, 0);
    EXPECT_TRUE(goals->IsGameWon());

    // Init replaces the goals, so the goal won above cannot satisfy the check below.
    Init({Goal(ComboType::Length, 2, -1)});
    goals->ComputeGoalComplete(Length(7), 2, true);
    EXPECT_EQ(goals->comboGoals[0]->m_State, GoalState::Won) << "group -1 accepts any group";
}

TEST_F(Goals, AClassNameCountsForTheGoalOfItsKind)
{
    struct Case {
        const char* className;
        int nb;
        int group;
        bool met;
    } cases[] = {
        {"ElementLength", 3, 2, true},           {"ElementLength", 3, 1, false}, // another group
        {"ElementLength", 4, 2, false},                                          // another count
        {"ElementShapeQuadSquare", 1, -1, true}, {"ElementShapeQuadDiamond", 1, -1, false},
        {"ElementPoint", 1, -1, false}, // no kind at all
    };
    // Both goals are set up anew for each row; a Length goal won by the first row would otherwise
    // refuse the later ones.
    for (const auto& c : cases) {
        Init({Goal(ComboType::Length, 3, 2), Goal(ComboType::Square, 2)});
        // True means that a goal took the item, not that the goal is won: one square is accepted
        // although the Square goal needs two.
        EXPECT_EQ(goals->AreGoalEltNComplete(c.className, c.nb, c.group), c.met) << c.className << " " << c.nb;
        // The Length goal may be won only by the length row; the accepted square must leave it
        // open.
        const bool lengthWon = goals->comboGoals[0]->m_State == GoalState::Won;
        EXPECT_EQ(lengthWon, c.met && std::string_view(c.className) == "ElementLength") << c.className << " " << c.nb;
    }
}

TEST_F(Goals, AShapeCountsOnceTheGoalEffectArrivesAndFillsItsGoalOnlyOnce)
{
    Init({Goal(ComboType::TriIso, 1)});
    const auto iso = ElementBase::Make<Elements::ElementShapeTriIso>(Vector2{0, 0}, Vector2{100, 0}, Vector2{50, 80},
                                                                     EltState::Constructed);
    goals->ComputeGoalComplete(iso, 1, false);
    // The reference points at the board's own copy of the descriptor and ends with the next Init.
    auto& d = *goals->comboGoals[0]->descriptor;
    EXPECT_EQ(goals->comboGoals[0]->m_State, GoalState::Open) << "booked after the goal effect's time";
    // At 0.3 s the effect is still on its way; the further 0.4 s below brings the clock to about
    // 0.7 s, past the move time.
    Run(0.3);
    EXPECT_EQ(d.m_DisplayNb, 0) << "shown after the move time, " << Proofs::ComboFx::GetMoveDuration() << " s";
    Run(0.4);
    EXPECT_EQ(d.crtNb, 1);
    EXPECT_EQ(d.m_DisplayNb, 1);
    EXPECT_EQ(goals->comboGoals[0]->m_State, GoalState::Won);
    // The count of 1 is reached, so a second item finds no goal of its kind with room left.
    EXPECT_FALSE(goals->IsGoalComplete(ComboType::TriIso, 1, -1)) << "a full goal takes no more";
}

TEST_F(Goals, NothingCountsWhileATutorialThatCannotBeInterruptedRuns)
{
    Init({Goal(ComboType::TriIso, 1), Goal(ComboType::Length, 2)});
    // The scene is not handed to the goal manager; it has to stay alive for as long as the test
    // relies on its tutorial.
    Levels::ScPlayLevel scene;
    scene.tutorialManager = std::make_shared<Tutorials::TutorialManager>();
    scene.tutorialManager->currentTutorial = std::make_shared<Tutorials::TutoControl>();
    scene.tutorialManager->currentTutorial->m_CanBeInterrupted = false;
    const auto iso = ElementBase::Make<Elements::ElementShapeTriIso>(Vector2{0, 0}, Vector2{100, 0}, Vector2{50, 80},
                                                                     EltState::Constructed);
    goals->ComputeGoalComplete(iso, 1, false);
    goals->ComputeGoalComplete(Length(1), 2, true);
    // One second is longer than a shape needs to be booked, so a count of 0 afterwards means the
    // item was refused and not merely delayed.
    Run(1.0);
    EXPECT_EQ(goals->comboGoals[0]->descriptor->crtNb, 0);
    EXPECT_EQ(goals->comboGoals[1]->m_State, GoalState::Open);

    // Only this flag changes and the same triangle is counted again, so the win below comes from
    // the tutorial no longer blocking.
    scene.tutorialManager->currentTutorial->m_CanBeInterrupted = true;
    goals->ComputeGoalComplete(iso, 1, false);
    Run(1.0);
    EXPECT_EQ(goals->comboGoals[0]->m_State, GoalState::Won);
}

TEST_F(Goals, TheGoalBarSpacesItemsByTheShapeCountsAndLiftsTheScaledIcons)
{
    const auto background = Skins::SkinManager::Instance().GetSkinBackGround();
    ASSERT_TRUE(background);
    // The rectangle must be set before Init, since Init lays out the slots from it. The skin comes
    // from a shared manager, so the test sets the rectangle itself instead of relying on a value
    // already there.
    background->m_RectGoalBackGround = Platform::Core::Rect(100.0f, 700.0f, 600.0f, 60.0f);
    Init({Goal(ComboType::Length, 1), Goal(ComboType::Square, 2)});
    // Three items, the Length goal's among them: four equal shares.
    const float spacing = 600.0f / 4.0f;
    EXPECT_FLOAT_EQ(goals->goalItemWidthSpacing, spacing);
    const auto icon = Platform::Render::Texture::Load("Skin/ShapesHead/inZeGame/Carre");
    ASSERT_TRUE(icon) << "every kind has its Normal icon";
    // 0.35 is the manager's m_GoalItemTexRatio; slots have the size of the scaled icon, not of
    // their share of the bar.
    const float w = 0.35f * static_cast<float>(icon->width());
    const float h = 0.35f * static_cast<float>(icon->height());
    const auto slot = goals->GetGoalTargetRect(1, 0);
    // The first square is the second item of the bar, so its centre lies at 100 + 2 * 150 = 400.
    // The slot stores its left edge, hence half the icon width less.
    EXPECT_FLOAT_EQ(slot.x, 100.0f + spacing * 2.0f - w / 2.0f);
    // The bar's middle is 700 + 60 / 2 = 730; the last 5 is m_GoalItemHeightOffset, which lifts
    // the icon.
    EXPECT_FLOAT_EQ(slot.y, 700.0f + 30.0f - h / 2.0f - 5.0f);
    EXPECT_FLOAT_EQ(slot.width, w);
    EXPECT_FLOAT_EQ(goals->GetGoalTargetRect(1, 1).x, slot.x + spacing) << "the Square's second item";
    EXPECT_FLOAT_EQ(goals->GetGoalTargetRect(0, 5).x, goals->comboGoalRects[0].x) << "a Length goal has one slot";
    const Vector2 corner = goals->GetGoalTargetPos(1, 1);
    EXPECT_FLOAT_EQ(corner.x, slot.x + spacing) << "the slot's corner";
    EXPECT_FLOAT_EQ(corner.y, slot.y);
    ASSERT_EQ(goals->showGoals.size(), 2u);
    EXPECT_TRUE(goals->AreGoalsVisible());
    // One hidden goal is enough to make AreGoalsVisible false, although the Length goal is still
    // shown.
    goals->SetShowGoal(*goals->comboGoals[1], false);
    EXPECT_FALSE(goals->AreGoalsVisible());
}

TEST_F(Goals, EveryItemOfTheGoalBarIsCentredInsideTheBackground)
{
    const auto background = Skins::SkinManager::Instance().GetSkinBackGround();
    ASSERT_TRUE(background);
    background->m_RectGoalBackGround = Platform::Core::Rect(100.0f, 700.0f, 600.0f, 60.0f);
    // Item centres, from left to right, at equal shares of the width.
    struct Case {
        // A bar with n items has n + 1 shares. One item lands at 100 + 600 / 2 = 400; three items
        // lie 150 apart, at 250, 400 and 550. A Length goal counts as one item whatever its m_Nb,
        // so Square 1, Length 3 and TriIso 1 make three.
        std::vector<std::shared_ptr<Descriptor>> goals;
        std::vector<float> centres;
    } cases[] = {
        {{Goal(ComboType::Length, 2)}, {400.0f}},
        {{Goal(ComboType::Square, 1), Goal(ComboType::Length, 3), Goal(ComboType::TriIso, 1)},
         {250.0f, 400.0f, 550.0f}},
        {{Goal(ComboType::Length, 1), Goal(ComboType::Length, 2), Goal(ComboType::Square, 1)},
         {250.0f, 400.0f, 550.0f}},
        {{Goal(ComboType::Square, 2), Goal(ComboType::Angle, 1)}, {250.0f, 400.0f, 550.0f}},
    };
    for (const auto& c : cases) {
        Init(c.goals);
        std::vector<float> centres;
        for (int g = 0; g < static_cast<int>(c.goals.size()); ++g) {
            // This repeats the layout's own rule. Angle is met by a run too, yet it takes m_Nb
            // slots; only Length is reduced to one.
            const int items = c.goals[static_cast<std::size_t>(g)]->type == ComboType::Length
                                  ? 1
                                  : c.goals[static_cast<std::size_t>(g)]->m_Nb;
            for (int item = 0; item < items; ++item) {
                // Centres are compared rather than left edges, so the differing icon widths of the
                // kinds drop out.
                centres.push_back(goals->GetGoalTargetRect(g, item).center().x);
            }
        }
        // The sizes must agree before the loop below indexes both lists.
        ASSERT_EQ(centres.size(), c.centres.size());
        for (std::size_t k = 0; k < centres.size(); ++k) {
            EXPECT_NEAR(centres[k], c.centres[k], 0.01f) << "goal list " << &c - cases << ", item " << k;
        }
    }
}

TEST_F(Goals, ACountBooksOnlyItsOwnGoalAndEqualGoalsTakeOneElementEach)
{
    // Each call makes a new square, so the counts below come from separate elements and not from
    // one counted again.
    auto square = [] {
        return ElementBase::Make<Elements::ElementShapeQuadSquare>(Vector2{0, 0}, Vector2{100, 0}, Vector2{100, 100},
                                                                   Vector2{0, 100}, EltState::Constructed);
    };
    auto marker = [](int group) {
        auto m = ElementBase::Make<Elements::ElementMacaron>(Vector2{50, 50}, Vector2{1, 0});
        m->SetGroupID(group);
        return m;
    };

    // One run of group 1 leaves group 2's goal open.
    Init({Goal(ComboType::Length, 2, 1), Goal(ComboType::Length, 1, 2)});
    goals->ComputeGoalComplete(Length(1), 2, true);
    // The wait gives any delayed booking time to land, so the counts checked next are final.
    Run(1.0);
    EXPECT_EQ(goals->comboGoals[0]->m_State, GoalState::Won);
    EXPECT_EQ(goals->comboGoals[1]->m_State, GoalState::Open) << "another group's goal";
    EXPECT_EQ(goals->comboGoals[0]->descriptor->crtNb, 2) << "a met run goal is not raised past its count";

    // Two equal run goals take two runs.
    Init({Goal(ComboType::Length, 3), Goal(ComboType::Length, 3)});
    goals->ComputeGoalComplete(Length(1), 3, true);
    // The first run has won the first goal, so this one moves on to the second. Group 4 is
    // accepted as readily as group 1 because both goals have group -1.
    goals->ComputeGoalComplete(Length(4), 3, true);
    EXPECT_TRUE(goals->IsGameWon());

    // Square 1 then Square 2: three squares win, the first one fills only the first goal.
    Init({Goal(ComboType::Square, 1), Goal(ComboType::Square, 2)});
    // Both goals have room; the list order decides, and the first goal takes the square.
    goals->ComputeGoalComplete(square(), 1, false);
    Run(1.0);
    EXPECT_EQ(goals->comboGoals[0]->m_State, GoalState::Won);
    EXPECT_EQ(goals->comboGoals[1]->descriptor->crtNb, 0);
    goals->ComputeGoalComplete(square(), 1, false);
    goals->ComputeGoalComplete(square(), 1, false);
    // The clock has not moved since the last two squares, so the second goal is full only if items
    // still on their way are counted in. Otherwise a quick extra square would be accepted here.
    EXPECT_FALSE(goals->IsGoalComplete(ComboType::Square, 1, -1)) << "both goals are full, one item still on its way";
    Run(1.0);
    EXPECT_EQ(goals->comboGoals[1]->descriptor->crtNb, 2);
    EXPECT_EQ(goals->comboGoals[0]->descriptor->crtNb, 1);
    EXPECT_TRUE(goals->IsGameWon());

    // Parallel 2 needs a run of two markers of one group: one marker tapped twice
    // is a run of one each time.
    Init({Goal(ComboType::Parallel, 2)});
    // The same marker is counted twice, and the waits in between rule out a booking that is merely
    // late.
    const auto tapped = marker(3);
    goals->ComputeGoalComplete(tapped, 1, true);
    Run(1.0);
    goals->ComputeGoalComplete(tapped, 1, true);
    Run(1.0);
    EXPECT_EQ(goals->comboGoals[0]->m_State, GoalState::Open) << "one marker tapped twice";
    goals->ComputeGoalComplete(marker(3), 2, true);
    EXPECT_EQ(goals->comboGoals[0]->m_State, GoalState::Won) << "two markers of one group";
}

TEST_F(Goals, TheProofKindsAreReadByNameOrNumberAndAnUnknownNameRefusesTheList)
{
    // "10" is the number of Square in ComboType, so this list enables one kind by name and one by
    // number.
    level->level->combos = {"TriIso", "10"};
    goals->Init(*level->level);
    EXPECT_TRUE(goals->IsComboTypeEnabled("ElementShapeTriIso"));
    EXPECT_TRUE(goals->IsComboTypeEnabled("ElementShapeQuadSquare"));
    EXPECT_FALSE(goals->IsComboTypeEnabled("ElementShapeTriEquil"));

    // The capture has to exist before Init runs, or the refusal line would be logged unseen.
    Platform::Testing::LogCapture log;
    level->level->name = "Lvl7";
    // A valid name stands before the unknown one, so a reader that kept what it had already parsed
    // would leave TriEquil enabled.
    level->level->combos = {"TriEquil", "Kite"};
    level->level->goals = {Goal(ComboType::TriEquil, 1)};
    // The fixture's manager still holds the two kinds enabled above; a new one starts empty, so
    // its empty list comes from this level alone.
    Proofs::ComboGoalManager fresh;
    fresh.Init(*level->level);
    EXPECT_TRUE(fresh.enabledComboType.empty()) << "no half-read list";
    EXPECT_EQ(fresh.comboGoals.size(), 1u) << "the goals stand";
    EXPECT_TRUE(log.Contains("Level Lvl7 names the unknown proof kind \"Kite\": its proof kinds are refused"));
}

TEST(GoalKinds, ClassNamesAndIconPaths)
{
    using G = ComboGoalManager;
    EXPECT_EQ(G::ComboTypeFromElementName("ElementAngle60"), ComboType::Angle);
    EXPECT_EQ(G::ComboTypeFromElementName("ElementShapeQuadDiamond"), ComboType::Diamond);
    EXPECT_EQ(G::ComboTypeFromElementName("ElementMacaron"), ComboType::Parallel);
    EXPECT_EQ(G::ComboTypeFromElementName("ElementPoint"), ComboType::NbType);
    // The looks follow no common path rule: a length carries its number, an angle has a path of
    // its own, and the square's grey icon sits in a separate folder.
    EXPECT_EQ(G::ImageNameFromType(ComboType::Length, "Grey", 3), "Skin/ShapesHead/but/Cerise3");
    EXPECT_EQ(G::ImageNameFromType(ComboType::Angle, "Grey", 1), "Skin/Goal/angle60nb");
    EXPECT_EQ(G::ImageNameFromType(ComboType::Square, "Grey", 1), "Skin/ShapesHead/butgris/Carre");
    EXPECT_EQ(G::ImageNameFromType(ComboType::Trapeze, "Glow", 1), "Skin/ShapesHead/but/Trapeze");
    EXPECT_EQ(G::ImageNameFromType(ComboType::NbType, "Normal", 1), "Skin/Goal/5");
    // By class name: the kind's first "Gold" icon.
    const auto gold = G::GetTextureFromGoalName("ElementShapeQuadSquare");
    // This rules out a null icon first, since two null pointers would also compare equal below.
    ASSERT_TRUE(gold);
    // Pointers are compared, so both lookups must hand out the same texture object and not two
    // loads of one image.
    EXPECT_EQ(gold, G::GetTextureFromGoalType(ComboType::Square, 1));
    EXPECT_EQ(G::GetTextureFromGoalName("ElementLength"), G::GetTextureFromGoalType(ComboType::Length, 1));
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Testing
