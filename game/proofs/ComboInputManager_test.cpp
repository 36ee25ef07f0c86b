// The proof input and its bank on a construction board: node lists, the
// clearing timer, the element steps' chimes and runs, contexts.
#include "game/testing/ConstructionBoard.h"
#include "game/elements/ElementKind.h"
#include "game/elements/ElementLengthManager.h"
#include "game/elements/ElementMacaronManager.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/cargo/ElementCargoBase.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/elements/shapes/ElementShapeQuadParallelogram.h"
#include "game/elements/shapes/ElementShapeQuadSquare.h"
#include "game/elements/shapes/ElementShapeTriBase.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionPlaySound.h"
#include "game/proofs/ComboDefinitionBank.h"
#include "game/proofs/ComboDefinitionElement.h"
#include "game/proofs/ComboManager.h"
#include "game/proofs/definitions/ActCbSelectBase.h"
#include "game/proofs/definitions/ActionContext.h"
#include "game/proofs/effects/zones/ActionShowLengthZoneOncircle.h"
#include "game/tutorials/TutoControl.h"

#include "platform/core/Time.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <map>

namespace Mirabon::Zovudedu::Core::Testing {
namespace {

using Elements::ElementLength;
using Proofs::ComboInputManager;
using Nodes = ComboInputManager::Nodes;

// Fixture that feeds the input manager directly: its helpers build lengths, append nodes and raise
// events by hand, so a test controls order, group and time without going through the picking
// picture.
class ProofInput : public ConstructionBoard {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since the lines after it read level.
        ConstructionBoard::SetUp();
        combo = level->comboManager.get();
        input = combo->inputManager.get();
        // This method initialises the input manager alone; it does not call ComboManager::Init, so
        // a test that depends on the goals or on a level handed to the context has to arrange that
        // itself.
        input->Initialize(*level->level);
    }
    // The length is built in the Constructed state and given its group, but it is not put into the
    // graph. Tests that need it on the board, for instance to be found by a context, call AddElt
    // afterwards.
    std::shared_ptr<ElementLength> Length(Vector2 a, Vector2 b, int group)
    {
        auto l = ElementBase::Make<ElementLength>(a, b, EltState::Constructed, true);
        l->SetGroupID(group);
        return l;
    }
    // Taps the element as the tap input does once it is acceptable.
    void Tap(const std::shared_ptr<ElementBase>& e)
    {
        // Only the last node is compared, so repeating the same element adds no second node, yet
        // NewEvent still runs with the unchanged list. NewEvent may shorten the list: after two
        // red taps a blue one leaves a single node.
        if (input->inputCombos.empty() || input->inputCombos.back()->element != e) {
            input->inputCombos.push_back(std::make_shared<ComboInputManager::ComboNode>(e));
        }
        input->NewEvent(input->inputCombos);
    }
    std::string LastChime()
    {
        // Reads the newest entry among the sound actions still held by the action manager. Without
        // one it returns an empty string, which fails a comparison cleanly where back() on an
        // empty list would be undefined.
        const auto sounds = level->actionManager->GetActionsOfType<Actions::ActionPlaySound>();
        return sounds.empty() ? std::string() : sounds.back()->m_SoundName;
    }
    // Moves the clock relative to its present reading and updates nothing. A lapse or a double tap
    // is noticed only when the test next calls Update or asks the input manager.
    static void AdvanceTime(double seconds)
    {
        Platform::Core::Time::SetForTesting(Platform::Core::Time::time() + seconds, 0.0);
    }

