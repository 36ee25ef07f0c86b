#pragma once
// A view: a visible flag with a change event, shown and hidden through its handlers.

#include "platform/core/Event.h"
#include "platform/engine/Routine.h"

namespace hldn::ViewSystem {

class IView {
public:
    virtual ~IView() = default;
    // Raised with the view whenever its visible flag changes.
    virtual Platform::Core::Event<IView&>& OnVisibleChange() = 0;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visible) = 0;
    // The change is made when the routine first runs; it ends with the view animation.
    virtual Platform::Engine::Routine SetVisibleAsync(bool visible) = 0;
};

} // namespace hldn::ViewSystem
