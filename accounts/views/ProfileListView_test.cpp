// The profile list and its rows: rows named after their ids, class rows reused,
// unique ids, the empty-list message's fades, ordering and row actions.
#include "accounts/views/ProfileListView.h"
#include "accounts/views/ViewsTestFixture.h"
#include "platform/gui/GUIStyle.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"

#include <gtest/gtest.h>

using namespace Mirabon::AccountServices::Profiles;
using Platform::Engine::GameObject;
using Testing::ViewsTest;
namespace T = Mirabon::AccountServices::Profiles::Templates;

namespace {

// Builds one list in a viewport, with separate canvas groups for the message and the content so
// that both fades can be read.
struct ListTest : ViewsTest {
    std::shared_ptr<ProfileListView> list;
    std::shared_ptr<Platform::Ui::CanvasGroup> message;
    std::shared_ptr<Platform::Ui::CanvasGroup> content;

    // The flags choose the empty message, the row's action buttons and whether it has a toggle. As
    // the list wakes only when the object is switched on at the end, the scroll rect, template and
    // settings are in place by then.
    void Build(bool emptyMessage, std::vector<std::string> actions = {"delete"}, bool selection = true)
    {
        auto go = T::Panel("List", root->transform(), 0, 0, 640, 480);
        go->SetActive(false);
        list = go->AddComponent<ProfileListView>();
        auto viewport = T::Panel("Viewport", go->transform(), 0, 0, 640, 400);
        auto body = T::Panel("Content", viewport->transform(), 0, 0, 640, 0);
        auto grid = body->AddComponent<Platform::Ui::GridLayoutGroup>();
        grid->SetCellSize({100, T::kRowHeight});
        list->scrollRect = viewport->AddComponent<Platform::Ui::ScrollRect>();
        list->scrollRect->SetViewport(viewport->GetComponent<Platform::Ui::RectTransform>());
        list->scrollRect->SetContent(body->GetComponent<Platform::Ui::RectTransform>());
        message = T::Panel("Empty", go->transform(), 0, 400, 640, 80)->AddComponent<Platform::Ui::CanvasGroup>();
        message->SetAlpha(0.0f); // the message starts hidden
        content = body->AddComponent<Platform::Ui::CanvasGroup>();
        list->fadeEmptyMessage = message;
        list->fadeContent = content;
        list->settings.profileListItemPrefab = T::ListItem(std::move(actions), selection);
        list->settings.emptyMessageEnabled = emptyMessage;
        go->SetActive(true);
        // Runs the list's first Update and LateUpdate. With the empty message on, this frame
        // already counts zero children and starts the fades.
        Frame();
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& item : list->ProfileItems()) {
            // Pairs the object's name with the record's name, so one comparison covers id, content
            // and child order.
            names.push_back(item->gameObject()->name() + ":" + item->Profile().name);
        }
        return names;
    }
};

} // namespace

TEST_F(ListTest, ARowIsNamedAfterItsIdAndCopiesTheInputAndSelectionFlags)
{
    Build(false);
    auto record = Record("p1", "Ann", {"CM1"});
    record.interactable = false;
    record.selected = true;
    auto item = list->CreateProfileItem(record);
    Frame(); // the row starts and listens to its toggle
    EXPECT_EQ(item->gameObject()->name(), "p1");
    EXPECT_FALSE(item->canvasGroup->interactable());
    EXPECT_TRUE(item->selection->isOn());
    EXPECT_EQ(item->profileName->text(), "Ann");
    EXPECT_EQ(item->BackgroundColor(), (Platform::Core::Color{1.0f, 0.97f, 0.88f, 1.0f})) << "the template's colour";
    item->SetBackgroundColor(Platform::Core::Color::white());
    EXPECT_EQ(item->background->color(), Platform::Core::Color::white());
    EXPECT_EQ(item->BackgroundColor(), Platform::Core::Color::white());

    std::vector<std::string> seen;
    list->onProfileSelectionChanged.Add(
        [&](ProfileListItemView& i) { seen.push_back(i.Profile().id + (i.Profile().selected ? "+" : "-")); });
    record.selected = false;
    record.interactable = true;
    // Two flags change here, but only the toggle raises an event, so exactly one entry is
    // expected. The list was listening since the row was created, and the row since the frame
    // above.
    item->SetProfile(record);
    EXPECT_EQ(seen, std::vector<std::string>{"p1-"}) << "a toggle changed by the record reports";
    EXPECT_TRUE(item->Interactable());
}