    // Both pointers are borrowed from level's managers and must not be used once those are gone.
    Proofs::ComboManager* combo = nullptr;
    ComboInputManager* input = nullptr;
};

// Covers a growing run in one group and then a change of group, which aborts the old selections
// and begins a new list.
TEST_F(ProofInput, EqualLengthsChimeUpToTheFourthAndAnotherColourStartsOver)
{
    const auto red1 = Length({0, 0}, {100, 0}, 1);
    const auto red2 = Length({0, 50}, {100, 50}, 1);
    const auto red3 = Length({0, 90}, {100, 90}, 1);
    const auto red4 = Length({0, 130}, {100, 130}, 1);
    const auto red5 = Length({0, 170}, {100, 170}, 1);
    // Runs of 1, 2, 3, 4 and 5 equal lengths map to a1, a2, a3, a4 and a4: the last entry is
    // repeated because the chime stops rising at four.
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

    // Empties the list so that the second half starts from a known state: two red nodes, then the
    // blue one that breaks them up.
    input->ResetInputNode();
    Tap(red1);
    Tap(red2);
    // Fetched before the blue tap, because that tap removes node 0 from the list and the aborted
    // selection could no longer be reached through it.
    const auto first = input->inputCombos[0]->actionSelect;
    // Group 2 differs from the reds' group 1, so the run cannot continue: the two red nodes go,
    // blue becomes node 0 and the chime falls back to a1.
    const auto blue = Length({0, 300}, {100, 300}, 2);
    Tap(blue);
    EXPECT_TRUE(first->IsAborted());
    ASSERT_EQ(input->inputCombos.size(), 1u);
    EXPECT_EQ(input->inputCombos[0]->element, blue);
    EXPECT_EQ(LastChime(), "Sounds/PointSounds/a1");
}

// The node count stays at one after the second tap and so cannot show whether the event was
// handled. The number of actions can: it must be higher than after the first tap.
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
    // Each call wraps the element in a new node. The list a, c, a therefore holds three different
    // nodes but two elements, and its expected run of 2 shows that elements are counted, not
    // nodes.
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
    // Tap goes straight to NewEvent, so the test sets the started flag and the start time itself;
    // the lapse checked below depends on them.
    input->comboHasStarted = true;
    input->comboStartTime = Platform::Core::Time::time();
    Tap(red);
    AdvanceTime(2.0);
    // The start is moved to the present, as for a newer tap, so the lapse is measured from here.
    // The 3.1 s added later exceed the three-second limit on their own, without counting the first
    // 2 s.
    input->comboStartTime = Platform::Core::Time::time();
    input->Update();
    EXPECT_EQ(input->inputCombos.size(), 1u) << "2 s after the latest tap";
    // Blocking must not freeze the clearing timer: with a click pending and input blocked, Update
    // still has to empty the list, or stale nodes would join the first sequence after unblocking.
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
    // One bad name spoils the whole list: OppAngles is valid by itself, yet it is not enabled
    // either, because Opposite is unknown. The filled clickTypes show that Initialize carried on
    // past the refusal.
    design.theorems = {"OppAngles", "Opposite"};
    ComboInputManager fresh;
    fresh.Initialize(design);
    EXPECT_TRUE(fresh.enabledTheorems.empty());
    EXPECT_EQ(fresh.clickTypes.size(), 18u) << "the rest is initialised";
    // A theorem can be given by name or by number, and both forms may stand in one list: here the
    // string 3 switches on AltIntAngles.
    design.theorems = {"OppAngles", "3"};
    ComboInputManager good;
    good.Initialize(design);
    EXPECT_TRUE(good.IsTheoremActive(ComboInputManager::Theorem::OppAngles));
    EXPECT_TRUE(good.IsTheoremActive(ComboInputManager::Theorem::AltIntAngles));
}

// Follows a context through its life: selection, reselection of the same shape, and cancelling,
// which has to undo the highlight, the element states, the selections and the nodes together.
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
    // The length must be in the graph to become selectable. The triangle is not added, because it
    // is handed to InitNewContext directly.
    graph->AddElt(length, 0, {}, true, false);
    auto shape = ElementBase::Make<Elements::ElementShapeTriBase>(a, b, c, EltState::Constructed);
    context.InitNewContext({shape});
    ASSERT_TRUE(context.contextDefine);
    ASSERT_TRUE(context.actionContext);
    const auto highlight = context.actionContext;
    Tap(length);
    // The same element list a second time has to leave everything as it was: the highlight remains
    // the same action object and the node from the tap survives. A restart would replace the one
    // and drop the other.
    context.InitNewContext({shape});
    EXPECT_EQ(context.actionContext, highlight) << "reselecting restarts nothing";
    EXPECT_EQ(input->inputCombos.size(), 1u) << "and keeps the nodes";
    for (const auto& e : context.filteredElements) {
        EXPECT_EQ(e->GetState(), EltState::Contextible);
    }
    // Taken before cancelling, since CancelCurrentContext empties the node list through which the
    // selection action is reached.
    const auto select = input->inputCombos[0]->actionSelect;
    context.CancelCurrentContext();
    EXPECT_FALSE(context.contextDefine);
    EXPECT_TRUE(highlight->IsAborted());
    EXPECT_TRUE(select->IsAborted()) << "no feedback keeps playing";
    // Looks at the elements of the whole graph rather than at filteredElements, so a leftover
    // Contextible state is found wherever it is.
    for (const auto& e : graph->GetFullElements(true)) {
        EXPECT_NE(e->GetState(), EltState::Contextible);
    }
    EXPECT_TRUE(input->inputCombos.empty());
}

