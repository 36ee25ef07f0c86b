/*
 * Keeps one current tutorial and plays it as an action on a private timeline, to which the frame
 * methods pass their calls. Starting looks the tutorial up by name, opens the manager and puts it
 * on an emptied timeline. Ending clears both, but the open flag stays set.
 */
#include "game/tutorials/TutorialManager.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

TutorialManager::TutorialManager()
    : tutorialBank(std::make_shared<TutorialBank>()), actionManager(std::make_shared<Actions::ActionManager>())
{
}

bool TutorialManager::StartTutorial(const std::string& tutorialName)
{
    currentTutorial = tutorialBank->GetTuto(tutorialName);
    if (!currentTutorial) {
        return false;
    }
    isTutorialOpen = true;
    RestartTutorial();
    return true;
}

// Needs a current tutorial. The timeline is started before the tutorial is added, or the tutorial
// would be dropped with the old actions.
void TutorialManager::RestartTutorial()
{
    actionManager->Start();
    actionManager->Add(currentTutorial);
}

void TutorialManager::EndTutorial()
{
    actionManager->Clear();
    currentTutorial = nullptr;
}

void TutorialManager::Update()
{
    actionManager->Update();
}

void TutorialManager::FixedUpdate()
{
    actionManager->FixedUpdate();
}

void TutorialManager::OnGUI()
{
    if (isTutorialOpen) {
        actionManager->OnGUI();
    }
}

void TutorialManager::OnGUICurrentTutorial()
{
    if (currentTutorial) {
        currentTutorial->OnGUI();
    }
}

} // namespace Mirabon::Zovudedu::Core::Tutorials
