/*
 * Builds the construction tools, switches them on for a level, gives them buttons and feeds the
 * pointer to the one in use. Start has to run before SetActiveRules, because it makes the tool bar
 * and finds the editor menu that SetActiveRules fills. Bar buttons and editor buttons both end in
 * StartRule, which replaces currentRule; Update then steps that tool and clears currentRule once
 * the tool has finished or aborted itself. Tools are switched on by display name but found for the
 * bar and the menus by class name.
 */
#include "game/construction/tools/RuleManager.h"

#include "game/construction/display/input/InputRuleManager.h"
#include "game/construction/display/picking/SnapManager.h"
#include "game/construction/tools/drawing/RlCircle.h"
#include "game/construction/tools/lengths/RlCircleToLength.h"
#include "game/construction/tools/lengths/RlCopyLength.h"
#include "game/construction/tools/angles/RlCreateAngle.h"
#include "game/construction/tools/lengths/RlCreateLength.h"
#include "game/construction/tools/shapes/RlEquilToLengthAngle.h"
#include "game/construction/tools/drawing/RlEraser.h"
#include "game/construction/tools/shapes/RlIsoToLengthAngle.h"
#include "game/construction/tools/lengths/RlLengthToEquil.h"
#include "game/construction/tools/drawing/RlLine.h"
#include "game/construction/tools/drawing/RlLineHalf.h"
#include "game/construction/tools/drawing/RlLineSegment.h"
#include "game/construction/tools/drawing/RlPoint.h"
#include "game/foundation/actions/ActionDelegate.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/actions/ActionWait.h"
#include "game/foundation/buttons/Button.h"
#include "game/foundation/buttons/ButtonContainer.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "game/foundation/buttons/ButtonMenu.h"
#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/input/MouseController.h"
#include "game/levels/play/LevelController.h"

#include "platform/core/StateReset.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <array>

