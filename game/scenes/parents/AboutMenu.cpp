/*
 * Builds and runs the about screen: picture buttons for links and a credits column that scrolls in
 * the right half. BuildScene creates the pictures and hands the links to the controller, and
 * InternalStart then hides the buttons that have nothing to open. InternalUpdate moves the scroll
 * offset and answers presses, while InternalOnGUI draws the credits and labels at that offset. The
 * two share the scroll limit, which is measured by the first drawing and keeps the update from
 * wrapping until then. Positions are in reference-screen units and are converted only when drawn
 * or tested for a press.
 */
#include "game/scenes/parents/AboutMenu.h"

#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/input/MouseFinger.h"
#include "game/foundation/social/Facebook.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/scenes/AppStatusManager.h"
#include "game/scenes/ScIntro.h"
#include "game/scenes/menus/MenuScene.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/gui/GUI.h"
#include "platform/input/Input.h"
#include "platform/render/Texture.h"

namespace Mirabon::Zovudedu::Scenes {

namespace {

using Platform::Core::Color;
using Platform::Core::Rect;
using Utilities::GUIUtility;

// A picture of the about screen in a reference-screen rect; the controller reads
// presses on it.
class AboutPicture : public Platform::Engine::Component {
public:
    void OnGUI() override
    {
        if (m_Texture && gameObject()->activeSelf()) {
            Platform::Gui::GUI::DrawTexture(GUIUtility::AdaptToScreenR(m_Rect, false), m_Texture);
        }
    }
    Rect m_Rect;
    std::shared_ptr<Platform::Render::Texture> m_Texture;
};

struct Place {
    const char* name;
    Rect rect;
    const char* picture;
};
// The names double as keys: InternalStart, Pressed and the labels find these objects by name, so a
// renamed entry has to be renamed there as well.
constexpr Place kPictures[] = {
    {"Share", {60.0f, 600.0f, 100.0f, 100.0f}, "Images/About/BtShare"},
    {"Privacy", {180.0f, 600.0f, 100.0f, 100.0f}, "Images/About/BtPrivacy"},
    {"EULA", {300.0f, 600.0f, 100.0f, 100.0f}, "Images/About/BtEula"},
    {"HLDN", {120.0f, 260.0f, 240.0f, 120.0f}, "Images/About/BtMaker"},
};

bool TouchHeld()
{
    return Platform::Input::Input::GetMouseButton(0) || Platform::Input::Input::touchCount() > 0;
}

} // namespace

void AboutMenu::BuildScene(Platform::Engine::Scene& /*scene*/)
{
    BuildScene(ParentsLinks::FromBuildSettings());
}

void AboutMenu::BuildScene(const ParentsLinks& sceneLinks)
{
    auto root = BuildMenuScene("ScAbout", "Images/About/Fond");
    for (const auto& place : kPictures) {
        auto picture = Platform::Engine::GameObject::Create(place.name)->AddComponent<AboutPicture>();
        picture->m_Rect = place.rect;
        picture->m_Texture = Platform::Render::Texture::Load(place.picture);
    }
    // The links are assigned after AddComponent has returned, so they are read from InternalStart
    // on and must not be relied on in InternalAwake.
    root->AddComponent<AboutMenu>()->links = sceneLinks;
}

void AboutMenu::InternalAwake()
{
    ScBase::InternalAwake();
    // The credits column takes the right half and its rows start at mid-height; with a reference
    // width of 1024 it would run from 512 to 1024.
    m_CreditsWidth = GUIUtility::RefScreen.x / 2.0f;
    m_CreditsPosX = GUIUtility::RefScreen.x - m_CreditsWidth;
    m_CreditsStartPosY = GUIUtility::RefScreen.y / 2.0f;
    m_Logo = Platform::Render::Texture::Load("Std/Tex/Com/hldn");
}

void AboutMenu::InternalStart()
{
    ScBase::InternalStart();
    StretchBackdropOverScreen();
    FindAndAdaptToScreenR("Background");
    FindAndAdaptToScreenR("Background2");
    CreateScBackButton(ScIntro::SceneName);
    credits = Credits::Load();
    // Sharing needs three things: the feature allowed for this kind of version, an app id, and a
    // site to share. The result is kept because the update and the label drawing both test it.
    m_ShowShare = Social::Facebook::CanFeatureFacebookShare(AppStatusManager::IsSchoolVersion()) &&
                  !links.socialAppId.empty() && !links.makerSite.empty();
    // A button without its address is hidden.
    const std::pair<const char*, bool> shown[] = {{"Share", m_ShowShare},
                                                  {"Privacy", !links.privacy.empty()},
                                                  {"EULA", !links.privacy.empty()},
                                                  {"HLDN", !links.makerSite.empty()}};
    for (const auto& [name, show] : shown) {
        if (auto object = Platform::Engine::World::Find(name)) {
            object->SetActive(show);
        }
    }
}

// A missing object or picture gives an empty rect instead of an error.
Rect AboutMenu::ButtonRect(const char* objectName) const
{
    auto object = Platform::Engine::World::Find(objectName);
    auto picture = object ? object->GetComponent<AboutPicture>() : nullptr;
    return picture ? picture->m_Rect : Rect{};
}

bool AboutMenu::Pressed(const char* objectName) const
{
    auto object = Platform::Engine::World::Find(objectName);
    // The rect of a hidden button still exists, so without this check a press on the empty spot
    // would open a link that has no address.
    if (!object || !object->activeSelf()) {
        return false;
    }
    return Input::MouseFinger::TestButtonDown(GUIUtility::AdaptToScreenR(ButtonRect(objectName), false));
}

void AboutMenu::OpenAddress(const std::string& address)
{
    PlayClickButtonSound();
    ScIntro::OpenUrl(address, "", true);
}

void AboutMenu::InternalUpdate()
{
    StretchBackdropOverScreen();
    // Holding a finger or the mouse button stops the credits so they can be read; they go on from
    // the same place on release.
    const float speed = TouchHeld() ? 0.0f : m_ScrollSpeed;
    m_CreditsScrollY -= speed * Platform::Core::Time::deltaTime();
    // The limit is 0 until the first drawing. Without the first test, an offset of 0 or less would
    // already count as the end and jump away.
    if (m_CreditsPosMax > 0.0f && m_CreditsScrollY <= -m_CreditsPosMax) {
        // Rows are drawn at their own y plus this offset, and they begin at half the height.
        // Setting the offset to another half puts the first row at the bottom edge: for a height
        // of 768, 384 + 384 = 768, so the credits come in again from below.
        m_CreditsScrollY = GUIUtility::RefScreen.y / 2.0f;
    }
    // One chain, so at most one button is answered per frame.
    if (m_ShowShare && Pressed("Share")) {
        PlayClickButtonSound();
        Social::Facebook::OpenFacebookShare(links.socialAppId, links.makerSite, "", "", "", "", links.shareRedirect);
    } else if (Pressed("Privacy") || Pressed("EULA")) {
        // The licence terms are on the privacy page.
        OpenAddress(links.privacy);
    } else if (Pressed("HLDN")) {
        OpenAddress(links.makerSite);
    }
}

void AboutMenu::DrawCredits()
{
    auto* fonts = fontManager;
    const auto layout = credits.Lay(m_CreditsStartPosY, AppStatusManager::GetFullDisplayVersionNumber(),
                                    m_Logo ? static_cast<float>(m_Logo->height()) : 0.0f);
    for (const auto& row : layout.rows) {
        const float y = row.y + m_CreditsScrollY;
        if (row.kind == Credits::Row::Kind::Logo) {
            if (m_Logo) {
                const float w = static_cast<float>(m_Logo->width());
                // The logo keeps its own width and is centred in the column: 200 wide in a column
                // of 512 leaves 156 on each side.
                Platform::Gui::GUI::DrawTexture(
                    GUIUtility::AdaptToScreenR({m_CreditsPosX + (m_CreditsWidth - w) / 2.0f, y, w, row.height}, false),
                    m_Logo);
            }
            continue;
        }
        if (fonts != nullptr) {
            fonts->GUILabel(GUIUtility::AdaptToScreenR({m_CreditsPosX, y, m_CreditsWidth, row.height}, false), row.text,
                            Color::white(), 1, Platform::Gui::TextAnchor::MiddleCenter, false, true);
        }
    }
    m_CreditsCurPosY = layout.rows.empty() ? m_CreditsStartPosY : layout.rows.back().y;
    // Zero means "not measured yet", so the limit is taken from the layout once and then kept.
    if (m_CreditsPosMax == 0.0f) {
        m_CreditsPosMax = layout.posMax;
    }
}

void AboutMenu::InternalOnGUI()
{
    if (IsLeavingScene()) {
        return;
    }
    if (fontManager != nullptr) {
        fontManager->SetStyle("Slappy");
    }
    // Drawn before the font check below, because the logo needs no fonts; DrawCredits tests for
    // them itself before each text row. The style is set first so that the text rows use it.
    DrawCredits();
    if (fontManager == nullptr) {
        return;
    }
    // Labels a button over its own picture rect, or over a rect passed in, and skips a button that
    // InternalStart has hidden.
    const auto label = [&](const char* name, const std::string& key, int size, float lift, Rect* fixed) {
        auto object = Platform::Engine::World::Find(name);
        if (!object || !object->activeSelf()) {
            return;
        }
        Rect r = fixed != nullptr ? *fixed : ButtonRect(name);
        r.y -= lift;
        fontManager->GUILabel(GUIUtility::AdaptToScreenR(r, false), key, Color::white(), size,
                              Platform::Gui::TextAnchor::MiddleCenter, true, true);
    };
    label("HLDN", "About.hldncom", 2, 0.0f, nullptr);
    if (m_ShowShare) {
        const Rect share = ButtonRect("Share");
        Rect over{share.x + (share.width - 100.0f) / 2.0f, share.y - 30.0f, 100.0f, 30.0f};
        // This label stands above its picture instead of on it: with the share picture at y 600,
        // the box starts at 600 - 30 - 20 = 550 and ends at 580, which leaves a gap of 20.
        fontManager->GUILabel(GUIUtility::AdaptToScreenR({over.x, over.y - 20.0f, over.width, over.height}, false),
                              "Share", Color::white(), -1, Platform::Gui::TextAnchor::MiddleCenter, true, true);
    }
    label("Privacy", "About.Privacy", -2, 0.0f, nullptr);
    label("EULA", "About.EULA", 2, 0.0f, nullptr);
    // Undoes the SetStyle above, so that later drawing doesn't inherit this font.
    fontManager->SetDefaultStyle();
}

} // namespace Mirabon::Zovudedu::Scenes
