#pragma once
// The process-wide driver of the screen-capture fade: it calls the load function
// once the photograph covers the screen, clears the scene's buttons, and starts
// the fade-in when the new scene has loaded. It may be missing: callers test
// Instance().

#include "game/foundation/utilities/MonoSingleton.h"
#include "game/scenes/FadeLevelAnim.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace Mirabon::Zovudedu::Scenes {

// A fade manager whose animation cannot finish a fade (the base animation alone
// would leave a black screen for ever).
class FadeLevelError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class FadeLevelManager : public Utilities::MonoSingleton<FadeLevelManager> {
public:
    using LoadLvlFunc = std::function<void(const std::string&)>;

    // The fade animation on the same object; looked up when the manager wakes
    // and again when it is needed before it was found.
    std::shared_ptr<FadeLevelAnim> fadeLevelAnim;
    LoadLvlFunc m_LoadLvlFunc;
    std::string m_LevelName;
    bool m_LoadLevelStarted = false;
    bool m_StartFadeIn = false;

    ~FadeLevelManager() override;

    void Awake() override;
    void Update() override;

    // Throws FadeLevelError, before anything changes, when the object carries no
    // animation that finishes a fade.
    void StartFadeLevel(LoadLvlFunc func, const std::string& levelName);
    // True when no fade runs (or no animation exists).
    bool IsFadeLevelCompleted();
    bool IsReadyForFade();
    void SetTexture(std::shared_ptr<Platform::Render::Texture> texture);

private:
    FadeLevelAnim* Anim();
    void OnSceneLoaded();
    unsigned long long m_LoadedToken = 0;
    bool m_Subscribed = false;
};

} // namespace Mirabon::Zovudedu::Scenes
