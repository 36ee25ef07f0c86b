/*
 * Puts the stored record's avatar on an image and turns clicks on the launch button into an event.
 * SetProfile and Start both end in Refresh, so the record may arrive before or after the start. A
 * click runs Launch, which starts the scale animation and invokes onLaunched in the same call,
 * without waiting for the animation to end.
 */
#include "accounts/views/ProfileAvatarView.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <cmath>
#include <numbers>

namespace Mirabon::AccountServices::Profiles {

void ProfileAvatarView::SetProfile(const ProfileViewData& profile)
{
    m_Profile = profile;
    Refresh();
}

void ProfileAvatarView::Refresh()
{
    if (image) {
        image->SetSprite(m_Profile.avatar);
    }
}

void ProfileAvatarView::Start()
{
    View::Start();
    if (launch) {
        m_LaunchToken = launch->onClick().Add([this] { Launch(); });
    }
    Refresh();
}

void ProfileAvatarView::OnDestroy()
{
    if (launch) {
        launch->onClick().Remove(m_LaunchToken);
    }
}

void ProfileAvatarView::Launch()
{
    if (onLaunched.Empty()) {
        return;
    }
    if (image && image->gameObject()) {
        StartCoroutine(Punch());
    }
    onLaunched.Invoke(m_Profile);
}

Platform::Engine::Routine ProfileAvatarView::Punch()
{
    // A push of 0.4 on every axis, 2 vibrations over 0.5 s, dying out with elasticity 0.3.
    constexpr float push = 0.4f;
    constexpr float duration = 0.5f;
    constexpr float vibrations = 2.0f;
    constexpr float elasticity = 0.3f;
    auto& t = image->transform();
    const Platform::Core::Vector3 base = t.localScale();
    for (float elapsed = 0.0f; elapsed < duration;) {
        // Capping at duration keeps k at 1 or less, so the amplitude never turns negative on a
        // long last frame.
        elapsed = std::min(duration, elapsed + Platform::Core::Time::deltaTime());
        const float k = elapsed / duration;
        const float wave = std::sin(k * vibrations * 2.0f * std::numbers::pi_v<float>);
        const float amplitude = push * (1.0f - k) * (elasticity + (1.0f - elasticity) * (1.0f - k));
        // At k = 0.125 the wave is at its peak of 1 and the amplitude is 0.4 * 0.875 * 0.9125, so
        // the scale grows by about 0.32.
        const float s = amplitude * wave;
        t.SetLocalScale({base.x + s, base.y + s, base.z + s});
        co_yield nullptr;
    }
    t.SetLocalScale(base);
}

} // namespace Mirabon::AccountServices::Profiles