TEST_F(ProofInput, ARefreshKeepsAContextOnTheBoardAndCancelsOneThatIsGone)
{
    auto& context = *combo->contextManager;
    const Vector2 a{100, 100}, b{300, 100}, c{200, 300};
    for (Vector2 p : {a, b, c}) {
        Point(p);
    }
    Segment(a, b);
    // This segment is created here rather than taken from the graph. The context survives the
    // refresh because a and b are joined on the board.
    context.InitNewContext({ElementBase::Make<Elements::ElementLineSegment>(a, b, EltState::Constructed)});
    ASSERT_TRUE(context.contextDefine);
    context.RefreshContext();
    EXPECT_TRUE(context.contextDefine) << "its segment is drawn";

    // Points a and c both exist but no segment joins them. InitNewContext accepts the element all
    // the same; it is RefreshContext that compares it with the board, cancels the context and
    // empties its element list.
    context.InitNewContext({ElementBase::Make<Elements::ElementLineSegment>(a, c, EltState::Constructed)});
    ASSERT_TRUE(context.contextDefine);
    context.RefreshContext();
    EXPECT_FALSE(context.contextDefine) << "nothing drawn from a to c";
    EXPECT_TRUE(context.currentContextElements.empty());
}

// Taps through the pointer's event and the picking picture, painted by the test
// with discs of element colours.
class ProofTaps : public ProofInput {
protected:
    void SetUp() override
    {
        ProofInput::SetUp();
        // This is the collision manager's own picture, not a copy, so what Paint writes is what a
        // later tap is looked up in.
        picture = graph->elementColorCollisionManager->m_TexCollision;
        ASSERT_TRUE(picture);
        // Away from the start of game time, where no double tap is armed.
        AdvanceTime(10.0);
    }
    // Centre and radius are in board units, not texels; the colour comes from the element's own
    // identifier.
    struct Disc {
        Vector2 centre;
        float radius;
        std::shared_ptr<ElementBase> element;
    };
    void Paint(const std::vector<Disc>& discs)
    {
        const Platform::Core::Color background{0.01f, 0.02f, 0.03f, 1.0f};
        // Every texel is rewritten, so discs from an earlier call do not remain. Each is tested at
        // its centre: texel column 50 covers board x from 100 to 102 and is sampled at 101.
        for (int x = 0; x < picture->width(); ++x) {
            for (int y = 0; y < picture->height(); ++y) {
                // Texel (x, row) covers board x in [2x, 2x + 2), rows count from the bottom.
                const Vector2 board{2.0f * x + 1.0f, 2.0f * (picture->height() - 1 - y) + 1.0f};
                Platform::Core::Color colour = background;
                // The loop does not stop at the first hit, so where discs overlap the later one in
                // the list wins.
                for (const auto& d : discs) {
                    if (Vector2::Distance(board, d.centre) <= d.radius) {
                        colour = d.element->GetColorID();
                    }
                }
                picture->SetPixel(x, y, colour);
            }
        }
        picture->Apply();
    }
    // One complete tap: the event is set, Update handles it, and the emit flag is lowered by hand
    // so that a following Update does not meet the same click again.
    void TapAt(Vector2 at)
    {
        Finger(at, MouseController::Type::ClicUp);
        input->Update();
        mouse->m_DoEmit = false;
    }
    std::shared_ptr<Platform::Render::Texture> picture;
};

