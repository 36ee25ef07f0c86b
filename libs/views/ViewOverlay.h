#pragma once
// Closes the view on its object when its overlay button is clicked.

#include "platform/core/Event.h"
#include "platform/engine/Component.h"

#include <memory>

namespace Platform::Ui {
class Button;
}

namespace hldn::ViewSystem {

class IView;

class ViewOverlay : public Platform::Engine::Component {
public:
    const std::shared_ptr<Platform::Ui::Button>& overlay() const { return m_Overlay; }
    void SetOverlay(std::shared_ptr<Platform::Ui::Button> b) { m_Overlay = std::move(b); }

    // Finds the view and listens to the overlay.
    void Start() override;
    void OnDestroy() override;
    void OnOverlayClick();

private:
    std::weak_ptr<IView> m_View;
    std::shared_ptr<Platform::Ui::Button> m_Overlay;
    Platform::Core::EventToken m_ClickToken = 0;
};

} // namespace hldn::ViewSystem
