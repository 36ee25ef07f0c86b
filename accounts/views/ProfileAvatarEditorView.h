#pragma once
// The avatar chooser: previous and next step through the bundle's pictures,
// wrapping round, with a switch sound. The shown picture becomes the edited
// record's avatar and is reported.

#include "accounts/views/IProfileView.h"
#include "accounts/views/ProfileAvatarBundle.h"
#include "libs/views/View.h"
#include "platform/core/Vector3.h"

#include <memory>

namespace Platform::Audio {
class AudioClip;
}
namespace Platform::Ui {
class Button;
class Image;
}

namespace Mirabon::AccountServices::Profiles {

class ProfileAvatarEditorView : public hldn::ViewSystem::View, public IProfileView {
public:
    std::shared_ptr<Platform::Ui::Button> next;
    std::shared_ptr<Platform::Ui::Button> previous;
    std::shared_ptr<Platform::Ui::Image> avatar;
    std::shared_ptr<ProfileAvatarBundle> avatarBundle;
    std::shared_ptr<Platform::Audio::AudioClip> switchAvatarAudioClip;

    ProfileViewDelegate onAvatarChange;

    ProfileViewData Profile() const override { return m_Profile; }
    void SetProfile(const ProfileViewData& profile) override;
    // Shows the bundle's picture named as the record's avatar (the first for an
    // unknown name); a record without an avatar changes nothing.
    void Refresh();
    void SetAvatarIndex(int index);
    int avatarIndex() const { return m_AvatarIndex; }
    void Next();
    void Previous();

    void Start() override;
    void OnDestroy() override;

private:
    void PlaySwitch() const;

    ProfileViewData m_Profile;
    int m_AvatarIndex = 0;
    Platform::Core::Vector3 m_CameraPos;
    Platform::Core::EventToken m_NextToken = 0;
    Platform::Core::EventToken m_PreviousToken = 0;
};

} // namespace Mirabon::AccountServices::Profiles
