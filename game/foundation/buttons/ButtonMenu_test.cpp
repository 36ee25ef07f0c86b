/*
 * Builds small trees of menus and leaf buttons and checks their layout, opening and closing, hit
 * tests, paging, adoption from the button manager and removal in mid-walk. Some tests call the
 * menus directly through ClickBtMenu, SimulateClickedUp or Update; others hand the menu to the
 * fixture's manager and play scripted clicks over frames, so the input path is covered too.
 * Expected centres follow from the 60 x 40 menus that MakeMenu builds: a laid-out child takes its
 * menu's size, so one step is 60 across or 40 down, plus the gap.
 */
#include "game/foundation/buttons/ButtonMenu.h"

#include "game/foundation/buttons/ButtonContainer.h"
#include "game/foundation/buttons/ButtonsTestSupport.h"

#include <gtest/gtest.h>

namespace Mirabon::Zovudedu::Display::Buttons::Testing {
namespace {

using Platform::Input::InputInjector;
using ButtonPtr = std::shared_ptr<Button>;
using MenuPtr = std::shared_ptr<ButtonMenu>;
using O = ButtonMenu::ORIENTATION;

// Counts destructions.
struct Leaf : Button {
    using Button::Button;
    int destroyed = 0;
    // Does not call Button::DestroyBt, so it only counts: a value of 1 means that exactly one call
    // reached this leaf.
    void DestroyBt() override { ++destroyed; }
};

std::shared_ptr<Leaf> MakeLeaf(const std::string& name)
{
    // The 10 x 10 size differs from the menu's 60 x 40 on purpose: a leaf that reports the menu's
    // size must have been laid out by it.
    return std::make_shared<Leaf>(name, Vector2{0, 0}, Vector2{10, 10});
}

// A menu of 60 x 40 with its centre on the pixel (screen units are pixels here).
MenuPtr MakeMenu(const std::string& name, Vector2 centre, const std::vector<ButtonPtr>& children = {})
{
    // The position is a fraction of the 1024 x 768 screen while the size stays in pixels: a centre
    // of (512, 384) is passed as (0.5, 0.5).
    return std::make_shared<ButtonMenu>(name, Vector2{centre.x / 1024.0f, centre.y / 768.0f}, Vector2{60, 40},
                                        children);
}

std::vector<std::string> Names(const std::vector<ButtonPtr>& list)
{
    std::vector<std::string> out;
    for (const auto& b : list) {
        // An empty entry gets a readable name instead of being dereferenced, so a failed
        // comparison can still print the whole list.
        out.push_back(b ? b->name : "<none>");
    }
    return out;
}

using ButtonMenuTest = ButtonScreen;

TEST_F(ButtonMenuTest, ChildrenAreLaidOutOneMenuStepApartInItsDirection)
{
    auto a = MakeLeaf("a");
    auto b = MakeLeaf("b");
    auto menu = MakeMenu("M", {100, 100}, {a, b});
    EXPECT_EQ(a->Root(), menu.get());
    EXPECT_FALSE(menu->GetIsOpen());
    struct Case {
        O orientation;
        Vector2 inter;
        Vector2 aCentre, bCentre;
    };
    // Only the gap along the direction counts. In a row with gap 5 the centres are 100 + 60 + 5 =
    // 165 and 165 + 65 = 230, and the 9 is ignored; in a column with gap 10 they are 100 + 40 + 10
    // = 150 and 200, and the 5 is ignored.
    const Case cases[] = {
        {O::HORI, {0, 0}, {160, 100}, {220, 100}},
        {O::HORI, {5, 9}, {165, 100}, {230, 100}},
        {O::VERTI, {5, 10}, {100, 150}, {100, 200}},
    };
    for (const Case& c : cases) {
        menu->SetOrientation(c.orientation);
        menu->SetInterBt(c.inter);
        EXPECT_EQ(a->Size(), menu->Size());
        EXPECT_EQ(a->GetScreenRect().center(), c.aCentre);
        EXPECT_EQ(b->GetScreenRect().center(), c.bCentre);
    }
    // Moving the menu moves its children.
    menu->SetPixelInset({0, 30});
    // The last case left a column with a at 150, and the inset of 30 carries it to 180.
    EXPECT_EQ(a->GetScreenRect().center(), (Vector2{100, 180}));
    // With forced positions off, putting the menu's inset back to 0 no longer lays the children
    // out, so a stays at 180 instead of returning to 150.
    menu->m_ForcePos = false;
    menu->SetPixelInset({0, 0});
    EXPECT_EQ(a->GetScreenRect().center(), (Vector2{100, 180})) << "children keep their own rects";
}

TEST_F(ButtonMenuTest, CascadedMenusAlternateRowsAndColumns)
{
    auto leaf = MakeLeaf("leaf");
    auto sub = MakeMenu("sub", {0, 0}, {leaf});
    auto menu = MakeMenu("M", {100, 100}, {MakeLeaf("x"), sub});
    // Set after both menus are built, yet sub takes the gap as well. In the row, x stands at 100 +
    // 64 = 164 and sub at 228; sub is a column, so its leaf stands at 100 + 40 + 6 = 146.
    menu->SetInterBt({4, 6});
    EXPECT_EQ(sub->Orientation(), O::VERTI);
    EXPECT_EQ(sub->InterBt(), (Vector2{4, 6}));
    EXPECT_EQ(sub->GetScreenRect().center(), (Vector2{228, 100}));
    EXPECT_EQ(leaf->GetScreenRect().center(), (Vector2{228, 146})) << "below its menu";
    EXPECT_EQ(menu->FindButtonRecursive("leaf"), leaf) << "found inside a closed sub-menu";
    EXPECT_EQ(menu->FindButton("leaf"), nullptr) << "not a direct child";
    EXPECT_EQ(menu->GetButton("sub"), sub);
    EXPECT_EQ(menu->FindButtonRecursive("none"), nullptr);
}

TEST_F(ButtonMenuTest, ClickOpensAndClosesShowingAndGreyingTheChildren)
{
    auto a = MakeLeaf("a");
    auto menu = MakeMenu("M", {100, 100}, {a});
    manager->AddButton(menu);
    Frames(1);
    // The probe is attached after the menu's first frame, so its counters cover just the frames
    // that follow.
    Probe pa;
    pa.Attach(*a);
    Frames(2);
    EXPECT_EQ(pa.update, 0) << "a closed menu does not step its children";
    EXPECT_TRUE(a->visible) << "added to a closed menu: untouched until opened and closed";
    EXPECT_EQ(a->m_State, Button::State::Normal);

    script.Click({100, 100});
    Run();
    EXPECT_TRUE(menu->GetIsOpen());
    EXPECT_GT(pa.update, 0);
    EXPECT_TRUE(manager->Pok({160, 100})) << "an open menu's child is covered";

    // The child stands at 100 + 60 = 160, outside the menu's own rect, which spans 70 to 130, so
    // this click can reach the child but cannot toggle the menu.
    script.Click({160, 100});
    Run();
    EXPECT_EQ(pa.up, 1) << "the child is clicked through its menu";

    script.Click({100, 100});
    Run();
    EXPECT_FALSE(menu->GetIsOpen());
    EXPECT_FALSE(a->visible);
    EXPECT_TRUE(a->IsGreyed());
    EXPECT_FALSE(manager->Pok({160, 100}));
}

TEST_F(ButtonMenuTest, OpeningAMenuClosesItsOpenSiblingsAndClosingClosesItsSubMenus)
{
    auto deep = MakeMenu("deep", {0, 0}, {MakeLeaf("d")});
    auto s1 = MakeMenu("s1", {0, 0}, {deep});
    auto s2 = MakeMenu("s2", {0, 0}, {MakeLeaf("e")});
    auto root = MakeMenu("root", {100, 100}, {s1, s2});
    auto other = MakeMenu("other", {600, 600}, {MakeLeaf("f")});
    // Opened first and sharing no parent menu with the others, it shows that closing siblings
    // stays within one parent's list.
    other->ClickBtMenu();
    root->ClickBtMenu();
    s1->ClickBtMenu();
    deep->ClickBtMenu();
    ASSERT_TRUE(s1->GetIsOpen());
    ASSERT_TRUE(deep->GetIsOpen());

    // s1 and s2 are both children of root, so opening s2 closes s1; deep is not a sibling of s2
    // and closes only because s1 does.
    s2->ClickBtMenu();
    EXPECT_TRUE(s2->GetIsOpen());
    EXPECT_FALSE(s1->GetIsOpen()) << "sibling closed";
    EXPECT_FALSE(deep->GetIsOpen()) << "its sub-menu closed with it";
    EXPECT_TRUE(root->GetIsOpen()) << "the parent stays";
    EXPECT_TRUE(other->GetIsOpen()) << "menus elsewhere stay";

    root->ClickBtMenu();
    EXPECT_FALSE(s2->GetIsOpen()) << "closing a menu hides and so closes its sub-menus";
    EXPECT_FALSE(s2->visible);
}

TEST_F(ButtonMenuTest, HitTestOfAChildFollowsItsMenu)
{
    auto a = MakeLeaf("a");
    auto menu = MakeMenu("M", {100, 100}, {a});
    menu->ClickBtMenu();
    EXPECT_TRUE(menu->Pok({160, 100}));
    EXPECT_TRUE(a->Pok({160, 100}));
    menu->active = false;
    EXPECT_FALSE(a->Pok({160, 100})) << "menu inactive";
    menu->active = true;
    // The leaf's own flag stays true below, so the refused hit must come from the state of its
    // menu, which Pok on the child also takes into account.
    menu->visible = false;
    EXPECT_TRUE(a->visible);
    EXPECT_FALSE(a->Pok({160, 100})) << "menu invisible";
}

TEST_F(ButtonMenuTest, RegisteredChildLeavesTheManagerButAWaitingOneStays)
{
    auto registered = Registered("reg", {500, 500});
    // Handed to the manager with no frame run before the menu takes it, so it is still waiting
    // there, while registered is already in the manager's list.
    auto waiting = Make("wait", {500, 600});
    manager->AddButton(waiting);
    auto menu = MakeMenu("M", {100, 100});
    menu->AddButton(registered);
    menu->AddButton(waiting);
    EXPECT_EQ(manager->GetButton("reg"), nullptr) << "out of the manager at once";
    EXPECT_EQ(registered->Root(), menu.get());
    manager->AddButton(menu);
    menu->ClickBtMenu();
    Frames(1);
    // Attached after the frame that lets the manager take in its waiting buttons, so the counts
    // below belong to the single frame that follows.
    Probe pw, pr;
    pw.Attach(*waiting);
    pr.Attach(*registered);
    Frames(1);
    EXPECT_EQ(pr.update, 1) << "only the menu steps it";
    EXPECT_EQ(pw.update, 2) << "both the manager and the menu step it";
}

TEST_F(ButtonMenuTest, AddButtonIgnoresDuplicatesAndLoops)
{
    auto a = MakeLeaf("a");
    auto inner = MakeMenu("inner", {0, 0});
    auto outer = MakeMenu("outer", {100, 100}, {a, inner});
    outer->AddButton(a);
    outer->AddButton(nullptr);
    outer->AddButton(outer);
    // inner already sits in outer. Taking outer in would close a loop, and any walk that goes down
    // through sub-menus would never end.
    inner->AddButton(outer);
    EXPECT_EQ(Names(outer->m_LButton), (std::vector<std::string>{"a", "inner"}));
    EXPECT_TRUE(inner->m_LButton.empty()) << "a menu above is never taken in";
    outer->RemoveButton(a);
    EXPECT_EQ(a->Root(), nullptr);
    EXPECT_FALSE(outer->ContainsButton(a));
    // With a gone, inner moves from the second place, 220, to the first, 100 + 60 = 160, without a
    // separate call to lay out the list.
    EXPECT_EQ(inner->GetScreenRect().center(), (Vector2{160, 100})) << "the rest laid out again";
}

TEST_F(ButtonMenuTest, LayerGoesDownToTheChildren)
{
    auto a = MakeLeaf("a");
    auto sub = MakeMenu("sub", {0, 0}, {a});
    auto menu = MakeMenu("M", {100, 100}, {sub});
    // One call on the top menu reaches a two levels down, because sub is a menu itself and hands
    // the layer on to its own child.
    menu->SetLayer("Panel");
    EXPECT_EQ(sub->Layer(), "Panel");
    EXPECT_EQ(a->Layer(), "Panel");
}

TEST_F(ButtonMenuTest, PagesShowMaxElementChildrenBetweenThePagingButtons)
{
    std::vector<ButtonPtr> children;
    // One child more than the default m_MaxElement of 500, the shortest list that is paged:
    // exactly 500 children would still be shown whole.
    for (int i = 0; i < 501; ++i) {
        children.push_back(MakeLeaf("c" + std::to_string(i)));
    }
    auto menu = MakeMenu("M", {100, 100}, children);
    // 500 children and the two paging buttons.
    ASSERT_EQ(menu->m_LShortButton.size(), 502u);
    EXPECT_EQ(menu->m_LShortButton.front(), menu->m_BtUp);
    EXPECT_EQ(menu->m_LShortButton.back(), menu->m_BtDown);
    EXPECT_EQ(menu->m_BtUp->name, "<< ...");
    EXPECT_EQ(menu->m_BtDown->name, "... >>");
    EXPECT_EQ(menu->m_LShortButton[1]->name, "c0");
    EXPECT_EQ(menu->m_LShortButton[500]->name, "c499");

    // Paging rotates the full list by one child rather than moving a window over it: c0 goes to
    // the back, and the page is again the first 500 entries, now c1 to c500.
    menu->m_BtDown->SimulateClickedUp();
    EXPECT_EQ(menu->m_LButton.front()->name, "c1");
    EXPECT_EQ(menu->m_LButton.back()->name, "c0");
    EXPECT_EQ(menu->m_LShortButton[500]->name, "c500");
    EXPECT_EQ(menu->m_Index, 1);
    // The index stops at the child count less the page size, 501 - 500 = 1. Without that stop the
    // rotation would wrap round and show c0 after c500.
    menu->m_BtDown->SimulateClickedUp();
    EXPECT_EQ(menu->m_LButton.front()->name, "c1") << "no further page";
    EXPECT_EQ(menu->m_Index, 1);
    menu->m_BtUp->SimulateClickedUp();
    EXPECT_EQ(menu->m_LButton.front()->name, "c0");
    EXPECT_EQ(menu->m_Index, 0);
    menu->m_BtUp->SimulateClickedUp();
    EXPECT_EQ(menu->m_LButton.front()->name, "c0") << "no page before the first";
    menu->DecalList(0);
    EXPECT_EQ(menu->m_LButton.front()->name, "c0");

    // Reopening resets the index and keeps the paged order.
    menu->m_BtDown->SimulateClickedUp();
    menu->ClickBtMenu();
    menu->ClickBtMenu();
    // The index counts steps since it was last reset, so after reopening 0 no longer means that c0
    // is in front. Code that needs the first child must look at the list.
    EXPECT_EQ(menu->m_Index, 0);
    EXPECT_EQ(menu->m_LButton.front()->name, "c1");
}

TEST_F(ButtonMenuTest, PagingButtonsAreClickedAndHeldThroughTheMenu)
{
    auto menu = MakeMenu("M", {100, 100}, {MakeLeaf("a"), MakeLeaf("b"), MakeLeaf("c"), MakeLeaf("d")});
    // Writing the limit rebuilds nothing by itself; the page appears with the next AddButton.
    menu->m_MaxElement = 2;
    menu->AddButton(MakeLeaf("e")); // the page is built with the lowered limit
    EXPECT_EQ(Names(menu->m_LShortButton), (std::vector<std::string>{"<< ...", "a", "b", "... >>"}));
    manager->AddButton(menu);
    Frames(1);
    script.Click({100, 100});
    Run();
    ASSERT_TRUE(menu->GetIsOpen());
    const Vector2 down = menu->m_BtDown->GetScreenRect().center();
    // The page is laid out like any list, paging buttons included: 160, 220, 280 and 340.
    EXPECT_EQ(down, (Vector2{340, 100})) << "fourth entry of the page";
    script.Click(down);
    Run();
    EXPECT_EQ(Names(menu->m_LShortButton), (std::vector<std::string>{"<< ...", "b", "c", "... >>"}));

    // Held: repeats every 0.15 s or so until the last page.
    script.Then([down](InputInjector& in) { in.PressMouseButton(0, down); }).Wait(30);
    Run(0);
    // Five children shown two at a time allow a last index of 5 - 2 = 3. The click made the first
    // step and the hold makes the other two, then stops repeating the move.
    EXPECT_EQ(menu->m_Index, 3);
    EXPECT_EQ(Names(menu->m_LShortButton), (std::vector<std::string>{"<< ...", "d", "e", "... >>"}));
    script.Then([down](InputInjector& in) { in.ReleaseMouseButton(0, down); });
    Run();
}

TEST_F(ButtonMenuTest, RemovalOnAPagedMenuKeepsTheShownPageUntilTheNextChange)
{
    auto a = MakeLeaf("a");
    auto menu = MakeMenu("M", {100, 100}, {a, MakeLeaf("b"), MakeLeaf("c")});
    menu->m_MaxElement = 2;
    menu->AddButton(MakeLeaf("d"));
    menu->ClickBtMenu();
    // Three children are left against a limit of 2, so the menu is still paged and goes on using
    // its shown page, which still holds a.
    menu->RemoveButton(a);
    EXPECT_EQ(Names(menu->m_LShortButton), (std::vector<std::string>{"<< ...", "a", "b", "... >>"}));
    Probe pa;
    pa.Attach(*a);
    menu->Update();
    EXPECT_EQ(pa.update, 1) << "the shown page still steps it";
    // Rebuilds the page from the current list b, c, d, e, and this is where a finally drops out.
    menu->AddButton(MakeLeaf("e"));
    EXPECT_EQ(Names(menu->m_LShortButton), (std::vector<std::string>{"<< ...", "b", "c", "... >>"}));
}

TEST_F(ButtonMenuTest, ContainerIsAlwaysOpenIgnoresClicksAndCoversItsRect)
{
    auto a = MakeLeaf("a");
    auto box = std::make_shared<ButtonContainer>("C", Vector2{100.0f / 1024, 100.0f / 768}, Vector2{60, 40});
    // The container is open from the start, so the child is shown at once, with no click needed.
    box->AddButton(a);
    EXPECT_TRUE(box->GetIsOpen());
    EXPECT_FALSE(box->m_DrawBox);
    EXPECT_TRUE(a->visible);
    manager->AddButton(box);
    Frames(1);
    script.Click({100, 100});
    Run();
    EXPECT_TRUE(box->GetIsOpen()) << "a click does not toggle it";
    EXPECT_TRUE(manager->Pok({100, 100})) << "its own rect counts though nothing is drawn there";
    // Sets the state instead of toggling it: true on an open container leaves it open.
    box->SetOpenValue(true);
    EXPECT_TRUE(box->GetIsOpen());
    box->SetOpenValue(false);
    EXPECT_FALSE(box->GetIsOpen());
    EXPECT_FALSE(a->visible);

    auto loose = std::make_shared<ButtonContainer>("L", Vector2{0.5f, 0.5f}, Vector2{60, 40}, false);
    auto b = Make("b", {700, 700});
    loose->AddButton(b);
    EXPECT_EQ(b->GetScreenRect().center(), (Vector2{700, 700})) << "without forcePos children keep their rects";
}

TEST_F(ButtonMenuTest, DestroyingAMenuDestroysItsTreeOnce)
{
    auto d1 = MakeLeaf("d1");
    auto d2 = MakeLeaf("d2");
    auto e = MakeLeaf("e");
    auto sub = MakeMenu("sub", {0, 0}, {d1, d2});
    auto menu = MakeMenu("M", {100, 100}, {sub, e});
    manager->AddButton(menu);
    Frames(1);
    // Only weak references to the two menus are kept, so the expired checks show that no cycle
    // between menu, children and handlers holds them. The leaves stay owned here so that their
    // counters can be read after the tree is gone.
    std::weak_ptr<ButtonMenu> weakSub = sub;
    std::weak_ptr<ButtonMenu> weakMenu = menu;
    sub.reset();
    menu.reset();
    manager->RemoveButton("M");
    Frames(1);
    EXPECT_EQ(d1->destroyed, 1);
    EXPECT_EQ(d2->destroyed, 1);
    EXPECT_EQ(e->destroyed, 1) << "the walk goes on after a sub-menu takes itself off the list";
    EXPECT_TRUE(weakSub.expired());
    EXPECT_TRUE(weakMenu.expired());
    EXPECT_EQ(d1->Root(), nullptr) << "the root reads none once the menu is gone";
}

TEST_F(ButtonMenuTest, ChildrenRemovedOrDestroyedDuringTheMenusStepAreSafe)
{
    auto menu = MakeMenu("M", {100, 100});
    std::vector<std::shared_ptr<Leaf>> leaves;
    for (int i = 0; i < 4; ++i) {
        leaves.push_back(MakeLeaf("l" + std::to_string(i)));
        menu->AddButton(leaves.back());
    }
    menu->ClickBtMenu();
    std::vector<Probe> probes(4);
    for (int i = 0; i < 4; ++i) {
        probes[static_cast<size_t>(i)].Attach(*leaves[static_cast<size_t>(i)]);
    }
    // The second child removes itself and the third; the menu drops its list.
    std::weak_ptr<Leaf> weak2 = leaves[2];
    leaves[1]->onUpdate.Add([&] {
        // Index 1 is l1 itself; once it is out, index 1 is l2, so the same statement removes both
        // and leaves l0 and l3.
        menu->RemoveButton(menu->m_LButton[1]);
        menu->RemoveButton(menu->m_LButton[1]);
    });
    // Drops the test's own reference. From its removal on, only the copy of the list that the walk
    // runs over can hold l2, so it must be gone once Update returns.
    leaves[2].reset();
    menu->Update();
    EXPECT_EQ(probes[0].update, 1);
    EXPECT_EQ(probes[1].update, 1);
    EXPECT_EQ(probes[2].update, 0) << "removed before its turn: skipped";
    EXPECT_EQ(probes[3].update, 1);
    EXPECT_TRUE(weak2.expired());
    EXPECT_EQ(Names(menu->m_LButton), (std::vector<std::string>{"l0", "l3"}));

    // Runs on l0, the first child stepped, so l3 is still ahead in the copied list when the real
    // list is emptied; it gets its one DestroyBt call but no second update.
    leaves[0]->onUpdate.Add([&] { menu->DestroyButtonList(); });
    menu->Update();
    EXPECT_TRUE(menu->m_LButton.empty());
    EXPECT_EQ(leaves[3]->destroyed, 1);
    EXPECT_EQ(probes[3].update, 1) << "destroyed and removed before its turn";
}

TEST_F(ButtonMenuTest, PagingButtonsOutlivingTheirMenuDoNothing)
{
    auto menu = MakeMenu("M", {100, 100}, {MakeLeaf("a")});
    // The paging buttons exist from construction, even for a single child that needs no pages, and
    // this reference lets one outlive the menu.
    auto up = menu->m_BtUp;
    const std::weak_ptr<ButtonMenu> weak = menu;
    menu.reset();
    ASSERT_TRUE(weak.expired()) << "the paging button must not keep its menu alive";
    up->SimulateClickedUp(); // reaching the destroyed menu would be a use after free
    EXPECT_TRUE(weak.expired());
}

TEST_F(ButtonMenuTest, AdoptingARegisteredButtonMidPassCostsNoOtherButtonItsStep)
{
    // Adopting takes the button out of the manager's list during the manager's own pass:
    // once taking out one before the current button, once one after it.
    for (const bool adoptEarlier : {true, false}) {
        auto early = Make("early", {100, 100});
        auto adopter = Make("adopter", {300, 100});
        auto late = Make("late", {500, 100});
        auto last = Make("last", {700, 100});
        auto menu = MakeMenu("M", {100, 400});
        Probe pEarly, pLate, pLast;
        pEarly.Attach(*early);
        pLate.Attach(*late);
        pLast.Attach(*last);
        for (const auto& b : {early, adopter, late, last}) {
            ASSERT_TRUE(manager->AddButton(b));
        }
        Frames(1);
        // onUpdate fires on each step, so the flag limits the adoption to a single frame.
        bool armed = true;
        adopter->onUpdate.Add([&] {
            if (armed) {
                armed = false;
                // Taking out early shifts the buttons behind it down one place, and a pass that
                // went on by plain index would then skip late.
                menu->AddButton(adoptEarlier ? early : late);
            }
        });
        Frames(1);
        // One step in each of the two frames. The menu is neither registered nor opened, so it
        // adds no steps of its own to the counts.
        EXPECT_EQ(pLast.update, 2) << "adopting earlier: " << adoptEarlier;
        EXPECT_EQ((adoptEarlier ? pLate : pEarly).update, 2);
        // early had its second step before the adopter ran, hence 2; late is taken out before its
        // turn in the second frame, hence 1.
        EXPECT_EQ(adoptEarlier ? pEarly.update : pLate.update, adoptEarlier ? 2 : 1)
            << "an adopted button is no longer the manager's to step";
        EXPECT_EQ(std::count(manager->buttons.begin(), manager->buttons.end(), adoptEarlier ? early : late), 0);
        // The next round uses the same button names again, so the manager must be emptied first.
        manager->ClearAllBt(true);
    }
}

} // namespace
} // namespace Mirabon::Zovudedu::Display::Buttons::Testing
