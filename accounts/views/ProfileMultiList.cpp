#include "accounts/views/ProfileMultiList.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace Mirabon::AccountServices::Profiles {

using Platform::Ui::Toggle;

void ProfileMultiList::SetSetting(const Settings& settings)
{
    m_Settings = settings;
    PropagateSettingsToListSubComponent();
}

void ProfileMultiList::PropagateSettingsToListSubComponent()
{
    if (profileList) {
        profileList->settings.profileListItemPrefab = m_Settings.listSettings.profileListItemPrefab;
        profileList->settings.emptyMessageEnabled = m_Settings.listSettings.emptyMessageEnabled;
    }
}

std::vector<std::shared_ptr<ProfileListItemView>> ProfileMultiList::ProfileItems() const
{
    return profileList ? profileList->ProfileItems() : std::vector<std::shared_ptr<ProfileListItemView>>{};
}

std::vector<std::shared_ptr<Toggle>> ProfileMultiList::Tabs() const
{
    std::vector<std::shared_ptr<Toggle>> out;
    if (!toggleGroup) {
        return out;
    }
    for (const Platform::Engine::Transform* child : toggleGroup->transform().children()) {
        if (child->gameObject()->IsDestroyed()) {
            continue;
        }
        if (auto tab = child->gameObject()->GetComponent<Toggle>()) {
            out.push_back(std::move(tab));
        }
    }
    return out;
}

std::string ProfileMultiList::CurrentTab() const
{
    for (const auto& tab : Tabs()) {
        if (tab->isOn()) {
            return tab->gameObject()->name();
        }
    }
    return {};
}

bool ProfileMultiList::BelongsTo(const ProfileViewData& record, const std::string& tab)
{
    if (tab.empty()) {
        return false;
    }
    if (record.groups.empty()) {
        return tab == kNoClassTab;
    }
    return std::any_of(record.groups.begin(), record.groups.end(),
                       [&](const ProfileViewData::Group& g) { return g.name == tab; });
}

bool ProfileMultiList::IsProfileInCurrentTab(const ProfileViewData& record) const
{
    return BelongsTo(record, CurrentTab());
}

void ProfileMultiList::Populate(const std::vector<ProfileViewData>& records)
{
    m_Profiles = records;
    RefreshTabs();
    RefreshShownProfiles();
}

void ProfileMultiList::Clear()
{
    m_Profiles.clear();
    if (profileList) {
        profileList->Clear();
    }
}

std::shared_ptr<ProfileListItemView> ProfileMultiList::CreateProfileItem(const ProfileViewData& record)
{
    if (ContainsProfileItem(record.id)) {
        throw ProfileViewArgumentError("The profile " + record.id + " is already contained");
    }
    m_Profiles.push_back(record);
    if (profileList && IsProfileInCurrentTab(record) && !profileList->ContainsProfileItem(record.id)) {
        return profileList->CreateProfileItem(record);
    }
    return nullptr;
}

void ProfileMultiList::RemoveProfileItem(const std::string& id)
{
    if (!ContainsProfileItem(id)) {
        throw ProfileViewArgumentError("The profile " + id + " is not contained");
    }
    std::erase_if(m_Profiles, [&](const ProfileViewData& p) { return p.id == id; });
    // A profile of another tab has no row to remove.
    if (profileList && profileList->ContainsProfileItem(id)) {
        profileList->RemoveProfileItem(id);
    }
}

bool ProfileMultiList::ContainsProfileItem(const std::string& id) const
{
    return std::any_of(m_Profiles.begin(), m_Profiles.end(), [&](const ProfileViewData& p) { return p.id == id; });
}

std::shared_ptr<ProfileListItemView> ProfileMultiList::GetProfileItem(const std::string& id) const
{
    if (!profileList) {
        throw ProfileViewArgumentError("Profile item with id " + id + " does not exist");
    }
    return profileList->GetProfileItem(id);
}

void ProfileMultiList::DestroyTab(const std::shared_ptr<Toggle>& tab)
{
    std::erase_if(m_TabTokens, [&](const auto& entry) {
        auto held = entry.first.lock();
        if (held == tab) {
            held->onValueChanged().Remove(entry.second);
            return true;
        }
        return !held;
    });
    tab->SetGroup(nullptr);
    tab->transform().SetParent(nullptr, false);
    Platform::Engine::World::Destroy(tab->gameObject());
}

