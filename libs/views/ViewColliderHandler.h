#pragma once
// Switches the box collider of a view's object with the view's visibility, so
// that a hidden view takes no hits.

#include "libs/views/IViewInitializer.h"
#include "libs/views/ViewHandler.h"

#include <memory>

namespace Platform::Engine {
class BoxCollider2D;
}

namespace Mirabon::Riraza::App::ServiceLayers::MirabonAccount {

class ViewColliderHandler : public hldn::ViewSystem::ViewHandler, public hldn::ViewSystem::IViewInitializer {
public:
    const std::shared_ptr<Platform::Engine::BoxCollider2D>& collider() const { return m_Collider; }
    void SetCollider(std::shared_ptr<Platform::Engine::BoxCollider2D> c) { m_Collider = std::move(c); }

    // The object's box collider when none was set.
    void Start() override;
    void Initialize(bool visible) override;
    Platform::Engine::Routine SetVisibleAnimation(bool visible) override;

private:
    std::shared_ptr<Platform::Engine::BoxCollider2D> m_Collider;
};

} // namespace Mirabon::Riraza::App::ServiceLayers::MirabonAccount
