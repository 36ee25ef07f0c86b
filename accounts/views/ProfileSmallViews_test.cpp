// The single-profile views: the classes view's sizing and steps, the avatar
// view's launch, and a row action's input switch.
#include "accounts/views/ProfileAvatarView.h"
#include "accounts/views/ProfileClassesView.h"
#include "accounts/views/ProfileListItemActionView.h"
#include "accounts/views/ViewsTestFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

using namespace Mirabon::AccountServices::Profiles;
using Testing::ViewsTest;
namespace T = Mirabon::AccountServices::Profiles::Templates;

TEST_F(ViewsTest, TheClassesViewSizesItsContentToTheRowsAndStepsItsBarByRows)
{
    auto go = T::Panel("Classes", root->transform(), 0, 0, 200, 100);
    // Switched on only once the parts, the template and a first profile are set, to show that a
    // profile given early builds no rows.
    go->SetActive(false);
    auto view = go->AddComponent<ProfileClassesView>();
    auto viewport = T::Panel("Viewport", go->transform(), 0, 0, 200, 100);
    // Starts at height 0, so the heights checked below have to come from the view.
    auto content = T::Panel("Content", viewport->transform(), 0, 0, 200, 0);
    view->viewport = viewport->GetComponent<Platform::Ui::RectTransform>();
    view->content = content->GetComponent<Platform::Ui::RectTransform>();
    view->layout = content->AddComponent<Platform::Ui::VerticalLayoutGroup>();
    view->layout->SetSpacing(5);
    // The 4 and 6 add up to the 10 in the expected heights.
    view->layout->SetPadding({0, 0, 4, 6});
    view->scrollbar = T::Panel("Bar", go->transform(), 190, 0, 10, 100)->AddComponent<Platform::Ui::Scrollbar>();
    view->classRowTemplate = T::ClassRow(); // rows of 20
    view->SetProfile(Record("p", "Ann", {"A", "B"}));
    EXPECT_EQ(content->transform().childCount(), 0) << "nothing before the view starts";
    go->SetActive(true);
    Frame();
    // Spacing is counted once per row, the last one included: 6 rows give 6 x 25 + 10 = 160. For
    // the steps, 90 / 30 is exactly 3, so 6 rows give 6 - 3 = 3, and no case here reaches the
    // rounding of halves.
    struct Case {
        int classes;
        float height; // (20 + 5) n + 10
        int steps;    // n - (100 - 10) / 30, halves to even
    };
    // The counts go up and down, with 0 in between, so rows left over from an earlier profile
    // would show in the child count.
    for (const Case c : {Case{2, 60, -1}, Case{3, 85, 0}, Case{6, 160, 3}, Case{0, 10, -3}, Case{9, 235, 6}}) {
        std::vector<std::string> names;
        for (int i = 0; i < c.classes; ++i) {
            names.push_back("C" + std::to_string(i));
        }
        view->SetProfile(Record("p", "Ann", names));
        Frame(); // the old rows go at the end of the frame
        EXPECT_FLOAT_EQ(view->content->rect().height, c.height) << c.classes;
        // Steps stop at 0: 2 classes work out as -1 and none as -3.
        EXPECT_EQ(view->scrollbar->numberOfSteps(), std::max(0, c.steps)) << c.classes;
        // An assertion, as the look-up below indexes the last row by this count.
        ASSERT_EQ(content->transform().childCount(), c.classes);
        if (c.classes > 0) {
            EXPECT_EQ(
                content->transform().GetChild(c.classes - 1)->gameObject()->GetComponent<GroupView>()->label->text(),
                "C" + std::to_string(c.classes - 1));
        }
    }
}

TEST_F(ViewsTest, TheAvatarViewLaunchesOnlyWithAListenerAndThenPunchesItsPicture)
{
    auto go = T::Panel("Avatar", root->transform(), 0, 0, 100, 100);
    go->SetActive(false);
    auto view = go->AddComponent<ProfileAvatarView>();
    view->image = go->AddComponent<Platform::Ui::Image>();
    view->launch = go->AddComponent<Platform::Ui::Button>();
    auto record = Record("p", "Ann");
    record.avatar = Platform::Render::Texture::Create(2, 2);
    // Set before the object is active; the picture is expected after the first frame.
    view->SetProfile(record);
    go->SetActive(true);
    Frame();
    EXPECT_EQ(view->image->sprite(), record.avatar);

    Click(*go);
    Frame();
    EXPECT_EQ(go->transform().localScale().x, 1.0f) << "no listener: no animation";

    std::vector<std::string> launched;
    view->onLaunched.Add([&](const ProfileViewData& p) { launched.push_back(p.id); });
    Click(*go);
    EXPECT_EQ(launched, std::vector<std::string>{"p"});
    EXPECT_NE(go->transform().localScale().x, 1.0f) << "the punch runs";
    // Thirty frames are enough for the punch to finish. The scale must return to exactly 1, so
    // that repeated launches do not add up to a drift.
    Frames(30);
    EXPECT_EQ(go->transform().localScale().x, 1.0f) << "and ends where it began";
}

TEST_F(ViewsTest, ARowActionsButtonAcceptsInputExactlyWhileTheActionIsEnabled)
{
    auto go = T::Panel("delete", root->transform(), 0, 0, 50, 50);
    auto image = go->AddComponent<Platform::Ui::Image>();
    auto action = go->AddComponent<ProfileListItemActionView>();
    action->button = go->AddComponent<Platform::Ui::Button>();
    action->SetAction("delete");
    const auto bin = Platform::Render::Texture::Create(2, 2);
    // With no icon image assigned the call is accepted but has nothing to show the picture in, so
    // Icon stays null.
    action->SetIcon(bin);
    EXPECT_EQ(action->Icon(), nullptr) << "no icon picture to show it in";
    action->icon = image;
    // Given again, since the first call had no image to put it in.
    action->SetIcon(bin);
    EXPECT_EQ(image->sprite(), bin);
    EXPECT_EQ(action->Icon(), bin);
    Frame();
    int clicks = 0;
    // Adds 1 only when the event passes an action named delete.
    action->onProfileListItemAction.Add([&](ProfileListItemActionView& a) { clicks += a.Action() == "delete"; });
    Click(*go);
    action->SetEnabled(false);
    EXPECT_FALSE(action->button->interactable());
    Click(*go);
    action->SetEnabled(true);
    EXPECT_TRUE(action->button->interactable());
    Click(*go);
    // Three clicks, the middle one while disabled.
    EXPECT_EQ(clicks, 2);
}
