// The proof input and its bank on a construction board: node lists, the
// clearing timer, the element steps' chimes and runs, contexts.
#include "game/construction/tools/BoardTestSupport.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/shapes/ElementShapeTriBase.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionPlaySound.h"
#include "game/proofs/ComboDefinitionBank.h"
#include "game/proofs/ComboDefinitionElement.h"
#include "game/proofs/ComboManager.h"
#include "game/proofs/definitions/ActCbSelectBase.h"
#include "game/proofs/definitions/ActionContext.h"

#include "platform/core/Time.h"

#include <gtest/gtest.h>

namespace Mirabon::Zovudedu::Core::Testing {
namespace {

using Elements::ElementLength;
using Proofs::ComboInputManager;
using Nodes = ComboInputManager::Nodes;

class ProofInput : public ConstructionBoard {
protected:
    void SetUp() override
    {
        ConstructionBoard::SetUp();
        combo = level->comboManager.get();
        input = combo->inputManager.get();
        input->Initialize(*level->level);
    }
    std::shared_ptr<ElementLength> Length(Vector2 a, Vector2 b, int group)
    {
        auto l = ElementBase::Make<ElementLength>(a, b, EltState::Constructed, true);
        l->SetGroupID(group);
        return l;
    }
    // Taps the element as the tap input does once it is acceptable.
    void Tap(const std::shared_ptr<ElementBase>& e)
    {
        if (input->inputCombos.empty() || input->inputCombos.back()->element != e) {
            input->inputCombos.push_back(std::make_shared<ComboInputManager::ComboNode>(e));
        }
        input->NewEvent(input->inputCombos);
    }
    std::string LastChime()
    {
        const auto sounds = level->actionManager->GetActionsOfType<Actions::ActionPlaySound>();
        return sounds.empty() ? std::string() : sounds.back()->m_SoundName;
    }
    static void AdvanceTime(double seconds)
    {
        Platform::Core::Time::SetForTesting(Platform::Core::Time::time() + seconds, 0.0);
    }