namespace Mirabon::Zovudedu::Core::Rules {

using Input::MouseController;
using Levels::LevelController;
using Zovudedu::Display::Buttons::Button;
using Zovudedu::Display::Buttons::ButtonContainer;
using Zovudedu::Display::Buttons::ButtonManager;
using Zovudedu::Display::Buttons::ButtonMenu;

namespace {

// The tool-bar classes and their pictures, in the bar's order.
constexpr std::array<std::pair<const char*, const char*>, 4> kBarTools{{
    {"RlCircleToLength", "Tool5"},
    {"RlLengthToEquil", "Tool6"},
    {"RlEquilToLengthAngle", "Tool7"},
    {"RlTriEquil", "Tool8"},
}};

// The tools whose editor buttons go into the "Length" menu.
constexpr std::array<const char*, 6> kLengthCategory{"RlCreateAngle",    "RlCreateLength",  "RlCopyLength",
                                                     "RlCircleToLength", "RlLengthToEquil", "RlEquilToLengthAngle"};

// Null when there is no level controller or it has no recogniser, so callers have to test the
// result.
Display::InputRuleManager* StrokeRecogniser()
{
    auto* level = LevelController::instance;
    return level != nullptr ? level->inputRuleManager.get() : nullptr;
}

void SwitchStrokeRecogniserToSelect()
{
    if (auto* input = StrokeRecogniser(); input != nullptr && input->mode != Display::InputRuleManager::Mode::Select) {
        input->SetFuncMode(Display::InputRuleManager::Mode::Select);
    }
}

} // namespace

// The button test matters because looking up a class in ruleButtonMap with [] creates an entry
// with no button; switching the picture of such an entry does nothing.
void RuleManager::BtTexState::SetTexOn()
{
    if (button) {
        button->texture = textureOn;
    }
}

void RuleManager::BtTexState::SetTexOff()
{
    if (button) {
        button->texture = textureOff;
    }
}

RuleManager::RuleManager() : actionManager(std::make_shared<Actions::ActionManager>())
{
    instance = this;
    Create();
}

RuleManager::~RuleManager()
{
    // A manager built later may have taken over the instance, and destroying the older one must
    // not clear that pointer.
    if (instance == this) {
        instance = nullptr;
    }
}

// The order counts: StartRule(int) takes an index into this list, and GetRuleByName returns the
// first match.
void RuleManager::Create()
{
    rules.clear();
    rules.push_back(std::make_shared<RlPoint>());
    rules.push_back(std::make_shared<RlLineSegment>());
    rules.push_back(std::make_shared<RlLineHalf>());
    rules.push_back(std::make_shared<RlLine>());
    rules.push_back(std::make_shared<RlCircle>());
    rules.push_back(std::make_shared<RlCreateAngle>());
    rules.push_back(std::make_shared<RlCreateLength>());
    rules.push_back(std::make_shared<RlCopyLength>());
    rules.push_back(std::make_shared<RlCircleToLength>());
    rules.push_back(std::make_shared<RlLengthToEquil>());
    rules.push_back(std::make_shared<RlEquilToLengthAngle>());
    rules.push_back(std::make_shared<RlIsoToLengthAngle>());
    // Kept under its own pointer as well, so SetActiveRules can switch the eraser on without
    // searching for it.
    eraserRule = std::make_shared<RlEraser>();
    rules.push_back(eraserRule);
    toolbarRulesOrder.clear();
    for (const auto& [className, texture] : kBarTools) {
        toolbarRulesOrder.emplace_back(className);
    }
}

void RuleManager::Start(MouseController* mouse)
{
    // The count starts again here, not in SetActiveRules, which only adds to it.
    activeRuleCount = 0;
    mouseController = mouse;
    if (LevelController::IsInEditorMode()) {
        if (const auto buttons = ButtonManager::Instance()) {
            // A missing menu, or one of another type, leaves mainMenuButton as it was. Later code
            // tests it before adding editor entries.
            if (auto menu = std::dynamic_pointer_cast<ButtonMenu>(buttons->GetButton("Menu"))) {
                mainMenuButton = std::dynamic_pointer_cast<ButtonMenu>(menu->FindButton("Rules :"));
            }
        }
    }
    toolbarMenuButton = std::make_shared<ButtonContainer>("ToolBar", Platform::Core::Vector2{0.0f, 0.9f},
                                                          Platform::Core::Vector2{93.0f, 109.0f}, true);
    toolbarMenuButton->SetPixelInset({326.0f, 0.0f});
    toolbarMenuButton->SetOrientation(ButtonMenu::ORIENTATION::HORI);
    actionManager->Start();
}

void RuleManager::SetActiveRules(const std::vector<std::string>& names, const std::vector<std::string>&)
{
    // Everything goes off first, so a tool from the previous level does not stay on when the new
    // level leaves it out. For the names "Segment" and "Circle To Length" the result is three
    // active tools with the eraser, a count of 2 and one bar button.
    for (const auto& rule : rules) {
        rule->m_IsActive = false;
    }
    eraserRule->m_IsActive = true;
    const bool editor = LevelController::IsInEditorMode();
    for (const auto& name : names) {
        for (const auto& rule : rules) {
            // Levels list display names such as "Circle To Length"; the class name
            // "RlCircleToLength" would match nothing here.
            if (name != rule->m_Name) {
                continue;
            }
            rule->m_IsActive = true;
            ++activeRuleCount;
            if (editor) {
                CreateRuleButton(rule);
            }
            if (RuleHasTexButton(*rule)) {
                toolbarRules.push_back(rule);
            }
        }
    }
    // The bar's own order, whatever the level's.
    for (const auto& className : toolbarRulesOrder) {
        // Walking the class order and searching the matched tools sorts the bar. A level listing
        // "Equil To Length", "Circle To Length", "Length To Equil" gets the circle tool first,
        // then "Length To Equil", then "Equil To Length". A class without a matched tool is passed
        // over.
        const auto it = std::find_if(toolbarRules.begin(), toolbarRules.end(),
                                     [&className](const RulePtr& r) { return r->GetClassName() == className; });
        if (it != toolbarRules.end()) {
            CreateTexButton(*it);
        }
    }
    if (editor && mainMenuButton) {
        buttonAbort = std::make_shared<ButtonMenu>("Abort", Platform::Core::Vector2{0.0f, 0.0f}, buttonSize);
        buttonAbort->InputDown.Add([this] {
            // Leaves the tool in its started state but no longer current, so Update passes it no
            // events until it is chosen again. A tool already stopped is left alone and stays
            // current.
            if (currentRule && currentRule->m_State != RlBase::State::UnSelected) {
                currentRule->Abort();
                currentRule->Start();
                currentRule = nullptr;
            }
        });
        mainMenuButton->AddButton(buttonAbort);
    }
}

RuleManager::RulePtr RuleManager::GetRuleByName(const std::string& className) const
{
    for (const auto& rule : rules) {
        if (rule->GetClassName() == className) {
            return rule;
        }
    }
    return nullptr;
}

// The old tool is aborted before it is replaced. Passing the current tool therefore restarts it,
// and passing null leaves no tool in use. The snapper and the recogniser are reset before the new
// tool starts, so its first step does not run in the state the last one left.
void RuleManager::StartRule(const RulePtr& rule)
{
    if (currentRule) {
        currentRule->Abort();
    }
    currentRule = rule;
    if (auto* snap = RlBase::Snapper()) {
        snap->UnSelect();
    }
    SwitchStrokeRecogniserToSelect();
    if (currentRule) {
        currentRule->Start();
    }
}

void RuleManager::StartRule(int index)
{
    if (index < 0) {
        StartRule(currentRule);
        return;
    }
    // An index past the end is ignored and the current tool carries on.
    if (index < static_cast<int>(rules.size())) {
        StartRule(rules[static_cast<std::size_t>(index)]);
    }
}

void RuleManager::StopCurrentRule()
{
    if (currentRule) {
        currentRule->Abort();
    }
}

void RuleManager::Update()
{
    // Runs even while the tools are switched off, so a menu closing that was queued earlier still
    // happens.
    actionManager->Update();
    if (!isActive) {
        if (currentRule) {
            currentRule->Abort();
            currentRule = nullptr;
        }
        return;
    }
    if (buttonAbort) {
        buttonAbort->SetIsVisible(currentRule != nullptr);
    }
    if (!currentRule) {
        return;
    }
    MouseController* mouse = RlBase::Mouse();
    bool onButton = false;
    if (mouse != nullptr) {
        MouseController::Evt& evt = mouse->m_CurrentEvt;
        // A tap counts only while the mouse emits it, whereas a long press or a drag start counts
        // by its type alone. The test uses the position where the gesture began, so a drag that
        // leaves a button still belongs to that button.
        const bool pressLike = (mouse->m_DoEmit && evt.m_Type == MouseController::Type::ClicUp) ||
                               evt.m_Type == MouseController::Type::LongClic ||
                               evt.m_Type == MouseController::Type::DragStart;
        if (pressLike) {
            const auto buttons = ButtonManager::Instance();
            onButton = buttons && buttons->Pok(evt.m_MouseStartPos);
        }
        if (onButton) {
            // The interpreter drops the gesture in its next step.
            evt.m_State = MouseController::State::Waiting;
        }
    }
    // Has to be read before UpdateMouse: afterwards a tool that has just aborted itself and one
    // that was stopped earlier look the same, both UnSelected.
    const bool wasLive = currentRule->m_State != RlBase::State::UnSelected;
    if (!onButton) {
        currentRule->UpdateMouse();
    }
    // Reached even when a button took the press, so a finished tool is cleared in the same frame.
    // Abort brings it back to UnSelected, ready for its next start.
    if (currentRule && currentRule->m_State == RlBase::State::JustFinished) {
        currentRule->Abort();
        currentRule = nullptr;
    } else if (currentRule && wasLive && currentRule->m_State == RlBase::State::UnSelected) {
        // The tool aborted itself in this step (the segment tools on their first
        // point again) and takes no more input. A tool stopped from outside stays
        // current, to be started again.
        currentRule = nullptr;
    }
}

void RuleManager::FixedUpdate()
{
    actionManager->FixedUpdate();
}

void RuleManager::OnGUI()
{
    actionManager->OnGUI();
    if (!currentRule) {
        return;
    }
    // Without a font manager only the name is left out; the tool still draws its own part below.
    if (auto* fonts = Utilities::FontManager::Instance()) {
        fonts->GUILabel({100.0f, 40.0f, 300.0f, 40.0f}, currentRule->m_Name, Platform::Core::Color{0, 0, 0, 1}, -1,
                        Platform::Gui::TextAnchor::MiddleLeft, false, true);
    }
    currentRule->OnGUI();
}

// Rows are 40 apart and 30 high, starting at 200: index 0 lies at y 200, index 3 at y 320, with a
// gap of 10 between neighbours.
Platform::Core::Rect RuleManager::GetRect(int i)
{
    return {0.0f, 40.0f * static_cast<float>(i) + 200.0f, 100.0f, 30.0f};
}

// Finds the button at any depth under the rules menu and removes it from the menu that holds it.
// The category is then looked up directly under the rules menu and goes too once it is empty, so
// no empty submenu is left.
void RuleManager::RemoveRlSpellButton(const std::string& spellName, const std::string& categoryName)
{
    if (!mainMenuButton) {
        return;
    }
    const auto spell = mainMenuButton->FindButtonRecursive(spellName);
    if (!spell) {
        return;
    }
    auto* holder = dynamic_cast<ButtonMenu*>(spell->Root());
    if (holder == nullptr) {
        return;
    }
    holder->RemoveButton(spell);
    const auto category = std::dynamic_pointer_cast<ButtonMenu>(mainMenuButton->GetButton(categoryName));
    if (category && category->m_LButton.empty()) {
        mainMenuButton->RemoveButton(category);
    }
}

bool RuleManager::IsTexButtonClass(const std::string& className)
{
    // The comparison is by text, since one side is a std::string; the order of the table plays no
    // part.
    return std::any_of(kBarTools.begin(), kBarTools.end(),
                       [&className](const auto& entry) { return className == entry.first; });
}

bool RuleManager::RuleHasTexButton(const RlBase& rule)
{
    return IsTexButtonClass(rule.GetClassName());
}

// Builds the button on its Off picture and enters it both in the map, for switching pictures, and
// in the bar, for showing it. Both share the same button object. "RlCircleToLength" gives
// "Images/Buttons/Tool5On" and "Images/Buttons/Tool5Off".
void RuleManager::CreateTexButton(const RulePtr& rule)
{
    const std::string className = rule->GetClassName();
    const auto entry =
        std::find_if(kBarTools.begin(), kBarTools.end(), [&className](const auto& e) { return className == e.first; });
    if (entry == kBarTools.end()) {
        return;
    }
    BtTexState state;
    const std::string picture = std::string("Images/Buttons/") + entry->second;
    state.textureOn = Platform::Render::Texture::Load(picture + "On");
    state.textureOff = Platform::Render::Texture::Load(picture + "Off");
    state.button =
        std::make_shared<Button>(rule->m_Name, Platform::Core::Vector2{0.0f, 0.0f}, buttonSize, state.textureOff);
    // A weak pointer, so the handler does not keep the tool alive; a release after the tool is
    // gone does nothing.
    std::weak_ptr<RlBase> weak = rule;
    state.button->InputUp.Add([this, weak] {
        if (const auto r = weak.lock()) {
            OnTexButtonUp(r);
        }
    });
    ruleButtonMap[className] = state;
    if (toolbarMenuButton) {
        toolbarMenuButton->AddButton(state.button);
    }
}

// Works as a toggle: releasing the current tool's button stops that tool, and releasing another
// one switches over.
void RuleManager::OnTexButtonUp(const RulePtr& rule)
{
    const std::string className = rule->GetClassName();
    if (currentRule == rule) {
        rule->Abort();
        ruleButtonMap[className].SetTexOff();
        currentRule = nullptr;
        return;
    }
    // Must come before StartRule, which overwrites currentRule and with it the only record of
    // whose picture to switch off.
    if (currentRule && RuleHasTexButton(*currentRule)) {
        ruleButtonMap[currentRule->GetClassName()].SetTexOff();
    }
    StartRule(rule);
    ruleButtonMap[className].SetTexOn();
}

// Pressing the button starts the tool and releasing it closes the menu, so the tool is already
// running while the menu is still open.
void RuleManager::CreateRuleButton(const RulePtr& rule)
{
    auto button = std::make_shared<ButtonMenu>(rule->m_Name, Platform::Core::Vector2{0.0f, 0.0f}, buttonSize);
    std::weak_ptr<RlBase> weak = rule;
    button->InputDown.Add([this, weak] {
        if (const auto r = weak.lock()) {
            StartRule(r);
        }
    });
    // The button owns this handler, so a strong pointer to itself would form a cycle and the
    // button would never be freed.
    std::weak_ptr<Button> self = button;
    button->InputUp.Add([this, self] {
        const auto b = self.lock();
        if (!b || dynamic_cast<ButtonMenu*>(b->Root()) == nullptr) {
            return;
        }
        // Closes the open menu a moment after the choice.
        auto later = std::make_shared<Actions::ActionSerie>();
        // The wait and the closing run one after the other in the series. The button may be
        // removed during those 0.3 s, so the closing step locks it again and looks up its menu
        // anew.
        later->AddAction(std::make_shared<Actions::ActionWait>(0.3f));
        auto close = std::make_shared<Actions::ActionDelegate>();
        close->StartActionEvent.Add([self] {
            if (const auto again = self.lock()) {
                if (auto* root = dynamic_cast<ButtonMenu*>(again->Root())) {
                    root->ClickBtMenu();
                }
            }
        });
        later->AddAction(close);
        actionManager->Add(later);
    });
    const std::string className = rule->GetClassName();
    // Class names decide here. "Segment" belongs to RlLineSegment, which is not in the list, so
    // its button is dropped when this method returns.
    const bool lengthTool = std::any_of(kLengthCategory.begin(), kLengthCategory.end(),
                                        [&className](const char* c) { return className == c; });
    if (!lengthTool || !mainMenuButton) {
        // The other tools' buttons are placed in no menu.
        return;
    }
    // The first length tool creates the category and later ones find it by name, so all of them
    // share one submenu.
    auto category = std::dynamic_pointer_cast<ButtonMenu>(mainMenuButton->GetButton(buttonCategoryLengthName));
    if (!category) {
        category = std::make_shared<ButtonMenu>(buttonCategoryLengthName, Platform::Core::Vector2{0.0f, 0.0f},
                                                Platform::Core::Vector2{0.0f, 0.0f});
        category->m_MaxElement = 4;
        mainMenuButton->AddButton(category);
    }
    category->AddButton(button);
}

} // namespace Mirabon::Zovudedu::Core::Rules

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Core::Rules::RuleManager", Platform::Core::StateReset::Stage::Game,
    [] { Mirabon::Zovudedu::Core::Rules::RuleManager::mouseController = nullptr; },
    [] { return Mirabon::Zovudedu::Core::Rules::RuleManager::mouseController == nullptr; });
} // namespace
