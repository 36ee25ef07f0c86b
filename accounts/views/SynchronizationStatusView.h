#pragma once
// The small synchronisation icon of a profile row: one configured picture per
// state, and an event for clicks on it.

#include "accounts/views/ISynchronizationStatusView.h"
#include "libs/views/View.h"
#include "platform/core/Event.h"
#include "platform/ui/PointerEvents.h"

#include <memory>
#include <vector>

namespace Platform::Render {
class Texture;
}
namespace Platform::Ui {
class Image;
}

namespace Mirabon::AccountServices::Profiles {

class SynchronizationStatusView : public hldn::ViewSystem::View,
                                  public ISynchronizationStatusView,
                                  public Platform::Ui::IPointerClickHandler {
public:
    struct SynchronizationStateIcon {
        Quillet::Synchronization::SynchronizationState state = Quillet::Synchronization::SynchronizationState::None;
        std::shared_ptr<Platform::Render::Texture> icon;
    };

    std::vector<SynchronizationStateIcon> stateIcons;
    std::shared_ptr<Platform::Ui::Image> image;
    Platform::Core::Event<> onTouch;

    Quillet::Synchronization::SynchronizationState State() const override { return m_State; }
    // Only a different state refreshes the picture.
    void SetState(Quillet::Synchronization::SynchronizationState state) override;

    void Refresh();
    // Shows the state's picture without storing the state. A state without an
    // entry is a configuration error (std::out_of_range).
    void Refresh(Quillet::Synchronization::SynchronizationState state);
    // How many times the picture was set, for callers that check refresh counts.
    int RefreshCount() const { return m_Refreshes; }

    void Start() override;
    void OnPointerClick(const Platform::Ui::PointerEventData& data) override;

private:
    Quillet::Synchronization::SynchronizationState m_State =
        Quillet::Synchronization::SynchronizationState::Synchronized;
    int m_Refreshes = 0;
};

} // namespace Mirabon::AccountServices::Profiles
