#pragma once
// The enabled flag that view handlers and initialisers share: one flag, the
// component's own, whichever interface asks.

namespace hldn::ViewSystem {

class IViewComponent {
public:
    virtual ~IViewComponent() = default;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool on) = 0;
};

} // namespace hldn::ViewSystem
