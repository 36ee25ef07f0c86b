/*
 * Drives element buttons, the selector menu and the rating buttons through scripted mouse input
 * and checks the resulting board, menus and undo history. The main fixture gives each test a fresh
 * editor level with a selector menu already on the button manager. Tests queue pointer events on
 * the shared script and call Run to play them, or call a button's handlers directly when the
 * pointer does not matter. Positions are given to buttons as fractions of a 1024 x 768 screen,
 * while clicks and sizes are in pixels. A second fixture renders the rating faces and reads back
 * their pixels.
 */
#include "game/construction/buttons/ButtonElement.h"

#include "game/construction/display/input/InputRuleManager.h"
#include "game/construction/display/picking/SelectorManager.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/ElementMacaronManager.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/skins/SkinManager.h"
#include "game/foundation/buttons/ButtonFunEval2.h"
#include "game/construction/buttons/ButtonSelector.h"
#include "game/foundation/buttons/ButtonsTestSupport.h"
#include "game/foundation/drawing/ColorManager.h"
#include "game/foundation/drawing/GuiDrawingFixture.h"
#include "game/levels/play/LevelController.h"
#include "game/levels/play/UndoManager.h"

#include "platform/testing/PixelColour.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Mirabon::Zovudedu::Display::Buttons::Testing {
namespace {

using Core::Display::InputRuleManager;
using Core::Display::SelectorManager;
using Core::Elements::ElementBase;
using Core::Elements::ElementCargoLine;
using Core::Elements::ElementLength;
using Core::Elements::ElementMacaron;
using Core::Elements::ElementPoint;
using Core::Levels::LevelController;
using Core::Levels::UndoManager;
using Platform::Input::InputInjector;
using Utilities::ColorManager;
using C = ColorManager::ColorEnumHSV;
using EltState = ElementBase::State;

std::vector<std::string> Names(const std::vector<std::shared_ptr<Button>>& list)
{
    std::vector<std::string> out;
    for (const auto& b : list) {
        out.push_back(b ? b->name : "<none>");
    }
    return out;
}

// An editor board with a graph, an undo history and a selector menu at the top
// left: 150 x 25 centred on (100, 30), its children listed below it.
class ButtonElementTest : public ButtonScreen {
protected:
    void SetUp() override
    {
        // The base fixture comes first, since it supplies the manager and script used here. Skins
        // and colours are reset before the level exists, so nothing a former test left in them
        // reaches its elements.
        ButtonScreen::SetUp();
        Skins::SkinManager::ResetInstance();
        ColorManager::Init();
        level = std::make_unique<LevelController>(LevelController::Mode::Editor);
        // The rule manager takes a raw pointer to the level, so the level must be built first.
        level->inputRuleManager = std::make_shared<InputRuleManager>(level.get());
        selector = std::make_shared<SelectorManager>();
        menu = std::make_shared<ButtonSelector>(selector, Vector2{100.0f / 1024.0f, 30.0f / 768.0f}, Vector2{150, 25});
        manager->AddButton(menu);
        // One frame after adding the menu, so that each test starts with the manager having
        // already processed it.
        Frames(1);
    }
    void TearDown() override
    {
        // Runs SetUp backwards: the menu goes before the level, and the base fixture is torn down
        // last.
        menu.reset();
        level.reset();
        Skins::SkinManager::ResetInstance();
        ButtonScreen::TearDown();
    }

    // Returns the same shared object the graph was given, so a test can look for it in the graph
    // by identity.
    std::shared_ptr<ElementPoint> AddPoint(Vector2 at)
    {
        auto p = ElementBase::Make<ElementPoint>(at, EltState::Constructed);
        level->elementGraphManager->AddElt(p);
        return p;
    }
    void ClickAt(Vector2 at)
    {
        script.Click(at).Wait(40); // apart, so that no click is a double click
        Run();
    }
    void Select(const std::vector<std::shared_ptr<ElementBase>>& elts)
    {
        // Stands in for picking with the mouse: the list is filled first because listeners read it
        // when the event fires.
        selector->m_LEltSelected = elts;
        selector->m_OnSelection.Invoke();
    }
    // The centre of the child at index i of the selector's column.
    static Vector2 Row(int i) { return {100.0f, 30.0f + 25.0f * static_cast<float>(i + 1)}; }

