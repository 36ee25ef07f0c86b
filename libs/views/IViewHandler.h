#pragma once
// A component that animates its view's showing and hiding.

#include "libs/views/IViewComponent.h"
#include "platform/engine/Routine.h"

namespace hldn::ViewSystem {

class IViewHandler : public virtual IViewComponent {
public:
    // The handler's animation towards the visibility.
    virtual Platform::Engine::Routine SetVisibleAnimation(bool visible) = 0;
};

} // namespace hldn::ViewSystem