TEST_F(ListTest, ARowKeepsItsFirstClassRowForOneGroupAndTheListRefusesASecondId)
{
    Build(false);
    auto item = list->CreateProfileItem(Record("p1", "Ann", {"A", "B", "C"}));
    auto& rows = item->groupContainer->transform();
    // No frame is needed before this: SetProfile creates the class rows during the call.
    ASSERT_EQ(rows.childCount(), 3);
    auto first = rows.GetChild(0)->gameObject()->GetComponent<GroupView>();
    Frame();

    item->SetProfile(Record("p1", "Ann", {"D"}));
    // Gives the two surplus class rows a frame to leave the container before the children are
    // counted.
    Frame();
    ASSERT_EQ(rows.childCount(), 1);
    EXPECT_EQ(rows.GetChild(0)->gameObject()->GetComponent<GroupView>(), first) << "the first row is reused";
    EXPECT_EQ(first->label->text(), "D");

    // Caught by hand because EXPECT_THROW can't compare the message. FAIL covers the case where
    // nothing is thrown.
    try {
        list->CreateProfileItem(Record("p1", "Other"));
        FAIL() << "a second row with the same id";
    } catch (const ProfileViewArgumentError& e) {
        EXPECT_STREQ(e.what(), "Profile item with id p1 already exists");
    }
    EXPECT_EQ(Names(), std::vector<std::string>{"p1:Ann"}) << "the first row untouched";
    // Removal looks the row up through GetProfileItem, so an unknown id is refused there before
    // anything is detached.
    EXPECT_THROW(list->RemoveProfileItem("nobody"), ProfileViewArgumentError);
    try {
        list->GetProfileItem("nobody");
    } catch (const ProfileViewArgumentError& e) {
        EXPECT_STREQ(e.what(), "Profile item with id nobody does not exist");
    }
}

TEST_F(ListTest, AClassNameStaysInsideItsTagSmallerWhenLong)
{
    Build(false);
    auto item = list->CreateProfileItem(Record(
        "p1", "Ann",
        {"CM1",
         "\xD0\xAD\xD1\x82\xD0\xBE \xD1\x83\xD1\x81\xD1\x82\xD1\x80\xD0\xBE\xD0\xB9\xD1\x81\xD1\x82\xD0\xB2\xD0\xBE"}));
    Frame();
    auto& rows = item->groupContainer->transform();
    ASSERT_EQ(rows.childCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const auto tag = rows.GetChild(i)->gameObject()->GetComponent<Platform::Ui::RectTransform>()->ScreenRect();
        const auto view = rows.GetChild(i)->gameObject()->GetComponent<GroupView>();
        const auto name = view->label->gameObject()->GetComponent<Platform::Ui::RectTransform>()->ScreenRect();
        // The label is inset by 4 on either side: in a tag at x 10 with width 60 the name runs
        // from 14 to 66. Checking both edges shows that it stretches with the tag and doesn't keep
        // a width of its own.
        EXPECT_FLOAT_EQ(name.x, tag.x + 4) << view->label->text();
        EXPECT_FLOAT_EQ(name.x + name.width, tag.x + tag.width - 4) << "the name follows its tag's cell";
        Platform::Gui::GUIStyle style;
        // Measures the text at the size the label really draws for this width; the nominal size
        // would be too wide for the long name.
        style.fontSize = view->label->DrawnFontSize(name.width);
        EXPECT_LE(style.CalcSize(view->label->text()).x, name.width) << view->label->text();
    }
    const auto shortName = rows.GetChild(0)->gameObject()->GetComponent<GroupView>()->label;
    const auto longName = rows.GetChild(1)->gameObject()->GetComponent<GroupView>()->label;
    // The first tag's width serves for both names, so the difference in drawn size comes from the
    // text alone.
    const float width = shortName->gameObject()->GetComponent<Platform::Ui::RectTransform>()->ScreenRect().width;
    EXPECT_EQ(shortName->DrawnFontSize(width), shortName->fontSize()) << "a short name keeps its size";
    EXPECT_LT(longName->DrawnFontSize(width), longName->fontSize());
}

