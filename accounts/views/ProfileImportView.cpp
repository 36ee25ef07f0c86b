/*
 * Connects the student list, the import button and the site link, and reports the records to
 * import through onProfileImport. Start reads the import mode once and picks the row template from
 * it: in Single mode a row's action reports its own record, in Multiple mode the button reports
 * the ticked ones. Button clicks go to debouncers, and Update carries them out. Update also
 * refreshes the button's state and the list's empty message each frame.
 */
#include "accounts/views/ProfileImportView.h"

#include "accounts/composition/BackendSettings.h"
#include "platform/core/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/os/BrowserUtils.h"
#include "platform/os/IBrowser.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <exception>
#include <string>

namespace Mirabon::AccountServices::Profiles {

namespace {
constexpr const char* kScheme = "https://";
}

// An unchanged state leaves the waiting view untouched. The state begins as Ready, so the Waiting
// set at the end of Start counts as a change and shows it.
void ProfileImportView::SetViewState(State s)
{
    if (s == state) {
        return;
    }
    state = s;
    if (waiting) {
        waiting->SetVisible(state == State::Waiting);
    }
}

std::vector<std::shared_ptr<ProfileListItemView>> ProfileImportView::ProfileItems() const
{
    return profileList ? profileList->ProfileItems() : std::vector<std::shared_ptr<ProfileListItemView>>{};
}

void ProfileImportView::Populate(const std::vector<ProfileViewData>& records)
{
    if (profileList) {
        profileList->Populate(records);
    }
}

void ProfileImportView::Clear()
{
    if (profileList) {
        profileList->Clear();
    }
}

std::string ProfileImportView::SiteAddress(const std::string& host, const std::string& importPath)
{
    std::string text = host + "/" + importPath;
    // Tested on the joined text, so a host that brings its own scheme does not get a second one.
    if (!text.starts_with(kScheme)) {
        text = kScheme + text;
    }
    return text;
}

void ProfileImportView::ImportSelected()
{
    if (!profileList) {
        return;
    }
    std::vector<ProfileViewData> chosen;
    for (const auto& record : profileList->Profiles()) {
        // Update enables the button by this same condition. If the two differed, the button could
        // accept a click that imports nothing.
        if (record.selected && record.interactable) {
            chosen.push_back(record);
        }
    }
    onProfileImport.Invoke(chosen);
}

void ProfileImportView::OpenLink()
{
    if (!linkDisplay) {
        return;
    }
    if (const auto browser = Platform::Os::BrowserUtils::PlatformBrowser()) {
        try {
            // Opens the text of the label, so the address followed is always the one shown.
            browser->OpenURL(linkDisplay->text(), false, false);
        } catch (const std::exception& e) {
            // The link stays on screen to be typed in: a browser that fails is no fault of the import.
            Platform::Core::LogWarning(std::string("The link could not be opened: ") + e.what());
        }
    }
}

// Has to run before Start to take effect there, since Start reads the mode and path only once.
void ProfileImportView::InjectFrom(Platform::Di::DiContainer& container)
{
    if (auto offered = container.TryResolve<ProfileImportSettings>()) {
        settings = std::move(offered);
    }
}

void ProfileImportView::Start()
{
    View::Start();
    const ProfileImportMode mode = settings ? settings->importMode : ProfileImportMode::Single;
    if (profileList) {
        // This is a local copy; the chosen template reaches the list only through SetSetting
        // below.
        auto listSettings = profileList->Setting();
        if (mode == ProfileImportMode::Multiple) {
            listSettings.listSettings.profileListItemPrefab = viewSettings.importMultipleItemPrefab;
        } else {
            listSettings.listSettings.profileListItemPrefab = viewSettings.importSingleItemPrefab;
            m_ActionToken =
                profileList->onProfileAction.Add([this](ProfileListItemView& item, const std::string& action) {
                    if (action == "import") {
                        // A single record is wrapped in a vector, so listeners handle both modes
                        // through one event. Other actions are ignored.
                        onProfileImport.Invoke(std::vector<ProfileViewData>{item.Profile()});
                    }
                });
        }
        profileList->SetSetting(listSettings);
    }
    if (importMultiple) {
        importMultiple->gameObject()->SetActive(mode == ProfileImportMode::Multiple);
        m_ImportToken = importMultiple->onClick().Add([this] { m_ImportClicks.Click(); });
    }
    if (linkDisplay) {
        linkDisplay->SetText(SiteAddress(backendSettings ? backendSettings->host : std::string(),
                                         settings ? settings->importPath : std::string("classes")));
    }
    if (link) {
        m_LinkToken = link->onClick().Add([this] { m_LinkClicks.Click(); });
    }
    SetViewState(State::Waiting);
}

void ProfileImportView::Update()
{
    // Both steps come before the check for a list, so the link works without one.
    m_ImportClicks.Step([this] { ImportSelected(); });
    m_LinkClicks.Step([this] { OpenLink(); });
    if (!profileList) {
        return;
    }
    if (importMultiple) {
        const auto& records = profileList->Profiles();
        importMultiple->SetInteractable(std::any_of(
            records.begin(), records.end(), [](const ProfileViewData& r) { return r.selected && r.interactable; }));
    }
    auto listSettings = profileList->Setting();
    // No empty message while waiting, as a list still being fetched would look like one without
    // students.
    listSettings.listSettings.emptyMessageEnabled = state != State::Waiting;
    profileList->SetSetting(listSettings);
}

void ProfileImportView::OnDestroy()
{
    if (profileList) {
        profileList->onProfileAction.Remove(m_ActionToken);
    }
    if (importMultiple) {
        importMultiple->onClick().Remove(m_ImportToken);
    }
    if (link) {
        link->onClick().Remove(m_LinkToken);
    }
}

} // namespace Mirabon::AccountServices::Profiles
