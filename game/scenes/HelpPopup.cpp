/*
 * Builds the hint popup, connects its buttons to the hint manager and draws it. Start makes the
 * buttons and the age gate and registers the popup; Open and Close add the buttons to the button
 * manager or take them out, and OnGUI draws while m_IsOpen is set. Handlers look up the current
 * hint manager at each press instead of keeping a pointer to it.
 */
#include "game/scenes/HelpPopup.h"

#include "game/foundation/buttons/Button.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/play/GamingStatsMgr.h"
#include "game/levels/hints/HelpManager.h"
#include "game/scenes/AgeGatePopUp.h"

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/os/Browser.h"

#include "platform/gui/GUI.h"
#include "platform/render/Texture.h"

namespace Mirabon::Zovudedu::Scenes {

using Core::Levels::HelpManager;
using Display::Buttons::Button;
using Display::Buttons::ButtonManager;
using Platform::Core::Rect;

namespace {

// The popup in the middle of the standard screen, above the board.
constexpr Rect Panel{512.0f - 270.0f, 300.0f - 160.0f, 540.0f, 320.0f};

std::shared_ptr<Button> MakeButton(const char* name, const char* picture, Rect centred)
{
    const auto texture = Platform::Render::Texture::Load(picture);
    return std::make_shared<Button>(name, centred, texture);
}

} // namespace

HelpPopup::~HelpPopup()
{
    // The buttons are shared and can outlive the popup. Their handlers are dropped here because
    // the support handler captures this popup.
    for (const auto& button : Buttons()) {
        button->ClearInput();
    }
}

void HelpPopup::Start()
{
    CreateButtons();
    if (!m_AgeGate) {
        m_AgeGate = Platform::Engine::GameObject::Create("AgeGate")->AddComponent<AgeGatePopUp>();
    }
    auto* hints = HelpManager::Current();
    // Without a hint manager the popup keeps its buttons and gate but is neither registered nor
    // moved.
    if (hints == nullptr) {
        return;
    }
    hints->helpPopup = std::static_pointer_cast<HelpPopup>(shared_from_this());
    // The pop-in grows from the hint button: its centre, measured from the
    // bottom of the reference screen, seen through the main camera, in front
    // of the board.
    if (hints->m_BtHpOpCl && gameObject() != nullptr) {
        const auto cameraObject = Platform::Engine::World::Find("Main Camera");
        const auto camera = cameraObject ? cameraObject->GetComponent<Platform::Render::Camera>() : nullptr;
        if (camera) {
            const Rect button = hints->m_BtHpOpCl->GetRect();
            // Button rectangles count y downwards, while this point counts it upwards. If the
            // reference height were 600, a button at y 500 with height 60 would have its centre at
            // 530 from the top, hence 70 from the bottom.
            const Platform::Core::Vector2 centre{button.x + button.width / 2.0f, Utilities::GUIUtility::RefScreen.y -
                                                                                     (button.y + button.height / 2.0f)};
            const auto pixels = Utilities::GUIUtility::AdaptToScreen(centre, false);
            const auto at = camera->ScreenToWorldPoint({pixels.x, pixels.y, 0.0f});
            gameObject()->transform().SetPosition({at.x, at.y, -5.0f});
        }
    }
}

void HelpPopup::CreateButtons()
{
    // Start and Open both come here, in either order. The close button is made first and stands
    // for the whole set; building again would replace buttons that the button manager may already
    // hold.
    if (closeButton) {
        return;
    }
    background = Platform::Render::Texture::Load("Images/HelpPopup/Background");
    // Centres on the standard screen: close at the top right, the two questions
    // side by side, support below them.
    const float left = Panel.x;
    const float right = Panel.x + Panel.width;
    const float top = Panel.y;
    // The panel spans x 242 to 782 and y 140 to 460, so this centre is (746, 176) and the button
    // ends 4 units inside the top and right edges. The two question buttons are centred at (392,
    // 290) and (632, 290), the support button at (512, 415).
    closeButton = MakeButton(CloseName, "Images/HelpPopup/Close", Rect(right - 36.0f, top + 36.0f, 64.0f, 64.0f));
    nextRuleButton =
        MakeButton(NextRuleName, "Images/HelpPopup/NextRule", Rect(left + 150.0f, top + 150.0f, 150.0f, 150.0f));
    allRulesButton =
        MakeButton(AllRulesName, "Images/HelpPopup/AllRules", Rect(right - 150.0f, top + 150.0f, 150.0f, 150.0f));
    supportButton = MakeButton(SupportName, "Images/HelpPopup/Support",
                               Rect(left + Panel.width / 2.0f, top + 275.0f, 220.0f, 56.0f));
    // The button manager draws before this popup: left to it, the background would
    // cover the buttons. The popup draws them itself, over its background.
    for (const auto& button : Buttons()) {
        button->selfDrawn = false;
    }

    // Goes through the hint manager, which opens and closes this popup, instead of calling Close
    // here.
    closeButton->InputUp.Add([] {
        if (auto* hints = HelpManager::Current()) {
            hints->Close();
        }
    });
    nextRuleButton->InputUp.Add([] {
        if (auto* hints = HelpManager::Current()) {
            hints->OnGetNextRule();
        }
        // Counted even when there is no hint manager to answer the press.
        Analytics::GamingStatsMgr::GetInstance().NotifyLevelHelp();
    });
    allRulesButton->InputUp.Add([] {
        if (auto* hints = HelpManager::Current()) {
            hints->OnGetLRuleUsed();
        }
        Analytics::GamingStatsMgr::GetInstance().NotifyLevelHelp();
    });
    supportButton->InputUp.Add([this] {
        // Counted before the gate opens, so a press counts whether or not the gate is passed.
        Analytics::GamingStatsMgr::GetInstance().NotifyLevelHelp();
        if (!m_AgeGate) {
            return;
        }
        // The action captures nothing and reads a static address, so it does not depend on the
        // popup still existing. A failed opening is only logged.
        m_AgeGate->Open([] {
            if (!Platform::Os::Browser::OpenUrl(supportFaqEndpoint)) {
                Platform::Core::LogWarning("The support page could not be opened: " + supportFaqEndpoint);
            }
        });
    });
}

std::vector<std::shared_ptr<Button>> HelpPopup::Buttons() const
{
    // Holds just the buttons that exist, so the destructor and Close also work on a popup that
    // never started. The order is also the drawing order.
    std::vector<std::shared_ptr<Button>> all;
    for (const auto& button : {closeButton, nextRuleButton, allRulesButton, supportButton}) {
        if (button) {
            all.push_back(button);
        }
    }
    return all;
}

void HelpPopup::Open()
{
    // Open may be called before Start. The gate is made only in Start, so until then a support
    // press is counted but opens nothing.
    CreateButtons();
    // A half-finished hold of the gate does not survive a reopening.
    if (m_AgeGate) {
        m_AgeGate->Reset();
    }
    m_IsOpen = true;
    if (auto manager = ButtonManager::Instance()) {
        for (const auto& button : Buttons()) {
            manager->AddButton(button);
        }
    }
}

void HelpPopup::Close()
{
    m_IsOpen = false;
    // The gate lives on its own scene object, so hiding the popup does not reset it.
    if (m_AgeGate) {
        m_AgeGate->Reset();
    }
    if (auto manager = ButtonManager::Instance()) {
        for (const auto& button : Buttons()) {
            manager->RemoveButton(button);
        }
    }
}

void HelpPopup::OnGUI()
{
    if (!m_IsOpen) {
        return;
    }
    if (background) {
        Platform::Gui::GUI::DrawTexture(Utilities::GUIUtility::AdaptToScreenR(Panel, false), background);
    }
    const auto manager = ButtonManager::Instance();
    for (const auto& button : Buttons()) {
        // The button manager decides what is shown when there is one; otherwise the button's own
        // active flag does.
        if (manager ? manager->IsShown(*button) : button->active) {
            button->Draw();
        }
    }
}

} // namespace Mirabon::Zovudedu::Scenes
