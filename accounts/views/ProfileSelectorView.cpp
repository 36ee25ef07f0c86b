#include "accounts/views/ProfileSelectorView.h"

#include "accounts/views/SoundPosition.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

#include <algorithm>

namespace Mirabon::AccountServices::Profiles {

namespace {

void Show(Platform::Engine::Component* c, bool on)
{
    if (c && c->gameObject()) {
        c->gameObject()->SetActive(on);
    }
}

} // namespace

const std::string& ProfileSelectorView::ProfileId() const
{
    if (m_Index < 0 || m_Index >= static_cast<int>(m_Profiles.size())) {
        throw ProfileViewArgumentError(Platform::Core::Format("Invalid profile index {0}", m_Index));
    }
    return m_Profiles[static_cast<std::size_t>(m_Index)].id;
}

int ProfileSelectorView::GetProfileIndex(const std::string& id) const
{
    for (std::size_t i = 0; i < m_Profiles.size(); ++i) {
        if (m_Profiles[i].id == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void ProfileSelectorView::Populate(const std::vector<ProfileViewData>& records)
{
    for (const auto& record : records) {
        const int at = GetProfileIndex(record.id);
        if (at >= 0) {
            m_Profiles[static_cast<std::size_t>(at)] = record;
        } else {
            m_Profiles.push_back(record);
        }
    }
    Refresh();
}

void ProfileSelectorView::RemoveProfile(const std::string& id)
{
    const bool wasSelected = m_Index >= 0 && m_Index < static_cast<int>(m_Profiles.size()) &&
                             m_Profiles[static_cast<std::size_t>(m_Index)].id == id;
    std::erase_if(m_Profiles, [&](const ProfileViewData& p) { return p.id == id; });
    if (wasSelected && !m_Profiles.empty()) {
        // The new first is chosen as if nothing had been selected: no event.
        m_Index = -1;
        SelectProfile(0);
    }
    Refresh();
}

void ProfileSelectorView::RemoveAllProfiles()
{
    m_Profiles.clear();
    Refresh();
}

void ProfileSelectorView::SelectProfile(int index)
{
    if (index >= static_cast<int>(m_Profiles.size())) {
        throw ProfileViewArgumentError(Platform::Core::Format("Invalid profile index {0}", index));
    }
    const int old = m_Index;
    m_Index = index;
    if (old >= 0 && old != index && index >= 0) {
        onProfileSelected.Invoke(m_Profiles[static_cast<std::size_t>(index)].id);
    }
    Refresh();
}

void ProfileSelectorView::SelectProfile(const std::string& id)
{
    const int at = GetProfileIndex(id);
    if (at < 0) {
        throw ProfileViewArgumentError("Invalid profile identifier " + id);
    }
    SelectProfile(at);
}

void ProfileSelectorView::Refresh()
{
    const int count = static_cast<int>(m_Profiles.size());
    Show(next.get(), count >= 2);
    Show(previous.get(), count >= 2);
    Show(avatar.get(), count >= 1);
    Show(launch.get(), count >= 1);
    Show(name.get(), count >= 1);
    m_Index = count == 0 ? -1 : std::clamp(m_Index, 0, count - 1);
}

void ProfileSelectorView::PlaySwitch() const
{
    if (profileSwitchAudio) {
        Platform::Audio::AudioSource::PlayClipAtPoint(profileSwitchAudio, m_SoundPosition);
    }
}

void ProfileSelectorView::Next()
{
    const int count = static_cast<int>(m_Profiles.size());
    if (count > 0) {
        SelectProfile((m_Index + 1) % count);
    }
    PlaySwitch();
}

void ProfileSelectorView::Previous()
{
    const int count = static_cast<int>(m_Profiles.size());
    if (count > 0) {
        SelectProfile((m_Index - 1 + count) % count);
    }
    PlaySwitch();
}

void ProfileSelectorView::Launch()
{
    if (m_Index >= 0 && m_Index < static_cast<int>(m_Profiles.size())) {
        onProfileLaunched.Invoke(ProfileId());
    }
}

void ProfileSelectorView::Start()
{
    m_SoundPosition = MainCameraPosition();
    View::Start();
    if (previous) {
        m_Tokens[0] = previous->onClick().Add([this] { Previous(); });
    }
    if (next) {
        m_Tokens[1] = next->onClick().Add([this] { Next(); });
    }
    if (launch) {
        m_Tokens[2] = launch->onClick().Add([this] { Launch(); });
    }
    Refresh();
}

void ProfileSelectorView::OnDestroy()
{
    if (previous) {
        previous->onClick().Remove(m_Tokens[0]);
    }
    if (next) {
        next->onClick().Remove(m_Tokens[1]);
    }
    if (launch) {
        launch->onClick().Remove(m_Tokens[2]);
    }
}

} // namespace Mirabon::AccountServices::Profiles
