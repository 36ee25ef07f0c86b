/*
 * Creates the three proof managers, passes them the same level and updates input ahead of context.
 */
#include "game/proofs/ComboManager.h"

#include "game/levels/records/Level.h"
#include "game/proofs/ComboFx.h"

namespace Mirabon::Zovudedu::Core::Proofs {

ComboManager::ComboManager()
    : goalManager(std::make_shared<ComboGoalManager>()), inputManager(std::make_shared<ComboInputManager>()),
      contextManager(std::make_shared<ComboContextManager>())
{
    instance = this;
    ComboFx::RegisterConsoleCommand();
}

ComboManager::~ComboManager()
{
    // If a newer manager has been constructed meanwhile, instance points to that one, and
    // destroying the older must leave it registered.
    if (instance == this) {
        instance = nullptr;
    }
}

void ComboManager::Init(const Levels::Level& level)
{
    goalManager->Init(level);
    inputManager->Initialize(level);
    contextManager->Init(level);
}

void ComboManager::Update()
{
    inputManager->Update();
    contextManager->Update();
}

} // namespace Mirabon::Zovudedu::Core::Proofs
