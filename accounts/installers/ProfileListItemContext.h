#pragma once
// The container of one list row, as a component of the row: made with the row,
// started when the row is made, torn down when the row's object goes.

#include "platform/engine/Component.h"

#include <memory>

namespace Platform::Di {
class DiContainer;
}

namespace Mirabon::AccountServices::Profiles {

class ProfileListItemContext : public Platform::Engine::Component {
public:
    const std::shared_ptr<Platform::Di::DiContainer>& Container() const { return m_Container; }
    void SetContainer(std::shared_ptr<Platform::Di::DiContainer> container) { m_Container = std::move(container); }

    void OnDestroy() override;

private:
    std::shared_ptr<Platform::Di::DiContainer> m_Container;
};

} // namespace Mirabon::AccountServices::Profiles
