#pragma once
// The proof root of the board: its single instance, its goal manager, which
// takes the level's goals, its input manager, which turns taps into proof steps,
// and its context manager, which the construction graph refreshes.

#include "game/proofs/ComboContextManager.h"
#include "game/proofs/ComboGoalManager.h"
#include "game/proofs/ComboInputManager.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Levels {
class Level;
}

namespace Mirabon::Zovudedu::Core::Proofs {

class ComboManager {
public:
    ComboManager();
    ~ComboManager();
    ComboManager(const ComboManager&) = delete;
    ComboManager& operator=(const ComboManager&) = delete;

    // The last constructed manager; none once it is destroyed.
    static inline ComboManager* instance = nullptr;

    // The goals, then the input, then the context.
    void Init(const Levels::Level& level);
    // The input, then the context.
    void Update();

    std::shared_ptr<ComboGoalManager> goalManager;
    std::shared_ptr<ComboInputManager> inputManager;
    std::shared_ptr<ComboContextManager> contextManager;
};

} // namespace Mirabon::Zovudedu::Core::Proofs
