#pragma once
// The base of every game scene controller. It turns the engine's callbacks into a
// fixed order of hooks, gives each screen the back key and a back button, the
// options and coin textures with the coin counter, and one way to change scene
// (LoadLevel: through the loading shield, a screen-capture fade or at once). The
// current controller is kept in a class-wide field.

#include "game/foundation/logging/Logger.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/engine/Component.h"

#include <memory>
#include <string>
#include <string_view>

namespace Platform::Engine {
class GameObject;
}

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Utilities {
class FontManager;
}

namespace Mirabon::Zovudedu::Display::Buttons {
class Button;
}

namespace Mirabon::Zovudedu::Core::Progression {
class ProgressionStatusManager;
}

namespace Mirabon::Zovudedu::Core::Levels {
class Redoriz;
}

namespace Mirabon::Zovudedu::Scenes {

class AppStatusManager;
class GOLoader;

class ScBase : public Platform::Engine::Component {
public:
    ~ScBase() override;

    // The current scene controller: the last one woken, none once it is gone.
    static inline ScBase* m_ScBaseInst = nullptr;
    // The loading shield, once one exists in the process.
    static inline std::weak_ptr<GOLoader> m_Loader;
    // The scene the options go back to: the last title, world map or tower.
    static inline std::string m_SceneToLoadBackOnReturn;

    static void ResetStatics()
    {
        m_Loader.reset();
        m_SceneToLoadBackOnReturn.clear();
    }

    const Logging::Logger& GetLogger() const { return logger; }

    // Shows each of the scene's two light-ray effects that exists, unless the
    // theme is the painter style, which hides them.
    void CheckGodRaysFx();

    // The button "Back" at the top left; a second call (or a "Back" still
    // registered) changes only the target.
    void CreateScBackButton(const std::string& sceneToLoad);
    void CallOnButtonBackPopupButtonClicked() { OnButtonBackClicked(true); }
    // A game scene this build leaves out opens the play scene in its place with a
    // log line; an unknown name does too, logged as an error. Dropped, with a
    // warning, once the scene is leaving.
    void LoadLevel(const std::string& levelName, bool doFading);
    // The scene is leaving: set by a controller, by the shield, or once a change
    // was started.
    bool IsLeavingScene() const { return m_IsLeavingScene || m_StartLeavingScene || m_LoadRequested; }

    // The scene object of that name, or none; a legacy GUI texture on it has its
    // pixel inset turned from reference-screen units into screen pixels.
    static std::shared_ptr<Platform::Engine::GameObject> FindAndAdaptToScreenR(const std::string& goName);

    static void PlayClickButtonSound();
    static void PlayBackButtonSound();
    static void PlayLoadLevelSound();
    static void PlayLockedSound();
    // The device back key (Escape) went down in this frame.
    static bool IsUserTriggersBack();
    // The badge book is shown over a level's board; without one nothing happens.
    static void SetActiveRedoriz(bool active);
    static void SetActiveRedorizBtOpen(bool active);

    Core::Progression::ProgressionStatusManager* ProgressionManager() const;
    std::shared_ptr<Core::Levels::Redoriz> redoriz() const;

    // Engine callbacks, in the fixed order of the hooks below.
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override { InternalFixedUpdate(); }
    void OnGUI() override;
    void OnDisable() override { Kill(); }

    // Called by the board once per attempt when its level is won.
    virtual void OnLevelComplete() {}
    virtual void OnButtonBackClicked(bool playSound);
    virtual void OnOptionBtnClicked();
    virtual bool BackButtonReturnsWhereItBelongs() { return false; }
    virtual void DrawCoinsCounter();

    Utilities::FontManager* fontManager = nullptr;
    AppStatusManager* appStatusManager = nullptr;
    bool m_IsFrozen = false;
    bool m_IsLeavingScene = false;
    bool m_StartLeavingScene = false;
    std::shared_ptr<Display::Buttons::Button> backButton;
    std::shared_ptr<Platform::Render::Texture> m_TexBackButtonUp;
    std::shared_ptr<Platform::Render::Texture> m_TexBackButtonDown;
    std::shared_ptr<Platform::Render::Texture> m_TexOptionButtonUp;
    std::shared_ptr<Platform::Render::Texture> m_TexOptionButtonDown;
    std::shared_ptr<Platform::Render::Texture> m_TexCoin;
    std::shared_ptr<Platform::Render::Texture> m_TexCoinsBg;
    Platform::Core::Vector2 coinsPosition{3.0f, 80.0f};
    Platform::Core::Rect m_RectCoinTex;
    Platform::Core::Rect m_RectCoinBgTex;
    Platform::Core::Rect m_RectCoinLabel;
    std::string m_SceneToLoadBack;
    std::weak_ptr<Platform::Engine::GameObject> m_GodRaysFx1;
    std::weak_ptr<Platform::Engine::GameObject> m_GodRaysFx2;

protected:
    // C++ has no run-time class name: each controller passes its own.
    explicit ScBase(std::string_view className);

    virtual void Kill() {}
    // Derived controllers call the base first.
    virtual void InternalAwake();
    virtual void InternalStart() {}
    virtual void InternalFixedUpdate() {}
    // True when the frame is consumed (the back key was handled, or the scene is
    // leaving).
    virtual bool HandleOnScBackButton();
    virtual void InternalUpdate() {}
    virtual void InternalOnGUI() {}

    // The synchronous single-scene load that the fade and the direct path use.
    void DoLoadLevel(const std::string& levelName);

    Logging::Logger logger;

private:
    static void FindLoader();
    bool m_LoadRequested = false;
};

} // namespace Mirabon::Zovudedu::Scenes
