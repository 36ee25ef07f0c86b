#pragma once
// The base of every game scene controller: its logger, named after the concrete
// controller class, at level Error, the check of the scene's light-ray effects
// against the theme, the current controller and the level-complete hook that the
// board calls. It runs the controller's hooks from the engine's callbacks, owns
// the back button and changes scenes, once.

#include "game/foundation/logging/Logger.h"
#include "platform/engine/Component.h"

#include <memory>
#include <string>
#include <string_view>

namespace Platform::Engine {
class GameObject;
}

namespace Mirabon::Zovudedu::Utilities {
class FontManager;
}

namespace Mirabon::Zovudedu::Display::Buttons {
class Button;
}

namespace Mirabon::Zovudedu::Scenes {

class ScBase : public Platform::Engine::Component {
public:
    ~ScBase() override;

    // The current scene controller: the last one created, none once it is gone.
    static inline ScBase* m_ScBaseInst = nullptr;

    // Called by the board once per attempt when its level is won; the play scene
    // handles it.
    virtual void OnLevelComplete() {}

    const Logging::Logger& GetLogger() const { return logger; }

    // Shows each of the scene's two light-ray effects that exists, unless the
    // theme is "Rastell", which hides them.
    void CheckGodRaysFx();

    // The button "Back" at the top left; its release leaves to the target.
    void CreateScBackButton(const std::string& target);
    // Loads the back target, with the back sound when the flag is set.
    virtual void OnButtonBackClicked(bool playSound);
    void CallOnButtonBackPopupButtonClicked() { OnButtonBackClicked(true); }
    // Ignored once the scene is being left. A game scene this build leaves out
    // opens the play scene in its place with a log line; an unknown name does
    // too, logged as an error.
    void LoadLevel(const std::string& scene, bool fade);
    static void PlayClickButtonSound();
    // The device back key (Escape) went down in this frame.
    static bool IsUserTriggersBack();
    // The badge book is shown over a level's board; without one nothing happens.
    static void SetActiveRedoriz(bool active);
    static void SetActiveRedorizBtOpen(bool active);

    // The engine's callbacks run the controller's hooks; nothing runs per frame
    // once the scene is being left or after the back key was handled.
    void Start() override { InternalStart(); }
    void Update() override;
    void FixedUpdate() override { InternalFixedUpdate(); }
    void OnGUI() override { InternalOnGUI(); }

    std::weak_ptr<Platform::Engine::GameObject> m_GodRaysFx1;
    std::weak_ptr<Platform::Engine::GameObject> m_GodRaysFx2;
    Utilities::FontManager* fontManager = nullptr;
    std::shared_ptr<Display::Buttons::Button> backButton;
    std::string backTarget;
    bool m_IsLeavingScene = false;

protected:
    // C++ has no run-time class name: each controller passes its own.
    explicit ScBase(std::string_view className);

    virtual void InternalStart() {}
    virtual void InternalUpdate() {}
    virtual void InternalFixedUpdate() {}
    virtual void InternalOnGUI() {}
    // True when the back key was handled (or the scene is being left).
    virtual bool HandleOnScBackButton();

    Logging::Logger logger;
};

} // namespace Mirabon::Zovudedu::Scenes
