// The carousel: what it shows for zero, one and more profiles, wrapping, the
// selection event, removals, and its failures.
#include "accounts/views/ProfileSelectorView.h"
#include "accounts/views/ViewsTestFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

using namespace Mirabon::AccountServices::Profiles;
using Testing::ViewsTest;
namespace T = Mirabon::AccountServices::Profiles::Templates;

namespace {

// The carousel is wired from bare panels and run for one frame before the test body, with no
// profiles in it. Both events are recorded in order, so a test can check how often each came as
// well as for whom.
struct SelectorTest : ViewsTest {
    std::shared_ptr<ProfileSelectorView> selector;
    std::vector<std::string> selected;
    std::vector<std::string> launched;

    SelectorTest()
    {
        auto go = T::Panel("Selector", root->transform(), 0, 0, 640, 200);
        // The view goes on an inactive object and is switched on after its parts are assigned, so
        // it starts with all of them in place.
        go->SetActive(false);
        selector = go->AddComponent<ProfileSelectorView>();
        auto button = [&](const char* name, float x) {
            auto b = T::Panel(name, go->transform(), x, 0, 40, 40);
            b->AddComponent<Platform::Ui::Image>();
            return b->AddComponent<Platform::Ui::Button>();
        };
        selector->previous = button("Previous", 0);
        selector->next = button("Next", 100);
        selector->launch = button("Launch", 200);
        auto avatarObject = T::Panel("Avatar", go->transform(), 300, 0, 40, 40);
        selector->avatar = avatarObject->AddComponent<ProfileAvatarView>();
        selector->avatar->image = avatarObject->AddComponent<Platform::Ui::Image>();
        selector->name = T::Panel("Name", go->transform(), 400, 0, 40, 40)->AddComponent<ProfileNameView>();
        selector->onProfileSelected.Add([this](const std::string& id) { selected.push_back(id); });
        selector->onProfileLaunched.Add([this](const std::string& id) { launched.push_back(id); });
        go->SetActive(true);
        Frame();
    }
    // Which of previous, next, avatar, name, launch show.
    std::string Shown() const
    {
        // One character per part in a fixed order, a dash for a hidden one: "--ATL" is avatar,
        // name and launch without the arrows.
        std::string s;
        s += selector->previous->gameObject()->activeSelf() ? "P" : "-";
        s += selector->next->gameObject()->activeSelf() ? "N" : "-";
        s += selector->avatar->gameObject()->activeSelf() ? "A" : "-";
        s += selector->name->gameObject()->activeSelf() ? "T" : "-";
        s += selector->launch->gameObject()->activeSelf() ? "L" : "-";
        return s;
    }
};

} // namespace

TEST_F(SelectorTest, WhatShowsForNoneOneAndSeveralProfiles)
{
    EXPECT_EQ(Shown(), "-----");
    EXPECT_EQ(selector->profileIndex(), -1);
    EXPECT_THROW((void)selector->ProfileId(), ProfileViewArgumentError);
    selector->Populate({Record("a", "Ann")});
    EXPECT_EQ(Shown(), "--ATL");
    EXPECT_EQ(selector->ProfileId(), "a");
    EXPECT_TRUE(selected.empty()) << "the first selection raises nothing";
    // Profiles are matched by id: "a" is known and keeps index 0 with its new name, "b" is added,
    // and two profiles bring out the arrows.
    selector->Populate({Record("b", "Bea"), Record("a", "Ann 2")});
    EXPECT_EQ(Shown(), "PNATL");
    EXPECT_EQ(selector->Profiles()[0].name, "Ann 2") << "replaced in place";
    selector->RemoveAllProfiles();
    EXPECT_EQ(Shown(), "-----");
    EXPECT_EQ(selector->profileIndex(), -1);
}

TEST_F(SelectorTest, NextAndPreviousWrapAndRaiseTheSelectionAndLaunchReportsTheProfile)
{
    selector->Populate({Record("a", "Ann"), Record("b", "Bea"), Record("c", "Cid")});
    // The selection starts at index 0: previous goes from 0 to 2, next from 2 back to 0, and each
    // click raises one event, which gives c, then a.
    Click(*selector->previous->gameObject());
    EXPECT_EQ(selector->ProfileId(), "c") << "previous on the first shows the last";
    Click(*selector->next->gameObject());
    EXPECT_EQ(selector->ProfileId(), "a") << "next on the last shows the first";
    EXPECT_EQ(selected, (std::vector<std::string>{"c", "a"}));
    Click(*selector->launch->gameObject());
    EXPECT_EQ(launched, std::vector<std::string>{"a"});

    try {
        // Three profiles leave 0 to 2 as valid indices. If nothing is thrown, FAIL ends the test,
        // so a silent success cannot pass.
        selector->SelectProfile(5);
        FAIL();
    } catch (const ProfileViewArgumentError& e) {
        EXPECT_STREQ(e.what(), "Invalid profile index 5");
    }
    try {
        selector->SelectProfile(std::string("zz"));
        FAIL();
    } catch (const ProfileViewArgumentError& e) {
        EXPECT_STREQ(e.what(), "Invalid profile identifier zz");
    }
    EXPECT_EQ(selector->ProfileId(), "a") << "a failing call changes nothing";
}

TEST_F(SelectorTest, RemovalsMoveTheSelectionWithoutTheEvent)
{
    // Select an index, remove an id, and expect the id that is then selected.
    struct Case {
        const char* what;
        int select;
        const char* remove;
        const char* after;
    };
    // Removing a leaves b, c. Index 0 then holds b; index 1, which was b, now holds c; index 2 is
    // clamped to 1, which is c again. Removing c leaves a, b, and index 0 is still a.
    const Case cases[] = {
        {"the selected first: the new first", 0, "a", "b"},
        {"one before the selected: the index stays", 1, "a", "c"},
        {"the selected last stays through the clamping", 2, "a", "c"},
        {"one after the selected", 0, "c", "a"},
    };
    for (const Case& c : cases) {
        // Emptied first, since Populate would merge into what the last case left and the order
        // could differ from a, b, c.
        selector->RemoveAllProfiles();
        selector->Populate({Record("a", "Ann"), Record("b", "Bea"), Record("c", "Cid")});
        selector->SelectProfile(c.select);
        // SelectProfile may raise the event itself; only the removal is measured.
        selected.clear();
        selector->RemoveProfile(c.remove);
        EXPECT_EQ(selector->ProfileId(), c.after) << c.what;
        EXPECT_TRUE(selected.empty()) << c.what;
    }
}
