#pragma once
// The title scene "Intro": the profile's nickname, the title music, the play,
// quit, options and about buttons, and the age gate in front of the parents'
// corner. The back key asks whether to quit (desktop) or quits (Android). The
// family shell silences the title with DisableGUI while its own screens cover it.

#include "game/scenes/ScBase.h"

#include <memory>
#include <string>

namespace Platform::Engine {
struct Scene;
}

namespace Mirabon::Zovudedu::Scenes {

class AgeGatePopUp;
class IAppContextServiceLayer;
class UserDialog;

class ScIntro : public ScBase {
public:
    static constexpr const char* SceneName = "Intro";
    enum class State { Intro = 0, Question = 1 };

    ScIntro();
    ~ScIntro() override;

    // The camera, the backdrop "Fond", the pointer interpreter and the button
    // manager, the controller, the title's four buttons and the age gate.
    static void BuildScene(Platform::Engine::Scene& scene);

    static inline bool DisableGUI = false;
    // The title controller; none once it is gone.
    static inline ScIntro* instance = nullptr;
    // A title controller was made in this process; the options screen reads it.
    static inline bool wasAwaken = false;

    // Opens the address in the system browser unless the title is silenced; the
    // title and the new-page flag are not used.
    static void OpenUrl(const std::string& _url, const std::string& _title, bool _forceNewPage);
    // Android, the desktop players and the editor have a back key.
    static bool CanUseBackButton();
    // The desktop players and the editor show the quit button.
    static bool CanShowQuitButton();

    void OnClickLoadChapterMenu_ForceBook1();
    void OnClickLoadAboutMenu();
    void OnApplicationQuitConfirm();
    void OpenAgeGatePopUp(const std::string& sceneToLoad);
    void OnClickLoadChapterMenu();
    void OnClickLoadChapterMenuOldMenu();
    void OnOptionBtnClicked() override;
    // The application quits, from the quit question's yes or Android's back key.
    void Quit();

    State state = State::Intro;
    std::shared_ptr<IAppContextServiceLayer> appContextServiceLayer;
    std::shared_ptr<AgeGatePopUp> m_AgeGatePopUp;
    std::unique_ptr<UserDialog> userDialog;

protected:
    void InternalAwake() override;
    void InternalStart() override;
    void InternalUpdate() override;
    void InternalOnGUI() override;
    bool HandleOnScBackButton() override;
    void Kill() override;

private:
    void QuestionStep();
    void DrawDeveloperMenu();
    void LoadBookThenChapterMenu(int book);
};

} // namespace Mirabon::Zovudedu::Scenes
