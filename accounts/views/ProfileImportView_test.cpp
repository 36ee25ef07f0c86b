// The import panel: single and multiple import, the debounced import button,
// the account site's address, the waiting state and the empty-list message.
#include "accounts/composition/BackendSettings.h"
#include "accounts/views/ProfileImportView.h"
#include "accounts/views/ViewsTestFixture.h"
#include "platform/os/BrowserUtils.h"
#include "platform/os/IBrowser.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

#include <gtest/gtest.h>

using namespace Mirabon::AccountServices::Profiles;
using Testing::ViewsTest;
namespace T = Mirabon::AccountServices::Profiles::Templates;

namespace {

// Counts how often each view was shown.
struct CountingView : hldn::ViewSystem::View {
    int shows = 0;
    // Adds one for a call with visible true and nothing for hiding, then hands over to the base,
    // so the view still changes visibility and Visible() stays meaningful.
    Platform::Engine::Routine SetVisibleAnimation(bool visible) override
    {
        shows += visible ? 1 : 0;
        return View::SetVisibleAnimation(visible);
    }
};

// Keeps the requested addresses in order and opens nothing, so a test can compare both the address
// and the number of openings. The two flags are ignored.
struct RecordingBrowser : Platform::Os::IBrowser {
    std::vector<std::string> opened;
    void OpenURL(const std::string& url, bool, bool) override { opened.push_back(url); }
    void Dismiss() override {}
    void ClearBrowsingData() override {}
};

struct ImportTest : ViewsTest {
    std::shared_ptr<ProfileImportView> panel;
    std::shared_ptr<CountingView> waiting;
    // One entry per import event, made of the record ids joined without a separator: "12" is a
    // single import of records 1 and 2, while two imports would give "1" and "2". This stays
    // unambiguous only with one-character ids.
    std::vector<std::string> imports;

    // Wires the panel by hand in place of a prefab. The object is inactive while components are
    // added and their fields set, because a view that woke earlier would find its references still
    // null.
    void Build(ProfileImportMode mode, std::string host = "accounts.example")
    {
        auto go = T::Panel("Import", root->transform(), 0, 0, 640, 480);
        go->SetActive(false);
        panel = go->AddComponent<ProfileImportView>();
        panel->settings = Platform::Engine::ScriptableObject::Create<ProfileImportSettings>(
            "Import", [mode](ProfileImportSettings& s) { s.importMode = mode; });
        panel->backendSettings = Platform::Engine::ScriptableObject::Create<Mirabon::AccountServices::BackendSettings>(
            "Backend", [&](Mirabon::AccountServices::BackendSettings& b) { b.host = host; });
        // The two row templates differ in how a row is chosen: the single one has an "import"
        // action and no toggle, the multiple one a toggle and no action.
        panel->viewSettings.importSingleItemPrefab = T::ListItem({"import"}, false);
        panel->viewSettings.importMultipleItemPrefab = T::ListItem({}, true);

        auto multiObject = T::Panel("Multi", go->transform(), 0, 0, 640, 400);
        auto bar = T::Panel("Tabs", multiObject->transform(), 0, 0, 640, 32);
        bar->AddComponent<Platform::Ui::GridLayoutGroup>()->SetCellSize({96, 32});
        auto listObject = T::Panel("List", multiObject->transform(), 0, 40, 640, 360);
        auto list = listObject->AddComponent<ProfileListView>();
        auto viewport = T::Panel("Viewport", listObject->transform(), 0, 0, 640, 300);
        auto body = T::Panel("Content", viewport->transform(), 0, 0, 640, 0);
        body->AddComponent<Platform::Ui::GridLayoutGroup>()->SetCellSize({100, T::kRowHeight});
        list->scrollRect = viewport->AddComponent<Platform::Ui::ScrollRect>();
        list->scrollRect->SetViewport(viewport->GetComponent<Platform::Ui::RectTransform>());
        list->scrollRect->SetContent(body->GetComponent<Platform::Ui::RectTransform>());
        list->fadeEmptyMessage =
            T::Panel("Empty", listObject->transform(), 0, 300, 640, 60)->AddComponent<Platform::Ui::CanvasGroup>();
        // Starts hidden, so a later rise in alpha shows that the message was faded in.
        list->fadeEmptyMessage->SetAlpha(0.0f);
        auto multi = multiObject->AddComponent<ProfileMultiList>();
        multi->profileList = list;
        multi->toggleGroup = bar->AddComponent<Platform::Ui::ToggleGroup>();
        ProfileMultiList::Settings settings;
        settings.tabPrefab = T::Tab();
        multi->SetSetting(settings);
        panel->profileList = multi;

        auto button = T::Panel("ImportAll", go->transform(), 20, 420, 100, 40);
        button->AddComponent<Platform::Ui::Image>();
        panel->importMultiple = button->AddComponent<Platform::Ui::Button>();
        auto linkObject = T::Panel("Link", go->transform(), 200, 420, 300, 40);
        panel->linkDisplay = linkObject->AddComponent<Platform::Ui::Label>();
        panel->link = linkObject->AddComponent<Platform::Ui::Button>();
        auto waitingObject = T::Panel("Waiting", go->transform(), 0, 0, 10, 10);
        waiting = waitingObject->AddComponent<CountingView>();
        panel->waiting = waiting;
        panel->onProfileImport.Add([this](const std::vector<ProfileViewData>& records) {
            std::string s;
            for (const auto& r : records) {
                s += r.id;
            }
            imports.push_back(s);
        });
        // Must stay after all the wiring above, the import listener included. The frame that
        // follows lets the components start before a test touches them.
        go->SetActive(true);
        Frame();
    }
    // Three records share group A and one is in B. Record 3 refuses input, so a test can tell a
    // row that is ticked from one that may be imported. The two frames let the new rows start and
    // be laid out, which clicks on them depend on.
    void Fill()
    {
        auto locked = Record("3", "Cid", {"A"});
        locked.interactable = false;
        panel->Populate({Record("1", "Ann", {"A"}), Record("2", "Bea", {"A"}), locked, Record("4", "Dan", {"B"})});
        panel->SetViewState(ProfileImportView::State::Ready);
        Frames(2);
    }
};

} // namespace

