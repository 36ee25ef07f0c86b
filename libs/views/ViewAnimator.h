#pragma once
// Shows and hides a view through the bool parameter "visible" of a state-machine
// animator; the animation lasts as long as the state the animator is in then.

#include "libs/views/IViewInitializer.h"
#include "libs/views/ViewHandler.h"

#include <memory>

namespace Platform::Ui {
class Animator;
}

namespace hldn::ViewSystem {

class ViewAnimator : public ViewHandler, public IViewInitializer {
public:
    const std::shared_ptr<Platform::Ui::Animator>& Animator() const { return m_Animator; }
    void SetAnimator(std::shared_ptr<Platform::Ui::Animator> animator) { m_Animator = std::move(animator); }

    void Initialize(bool visible) override;
    // Sets the bool, waits for the end of the frame, then for the length of the
    // current state on layer 0.
    Platform::Engine::Routine SetVisibleAnimation(bool visible) override;

private:
    std::shared_ptr<Platform::Ui::Animator> m_Animator;
};

} // namespace hldn::ViewSystem
