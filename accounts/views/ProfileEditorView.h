#pragma once
// The profile creation and editing panel: a name input, the avatar chooser, a
// confirm button that accepts input only for a name with characters other than
// white space, a close button and the background around the panel. Confirming
// trims the name and shrinks runs of spaces inside it to one.

#include "accounts/views/IProfileView.h"
#include "accounts/views/ProfileAvatarBundle.h"
#include "accounts/views/ProfileAvatarEditorView.h"
#include "libs/views/View.h"

#include <memory>
#include <string>

namespace Platform::Engine {
class Transform;
}
namespace Platform::Ui {
class Button;
class InputField;
}

namespace Mirabon::AccountServices::Profiles {

class ProfileEditorView : public hldn::ViewSystem::View, public IProfileView {
public:
    std::shared_ptr<Platform::Ui::InputField> profileName;
    std::shared_ptr<Platform::Ui::Button> overlay;
    std::shared_ptr<Platform::Ui::Button> validate;
    std::shared_ptr<Platform::Ui::Button> close;
    std::shared_ptr<ProfileAvatarEditorView> avatarEditor;
    std::shared_ptr<hldn::ViewSystem::View> spinner;
    Platform::Engine::Transform* inlineObject = nullptr; // kept first among its siblings
    bool validateOnClose = false;
    bool randomizeAvatarOnOpen = false;
    std::shared_ptr<ProfileAvatarBundle> avatarBundle;

    ProfileViewDelegate onValidate;
    ProfileViewDelegate onClose;

    ProfileViewData Profile() const override { return m_Profile; }
    void SetProfile(const ProfileViewData& profile) override;
    void Refresh();
    bool NameInputEnabled() const;
    void SetNameInputEnabled(bool on);
    bool Waiting() const;
    void SetWaiting(bool on);

    // Leading and trailing white space goes; inside, runs of spaces become one.
    static std::string NormalizeName(const std::string& name);
    // Has characters other than white space.
    static bool IsConfirmable(const std::string& name);

    void Confirm();
    void CloseStep();
    void HideStep();

    Platform::Engine::Routine SetVisibleAnimation(bool visible) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    ProfileViewData m_Profile;
    Platform::Core::EventToken m_OverlayToken = 0;
    Platform::Core::EventToken m_ValidateToken = 0;
    Platform::Core::EventToken m_CloseToken = 0;
    Platform::Core::EventToken m_NameToken = 0;
    Platform::Core::EventToken m_AvatarToken = 0;
};

} // namespace Mirabon::AccountServices::Profiles