TEST_F(ProofTaps, ADoubleTapOnAQuadrilateralShowsWhatDefinesIt)
{
    const std::vector<Vector2> c{{100, 100}, {300, 100}, {350, 300}, {150, 300}};
    for (std::size_t i = 0; i < 4; ++i) {
        Point(c[i]);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        Segment(c[i], c[(i + 1) % 4]);
    }
    // The first tap goes through Update and arms the window. The second is only set as the current
    // event, and the two double-click methods are then asked about it directly, so the result
    // shows whether the shape had something to display.
    const auto DoubleTap = [&](const std::shared_ptr<ElementBase>& shape, Vector2 at) {
        graph->AddElt(shape, 0, {}, true, false);
        Paint({{at, 30, shape}});
        TapAt(at);
        Finger(at, MouseController::Type::ClicUp);
        AdvanceTime(0.5);
        EXPECT_TRUE(input->IsADoubleClick(mouse->m_CurrentEvt));
        return input->ComputeDoubleClick(mouse->m_CurrentEvt);
    };

    // A parallelogram: both pairs of opposite sides get a marker pair of their own group.
    const auto paral =
        ElementBase::Make<Elements::ElementShapeQuadParallelogram>(c[0], c[1], c[2], c[3], EltState::Constructed);
    ASSERT_TRUE(DoubleTap(paral, {225, 200}));
    const auto& markers = graph->elementMacaronManager->m_LMac;
    ASSERT_EQ(markers.size(), 4u);
    // The sides measure 200 and about 206.2 (50 across, 200 up), so the two pairs cannot share a
    // group: four markers have to split into two groups of two.
    std::map<int, int> groups;
    for (const auto& m : markers) {
        ++groups[m->m_GroupID];
    }
    EXPECT_EQ(groups.size(), 2u);
    for (const auto& [group, count] : groups) {
        EXPECT_EQ(count, 2) << "group " << group;
    }

    // A square with one side's length: the other three sides take its group.
    AdvanceTime(2.0);
    // Ends the parallelogram's context so that the square's first tap starts from an empty board
    // selection.
    combo->contextManager->CancelCurrentContext();
    const std::vector<Vector2> q{{500, 100}, {700, 100}, {700, 300}, {500, 300}};
    for (std::size_t i = 0; i < 4; ++i) {
        Point(q[i]);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        Segment(q[i], q[(i + 1) % 4]);
    }
    const auto side = Length(q[0], q[1], 7);
    graph->AddElt(side, 0, {}, true, false);
    const auto square =
        ElementBase::Make<Elements::ElementShapeQuadSquare>(q[0], q[1], q[2], q[3], EltState::Constructed);
    ASSERT_TRUE(DoubleTap(square, {600, 200}));
    int ofGroup = 0;
    // The group is read from the side itself instead of being assumed to be 7. The side already
    // present counts as one, and the three added lengths bring the total to four.
    for (const auto& l : graph->elementLengthManager->m_LEltLength) {
        ofGroup += l->m_GroupID == side->m_GroupID ? 1 : 0;
    }
    EXPECT_EQ(ofGroup, 4) << "four equal sides";
}

// Measured from the first tap, the others come at 2 s, 3 s and 4 s. The one at 2 s arms the
// double-tap window, and the one at 3 s falls inside it.
TEST_F(ProofTaps, ATapOnTheContextShapeReactsAndASecondWithinTheWindowIsADoubleTap)
{
    auto& context = *combo->contextManager;
    auto shape = ElementBase::Make<Elements::ElementShapeTriBase>(Vector2{100, 100}, Vector2{300, 100},
                                                                  Vector2{200, 300}, EltState::Constructed);
    graph->AddElt(shape, 0, {}, true, false);
    Paint({{{200, 170}, 30, shape}});
    TapAt({200, 170});
    ASSERT_TRUE(context.contextDefine);
    ASSERT_EQ(context.currentContextElements, Proofs::ComboContextManager::ElementList{shape});
    // Kept so that later taps can be checked for identity: an equal but new action would mean that
    // the context had been restarted.
    const auto highlight = context.actionContext;

    AdvanceTime(2.0);
    TapAt({200, 170});
    EXPECT_EQ(context.actionContext, highlight) << "the context shape is not reselected";
    EXPECT_GT(input->doubleClickStartTime, 0.0f);
    Finger({200, 170}, MouseController::Type::ClicUp);
    AdvanceTime(1.0);
    EXPECT_TRUE(input->IsADoubleClick(mouse->m_CurrentEvt));
    // A double tap can be recognised and still yield nothing. False tells the caller that no
    // definition was shown, which leaves the event to be treated as an ordinary tap.
    EXPECT_FALSE(input->ComputeDoubleClick(mouse->m_CurrentEvt)) << "a plain triangle has nothing to show";
    AdvanceTime(1.0);
    TapAt({200, 170});
    EXPECT_EQ(context.actionContext, highlight) << "so the double tap acts as a tap";
    EXPECT_TRUE(context.contextDefine);
}