    Proofs::ComboManager* combo = nullptr;
    ComboInputManager* input = nullptr;
};

TEST_F(ProofInput, EqualLengthsChimeUpToTheFourthAndAnotherColourStartsOver)
{
    const auto red1 = Length({0, 0}, {100, 0}, 1);
    const auto red2 = Length({0, 50}, {100, 50}, 1);
    const auto red3 = Length({0, 90}, {100, 90}, 1);
    const auto red4 = Length({0, 130}, {100, 130}, 1);
    const auto red5 = Length({0, 170}, {100, 170}, 1);
    const char* expected[] = {"Sounds/PointSounds/a1", "Sounds/PointSounds/a2", "Sounds/PointSounds/a3",
                              "Sounds/PointSounds/a4", "Sounds/PointSounds/a4"};
    int i = 0;
    for (const auto& l : {red1, red2, red3, red4, red5}) {
        Tap(l);
        EXPECT_EQ(LastChime(), expected[i]) << "tap " << i;
        ++i;
    }
    ASSERT_EQ(input->inputCombos.size(), 5u);
    for (const auto& node : input->inputCombos) {
        ASSERT_TRUE(node->actionSelect);
        EXPECT_FALSE(node->actionSelect->IsAborted()) << "every selection stays alive";
    }

    input->ResetInputNode();
    Tap(red1);
    Tap(red2);
    const auto first = input->inputCombos[0]->actionSelect;
    const auto blue = Length({0, 300}, {100, 300}, 2);
    Tap(blue);
    EXPECT_TRUE(first->IsAborted());
    ASSERT_EQ(input->inputCombos.size(), 1u);
    EXPECT_EQ(input->inputCombos[0]->element, blue);
    EXPECT_EQ(LastChime(), "Sounds/PointSounds/a1");
}

TEST_F(ProofInput, TheSameLengthTwiceIsOneNodeAndRunsTheBankAgain)
{
    const auto red = Length({0, 0}, {100, 0}, 1);
    Tap(red);
    const int sounds = level->actionManager->GetNbAction();
    Tap(red);
    EXPECT_EQ(input->inputCombos.size(), 1u);
    EXPECT_GT(level->actionManager->GetNbAction(), sounds) << "the bank ran again";
}

TEST_F(ProofInput, RunsCountDistinctElementsOfTheKindAndGroup)
{
    using LengthStep = Proofs::ComboDefinitionElement<ElementLength>;
    using MarkerStep = Proofs::ComboDefinitionElement<Elements::ElementMacaron>;
    auto node = [](const std::shared_ptr<ElementBase>& e) { return std::make_shared<ComboInputManager::ComboNode>(e); };
    const auto a = Length({0, 0}, {100, 0}, 1);
    const auto b = Length({0, 50}, {100, 50}, 2);
    EXPECT_EQ(LengthStep::RunLength({node(a), node(b)}), 1) << "two groups";
    const auto c = Length({0, 90}, {100, 90}, 1);
    EXPECT_EQ(LengthStep::RunLength({node(a), node(c)}), 2);
    EXPECT_EQ(LengthStep::RunLength({node(a), node(c), node(a)}), 2) << "an element counts once";
    EXPECT_EQ(MarkerStep::RunLength({node(a)}), 0) << "a length is no marker run";
}

TEST_F(ProofInput, TheSequenceLapsesThreeSecondsAfterItsLatestTapAlsoWhileBlocked)
{
    const auto red = Length({0, 0}, {100, 0}, 1);
    input->comboHasStarted = true;
    input->comboStartTime = Platform::Core::Time::time();
    Tap(red);
    AdvanceTime(2.0);
    input->comboStartTime = Platform::Core::Time::time();
    input->Update();
    EXPECT_EQ(input->inputCombos.size(), 1u) << "2 s after the latest tap";
    input->blockInput = true;
    Finger({500, 500}, MouseController::Type::ClicUp);
    AdvanceTime(3.1);
    input->Update();
    EXPECT_TRUE(input->inputCombos.empty()) << "lapsed while blocked";
}

TEST_F(ProofInput, AnUnknownTheoremRefusesTheListWithoutStoppingTheBoard)
{
    Levels::Level design;
    design.name = "Bad";
    design.theorems = {"OppAngles", "Opposite"};
    ComboInputManager fresh;
    fresh.Initialize(design);
    EXPECT_TRUE(fresh.enabledTheorems.empty());
    EXPECT_EQ(fresh.clickTypes.size(), 18u) << "the rest is initialised";
    design.theorems = {"OppAngles", "3"};
    ComboInputManager good;
    good.Initialize(design);
    EXPECT_TRUE(good.IsTheoremActive(ComboInputManager::Theorem::OppAngles));
    EXPECT_TRUE(good.IsTheoremActive(ComboInputManager::Theorem::AltIntAngles));
}

TEST_F(ProofInput, AShapeContextMakesItsLengthsContextibleUntilItIsCancelled)
{
    auto& context = *combo->contextManager;
    const Vector2 a{100, 100}, b{300, 100}, c{200, 300};
    for (Vector2 p : {a, b, c}) {
        Point(p);
    }
    Segment(a, b);
    Segment(b, c);
    Segment(c, a);
    const auto length = Length(a, b, 1);
    graph->AddElt(length, 0, {}, true, false);
    auto shape = ElementBase::Make<Elements::ElementShapeTriBase>(a, b, c, EltState::Constructed);
    context.InitNewContext({shape});
    ASSERT_TRUE(context.contextDefine);
    ASSERT_TRUE(context.actionContext);
    const auto highlight = context.actionContext;
    Tap(length);
    context.InitNewContext({shape});
    EXPECT_EQ(context.actionContext, highlight) << "reselecting restarts nothing";
    EXPECT_EQ(input->inputCombos.size(), 1u) << "and keeps the nodes";
    for (const auto& e : context.filteredElements) {
        EXPECT_EQ(e->GetState(), EltState::Contextible);
    }
    const auto select = input->inputCombos[0]->actionSelect;
    context.CancelCurrentContext();
    EXPECT_FALSE(context.contextDefine);
    EXPECT_TRUE(highlight->IsAborted());
    EXPECT_TRUE(select->IsAborted()) << "no feedback keeps playing";
    for (const auto& e : graph->GetFullElements(true)) {
        EXPECT_NE(e->GetState(), EltState::Contextible);
    }
    EXPECT_TRUE(input->inputCombos.empty());
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Testing
