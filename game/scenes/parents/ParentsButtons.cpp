/*
 * Runs the parents' corner's buttons: a press and a release over the same rect end in the virtual
 * OnRelease, which opens an address, goes back or switches tab. Link buttons decide in Start
 * whether they show, so their links must be filled in before that. A Bt_Effect on the same object
 * changes its scale after a release, and PcButton reads that scale back when it draws. Tabs draw
 * themselves and switch each other off through weak pointers.
 */
#include "game/scenes/parents/ParentsButtons.h"

#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/input/MouseFinger.h"
#include "game/foundation/text/TextManager.h"
#include "game/foundation/social/Facebook.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/foundation/utilities/InterpolationUtility.h"
#include "game/scenes/AppStatusManager.h"
#include "game/scenes/ScBase.h"
#include "game/scenes/ScIntro.h"
#include "game/scenes/parents/Windows.h"

#include "platform/core/Time.h"
#include "platform/os/Browser.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/GUI.h"
#include "platform/render/Texture.h"

namespace Mirabon::Zovudedu::Scenes {

namespace {

using Platform::Core::Rect;
using Utilities::InterpolationUtility;

// Grows or shrinks a rect about its centre: 100 x 50 at (10, 20) with factor 1.3 becomes 130 x 65
// at (-5, 12.5).
Rect ScaledAbout(Rect r, float factor)
{
    const float w = r.width * factor;
    const float h = r.height * factor;
    return {r.x + (r.width - w) / 2.0f, r.y + (r.height - h) / 2.0f, w, h};
}

} // namespace

// --- press feedback ---

void Bt_Effect::Start()
{
    // The x scale stands for all three axes, so the feedback expects an object scaled evenly.
    m_StartScale = transform().localScale().x;
}

float Bt_Effect::FactorAt(float elapsed)
{
    using Eq = InterpolationUtility::Equations;
    if (elapsed < 0.0f || elapsed >= 2.0f * Duration) {
        return 1.0f;
    }
    if (elapsed < Duration) {
        // The last three arguments are the start, the change and the duration: here from 1 by
        // +0.3, and in the second half from 1.3 by -0.3.
        return InterpolationUtility::Interpol(Eq::BounceEaseOut, elapsed, 1.0f, Peak - 1.0f, Duration);
    }
    return InterpolationUtility::Interpol(Eq::BounceEaseOut, elapsed - Duration, Peak, 1.0f - Peak, Duration);
}

void Bt_Effect::Play()
{
    // Zero starts the feedback, a negative time means idle. A second call during a bounce starts
    // it over from factor 1.
    m_Elapsed = 0.0f;
}

void Bt_Effect::Update()
{
    if (m_Elapsed < 0.0f) {
        return;
    }
    m_Elapsed += Platform::Core::Time::deltaTime();
    const float factor = FactorAt(m_Elapsed);
    transform().SetLocalScale({m_StartScale * factor, m_StartScale * factor, m_StartScale * factor});
    // At 0.6 s FactorAt has already given 1, so the start scale is back in place before the effect
    // goes idle.
    if (m_Elapsed >= 2.0f * Bt_Effect::Duration) {
        m_Elapsed = -1.0f;
    }
}

// --- buttons ---

void PcButton::Update()
{
    if (!m_Visible) {
        // Forgets a press begun before the button was hidden, so that a release after it shows
        // again does not fire.
        m_Pressed = false;
        return;
    }
    const auto rect = Utilities::GUIUtility::AdaptToScreenR(m_Rect, false);
    if (Input::MouseFinger::TestButtonDown(rect)) {
        m_Pressed = true;
    }
    // A release counts when the press also began on this button. The rect is the unscaled one, so
    // the bounce does not change the area that answers.
    if (m_Pressed && Input::MouseFinger::TestButtonUp(rect, false)) {
        m_Pressed = false;
        if (auto effect = GetComponent<Bt_Effect>()) {
            effect->Play();
        }
        OnRelease();
    } else if (m_Pressed && !Input::MouseFinger::TestButton(rect)) {
        // Sliding off the rect drops the press; coming back over it with the finger still down
        // does not fire.
        m_Pressed = false;
    }
}

void PcButton::OnGUI()
{
    if (!m_Visible) {
        return;
    }
    const float factor = transform().localScale().x;
    // A zero or negative scale draws the button at its full size instead of making it vanish or
    // flip.
    const auto rect = ScaledAbout(Utilities::GUIUtility::AdaptToScreenR(m_Rect, false), factor > 0.0f ? factor : 1.0f);
    if (m_Texture) {
        Platform::Gui::GUI::DrawTexture(rect, m_Texture);
    }
    if (auto* fonts = Utilities::FontManager::Instance(); fonts != nullptr && !m_Label.empty()) {
        fonts->SetStyle("Slappy");
        fonts->GUILabel(rect, m_Label, Platform::Core::Color::white(), 1, Platform::Gui::TextAnchor::MiddleCenter,
                        false, true);
        fonts->SetDefaultStyle();
    }
}

void Bt_PCBack::Update()
{
    PcButton::Update();
    // The back key takes the same path as the button, without the bounce. If both come at once,
    // OnRelease does nothing once the scene reports that it is leaving.
    if (ScBase::IsUserTriggersBack()) {
        OnRelease();
    }
}

void Bt_PCBack::OnRelease()
{
    if (auto* scene = ScBase::m_ScBaseInst; scene != nullptr && !scene->IsLeavingScene()) {
        ScBase::PlayBackButtonSound();
        scene->LoadLevel(ScIntro::SceneName, true);
    }
}

void Bt_PBHyperLien::Start()
{
    // Decided once: an address set after Start does not make the button appear.
    m_Visible = !m_Lien.empty();
}

void Bt_PBHyperLien::OnRelease()
{
    ScBase::PlayClickButtonSound();
    ScIntro::OpenUrl(m_Lien, "", true);
}

void PcLinkButton::Start()
{
    m_Visible = !Address().empty();
}

void PcLinkButton::OnRelease()
{
    // The address is built again from the current links, so it can differ from the one Start saw,
    // or be empty.
    const std::string address = Address();
    if (address.empty()) {
        return;
    }
    ScBase::PlayClickButtonSound();
    ScIntro::OpenUrl(address, "", true);
}

void Bt_PCFB::Start()
{
    PcLinkButton::Start();
    // The base Start sets m_Visible first; the sharing check can then hide the button but never
    // show one without an address.
    m_Visible = m_Visible && Social::Facebook::CanFeatureFacebookShare(AppStatusManager::IsSchoolVersion());
}

std::string Bt_PCFB::Address() const
{
    if (links.socialAppId.empty() || links.productSite.empty()) {
        return {};
    }
    return Social::Facebook::FeedShareUrl(links.socialAppId, links.productSite, links.screenshot,
                                          ParentsLinks::ShareName, ParentsLinks::ShareCaption,
                                          ParentsLinks::ShareDescription, links.shareRedirect);
}

std::string Bt_PcMail::Address() const
{
    // The product page decides, not the friend's address, which may be empty.
    return links.productPage.empty() ? std::string() : links.MailToFriend();
}

std::string Bt_PcMailSupport::Address() const
{
    return links.supportMail.empty() ? std::string() : links.MailToSupport();
}

std::string Bt_PcNewsletter::Address() const
{
    return links.newsletter;
}

void Bt_PcTweeter::Start()
{
    // The endpoint's own scheme ("sms", or a share app's) is let through by name.
    if (const std::string scheme = links.MessageShareScheme(); !scheme.empty()) {
        // Must be done before the button can be released, as the address it opens starts with this
        // scheme.
        Platform::Os::Browser::AllowScheme(scheme);
    }
    PcLinkButton::Start();
}

std::string Bt_PcTweeter::Address() const
{
    return links.messageShare.empty() || links.productPage.empty() ? std::string() : links.MessageShare();
}

// --- tabs ---

void Bt_PCTab::SetActiveTab(bool active)
{
    m_Active = active;
    // With the text gone, the flag still changes and so does the tab's look.
    if (auto text = m_TextToActive.lock()) {
        text->SetActive(active);
    }
}

void Bt_PCTab::OnRelease()
{
    if (auto root = m_TextRoot.lock()) {
        auto p = root->transform().position();
        p.y = 0.0f;
        root->transform().SetPosition(p);
    }
    if (auto window = m_Window.lock()) {
        // The window holds a drag and a position of its own, so both are reset along with the
        // root. Choosing the tab that is already active also goes back to the top.
        window->ResetDrag();
        window->m_TextRootNewPos.y = 0.0f;
    }
    SetActiveTab(true);
    for (const auto& other : {m_BtToLock1.lock(), m_BtToLock2.lock()}) {
        if (other) {
            other->SetActiveTab(false);
        }
    }
}

// Needs the drawing style set beforehand; without one the fixed size comes back unmeasured. Sizes
// are tried one by one downwards: if 20, 19 and 18 are too wide and 17 fits, 17 is returned. The
// search ends at 8 even if the word is still too wide there.
int Bt_PCTab::LabelSize(const Utilities::FontManager& fonts, const std::string& text, float width)
{
    int size = fonts.GetFixedSize(2);
    if (!fonts.currentStyle) {
        return size;
    }
    // Works on a copy, so trying sizes leaves the shared style alone.
    Platform::Gui::GUIStyle style = *fonts.currentStyle;
    for (; size > 8; --size) {
        style.fontSize = size;
        if (Utilities::FontManager::WidestWord(style, text) <= width) {
            break;
        }
    }
    return size;
}

void Bt_PCTab::OnGUI()
{
    auto* fonts = Utilities::FontManager::Instance();
    if (!m_Visible || fonts == nullptr) {
        return;
    }
    const auto rect = Utilities::GUIUtility::AdaptToScreenR(m_Rect, false);
    if (m_Texture) {
        Platform::Gui::GUI::DrawTexture(rect, m_Texture);
    }
    fonts->SetStyle("Slappy");
    const std::string label = Localization::TextManager::Get(m_Label);
    // Measuring happens when the text changes, not every frame; a new m_Rect width alone does not
    // trigger it.
    if (label != m_SizedLabel) {
        m_SizedLabel = label;
        m_LabelSize = LabelSize(*fonts, label, m_Rect.width);
    }
    fonts->GUILabel(rect, label, Platform::Core::Color(1.0f, 1.0f, 1.0f, m_Active ? 1.0f : 0.5f), m_LabelSize,
                    Platform::Gui::TextAnchor::MiddleCenter, false, false);
    fonts->SetDefaultStyle();
    if (m_Active) {
        // The underline.
        const auto line = Utilities::GUIUtility::AdaptToScreenR(
            {m_Rect.x + 20.0f, m_Rect.y + m_Rect.height - 8.0f, m_Rect.width - 40.0f, 6.0f}, false);
        Platform::Gui::GUI::DrawTexture(line, Platform::Render::Texture::White());
    }
}

} // namespace Mirabon::Zovudedu::Scenes
