#pragma once
// Keeps a toggle control and a view in step: switching the toggle shows or hides
// the target view, and a change of the view from elsewhere switches the toggle.

#include "platform/core/Event.h"
#include "platform/engine/Component.h"

#include <memory>

namespace Platform::Ui {
class Toggle;
}

namespace hldn::ViewSystem {

class IView;
class View;

class ViewToggler : public Platform::Engine::Component {
public:
    const std::shared_ptr<View>& target() const { return m_Target; }
    void SetTarget(std::shared_ptr<View> v) { m_Target = std::move(v); }
    const std::shared_ptr<Platform::Ui::Toggle>& toggle() const { return m_Toggle; }
    void SetToggle(std::shared_ptr<Platform::Ui::Toggle> t) { m_Toggle = std::move(t); }

    // Listens to the target's change event and the toggle's value-changed event.
    void Start() override;
    void OnDestroy() override;

    void OnVisibilityChange(IView& view);
    void OnOverlayClick(bool value);

private:
    std::weak_ptr<IView> m_View;
    std::shared_ptr<View> m_Target;
    std::shared_ptr<Platform::Ui::Toggle> m_Toggle;
    bool m_SelfChange = false;
    Platform::Core::EventToken m_TargetToken = 0;
    Platform::Core::EventToken m_ToggleToken = 0;
};

} // namespace hldn::ViewSystem
