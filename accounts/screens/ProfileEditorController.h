#pragma once
// Turns the confirmation of an editor panel into a synchronised change of that
// profile's name and avatar. The panel hides at once; the update runs on, and
// the manager announces it only when its synchronisation succeeds.

#include "accounts/views/ProfileEditorView.h"
#include "platform/engine/Component.h"
#include "profiles/profiles/synchronization/ISyncProfileManager.h"

#include <memory>

namespace Mirabon::AccountServices::Profiles {

class ProfileEditorController : public Platform::Engine::Component {
public:
    std::shared_ptr<Quillet::Profiles::Synchronization::ISyncProfileManager> profileManager;
    std::shared_ptr<ProfileEditorView> view;

    void Start() override;
    void OnDestroy() override;

private:
    void OnVisibleChange(bool visible);
    void OnValidate(IProfileView& panel);
    void StopValidate();

    Platform::Core::EventToken m_VisibleToken = 0;
    Platform::Core::EventToken m_ValidateToken = 0;
    bool m_ListeningVisible = false;
    bool m_ListeningValidate = false;
};

} // namespace Mirabon::AccountServices::Profiles
