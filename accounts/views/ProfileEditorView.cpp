/*
 * Keeps one edited record in step with the name input and the avatar chooser, and reports it
 * through onValidate and onClose. Typed text and chosen pictures are written into m_Profile by
 * handlers added in Start, while Refresh carries the record the other way. Update polls the name
 * each frame to switch the confirm button and to read the Return key. The name is held as typed
 * and is normalized only on the way to onValidate.
 */
#include "accounts/views/ProfileEditorView.h"

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

namespace Mirabon::AccountServices::Profiles {

namespace {

bool IsWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The two loops stop where begin meets end, so a name of white space only gives an empty string.
std::string Trimmed(const std::string& name)
{
    std::size_t begin = 0;
    std::size_t end = name.size();
    while (begin < end && IsWhiteSpace(name[begin])) {
        ++begin;
    }
    while (end > begin && IsWhiteSpace(name[end - 1])) {
        --end;
    }
    return name.substr(begin, end - begin);
}

} // namespace

// Trimming comes first, so a kept space always stands between other characters: "  Ann   Lee "
// becomes "Ann Lee".
std::string ProfileEditorView::NormalizeName(const std::string& name)
{
    const std::string trimmed = Trimmed(name);
    std::string out;
    out.reserve(trimmed.size());
    for (const char c : trimmed) {
        // Only the space character shrinks; tabs inside stay as typed.
        if (c == ' ' && !out.empty() && out.back() == ' ') {
            continue;
        }
        out.push_back(c);
    }
    return out;
}

bool ProfileEditorView::IsConfirmable(const std::string& name)
{
    return !Trimmed(name).empty();
}

void ProfileEditorView::SetProfile(const ProfileViewData& profile)
{
    m_Profile = profile;
    Refresh();
}

void ProfileEditorView::Refresh()
{
    if (profileName) {
        profileName->SetText(m_Profile.name);
    }
    if (avatarEditor) {
        // The editor's refresh reports the bundle's picture, which comes back into the record.
        avatarEditor->SetProfile(m_Profile);
    }
}

bool ProfileEditorView::NameInputEnabled() const
{
    return profileName && profileName->interactable();
}

void ProfileEditorView::SetNameInputEnabled(bool on)
{
    if (profileName) {
        profileName->SetInteractable(on);
    }
}

// The spinner's visibility is the only record of waiting, so without a spinner this stays false
// even after SetWaiting(true).
bool ProfileEditorView::Waiting() const
{
    return spinner && spinner->Visible();
}

void ProfileEditorView::SetWaiting(bool on)
{
    if (spinner) {
        spinner->SetVisible(on);
    }
}

void ProfileEditorView::Confirm()
{
    // A name of white space only would be confirmed empty.
    if (!IsConfirmable(m_Profile.name)) {
        return;
    }
    m_Profile.name = NormalizeName(m_Profile.name);
    onValidate.Invoke(*this);
}

// Listeners find the panel already hidden, and onValidate comes before onClose, so a close handler
// sees the normalized name.
void ProfileEditorView::CloseStep()
{
    SetVisible(false);
    if (validateOnClose) {
        // The name is confirmed in the form the confirm button gives it.
        m_Profile.name = NormalizeName(m_Profile.name);
        onValidate.Invoke(*this);
    }
    onClose.Invoke(*this);
}

void ProfileEditorView::HideStep()
{
    SetVisible(false);
    onClose.Invoke(*this);
}

Platform::Engine::Routine ProfileEditorView::SetVisibleAnimation(bool visible)
{
    // The avatar is drawn before the base class starts the show, so the panel opens with the new
    // picture.
    if (visible && randomizeAvatarOnOpen && avatarBundle) {
        m_Profile.avatar = avatarBundle->GetRandomAvatar();
        Refresh();
    }
    return View::SetVisibleAnimation(visible);
}

void ProfileEditorView::Start()
{
    View::Start();
    // Runs before the handlers below are added, so nothing the inputs report during this refresh
    // is written to m_Profile.
    Refresh();
    if (overlay) {
        m_OverlayToken = overlay->onClick().Add([this] { HideStep(); });
    }
    if (validate) {
        m_ValidateToken = validate->onClick().Add([this] { Confirm(); });
    }
    if (close) {
        m_CloseToken = close->onClick().Add([this] { CloseStep(); });
    }
    if (profileName) {
        m_NameToken = profileName->onValueChanged().Add([this](const std::string& text) { m_Profile.name = text; });
    }
    if (avatarEditor) {
        m_AvatarToken = avatarEditor->onAvatarChange.Add(
            [this](IProfileView& editor) { m_Profile.avatar = editor.Profile().avatar; });
    }
}

void ProfileEditorView::Update()
{
    // Checking every frame covers each way the name can change: typing, SetProfile and confirming.
    const bool confirmable = IsConfirmable(m_Profile.name);
    if (validate) {
        validate->SetInteractable(confirmable);
    }
    if (inlineObject && inlineObject->GetSiblingIndex() != 0) {
        inlineObject->SetSiblingIndex(0);
    }
    // The button's state was set just above, so Return follows the current name. Without a confirm
    // button the key does nothing.
    if (validate && validate->IsInteractable() && Platform::Input::Input::GetKeyUp(Platform::Input::KeyCode::Return)) {
        Confirm();
    }
}

// The handlers hold a plain pointer to this view, so they must be gone before it is, as the
// buttons and inputs are shared and may live longer.
void ProfileEditorView::OnDestroy()
{
    if (overlay) {
        overlay->onClick().Remove(m_OverlayToken);
    }
    if (validate) {
        validate->onClick().Remove(m_ValidateToken);
    }
    if (close) {
        close->onClick().Remove(m_CloseToken);
    }
    if (profileName) {
        profileName->onValueChanged().Remove(m_NameToken);
    }
    if (avatarEditor) {
        avatarEditor->onAvatarChange.Remove(m_AvatarToken);
    }
}

} // namespace Mirabon::AccountServices::Profiles
