/*
 * Plays random event sounds by queuing a wait and a play step on the owner's action manager, one
 * pair at a time. Update does nothing until the last wait is over and the last sound's object is
 * gone, then draws a name, a silence and a volume from the current parameters. Setting the inside
 * state cancels the queued pair and fades the current sound, so the next draw uses the list for
 * that state.
 */
#include "game/foundation/audio/AudioEventTrack.h"

#include "game/foundation/actions/ActionDelegate.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/actions/ActionWait.h"
#include "game/foundation/audio/AudioAmbientManager.h"
#include "game/foundation/audio/AudioManager.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/Random.h"

namespace Mirabon::Zovudedu::Audio {

bool AudioEventTrack::IsPending() const
{
    // The index is -1 once the sequence has ended, so a finished one still held in action no
    // longer keeps Update from drawing.
    return action && action->GetCurrentAction() != -1;
}

void AudioEventTrack::Update()
{
    if (IsPending() || AudioPlayer::Exists(audioSource)) {
        return;
    }
    const auto params = m_Owner.GetCurrentSfxParams();
    if (!params) {
        return;
    }
    const auto& list = isInsideLevel ? params->m_LSfxIns : params->sfxList;
    if (list.empty()) {
        return;
    }
    const std::string name =
        list[static_cast<std::size_t>(Platform::Core::Random::Range(0, static_cast<int>(list.size())))];
    const float delay = isInsideLevel
                            ? Platform::Core::Random::Range(params->m_MinSfxDelayIns, params->m_MaxSfxDelayIns)
                            : Platform::Core::Random::Range(params->m_MinSfxDelay, params->m_MaxSfxDelay);
    const float volume = isInsideLevel
                             ? Platform::Core::Random::Range(params->m_MinSfxVolumeIns, params->m_MaxSfxVolumeIns)
                             : Platform::Core::Random::Range(params->m_MinSfxVolume, params->m_MaxSfxVolume);
    auto play = std::make_shared<Actions::ActionDelegate>();
    // The name and volume are drawn now, but the clip starts after the wait; the path is copied
    // because name is gone by then. The last argument ties the sound to the music master volume.
    play->StartActionEvent.Add(
        [this, path = Folder + name, volume] { audioSource = AudioManager::PlayClip2D(path, volume, true); });
    action = std::make_shared<Actions::ActionSerie>();
    action->AddAction(std::make_shared<Actions::ActionWait>(delay));
    action->AddAction(play);
    m_Owner.GetActionMgr().Add(action);
}

void AudioEventTrack::StopCrtSfx(bool doFade)
{
    // The source stays known until its object is gone, so that no new event
    // sound starts over the one fading out.
    if (doFade) {
        AudioManager::FadeOutClip(audioSource, FadeOutSeconds);
    } else {
        AudioManager::StopClip(audioSource);
    }
    // The queued sound is cancelled too; otherwise its wait would run out and start it after the
    // stop.
    if (action) {
        action->ToTheEnd();
        m_Owner.GetActionMgr().Remove(action);
        action.reset();
    }
}

void AudioEventTrack::SetIsInsideLevel(bool isInside)
{
    isInsideLevel = isInside;
    StopCrtSfx(true);
}

std::string AudioEventTrack::GetCrtSfxName() const
{
    if (!AudioPlayer::Exists(audioSource) || !audioSource->Source->Clip()) {
        return {};
    }
    return audioSource->Source->Clip()->name();
}

} // namespace Mirabon::Zovudedu::Audio
