#pragma once
// The hint popup of the play screen: a background with a close button, a
// next-rule button, an all-rules button and a support button. It registers with
// the current board's hint manager when it starts, standing where the hint
// button is; the hint manager opens and closes it. The support page opens only
// through the parents' gate.

#include "platform/engine/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Display::Buttons {
class Button;
}

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Scenes {

class AgeGatePopUp;

class HelpPopup : public Platform::Engine::Component {
public:
    static constexpr const char* CloseName = "HelpPopupClose";
    static constexpr const char* NextRuleName = "HelpPopupNextRule";
    static constexpr const char* AllRulesName = "HelpPopupAllRules";
    static constexpr const char* SupportName = "HelpPopupSupport";

    ~HelpPopup() override;

    void Start() override;
    // While open: the background, then the buttons over it.
    void OnGUI() override;

    // Shows (or hides) the buttons and the background.
    void Open();
    void Close();
    bool IsOpen() const { return m_IsOpen; }

    std::shared_ptr<Display::Buttons::Button> closeButton;
    std::shared_ptr<Display::Buttons::Button> nextRuleButton;
    std::shared_ptr<Display::Buttons::Button> allRulesButton;
    std::shared_ptr<Display::Buttons::Button> supportButton;
    std::shared_ptr<Platform::Render::Texture> background;
    // The support button's parents' gate, on its own scene object.
    std::shared_ptr<AgeGatePopUp> m_AgeGate;

    // The setting of the support FAQ page's address.
    static inline std::string supportFaqEndpoint = "https://support.zovudedu.example/faq";

private:
    void CreateButtons();
    std::vector<std::shared_ptr<Display::Buttons::Button>> Buttons() const;
    bool m_IsOpen = false;
};

} // namespace Mirabon::Zovudedu::Scenes
