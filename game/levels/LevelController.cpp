/*
 * Sets up the board of one level and switches its level and input mode. The constructor makes the
 * managers and publishes the controller through the static instance. Load then passes the level's
 * tools to the tool manager, and SetInputMode changes the look and has the colour collision
 * picture computed again, at once and once more through a timed action.
 */
#include "game/levels/LevelController.h"

#include "game/construction/display/AnimationManager.h"
#include "game/construction/display/SelectorManager.h"
#include "game/construction/display/SnapManager.h"
#include "game/construction/tools/RuleManager.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementLayerManager.h"
#include "game/elements/shapes/ElementShapeDetector2.h"
#include "game/foundation/input/MouseController.h"
#include "game/foundation/actions/ActionDelegate.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/actions/ActionWait.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/levels/HelpManager.h"
#include "game/levels/Level.h"
#include "game/elements/skins/SkinManager.h"
#include "game/levels/CoinsWallet.h"
#include "game/elements/picking/ElementCollisionColorManager.h"

namespace Mirabon::Zovudedu::Core::Levels {

LevelController::LevelController(Mode m)
    : mode(m),
      elementGraphManager(std::make_shared<Elements::ElementGraphManager>()),
      actionManager(std::make_shared<Actions::ActionManager>()),
      actionManagerThunder(std::make_shared<Actions::ActionManager>()),
      animationManager(std::make_shared<Display::AnimationManager>())
{
    wallet = std::make_shared<CoinsWallet>();
    // Published before the managers below are made, so code run by their constructors already
    // finds this controller, with its graph and action managers in place but no level yet.
    instance = this;
    ruleManager = std::make_shared<Rules::RuleManager>();
    // This and the next two receive a controller that is still being built: here shapeDetector and
    // elementLayerManager are null, so the constructors must not count on them.
    snapManager = std::make_shared<Display::SnapManager>(this);
    selectorManager = std::make_shared<Display::SelectorManager>(this);
    shapeDetector = std::make_shared<Elements::ElementShapeDetector2>(this);
    elementLayerManager = std::make_shared<Elements::ElementLayerManager>();
}

Elements::ElementLengthManager* LevelController::GetEltLengthMgr() const
{
    return elementGraphManager ? elementGraphManager->elementLengthManager.get() : nullptr;
}

LevelController::~LevelController()
{
    // With A built and then B, destroying A leaves the pointer on B; only the controller still
    // published clears it.
    if (instance == this) {
        instance = nullptr;
    }
}

void LevelController::Load(std::shared_ptr<Level> lvl)
{
    // Both are static and outlive a board, so without this reset a level would carry on with the
    // colours of the one before.
    Elements::ElementAngleBase::m_AssignedColor.clear();
    Elements::ElementAngleBase::CurrentIndexColor = 0;
    level = std::move(lvl);
    if (ruleManager) {
        // Runs even for a null level, which is stored as the current one but switches on no tools.
        ruleManager->Start(Input::MouseController::Instance());
        if (level) {
            ruleManager->SetActiveRules(level->tools, level->ruleSpells);
        }
    }
}

void LevelController::SetInputMode(InputMode m)
{
    inputMode = m;
    Skins::SkinManager::Instance().SetStyle(m == InputMode::Combo ? "Night" : "Day");
    if (elementGraphManager) {
        // The proof's own marks are shown only while proving.
        elementGraphManager->ShowNightElt(m == InputMode::Combo);
        // The new look changes the picture under the finger.
        if (elementGraphManager->elementColorCollisionManager) {
            // Added to the count rather than assigned, so what it already holds is kept.
            elementGraphManager->elementColorCollisionManager->m_ComputeCollision += 3;
        }
        // The proof look settles over its first second: picture it again then.
        if (m == InputMode::Combo && actionManager) {
            auto later = std::make_shared<Actions::ActionSerie>();
            later->AddAction(std::make_shared<Actions::ActionWait>(1.0f));
            auto refresh = std::make_shared<Actions::ActionDelegate>();
            // Held weakly because the graph may be gone when the wait ends: lock then gives null
            // and the refresh does nothing.
            std::weak_ptr<Elements::ElementGraphManager> graph = elementGraphManager;
            refresh->StartActionEvent.Add([graph] {
                if (auto g = graph.lock(); g && g->elementColorCollisionManager) {
                    ++g->elementColorCollisionManager->m_ComputeCollision;
                }
            });
            later->AddAction(refresh);
            // Going back to Rule within the second does not cancel this, so the callback can also
            // run under the day look.
            actionManager->Add(later);
        }
    }
}

} // namespace Mirabon::Zovudedu::Core::Levels
