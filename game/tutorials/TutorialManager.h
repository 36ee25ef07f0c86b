#pragma once
// The tutorials of a level visit: at most one is current, run on a timeline of
// the manager's own that the play scene steps and draws.

#include "game/foundation/actions/ActionManager.h"
#include "game/tutorials/TutoControl.h"
#include "game/tutorials/TutorialBank.h"

#include <memory>
#include <string>

namespace Mirabon::Zovudedu::Core::Tutorials {

class TutorialManager {
public:
    TutorialManager();

    // Makes the named tutorial current and starts it; false when none was made.
    bool StartTutorial(const std::string& tutorialName);
    // Starts the current tutorial again on an emptied timeline.
    void RestartTutorial();
    void EndTutorial();
    void kill() { EndTutorial(); }

    void Update();
    void FixedUpdate();
    void OnGUI();
    void OnGUICurrentTutorial();

    bool IsRunning() const { return isTutorialOpen; }
    bool IsBlocking() const { return currentTutorial != nullptr && isTutorialOpen; }

    std::shared_ptr<TutorialBank> tutorialBank;
    std::shared_ptr<Actions::ActionManager> actionManager;
    bool isTutorialOpen = false;
    // Stays set after the tutorial has ended itself, so that its flags can be read.
    std::shared_ptr<TutoControl> currentTutorial;
};

} // namespace Mirabon::Zovudedu::Core::Tutorials