TEST_F(ProofTaps, ATapOnNothingCancelsTheContextAndBlockedInputIgnoresTaps)
{
    auto& context = *combo->contextManager;
    auto shape = ElementBase::Make<Elements::ElementShapeTriBase>(Vector2{100, 100}, Vector2{300, 100},
                                                                  Vector2{200, 300}, EltState::Constructed);
    graph->AddElt(shape, 0, {}, true, false);
    Paint({{{200, 170}, 30, shape}});
    // The same spot is tapped twice, first blocked and then free. The second tap proves that the
    // picture and the position were right, so the first was ignored because of the block alone.
    input->blockInput = true;
    TapAt({200, 170});
    EXPECT_FALSE(context.contextDefine) << "blocked";
    input->blockInput = false;
    TapAt({200, 170});
    ASSERT_TRUE(context.contextDefine);
    AdvanceTime(2.0);
    // Lies outside the painted disc, so the lookup meets only the background colour and no
    // element, and this cancels the context. The 2 s before it keep the tap from pairing with the
    // previous one.
    TapAt({700, 600});
    EXPECT_FALSE(context.contextDefine);
}

TEST_F(ProofTaps, ATutorialsDemonstrationClickTapsTheBoardWhereItPoints)
{
    auto& context = *combo->contextManager;
    auto shape = ElementBase::Make<Elements::ElementShapeTriBase>(Vector2{100, 100}, Vector2{300, 100},
                                                                  Vector2{200, 300}, EltState::Constructed);
    graph->AddElt(shape, 0, {}, true, false);
    Paint({{{200, 170}, 30, shape}});
    const auto demonstration = std::make_shared<Tutorials::TutoControl>();
    // No Finger or Update call is needed here: the click has taken full effect on the context by
    // the time AddInputClick returns.
    demonstration->AddInputClick({200, 170});
    ASSERT_TRUE(context.contextDefine);
    EXPECT_EQ(context.currentContextElements, Proofs::ComboContextManager::ElementList{shape});
    AdvanceTime(2.0);
    demonstration->AddInputClick({700, 600});
    EXPECT_FALSE(context.contextDefine) << "a click on nothing";
}

TEST_F(ProofTaps, WithOppositeAnglesAnAngleOnTwoCarriersSelectsThemWithItAloneSelectable)
{
    auto& context = *combo->contextManager;
    Levels::Level design;
    design.theorems = {"OppAngles"};
    // The fixture has already initialised this manager once, so the list is cleared to leave only
    // the theorem of this design in force.
    input->enabledTheorems.clear();
    input->Initialize(design);
    Segment({100, 300}, {500, 300});
    Segment({300, 100}, {300, 500});
    auto angle = ElementBase::Make<Elements::ElementAngleBase>(Vector2{300, 300}, Vector2{1, 0}, Vector2{0, 1},
                                                               EltState::Constructed);
    graph->AddElt(angle, 0, {}, true, false);
    // The angle opens from (300, 300) towards positive x and positive y, and a disc of radius 12
    // at (330, 330) stays inside that quarter, clear of both lines.
    Paint({{{330, 330}, 12, angle}});
    TapAt({330, 330});
    ASSERT_TRUE(context.contextDefine);
    // The tapped angle does not become the context itself. The two lines that carry its sides do,
    // and the angle moves to the selectable elements.
    ASSERT_EQ(context.currentContextElements.size(), 2u);
    for (const auto& e : context.currentContextElements) {
        EXPECT_TRUE(Elements::ElementKind::Is(*e, Elements::EltKind::CargoLine));
    }
    EXPECT_EQ(context.filteredElements, Proofs::ComboContextManager::ElementList{angle});
    EXPECT_TRUE(context.forcedFilteredElements.empty());
    EXPECT_FALSE(context.actionContext) << "no highlight for two carriers";
    EXPECT_EQ(angle->GetState(), EltState::Contextible);
    // A copy, so the comparison after the second tap is made with the earlier list and not with
    // the live one.
    const auto carriers = context.currentContextElements;

    AdvanceTime(2.0);
    TapAt({330, 330});
    EXPECT_EQ(context.currentContextElements, carriers);
    EXPECT_TRUE(input->inputCombos.empty()) << "the second tap is ignored";

    context.CancelCurrentContext();
    EXPECT_EQ(angle->GetState(), EltState::Constructed);
}

