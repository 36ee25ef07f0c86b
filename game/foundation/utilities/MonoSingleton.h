#pragma once
// The single-instance lookup of the game's process-wide scene components: the
// first active component of type T found in the loaded scenes, kept until its
// object is destroyed. None when there is no such component (searched again on
// the next call).

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

#include <memory>

namespace Mirabon::Zovudedu::Utilities {

template <typename T>
class MonoSingleton : public Platform::Engine::Component {
public:
    static std::shared_ptr<T> Instance()
    {
        std::shared_ptr<T> current = m_instance.lock();
        if (!current || current->IsDestroyed() || !current->gameObject() || current->gameObject()->IsDestroyed()) {
            current = Platform::Engine::World::FindObjectOfType<T>();
            m_instance = current;
        }
        return current;
    }

    // Tests forget the cached instance between cases.
    static void ResetInstance() { m_instance.reset(); }

private:
    static inline std::weak_ptr<T> m_instance;
};

} // namespace Mirabon::Zovudedu::Utilities