TEST_F(ImportTest, SingleModeImportsTheClickedRowOnly)
{
    Build(ProfileImportMode::Single);
    Fill();
    EXPECT_FALSE(panel->importMultiple->gameObject()->activeSelf());
    // The row's own action button is clicked, not the panel's import button, which is inactive in
    // this mode. Rows 1 and 4 must not appear in the result.
    Click(*panel->profileList->GetProfileItem("2")->GetAction("import")->gameObject());
    EXPECT_EQ(imports, std::vector<std::string>{"2"});
}

TEST_F(ImportTest, MultipleModeSendsEveryTickedUsableRowOnceForABurstOfClicks)
{
    Build(ProfileImportMode::Multiple);
    Fill();
    EXPECT_TRUE(panel->importMultiple->gameObject()->activeSelf());
    EXPECT_FALSE(panel->importMultiple->interactable()) << "nothing ticked";
    // Ticked in the reverse of list order, so the expected "12" can't come from the order of
    // ticking. Row 3 takes its tick although it is locked, because SetSelected goes straight to
    // the toggle without asking whether the row is interactable.
    for (const char* id : {"3", "2", "1"}) {
        panel->profileList->GetProfileItem(id)->SetSelected(true);
    }
    Frame();
    // Fatal on purpose: with a disabled button the clicks below would prove nothing about the
    // burst.
    ASSERT_TRUE(panel->importMultiple->interactable());
    // Three clicks 40 ms apart, all within 200 ms.
    for (int i = 0; i < 3; ++i) {
        Click(*panel->importMultiple->gameObject());
    }
    EXPECT_TRUE(imports.empty()) << "not before the burst has settled";
    // Ten frames of 20 ms are 200 ms, counted from after the last click, so the pending import has
    // time to arrive.
    Frames(10);
    EXPECT_EQ(imports, std::vector<std::string>{"12"}) << "one import, master-list order, the locked row left out";
}

TEST_F(ImportTest, TheSiteAddressGetsOneSchemeAndTheLinkOpensItOnce)
{
    struct Case {
        std::string host, path, shown;
    };
    for (const Case& c : {Case{"accounts.example", "classes", "https://accounts.example/classes"},
                          Case{"https://accounts.example", "classes", "https://accounts.example/classes"},
                          Case{"http://accounts.example", "classes", "https://http://accounts.example/classes"}}) {
        EXPECT_EQ(ProfileImportView::SiteAddress(c.host, c.path), c.shown);
    }
    auto browser = std::make_shared<RecordingBrowser>();
    // The platform browser is shared by the whole process, so the current one is kept and put back
    // at the end. The checks between use EXPECT, which carries on after a failure; a failing
    // ASSERT would return before the restore.
    auto before = Platform::Os::BrowserUtils::PlatformBrowser();
    Platform::Os::BrowserUtils::SetPlatformBrowser(browser);
    Build(ProfileImportMode::Single, "accounts.example");
    EXPECT_EQ(panel->linkDisplay->text(), "https://accounts.example/classes");
    Click(*panel->link->gameObject());
    Click(*panel->link->gameObject());
    // Leaves time for a second opening to show up, so the single recorded address really means
    // that two clicks opened the site once.
    Frames(6);
    EXPECT_EQ(browser->opened, std::vector<std::string>{"https://accounts.example/classes"});
    Platform::Os::BrowserUtils::SetPlatformBrowser(before);
}

TEST_F(ImportTest, WaitingShowsOnceAndHidesTheEmptyListMessage)
{
    Build(ProfileImportMode::Single);
    EXPECT_EQ(panel->ViewState(), ProfileImportView::State::Waiting);
    // Taken as a baseline because building the panel has already put it into the waiting state;
    // only a further showing would change the count.
    const int shows = waiting->shows;
    panel->SetViewState(ProfileImportView::State::Waiting);
    EXPECT_EQ(waiting->shows, shows) << "the same state again changes nothing";
    EXPECT_TRUE(waiting->Visible());
    // Twenty frames are 400 ms, longer than the list's 0.25 s fade, so a message that had begun to
    // appear would be fully visible by now.
    Frames(20);
    EXPECT_FLOAT_EQ(panel->profileList->profileList->fadeEmptyMessage->alpha(), 0.0f)
        << "no empty-list message while waiting";
    // The list is still empty; only the state changes, and that alone must bring the message in.
    panel->SetViewState(ProfileImportView::State::Ready);
    Frames(20);
    EXPECT_FALSE(waiting->Visible());
    EXPECT_FLOAT_EQ(panel->profileList->profileList->fadeEmptyMessage->alpha(), 1.0f);
}
