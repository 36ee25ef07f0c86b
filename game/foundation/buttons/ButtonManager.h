#pragma once
// The single component that steps, draws and hit-tests the registered buttons.
// Registrations and removals wait for the start of the next input step; the step
// runs at most once per frame time stamp however often it is called; buttons take
// part only while their layer is enabled.

#include "game/foundation/buttons/Button.h"
#include "game/foundation/utilities/MonoSingleton.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Render {
class Camera;
}
namespace Mirabon::Zovudedu::Display::Buttons {

// The loading screen's component on the object "LoadAnim", whose camera the
// manager draws above every button; the scenes' loading shield is one.
class LoadingShield {
public:
    virtual ~LoadingShield() = default;
    virtual std::shared_ptr<Platform::Render::Camera> ShieldCamera() const = 0;
};

class ButtonManager : public Utilities::MonoSingleton<ButtonManager> {
public:
    using ButtonPtr = std::shared_ptr<Button>;

    struct PointLess {
        bool operator()(Vector2 a, Vector2 b) const { return a.x < b.x || (a.x == b.x && a.y < b.y); }
    };

    std::vector<ButtonPtr> buttons;
    std::vector<ButtonPtr> buttonsToAdd;
    std::vector<ButtonPtr> buttonsToRemove;
    std::vector<std::string> m_LLayers{"Main"};
    float m_TimeStamp = 0.0f;
    bool m_IsActive = true;
    float m_PokTimeStamp = 0.0f;
    std::map<Vector2, bool, PointLess> m_PokHist;
    std::vector<std::string> m_LPermanentLayers{"DebugConsole", "HidePanel", "DebugPanel"};

    // The loading screen, looked up until found; weak so that a scene change
    // that destroys it leaves nothing dangling (it is then looked up again).
    static inline std::weak_ptr<LoadingShield> m_Loader;
    static inline std::weak_ptr<Platform::Render::Camera> m_LoadCam;

    void SetLayerEnabled(const std::string& layer, bool enabled);
    bool IsLayerEnabled(const std::string& layer) const;
    // Active, visible and on an enabled layer: drawn this GUI pass, by the manager
    // or, for a button not self-drawn, by its owner.
    bool IsShown(const Button& button) const;
    void SetActive(bool value) { m_IsActive = value; }

    bool AddButton(const ButtonPtr& button, const std::string& layer = "");
    bool ButtonExists(const std::string& name) const;
    bool ButtonExists(const ButtonPtr& button) const { return button && ButtonExists(button->name); }
    ButtonPtr GetButton(const std::string& name) const;
    ButtonPtr GetButton(const ButtonPtr& button) const { return button ? GetButton(button->name) : nullptr; }
    bool RemoveButton(const std::string& name);
    bool RemoveButton(const ButtonPtr& button);
    void ClearAllBt(bool forceClearCache = false, bool forceAllLayers = false);
    void ClearCache();
    bool IsButtonInPermanentLayer(const Button& button) const;
    // Whether a button of an enabled layer covers the point (device pixels);
    // answers are kept for the rest of the frame.
    bool Pok(Vector2 point);

    // Engine callbacks: Update is the input step.
    void Update() override;
    void FixedUpdate() override;
    void OnGUI() override;

    static void ResetStatics();

private:
    void FindLoader();
    void ForEachListed(const std::function<void(const ButtonPtr&)>& step);
};

} // namespace Mirabon::Zovudedu::Display::Buttons
