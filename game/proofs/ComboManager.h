#pragma once
// The proof input of the board: its single instance, its context manager, which
// the construction graph refreshes, and its goal manager, which takes the level's
// goals.

#include "game/proofs/ComboContextManager.h"
#include "game/proofs/ComboGoalManager.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Levels {
class Level;
}

namespace Mirabon::Zovudedu::Core::Proofs {

class ComboManager {
public:
    ComboManager()
        : contextManager(std::make_shared<ComboContextManager>()), goalManager(std::make_shared<ComboGoalManager>())
    {
        instance = this;
    }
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

    // Takes the level's goals.
    void Init(const Levels::Level& level);

    std::shared_ptr<ComboContextManager> contextManager;
    std::shared_ptr<ComboGoalManager> goalManager;
};

} // namespace Mirabon::Zovudedu::Core::Proofs