TEST_F(ListTest, TheEmptyMessageFadesInOverAQuarterSecondAndOutAtTheEndOfTheFrameOfTheFirstRow)
{
    // The frame inside Build has already moved the count from -1 to 0, so both fades are under way
    // when the checks begin.
    Build(true);
    // The build frame started the fades; 0.25 s are 12.5 frames of 20 ms.
    EXPECT_EQ(list->childCountCache(), 0);
    // Six frames are 0.12 s, or 0.48 of the fade, which lies within the tolerance of 0.05 around
    // one half.
    Frames(6);
    EXPECT_NEAR(message->alpha(), 0.5f, 0.05f) << "half-way";
    EXPECT_NEAR(content->alpha(), 0.5f, 0.05f);
    // Thirteen frames in all are 0.26 s, just past the end of the fade. The last step is clamped,
    // so the values are exact and need no tolerance.
    Frames(7);
    EXPECT_FLOAT_EQ(message->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(content->alpha(), 0.0f);

    list->CreateProfileItem(Record("p1", "Ann"));
    // The row is already a child of the content, but the cached count is only renewed in
    // LateUpdate.
    EXPECT_EQ(list->childCountCache(), 0) << "not before the frame ends";
    Frame();
    EXPECT_EQ(list->childCountCache(), 1);
    // The whole fade again, now in the opposite direction from fully shown and fully hidden.
    Frames(13);
    EXPECT_FLOAT_EQ(message->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(content->alpha(), 1.0f);
}

TEST_F(ListTest, WithoutTheEmptyMessageNothingFades)
{
    Build(false);
    // Fifteen frames are 0.3 s, enough for a complete fade if one had wrongly started.
    Frames(15);
    EXPECT_FLOAT_EQ(message->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(content->alpha(), 1.0f);
    // LateUpdate returns before it touches the cache when the message is off, so the count keeps
    // its initial -1 and not 0.
    EXPECT_EQ(list->childCountCache(), -1);
}

TEST_F(ListTest, OrderingByNameMovesTheRowsAndAnActionClickReachesTheList)
{
    Build(false, {"delete"}, false);
    // Created as b, c, a, so neither the order of creation nor the order of ids matches the sorted
    // result.
    for (const auto& [id, name] : {std::pair{"1", "b"}, {"2", "c"}, {"3", "a"}}) {
        list->CreateProfileItem(Record(id, name));
    }
    list->OrderBy([](const ProfileViewData& p) { return p.name; });
    EXPECT_EQ(Names(), (std::vector<std::string>{"3:a", "1:b", "2:c"}));

    std::vector<std::string> actions;
    list->onProfileAction.Add(
        [&](ProfileListItemView& i, const std::string& a) { actions.push_back(i.Profile().id + " " + a); });
    Frames(2); // rows start and listen to their actions; the layout places them
    // Follows the whole chain: the button tells its action view, that tells the row, the row adds
    // the action's name, and the list passes both on. The id in the result shows that the right
    // row was reported after the reordering.
    Click(*list->GetProfileItem("1")->GetAction("delete")->gameObject());
    EXPECT_EQ(actions, std::vector<std::string>{"1 delete"});

    // The action view itself stays enabled; the row's canvas group is what stops the second click.
    list->GetProfileItem("1")->SetInteractable(false);
    Click(*list->GetProfileItem("1")->GetAction("delete")->gameObject());
    EXPECT_EQ(actions.size(), 1u) << "a row that refuses input takes no clicks";
}

TEST_F(ViewsTest, AListClearsItsPlaceholdersWhenAskedAndFillsItselfAtStart)
{
    struct Case {
        bool clean, populate;
        std::vector<std::string> rows;
    };
    // Clean and populate are separate switches. With cleaning off the placeholder stays first,
    // because new rows are appended after it; with populate off the given records are ignored and
    // the list ends up empty.
    const Case cases[] = {
        {true, true, {"1", "2"}},
        {false, true, {"placeholder", "1", "2"}},
        {true, false, {}},
    };
    for (const Case& c : cases) {
        auto go = T::Panel("List", root->transform(), 0, 0, 640, 480);
        go->SetActive(false);
        auto list = go->AddComponent<ProfileListView>();
        auto viewport = T::Panel("Viewport", go->transform(), 0, 0, 640, 480);
        auto body = T::Panel("Content", viewport->transform(), 0, 0, 640, 0);
        list->scrollRect = viewport->AddComponent<Platform::Ui::ScrollRect>();
        list->scrollRect->SetViewport(viewport->GetComponent<Platform::Ui::RectTransform>());
        list->scrollRect->SetContent(body->GetComponent<Platform::Ui::RectTransform>());
        list->settings.profileListItemPrefab = T::ListItem({}, false);
        // Made from the row template, so ProfileItems counts it like any other row. It never gets
        // a record, so its name is set by hand.
        list->settings.profileListItemPrefab.Instantiate(body->transform())->gameObject()->SetName("placeholder");
        list->cleanOnAwake = c.clean;
        list->populateOnStart = c.populate;
        list->profilesOnStart = {Record("1", "Ann"), Record("2", "Bob")};
        // Both flags must be set before this: cleaning happens when the list wakes, and the
        // records are added when it starts.
        go->SetActive(true);
        Frame();
        std::vector<std::string> rows;
        for (const auto& item : list->ProfileItems()) {
            rows.push_back(item->gameObject()->name());
        }
        EXPECT_EQ(rows, c.rows) << c.clean << c.populate;
        // Removes this case's list, and the frame lets the removal finish before the next case
        // builds its own under the same root.
        Platform::Engine::World::Destroy(go.get());
        Frame();
    }
}