TEST_F(ProofInput, TwoCrossingCarriersMakeOnlyTheAnglesBetweenThemSelectable)
{
    auto& context = *combo->contextManager;
    Segment({100, 300}, {500, 300});
    Segment({300, 100}, {300, 500});
    auto between = ElementBase::Make<Elements::ElementAngleBase>(Vector2{300, 300}, Vector2{1, 0}, Vector2{0, 1},
                                                                 EltState::Constructed);
    // Its first side runs along the horizontal line, but the direction (0.6, 0.8) follows neither
    // carrier and its apex at x = 450 is off the vertical line at x = 300. One shared carrier is
    // not enough.
    auto alongOne = ElementBase::Make<Elements::ElementAngleBase>(Vector2{450, 300}, Vector2{1, 0}, Vector2{0.6f, 0.8f},
                                                                  EltState::Constructed);
    graph->AddElt(between, 0, {}, true, false);
    graph->AddElt(alongOne, 0, {}, true, false);
    Proofs::ComboContextManager::ElementList carriers;
    for (const auto& c : graph->GetLCargo()) {
        carriers.push_back(c);
    }
    ASSERT_EQ(carriers.size(), 2u);
    context.InitNewContext(carriers);
    ASSERT_TRUE(context.contextDefine);
    EXPECT_EQ(context.filteredElements, Proofs::ComboContextManager::ElementList{between});
    EXPECT_FALSE(context.actionContext);
}

TEST_F(ProofInput, APointAloneIsHeldAsTheContextButLeavesItUndefined)
{
    auto& context = *combo->contextManager;
    const Vector2 a{100, 100}, b{300, 100}, c{200, 300};
    std::shared_ptr<ElementBase> first;
    for (Vector2 p : {a, b, c}) {
        const auto point = Point(p);
        // Keeps the point made at a; the later passes leave it unchanged.
        first = first ? first : point;
    }
    Segment(a, b);
    Segment(b, c);
    Segment(c, a);
    graph->AddElt(Length(a, b, 1), 0, {}, true, false);
    auto shape = ElementBase::Make<Elements::ElementShapeTriBase>(a, b, c, EltState::Constructed);
    context.InitNewContext({shape});
    ASSERT_TRUE(context.contextDefine);

    // Holding and defining are separate: the point enters currentContextElements while
    // contextDefine stays false. Code that checks only the list for content would take this for an
    // active context.
    context.InitNewContext({first});
    EXPECT_FALSE(context.contextDefine) << "a point has nothing to show";
    ASSERT_EQ(context.currentContextElements.size(), 1u) << "the point is held";
    EXPECT_EQ(context.currentContextElements[0].get(), first.get());
    EXPECT_FALSE(context.actionContext);
    EXPECT_TRUE(context.filteredElements.empty());
    for (const auto& e : graph->GetFullElements(true)) {
        EXPECT_NE(e->GetState(), EltState::Contextible) << "the shape's context was cancelled";
    }
    context.InitNewContext({shape});
    EXPECT_TRUE(context.contextDefine) << "the next selection replaces it";
    ASSERT_EQ(context.currentContextElements.size(), 1u);
    EXPECT_EQ(context.currentContextElements[0].get(), shape.get());
}

TEST_F(ProofInput, ACircleContextMakesTheLengthsOnItsRadiiSelectable)
{
    auto& context = *combo->contextManager;
    const Vector2 centre{600, 400}, rim{700, 400};
    Point(centre);
    Point(rim);
    auto circle = ElementBase::Make<Elements::ElementCircle>(centre, rim, EltState::Constructed);
    graph->AddElt(circle, 0, {}, true, false);
    Segment(centre, rim);
    context.InitNewContext({circle});
    ASSERT_TRUE(context.contextDefine);
    EXPECT_TRUE(context.filteredElements.empty()) << "no length on a radius";
    // Needed before the second selection: choosing the circle again while it is still the context
    // would restart nothing, and the length added below would not be picked up.
    context.CancelCurrentContext();

    // Runs from the centre to the rim point, a radius of 100 already drawn as a segment, so it is
    // the one length the circle can offer.
    const auto length = Length(centre, rim, 1);
    graph->AddElt(length, 0, {}, true, false);
    context.InitNewContext({circle});
    EXPECT_EQ(context.filteredElements, Proofs::ComboContextManager::ElementList{length});
    EXPECT_EQ(level->actionManager->GetActionsOfType<Actions::ActionShowLengthZoneOncircle>().size(), 1u)
        << "each selectable length shows its zone";
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Testing
