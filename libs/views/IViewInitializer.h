#pragma once
// A component that gives its view the look of a visibility at once, without animation.

#include "libs/views/IViewComponent.h"

namespace hldn::ViewSystem {

class IViewInitializer : public virtual IViewComponent {
public:
    virtual void Initialize(bool visible) = 0;
};

} // namespace hldn::ViewSystem
