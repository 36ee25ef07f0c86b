#pragma once
// The profile carousel: one profile at a time, previous and next buttons that
// wrap round, and a launch button. The index is -1 exactly when the list is empty
// after a refresh. The avatar and name views are filled by whoever makes the
// selected profile the current one, not here.

#include "accounts/views/ProfileAvatarView.h"
#include "accounts/views/ProfileNameView.h"
#include "accounts/views/ProfileViewArgumentError.h"
#include "accounts/views/ProfileViewData.h"
#include "libs/views/View.h"
#include "platform/core/Event.h"
#include "platform/core/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform::Audio {
class AudioClip;
}
namespace Platform::Ui {
class Button;
}

namespace Mirabon::AccountServices::Profiles {

class ProfileSelectorView : public hldn::ViewSystem::View {
public:
    std::shared_ptr<Platform::Ui::Button> launch;
    std::shared_ptr<Platform::Ui::Button> previous;
    std::shared_ptr<Platform::Ui::Button> next;
    std::shared_ptr<ProfileAvatarView> avatar;
    std::shared_ptr<ProfileNameView> name;
    std::shared_ptr<Platform::Audio::AudioClip> profileSwitchAudio;

    // The profile id.
    Platform::Core::Event<const std::string&> onProfileSelected;
    Platform::Core::Event<const std::string&> onProfileLaunched;

    const std::vector<ProfileViewData>& Profiles() const { return m_Profiles; }
    int profileIndex() const { return m_Index; }
    // The selected profile's id; fails when nothing is selected.
    const std::string& ProfileId() const;
    int GetProfileIndex(const std::string& id) const;
    bool ContainsProfile(const std::string& id) const { return GetProfileIndex(id) >= 0; }

    // Replaces entries with the same id in place and appends the others.
    void Populate(const std::vector<ProfileViewData>& records);
    void RemoveProfile(const std::string& id);
    void RemoveAllProfiles();
    void SelectProfile(int index);
    void SelectProfile(const std::string& id);
    void Refresh();

    void Next();
    void Previous();
    void Launch();

    void Start() override;
    void OnDestroy() override;

private:
    void PlaySwitch() const;

    std::vector<ProfileViewData> m_Profiles;
    int m_Index = -1;
    Platform::Core::Vector3 m_SoundPosition;
    Platform::Core::EventToken m_Tokens[3] = {0, 0, 0};
};

} // namespace Mirabon::AccountServices::Profiles
