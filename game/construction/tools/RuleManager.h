#pragma once
// The board's construction tools: the fixed list of tool objects built once, the
// ones the current level switches on, the tool bar with one image button per
// tool-bar tool, the level editor's menus, and the current tool, stepped with
// each frame's pointer event. The stroke recogniser does not go through the
// current tool: it looks tools up by class name and runs their ExecuteRule.
//
// The tool bar container is built here but registered with the button manager
// by whoever shows it (the board scene does).

#include "game/construction/tools/RlBase.h"

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Actions {
class ActionManager;
}

namespace Mirabon::Zovudedu::Display::Buttons {
class Button;
class ButtonContainer;
class ButtonMenu;
}

namespace Mirabon::Zovudedu::Input {
class MouseController;
}

namespace Mirabon::Zovudedu::Core::Rules {

class RuleManager {
public:
    using RulePtr = std::shared_ptr<RlBase>;
    using TexturePtr = std::shared_ptr<Platform::Render::Texture>;

    // A tool-bar button and its two pictures.
    struct BtTexState {
        std::shared_ptr<Zovudedu::Display::Buttons::Button> button;
        TexturePtr textureOn;
        TexturePtr textureOff;

        void SetTexOn();
        void SetTexOff();
    };

    // Becomes the instance and builds the tool list.
    RuleManager();
    ~RuleManager();
    RuleManager(const RuleManager&) = delete;
    RuleManager& operator=(const RuleManager&) = delete;

    // The thirteen tools in their fixed order.
    void Create();
    // When a level loads: the pointer interpreter, the editor's "Rules :" menu in
    // editor mode, and a new tool bar.
    void Start(Input::MouseController* mouse);
    // Switches on the tools whose names the level lists (exactly, case and all)
    // and the eraser whatever it lists; the spell names are not read.
    void SetActiveRules(const std::vector<std::string>& names, const std::vector<std::string>& spells);
    // The first tool of exactly that class, on or off; none for an unknown class.
    RulePtr GetRuleByName(const std::string& className) const;
    void StartRule(const RulePtr& rule);
    // A negative index starts the current tool again.
    void StartRule(int index);
    // Aborts the current tool and keeps it current.
    void StopCurrentRule();
    // Once per frame before the stroke recogniser.
    void Update();
    void FixedUpdate();
    void OnGUI();
    static Platform::Core::Rect GetRect(int i);
    void RemoveRlSpellButton(const std::string& spellName, const std::string& categoryName);
    static bool RuleHasTexButton(const RlBase& rule);
    static bool IsTexButtonClass(const std::string& className);

    // The most recently constructed manager; none once it is destroyed.
    static inline RuleManager* instance = nullptr;
    std::vector<RulePtr> rules;
    RulePtr currentRule;
    RulePtr eraserRule;
    static inline Input::MouseController* mouseController = nullptr;
    int activeRuleCount = 0;
    // Off: the current tool is dropped every frame.
    bool isActive = true;
    std::shared_ptr<Zovudedu::Display::Buttons::ButtonMenu> mainMenuButton;
    std::shared_ptr<Zovudedu::Display::Buttons::ButtonContainer> toolbarMenuButton;
    std::string buttonCategoryLengthName = "Length";
    std::vector<RulePtr> toolbarRules;
    std::vector<std::string> toolbarRulesOrder;
    std::map<std::string, BtTexState> ruleButtonMap;
    std::shared_ptr<Zovudedu::Display::Buttons::ButtonMenu> buttonAbort;
    std::shared_ptr<Actions::ActionManager> actionManager;
    Platform::Core::Vector2 buttonSize{130.0f, 30.0f};

private:
    void CreateTexButton(const RulePtr& rule);
    void CreateRuleButton(const RulePtr& rule);
    // The bar button of the rule was released.
    void OnTexButtonUp(const RulePtr& rule);
};

} // namespace Mirabon::Zovudedu::Core::Rules
