#pragma once
// Shows or hides a view with the button on its own object: each click flips it.

#include "platform/core/Event.h"
#include "platform/engine/Component.h"

#include <memory>

namespace hldn::ViewSystem {
class View;
}
namespace Platform::Ui {
class Button;
}

namespace Mirabon::AccountServices::Profiles {

class ViewLauncher : public Platform::Engine::Component {
public:
    std::shared_ptr<hldn::ViewSystem::View> view;

    void Start() override;
    void OnDestroy() override;

private:
    std::weak_ptr<Platform::Ui::Button> m_Button;
    Platform::Core::EventToken m_Token = 0;
};

} // namespace Mirabon::AccountServices::Profiles
