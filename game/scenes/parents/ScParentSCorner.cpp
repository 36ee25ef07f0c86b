/*
 * Builds the whole screen in code: a menu root, a window, three texts hung under one scroll root,
 * three tabs and the buttons beside them. The objects point at one another: the window knows its
 * texts, each text knows the window, and a tab knows its text, the window, the scroll root and the
 * other two tabs. Creation therefore runs from window to texts to tabs, and wiring waits until all
 * of them exist. Afterwards the controller only refits the backdrop.
 */
#include "game/scenes/parents/ScParentSCorner.h"

#include "game/scenes/menus/MenuScene.h"
#include "game/scenes/parents/Credits.h"
#include "game/scenes/parents/ParentsButtons.h"
#include "game/scenes/parents/ParentsLinks.h"
#include "game/scenes/parents/Windows.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Texture.h"

namespace Mirabon::Zovudedu::Scenes {

namespace {

using Platform::Core::Rect;
using Platform::Engine::GameObject;

// Returns the component rather than its object, so that the caller can go on filling in fields.
// Rect and texture are set after AddComponent returns, so T's constructor cannot count on them.
template <typename T>
std::shared_ptr<T> AddButton(const char* name, Rect rect, const char* picture)
{
    auto object = GameObject::Create(name);
    auto button = object->AddComponent<T>();
    button->m_Rect = rect;
    button->m_Texture = Platform::Render::Texture::Load(picture);
    object->template AddComponent<Bt_Effect>();
    return button;
}

// For button types that take the whole set of addresses; Bt_PBHyperLien takes a single one in
// m_Lien and goes through AddButton instead.
template <typename T>
void AddLinkButton(const char* name, Rect rect, const char* picture, const ParentsLinks& links)
{
    AddButton<T>(name, rect, picture)->links = links;
}

} // namespace

void ScParentSCorner::InternalStart()
{
    StretchBackdropOverScreen();
}

void ScParentSCorner::InternalUpdate()
{
    StretchBackdropOverScreen();
}

void ScParentSCorner::BuildScene(Platform::Engine::Scene& /*scene*/)
{
    BuildScene(ParentsLinks::FromBuildSettings());
}

void ScParentSCorner::BuildScene(const ParentsLinks& links)
{
    auto root = BuildMenuScene("ScParentsCorner", "Images/Parents/Fond");

    // The window over the texts, and the root they scroll with.
    auto windowObject = GameObject::Create(Windows::ObjectName);
    auto window = windowObject->AddComponent<Windows>();
    auto textRoot = GameObject::Create("TextRoot");
    window->m_TextRoot = textRoot;
    // The parent link is what makes a text scroll: TabText::OnGUI reads its parent's y as the
    // scroll, and takes 0 without a parent.
    const auto addText = [&](const char* name, const char* key) {
        auto object = GameObject::Create(name);
        object->transform().SetParent(&textRoot->transform(), false);
        auto text = object->AddComponent<TabText>();
        text->m_Key = key;
        text->m_Window = window;
        return std::make_pair(object, text);
    };
    auto [guide, guideText] = addText("Guide", "Parents.GuideText");
    auto [privacy, privacyText] = addText("PrivacyPolicy", "Parents.PrivacyText");
    auto [credit, creditText] = addText("Credit", "");
    // The credits are ready-made lines, not a translation; OnGUI uses m_Lines as they stand only
    // when the text has no key.
    creditText->m_Lines = Credits::Load().Lines();
    // Windows::Update checks which of these objects is active to choose the scroll limit, so they
    // must be the objects the tabs switch, not their TabText components.
    window->Guide = guide;
    window->PrivacyPolicy = privacy;
    window->Credit = credit;

    // The tabs, the guide first.
    const char* tabPicture = "Images/Parents/Tab";
    // The tabs are 200 wide and start 212 apart (180, 392, 604), which leaves a gap of 12.
    auto guideTab = AddButton<Bt_PCTab>("TabGuide", {180.0f, 40.0f, 200.0f, 70.0f}, tabPicture);
    auto privacyTab = AddButton<Bt_PCTab>("TabPrivacy", {392.0f, 40.0f, 200.0f, 70.0f}, tabPicture);
    auto creditTab = AddButton<Bt_PCTab>("TabCredits", {604.0f, 40.0f, 200.0f, 70.0f}, tabPicture);
    guideTab->m_Label = "Parents.Guide";
    privacyTab->m_Label = "Parents.Privacy";
    creditTab->m_Label = "Parents.Credits";
    const auto wire = [&](const std::shared_ptr<Bt_PCTab>& tab, const std::shared_ptr<GameObject>& text,
                          const std::shared_ptr<Bt_PCTab>& a, const std::shared_ptr<Bt_PCTab>& b) {
        tab->m_TextToActive = text;
        tab->m_TextRoot = textRoot;
        tab->m_Window = window;
        tab->m_BtToLock1 = a;
        tab->m_BtToLock2 = b;
    };
    // Each tab receives its own text first, then the two tabs that are not itself.
    wire(guideTab, guide, privacyTab, creditTab);
    wire(privacyTab, privacy, guideTab, creditTab);
    wire(creditTab, credit, guideTab, privacyTab);
    guideTab->SetActiveTab(true);
    privacyTab->SetActiveTab(false);
    creditTab->SetActiveTab(false);

    AddButton<Bt_PCBack>("Bt_PCBack", {10.0f, 10.0f, 80.0f, 80.0f}, "Images/Parents/BtBack");
    auto site = AddButton<Bt_PBHyperLien>("Bt_PBHyperLien", {20.0f, 300.0f, 80.0f, 80.0f}, "Images/Parents/BtLink");
    site->m_Lien = links.productSite;
    auto policy =
        AddButton<Bt_PBHyperLien>("Bt_PBHyperLienPrivacy", {20.0f, 400.0f, 80.0f, 80.0f}, "Images/Parents/BtPrivacy");
    policy->m_Lien = links.privacy;
    // The right-hand column steps down by 115 from 130 to 590: buttons 90 high with 25 between
    // them.
    AddLinkButton<Bt_PcMail>("Bt_PcMail", {870.0f, 130.0f, 90.0f, 90.0f}, "Images/Parents/BtMail", links);
    AddLinkButton<Bt_PcMailSupport>("Bt_PcMailSupport", {870.0f, 245.0f, 90.0f, 90.0f}, "Images/Parents/BtSupport",
                                    links);
    AddLinkButton<Bt_PcNewsletter>("Bt_PcNewsletter", {870.0f, 360.0f, 90.0f, 90.0f}, "Images/Parents/BtNewsletter",
                                   links);
    AddLinkButton<Bt_PcTweeter>("Bt_PcTweeter", {870.0f, 475.0f, 90.0f, 90.0f}, "Images/Parents/BtMessage", links);
    AddLinkButton<Bt_PCFB>("Bt_PCFB", {870.0f, 590.0f, 90.0f, 90.0f}, "Images/Parents/BtShare", links);

    root->AddComponent<ScParentSCorner>();
}

} // namespace Mirabon::Zovudedu::Scenes
