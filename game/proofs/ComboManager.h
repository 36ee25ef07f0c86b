#pragma once
// The proof input of the board: its single instance and its context manager,
// which the construction graph refreshes.

#include "game/proofs/ComboContextManager.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Proofs {

class ComboManager {
public:
    ComboManager() : contextManager(std::make_shared<ComboContextManager>()) { instance = this; }
    ~ComboManager()
    {
        if (instance == this) {
            instance = nullptr;
        }
    }
    ComboManager(const ComboManager&) = delete;
    ComboManager& operator=(const ComboManager&) = delete;

    // The last constructed manager; none once it is destroyed.
    static inline ComboManager* instance = nullptr;

    std::shared_ptr<ComboContextManager> contextManager;
};

} // namespace Mirabon::Zovudedu::Core::Proofs
