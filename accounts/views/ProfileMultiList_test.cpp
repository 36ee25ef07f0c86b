// The tabbed list: a tab per class in order of first appearance, only the tab's
// profiles sorted by name, tabs that follow a new population, ticks that reach
// the master list, and profiles without a class.
#include "accounts/views/ProfileMultiList.h"
#include "accounts/views/ViewsTestFixture.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

#include <gtest/gtest.h>

using namespace Mirabon::AccountServices::Profiles;
using Testing::ViewsTest;
namespace T = Mirabon::AccountServices::Profiles::Templates;

namespace {

struct MultiListTest : ViewsTest {
    std::shared_ptr<ProfileMultiList> multi;

    MultiListTest()
    {
        auto go = T::Panel("Multi", root->transform(), 0, 0, 640, 480);
        go->SetActive(false);
        auto bar = T::Panel("Tabs", go->transform(), 0, 0, 640, 32);
        auto barGrid = bar->AddComponent<Platform::Ui::GridLayoutGroup>();
        barGrid->SetCellSize({96, 32});
        auto listObject = T::Panel("List", go->transform(), 0, 40, 640, 440);
        auto list = listObject->AddComponent<ProfileListView>();
        auto viewport = T::Panel("Viewport", listObject->transform(), 0, 0, 640, 440);
        auto body = T::Panel("Content", viewport->transform(), 0, 0, 640, 0);
        body->AddComponent<Platform::Ui::GridLayoutGroup>()->SetCellSize({100, T::kRowHeight});
        list->scrollRect = viewport->AddComponent<Platform::Ui::ScrollRect>();
        list->scrollRect->SetViewport(viewport->GetComponent<Platform::Ui::RectTransform>());
        list->scrollRect->SetContent(body->GetComponent<Platform::Ui::RectTransform>());
        multi = go->AddComponent<ProfileMultiList>();
        multi->profileList = list;
        multi->toggleGroup = bar->AddComponent<Platform::Ui::ToggleGroup>();
        ProfileMultiList::Settings settings;
        settings.tabPrefab = T::Tab();
        settings.listSettings.profileListItemPrefab = T::ListItem({}, true);
        multi->SetSetting(settings);
        go->SetActive(true);
        Frame();
    }

    std::string Tabs() const
    {
        std::string s;
        for (const auto& tab : multi->Tabs()) {
            s += tab->gameObject()->name() + (tab->isOn() ? "* " : " ");
        }
        return s;
    }
    std::string Shown() const
    {
        std::string s;
        for (const auto& item : multi->ProfileItems()) {
            s += item->Profile().name + " ";
        }
        return s;
    }
    void SwitchOn(const std::string& tab)
    {
        for (const auto& t : multi->Tabs()) {
            if (t->gameObject()->name() == tab) {
                t->SetIsOn(true);
            }
        }
    }
};

} // namespace

TEST_F(MultiListTest, TwoClassesMakeTwoTabsTheFirstOnAndEachTabShowsItsProfilesByName)
{
    multi->Populate({Record("1", "Zoe", {"A"}), Record("2", "Max", {"B"}), Record("3", "Lea", {"B", "A"}),
                     Record("4", "Eva", {"A"})});
    EXPECT_EQ(Tabs(), "A* B ");
    EXPECT_EQ(multi->CurrentTab(), "A");
    EXPECT_EQ(Shown(), "Eva Lea Zoe ") << "a record in both classes is under both";
    SwitchOn("B");
    EXPECT_EQ(Tabs(), "A B* ");
    EXPECT_EQ(Shown(), "Lea Max ");

    multi->Populate({Record("2", "Max", {"B"}), Record("5", "Ida", {"B"})});
    EXPECT_EQ(Tabs(), "B* ");
    EXPECT_EQ(Shown(), "Ida Max ");
    SwitchOn("B");

    multi->Populate({Record("1", "Zoe", {"A"}), Record("2", "Max", {"B"})});
    SwitchOn("A");
    multi->Populate({Record("2", "Max", {"B"})});
    EXPECT_EQ(Tabs(), "B* ") << "the tab that was on went away: the remaining one goes on";
    EXPECT_EQ(Shown(), "Max ");
}

TEST_F(MultiListTest, ATickReachesTheMasterListAndRowsComeAndGoWithTheMasterList)
{
    multi->Populate({Record("1", "Zoe", {"A"}), Record("2", "Max", {"A"}), Record("3", "Kim", {"B"})});
    Frame(); // the rows start and listen to their toggles
    multi->GetProfileItem("2")->SetSelected(true);
    EXPECT_TRUE(multi->Profiles()[1].selected);
    EXPECT_FALSE(multi->Profiles()[0].selected);

    multi->CreateProfileItem(Record("6", "Ada", {"A"}));
    multi->CreateProfileItem(Record("7", "Bob", {"B"}));
    EXPECT_EQ(Shown(), "Max Zoe Ada ") << "a new row of the tab that is on comes at the end";
    EXPECT_EQ(multi->Profiles().size(), 5u);
    try {
        multi->CreateProfileItem(Record("6", "Ada again", {"A"}));
        FAIL();
    } catch (const ProfileViewArgumentError& e) {
        EXPECT_STREQ(e.what(), "The profile 6 is already contained");
    }

    multi->RemoveProfileItem("7"); // not shown: only the master list has it
    EXPECT_FALSE(multi->ContainsProfileItem("7"));
    multi->RemoveProfileItem("6");
    EXPECT_EQ(Shown(), "Max Zoe ");
    try {
        multi->RemoveProfileItem("6");
        FAIL();
    } catch (const ProfileViewArgumentError& e) {
        EXPECT_STREQ(e.what(), "The profile 6 is not contained");
    }
    multi->Clear();
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(Tabs(), "A* B ") << "clearing keeps the tabs";
}

TEST_F(MultiListTest, ProfilesWithoutAClassShowUnderTheirOwnTab)
{
    multi->Populate({Record("1", "Zoe"), Record("2", "Max", {"A"}), Record("3", "Kim")});
    EXPECT_EQ(Tabs(), std::string(ProfileMultiList::kNoClassTab) + "* A ");
    EXPECT_EQ(Shown(), "Kim Zoe ");
    SwitchOn("A");
    EXPECT_EQ(Shown(), "Max ");
}