    std::unique_ptr<LevelController> level;
    std::shared_ptr<SelectorManager> selector;
    std::shared_ptr<ButtonSelector> menu;
};

TEST_F(ButtonElementTest, TheColourButtonStartsAtTheGroupsColour)
{
    struct Case {
        int group;
        C start;
    };
    // 13 % 10 is 3, sable; 9 stays at gris, the last colour; 20 % 10 wraps to 0, beige, the same
    // start as the negative group that means none.
    for (const Case c :
         {Case{13, C::sable}, Case{-1, C::beige}, Case{0, C::beige}, Case{9, C::gris}, Case{20, C::beige}}) {
        auto length = ElementBase::Make<ElementLength>(Vector2{0, 0}, Vector2{10, 0}, EltState::Constructed, false);
        // Set before the button is built, because the constructor works out the starting colour
        // once.
        length->m_GroupID = c.group;
        ButtonElement bt(length, {0.5f, 0.5f}, {100, 20});
        const auto colour = std::dynamic_pointer_cast<ButtonValue<C>>(bt.GetButton("Color"));
        ASSERT_TRUE(colour) << c.group;
        EXPECT_EQ(colour->GetValue(), c.start) << c.group;
        EXPECT_EQ(colour->m_EnumValue.size(), 12u) << "ten colours, NbColors and Undefined";
    }
    // A point is neither a length, a marker nor a carrier line, so its menu has only the two
    // buttons common to every element.
    auto point = ElementBase::Make<ElementPoint>(Vector2{0, 0}, EltState::Constructed);
    ButtonElement plain(point, {0.5f, 0.5f}, {100, 20});
    EXPECT_EQ(Names(plain.m_LButton), (std::vector<std::string>{"State", "Delete"}));
    EXPECT_EQ(plain.name, "ElementPoint");
}

TEST_F(ButtonElementTest, ChildButtonsEditTheElement)
{
    auto length = ElementBase::Make<ElementLength>(Vector2{0, 0}, Vector2{10, 0}, EltState::Constructed, false);
    // Group 9 starts the button at gris, the last real colour, so that the following clicks cover
    // the two extra members and the wrap.
    length->SetGroupID(9);
    length->m_IsSelected = true;
    auto bt = std::make_shared<ButtonElement>(length, Vector2{100.0f / 1024.0f, 30.0f / 768.0f}, Vector2{150, 25});
    manager->AddButton(bt);
    Frames(1);
    ClickAt({100, 30});
    ASSERT_TRUE(bt->GetIsOpen());
    EXPECT_EQ(Names(bt->m_LButton), (std::vector<std::string>{"State", "Delete", "Color"}));

    // Children in a row to the right: State at 250, Delete at 400, Color at 550.
    ClickAt({550, 30});
    EXPECT_EQ(length->m_GroupID, static_cast<int>(C::NbColors)) << "gris steps to the next member";
    EXPECT_FALSE(length->m_IsSelected);
    // The first of these clicks moves from NbColors to Undefined, the second from Undefined back
    // to beige, whose number is 0.
    for (int i = 0; i < 2; ++i) {
        ClickAt({550, 30});
    }
    EXPECT_EQ(length->m_GroupID, 0) << "past Undefined it wraps to the first colour";

    // The colour click cleared the flag, so it is set again to show that the state handler clears
    // it too.
    length->m_IsSelected = true;
    ClickAt({250, 30});
    // One click moves the state a single step on from Constructed.
    EXPECT_EQ(length->m_State, EltState::Contextible);
    EXPECT_FALSE(length->m_IsSelected);
}

TEST_F(ButtonElementTest, ACarrierLineOffersANewDirectionMarkerOnItsLine)
{
    // A horizontal carrier at y = 0 makes the expected marker easy to state: its point has y = 0
    // and its direction is along x.
    auto cargo = ElementBase::Make<ElementCargoLine>(Vector2{0, 0}, Vector2{100, 0});
    ButtonElement bt(cargo, {0.5f, 0.5f}, {100, 20});
    const auto add = bt.GetButton("Add Macaron");
    ASSERT_TRUE(add);
    // Fires the release handlers directly, so the button needs no place on the manager or the
    // screen.
    add->SimulateClickedUp();
    // The graph keeps the new marker in its macaron manager, so the test looks there and not in
    // m_LElt.
    const auto& elts = level->elementGraphManager->elementMacaronManager->m_LMac;
    ASSERT_EQ(elts.size(), 1u);
    const auto* mac = dynamic_cast<const ElementMacaron*>(elts.back().get());
    ASSERT_TRUE(mac);
    EXPECT_NEAR(mac->m_Pnt.y, 0.0f, 1e-4f) << "on the carrier's line";
    // The absolute value accepts a marker pointing either way along the line.
    EXPECT_NEAR(std::abs(mac->m_Direction.x), 1.0f, 1e-4f);

    // A marker's colour button takes the marker's own group colour.
    ButtonElement markerBt(elts.back(), {0.5f, 0.5f}, {100, 20});
    EXPECT_TRUE(markerBt.GetButton("Color"));
    EXPECT_FALSE(markerBt.GetButton("Add Macaron"));
}

TEST_F(ButtonElementTest, DeletingAListedElementRemovesItsButtonAndAddsOneUndoStep)
{
    auto a = AddPoint({10, 10});
    auto b = AddPoint({50, 10});
    // Seeds the history with one snapshot of both points, so the sizes checked later are one plus
    // the number of deletions.
    level->undoManager->m_LLElt = {UndoManager::GetLEltFromGraph(*level->elementGraphManager)};
    ASSERT_EQ(level->undoManager->m_LLElt.size(), 1u);

    ClickAt({100, 30});
    EXPECT_EQ(menu->m_State, ButtonSelector::State::Selecting);
    EXPECT_TRUE(selector->m_IsActive);
    EXPECT_EQ(level->inputRuleManager->mode, InputRuleManager::Mode::Select);
    EXPECT_EQ(Names(menu->m_LButton), (std::vector<std::string>{"Select All", "Rayon"}));

    Select({a, b});
    EXPECT_EQ(menu->m_State, ButtonSelector::State::Selected);
    EXPECT_FALSE(selector->m_IsActive);
    EXPECT_EQ(Names(menu->m_LButton), (std::vector<std::string>{"Rayon", "ElementPoint", "ElementPoint"}));
    // Index 0 is Rayon, so this is the button of a. Holding it here keeps it alive for the checks
    // made after its deletion.
    const auto first = menu->m_LButton[1];

    // Open the first element's menu (a row to the right of it), then Delete.
    ClickAt(Row(1));
    // Row(1) is (100, 80). The open menu lists its children to the right in steps of 150, State at
    // x = 250 and Delete at 400, hence the offset of 300.
    ClickAt({Row(1).x + 300.0f, Row(1).y});
    // A reference to the graph's own list, so it also reflects the second deletion further down.
    const auto& elts = level->elementGraphManager->m_LElt;
    EXPECT_EQ(std::count(elts.begin(), elts.end(), a), 0);
    EXPECT_EQ(elts.size(), 1u);
    EXPECT_FALSE(menu->ContainsButton(first));
    EXPECT_EQ(first->Root(), nullptr);
    EXPECT_TRUE(static_cast<ButtonMenu&>(*first).m_LButton.empty()) << "destroyed with its children";
    EXPECT_EQ(level->undoManager->m_LLElt.size(), 2u) << "one undo step per delete";
    EXPECT_EQ(level->moveCounter, 1);

    // The second element's button moved up into the freed row.
    ClickAt(Row(1));
    ClickAt({Row(1).x + 300.0f, Row(1).y});
    EXPECT_TRUE(elts.empty());
    EXPECT_EQ(Names(menu->m_LButton), (std::vector<std::string>{"Rayon"}));
    EXPECT_EQ(level->undoManager->m_LLElt.size(), 3u);
}

TEST_F(ButtonElementTest, ADeleteWithoutAParentMenuTakesTheButtonOffTheManager)
{
    auto a = AddPoint({10, 10});
    level->undoManager->m_LLElt = {UndoManager::GetLEltFromGraph(*level->elementGraphManager)};
    auto bt = std::make_shared<ButtonElement>(a, Vector2{100.0f / 1024.0f, 30.0f / 768.0f}, Vector2{150, 25});
    // The selector sits at the same place and size as the new button, so it is taken away before
    // that button is added.
    manager->RemoveButton(menu);
    Frames(1);
    manager->AddButton(bt);
    Frames(1);
    // This button has no parent menu, so DeleteElement takes its manager branch, which records no
    // undo step.
    bt->deleteButton->SimulateClickedUp();
    Frames(1);
    EXPECT_FALSE(manager->ButtonExists(bt));
    EXPECT_TRUE(level->elementGraphManager->m_LElt.empty());
    EXPECT_EQ(level->undoManager->m_LLElt.size(), 1u) << "no menu, no undo step";
}

TEST_F(ButtonElementTest, DraggingAnElementButtonNeitherOpensNorClosesIt)
{
    auto a = AddPoint({10, 10});
    auto bt = std::make_shared<ButtonElement>(a, Vector2{300.0f / 1024.0f, 300.0f / 768.0f}, Vector2{150, 25});
    manager->AddButton(bt);
    Frames(1);
    // Starts once closed and once open, because the second toggle at release has to restore either
    // state.
    for (const bool open : {false, true}) {
        if (open) {
            // The centre is asked for anew, since the first round has moved the button by (80,
            // 50).
            ClickAt(bt->GetScreenRect().center());
            ASSERT_TRUE(bt->GetIsOpen());
        }
        const Vector2 from = bt->GetScreenRect().center();
        script.Then([from](InputInjector& in) { in.PressMouseButton(0, from); }).Wait(60);
        // Ten moves of (8, 5) add up to (80, 50). Each stays within the button's half height of
        // 12.5, so the pointer does not outrun it between moves.
        for (int i = 1; i <= 10; ++i) {
            script.Then([from, i](InputInjector& in) { in.MoveMouse(from + Vector2{8.0f * i, 5.0f * i}); });
        }
        script.Then([from](InputInjector& in) { in.ReleaseMouseButton(0, from + Vector2{80, 50}); }).Wait(40);
        Run();
        EXPECT_EQ(bt->GetIsOpen(), open);
        EXPECT_FALSE(bt->drag);
        EXPECT_NEAR(bt->GetScreenRect().center().x, from.x + 80.0f, 1.0f) << "followed the pointer";
        EXPECT_NEAR(bt->GetScreenRect().center().y, from.y + 50.0f, 1.0f);
    }
}

// Listed in the selector, an element button sits its inset (two rows) below its position.
TEST_F(ButtonElementTest, ADraggedListedElementButtonFollowsThePointerAndALostDragEatsNoClick)
{
    auto a = AddPoint({10, 10});
    ClickAt({100, 30});
    Select({a});
    ASSERT_EQ(menu->m_LButton.size(), 2u);
    // Rayon is at index 0 and the single selected element follows it.
    const auto bt = std::dynamic_pointer_cast<ButtonElement>(menu->m_LButton[1]);
    ASSERT_TRUE(bt);

    // Row(1) is (100, 80), the button's centre on screen. Its inset of two rows, 50 pixels, must
    // be taken off when the drag sets its position, or the button would land that far below the
    // pointer.
    const Vector2 from = Row(1);
    script.Then([from](InputInjector& in) { in.PressMouseButton(0, from); }).Wait(60);
    for (int i = 1; i <= 10; ++i) {
        script.Then([from, i](InputInjector& in) { in.MoveMouse(from + Vector2{8.0f * i, 5.0f * i}); });
    }
    script.Then([from](InputInjector& in) { in.ReleaseMouseButton(0, from + Vector2{80, 50}); }).Wait(40);
    Run();
    EXPECT_NEAR(bt->GetScreenRect().center().x, from.x + 80.0f, 1.0f) << "followed the pointer";
    EXPECT_NEAR(bt->GetScreenRect().center().y, from.y + 50.0f, 1.0f);
    EXPECT_FALSE(bt->GetIsOpen());
    EXPECT_FALSE(bt->drag);

    // The pointer jumps off the held button: the press is lost, with no click.
    const Vector2 at = bt->GetScreenRect().center();
    script.Then([at](InputInjector& in) { in.PressMouseButton(0, at); }).Wait(60);
    // A jump of 200 pixels leaves the 25 pixel high button at once, unlike the small steps above.
    script.Then([at](InputInjector& in) { in.MoveMouse(at + Vector2{0, 200}); }).Wait(2);
    script.Then([at](InputInjector& in) { in.ReleaseMouseButton(0, at + Vector2{0, 200}); }).Wait(40);
    Run();
    ASSERT_FALSE(bt->GetIsOpen());
    // The new press clears drag before the release, so the menu's toggle is not reversed.
    ClickAt(bt->GetScreenRect().center());
    EXPECT_TRUE(bt->GetIsOpen()) << "the next click opens the menu";
}

TEST_F(ButtonElementTest, HoveringAnElementButtonSelectsItsElement)
{
    auto a = AddPoint({10, 10});
    auto bt = std::make_shared<ButtonElement>(a, Vector2{300.0f / 1024.0f, 300.0f / 768.0f}, Vector2{150, 25});
    manager->AddButton(bt);
    Frames(1);
    // The button is 150 x 25 about (300, 300), so the pointer enters at its centre; (700, 600) is
    // well outside and ends the hover.
    script.Then([](InputInjector& in) { in.MoveMouse({300, 300}); }).Wait(2);
    Run();
    EXPECT_TRUE(a->m_IsSelected);
    script.Then([](InputInjector& in) { in.MoveMouse({700, 600}); }).Wait(2);
    Run();
    EXPECT_FALSE(a->m_IsSelected);
}

TEST_F(ButtonElementTest, TwelveSelectedElementsArePagedNineAtATime)
{
    std::vector<std::shared_ptr<ElementBase>> elts;
    // Thirteen entries in all, one more than the elements because of Rayon, are too many for a
    // page of nine.
    for (int i = 0; i < 12; ++i) {
        elts.push_back(AddPoint({10.0f * static_cast<float>(i), 0}));
    }
    ClickAt({100, 30});
    Select(elts);
    EXPECT_EQ(menu->m_LButton.size(), 13u) << "Rayon and twelve element buttons";
    std::vector<std::string> page{"<< ...", "Rayon"};
    // Rayon uses one of the nine places, leaving eight for elements; the two paging buttons come
    // on top, so the short list has eleven entries.
    page.insert(page.end(), 8, "ElementPoint");
    page.push_back("... >>");
    EXPECT_EQ(Names(menu->m_LShortButton), page);

    // Select All lists every element anew.
    menu->SelectAllElements();
    // Still thirteen: the old element buttons are replaced, not added to.
    EXPECT_EQ(menu->m_LButton.size(), 13u);
    // Index 1 is the first place after Rayon, so the listing keeps the order in which the points
    // were added.
    EXPECT_EQ(static_cast<ButtonElement&>(*menu->m_LButton[1]).element, elts[0]);
}

TEST_F(ButtonElementTest, ClosingTheSelectorEmptiesItsListAndReopeningStartsAfresh)
{
    auto a = AddPoint({10, 10});
    ClickAt({100, 30});
    // Keeping the old button alive means its address cannot be reused, so the later inequality
    // proves that a new one was made.
    const auto firstSelectAll = menu->m_BtSelectAll;
    Select({a});
    ASSERT_EQ(menu->m_LButton.size(), 2u);
    const auto eltButton = menu->m_LButton[1];

    // A click while a selection is listed closes the menu; the next click opens it again in
    // Selecting, with none of the earlier element buttons.
    ClickAt({100, 30});
    EXPECT_EQ(menu->m_State, ButtonSelector::State::Closed);
    EXPECT_TRUE(menu->m_LButton.empty());
    EXPECT_FALSE(selector->m_IsActive);

    ClickAt({100, 30});
    EXPECT_EQ(Names(menu->m_LButton), (std::vector<std::string>{"Select All", "Rayon"}));
    EXPECT_NE(menu->m_BtSelectAll, firstSelectAll);
    EXPECT_FALSE(menu->ContainsButton(eltButton));
    EXPECT_TRUE(menu->m_BtRayon->visible) << "shown again at reopening";
    EXPECT_FALSE(menu->m_BtRayon->IsGreyed());

    // A selection made in Selecting closes nothing: a second click closes.
    ClickAt({100, 30});
    EXPECT_EQ(menu->m_State, ButtonSelector::State::Closed);
}

TEST_F(ButtonElementTest, TheRadiusFieldSetsThePickRadius)
{
    ClickAt({100, 30});
    menu->m_BtRayon->SetValue(80.0f);
    // The selector is read only after a frame, leaving time for the field's value to be passed on
    // during it.
    Frames(1);
    EXPECT_FLOAT_EQ(selector->m_SelectDistance, 80.0f);
}

TEST_F(ButtonElementTest, PressingAFaceSetsTheRatingBeforeTheOwnerHears)
{
    std::vector<int> heard;
    // Declared before the object is made because the callback refers to it; the callback may run
    // only once the assignment is done, as it reads the value through this pointer.
    std::shared_ptr<ButtonFunEval2> fun;
    // A row of 60 x 60 faces to the right of the container centred on (60, 400).
    fun = std::make_shared<ButtonFunEval2>(Vector2{60.0f / 1024.0f, 400.0f / 768.0f},
                                           [&] { heard.push_back(fun->GetValue()); });
    EXPECT_EQ(fun->GetValue(), 2);
    EXPECT_EQ(Names(std::vector<std::shared_ptr<Button>>(fun->m_LBtFun.begin(), fun->m_LBtFun.end())),
              (std::vector<std::string>{"0", "1", "2", "3", "4"}));
    manager->AddButton(fun);
    Frames(1);
    // The faces' centres start at x = 120 and lie 60 apart, so face 4 is at 120 + 4 * 60 = 360 and
    // face 0 at 120.
    ClickAt({360, 400});
    ClickAt({120, 400});
    // Each value was read inside the callback, so 4 and 0 show that the rating had changed before
    // the owner was told.
    EXPECT_EQ(heard, (std::vector<int>{4, 0}));
    EXPECT_EQ(fun->GetValue(), 0);
}

struct FunEvalDrawing : Mirabon::Zovudedu::Testing::GuiDrawingFixture {
    FunEvalDrawing() : GuiDrawingFixture(512) {}
};

TEST_F(FunEvalDrawing, TheChosenFaceIsFramedInRed)
{
    // The faces in a row to the right of the container.
    ButtonFunEval2 fun({60.0f / 1024.0f, 0.5f});
    // The frame's flat red on the face's left edge, within 2 per channel.
    const auto isRed = [&](Rect r) {
        // One pixel in from the left edge at mid height, so the sample falls on the frame and not
        // on the middle of the face.
        const Platform::Core::Color32 c = At(static_cast<int>(r.x) + 1, static_cast<int>(r.center().y));
        return static_cast<bool>(Platform::Testing::RgbNear(c, {255, 0, 0, 255}, 2));
    };
    // First the starting value 2, then the last face, to show that the frame moves with the value.
    for (const int chosen : {2, 4}) {
        fun.m_Value = chosen;
        // Clears the target each round; otherwise the red frame around face 2 could still be there
        // when face 4 is checked.
        Platform::Render::Graphics::Blit(Platform::Render::Texture::Black(), target);
        fun.Draw();
        // Checks all five faces, so a frame on an unchosen face fails the test as surely as a
        // missing one.
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(isRed(fun.m_LBtFun[static_cast<size_t>(i)]->GetScreenRect()), i == chosen)
                << "face " << i << " with " << chosen << " chosen";
        }
    }
}

} // namespace
} // namespace Mirabon::Zovudedu::Display::Buttons::Testing
