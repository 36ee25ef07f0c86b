#pragma once
// Base of the components that animate a view's showing and hiding.

#include "libs/views/IViewHandler.h"
#include "platform/engine/Component.h"

namespace hldn::ViewSystem {

class ViewHandler : public Platform::Engine::Component, public IViewHandler {
public:
    bool Enabled() const override { return enabled(); }
    void SetEnabled(bool on) override { Component::SetEnabled(on); }
};

} // namespace hldn::ViewSystem