void ProfileMultiList::RefreshTabs()
{
    if (!toggleGroup) {
        return;
    }
    // 1. The class names in order of first appearance.
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
    for (const auto& record : m_Profiles) {
        if (record.groups.empty() && seen.insert(kNoClassTab).second) {
            names.emplace_back(kNoClassTab);
        }
        for (const auto& group : record.groups) {
            if (seen.insert(group.name).second) {
                names.push_back(group.name);
            }
        }
    }
    auto& bar = toggleGroup->transform();
    // 2. A tab for each name no tab bears.
    for (const auto& name : names) {
        if (bar.Find(name) != nullptr && !bar.Find(name)->gameObject()->IsDestroyed()) {
            continue;
        }
        auto tab = m_Settings.tabPrefab.Instantiate(bar);
        if (!tab) {
            continue;
        }
        tab->gameObject()->SetName(name);
        if (auto label = tab->gameObject()->GetComponentInChildren<Platform::Ui::Label>(true)) {
            label->SetText(name);
        }
        tab->SetIsOnWithoutNotify(false);
        tab->SetGroup(toggleGroup);
    }
    // 3. Tabs of classes no record has any more go.
    for (const auto& tab : Tabs()) {
        if (!seen.contains(tab->gameObject()->name())) {
            DestroyTab(tab);
        }
    }
    // 4. Every tab listens once; with none on, the first goes on.
    const auto tabs = Tabs();
    const bool anyOn = std::any_of(tabs.begin(), tabs.end(), [](const auto& t) { return t->isOn(); });
    for (const auto& tab : tabs) {
        const bool listening =
            std::any_of(m_TabTokens.begin(), m_TabTokens.end(), [&](const auto& e) { return e.first.lock() == tab; });
        if (!listening) {
            const auto token = tab->onValueChanged().Add([this](bool on) {
                if (on) {
                    RefreshShownProfiles();
                }
            });
            m_TabTokens.emplace_back(tab, token);
        }
    }
    if (!anyOn && !tabs.empty()) {
        tabs.front()->SetIsOn(true);
    }
}

void ProfileMultiList::RefreshShownProfiles()
{
    if (!profileList) {
        return;
    }
    const std::string tab = CurrentTab();
    std::unordered_map<std::string, const ProfileViewData*> byId;
    for (const auto& record : m_Profiles) {
        byId.emplace(record.id, &record);
    }
    // Rows that no longer belong go first, then the missing ones come.
    for (const auto& item : profileList->ProfileItems()) {
        const auto id = item->Profile().id;
        const auto found = byId.find(id);
        if (found == byId.end() || !BelongsTo(*found->second, tab)) {
            profileList->RemoveProfileItem(id);
        }
    }
    for (const auto& record : m_Profiles) {
        if (BelongsTo(record, tab) && !profileList->ContainsProfileItem(record.id)) {
            profileList->CreateProfileItem(record);
        }
    }
    profileList->OrderBy([](const ProfileViewData& p) { return p.name; });
}

void ProfileMultiList::Awake()
{
    if (!toggleGroup) {
        return;
    }
    for (Platform::Engine::Transform* child : std::vector(toggleGroup->transform().children())) {
        if (auto tab = child->gameObject()->GetComponent<Toggle>()) {
            tab->SetGroup(nullptr);
        }
        child->SetParent(nullptr, false);
        Platform::Engine::World::Destroy(child->gameObject());
    }
}

void ProfileMultiList::Start()
{
    View::Start();
    PropagateSettingsToListSubComponent();
    if (profileList && !m_Listening) {
        m_Listening = true;
        m_ActionToken = profileList->onProfileAction.Add(
            [this](ProfileListItemView& item, const std::string& action) { onProfileAction.Invoke(item, action); });
        m_SelectionToken = profileList->onProfileSelectionChanged.Add([this](ProfileListItemView& item) {
            const ProfileViewData current = item.Profile();
            for (auto& record : m_Profiles) {
                if (record.id == current.id) {
                    record = current;
                    break;
                }
            }
            onProfileSelectionChanged.Invoke(item);
        });
    }
}

void ProfileMultiList::OnDestroy()
{
    if (profileList && m_Listening) {
        profileList->onProfileAction.Remove(m_ActionToken);
        profileList->onProfileSelectionChanged.Remove(m_SelectionToken);
    }
    for (const auto& [weak, token] : m_TabTokens) {
        if (auto tab = weak.lock()) {
            tab->onValueChanged().Remove(token);
        }
    }
    m_TabTokens.clear();
}

} // namespace Mirabon::AccountServices::Profiles
