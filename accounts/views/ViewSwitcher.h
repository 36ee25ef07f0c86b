#pragma once
// Flips the view on its own object when a button is clicked, except for the click
// that ends a drag across it: from a drag's start to its end clicks are ignored
// (while cancelOnDrag is set).

#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/ui/PointerEvents.h"

#include <memory>

namespace Platform::Ui {
class Button;
}

namespace Mirabon::AccountServices::Profiles {

class ViewSwitcher : public Platform::Engine::Component,
                     public Platform::Ui::IBeginDragHandler,
                     public Platform::Ui::IEndDragHandler {
public:
    std::shared_ptr<Platform::Ui::Button> button;
    bool cancelOnDrag = true;

    bool cancel() const { return m_Cancel; }

    void OnBeginDrag(const Platform::Ui::PointerEventData& data) override;
    void OnEndDrag(const Platform::Ui::PointerEventData& data) override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnClick();

    bool m_Cancel = false;
    Platform::Core::EventToken m_Token = 0;
};

} // namespace Mirabon::AccountServices::Profiles
