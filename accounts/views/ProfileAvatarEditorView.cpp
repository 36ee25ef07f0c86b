/*
 * Lets the user step through the bundle's pictures with two buttons. Setting a profile, Next and
 * Previous all end in SetAvatarIndex, which keeps the index, the image and the stored record in
 * step and then notifies listeners.
 */
#include "accounts/views/ProfileAvatarEditorView.h"

#include "accounts/views/SoundPosition.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace Mirabon::AccountServices::Profiles {

void ProfileAvatarEditorView::SetProfile(const ProfileViewData& profile)
{
    m_Profile = profile;
    Refresh();
}

void ProfileAvatarEditorView::Refresh()
{
    // A profile without a picture leaves the index and the image as they were and raises no event.
    if (!m_Profile.avatar || !avatarBundle) {
        return;
    }
    // The picture is matched by name; an unknown name gives index 0, so the record then takes the
    // first picture.
    SetAvatarIndex(avatarBundle->GetAvatarIndex(m_Profile.avatar->name()));
}

void ProfileAvatarEditorView::SetAvatarIndex(int index)
{
    if (!avatarBundle || avatarBundle->Avatars().empty()) {
        return;
    }
    const int count = static_cast<int>(avatarBundle->Avatars().size());
    // With five pictures, 7 becomes 4 and -1 becomes 0, which keeps GetAvatarAt from throwing.
    m_AvatarIndex = std::clamp(index, 0, count - 1);
    const auto picture = avatarBundle->GetAvatarAt(m_AvatarIndex);
    if (avatar) {
        avatar->SetSprite(picture);
    }
    // Stored before the event, so listeners that read the record back get the new picture.
    m_Profile.avatar = picture;
    onAvatarChange.Invoke(*this);
}

void ProfileAvatarEditorView::PlaySwitch() const
{
    if (switchAvatarAudioClip) {
        Platform::Audio::AudioSource::PlayClipAtPoint(switchAvatarAudioClip, m_CameraPos);
    }
}

void ProfileAvatarEditorView::Next()
{
    if (avatarBundle && !avatarBundle->Avatars().empty()) {
        const int count = static_cast<int>(avatarBundle->Avatars().size());
        // Wraps at the end: with five pictures, index 4 leads to 0.
        SetAvatarIndex((m_AvatarIndex + 1) % count);
    }
    // The sound does not depend on a change; it plays even when there are no pictures.
    PlaySwitch();
}

void ProfileAvatarEditorView::Previous()
{
    if (avatarBundle && !avatarBundle->Avatars().empty()) {
        const int count = static_cast<int>(avatarBundle->Avatars().size());
        // Adding count avoids a negative remainder: from index 0 of five, (0 - 1 + 5) % 5 is 4.
        SetAvatarIndex((m_AvatarIndex - 1 + count) % count);
    }
    PlaySwitch();
}

void ProfileAvatarEditorView::Start()
{
    View::Start();
    // Read once, so the sound keeps this position even if the camera moves later.
    m_CameraPos = MainCameraPosition();
    if (next) {
        m_NextToken = next->onClick().Add([this] { Next(); });
    }
    if (previous) {
        m_PreviousToken = previous->onClick().Add([this] { Previous(); });
    }
}

void ProfileAvatarEditorView::OnDestroy()
{
    if (next) {
        next->onClick().Remove(m_NextToken);
    }
    if (previous) {
        previous->onClick().Remove(m_PreviousToken);
    }
}

} // namespace Mirabon::AccountServices::Profiles
