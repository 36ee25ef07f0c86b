/*
 * Alternates silences and tunes through the owner's action manager. Update queues a wait followed
 * by a callback once no action is pending and no player exists; the callback, PlayCurrentTune,
 * starts the clip and keeps its player in audioSource. That player then holds Update back until it
 * is gone, which opens the next pause. StopMusic clears player, action and tune name together, so
 * a later Update can schedule afresh.
 */
#include "game/foundation/audio/AudioMusicTrack.h"

#include "game/foundation/actions/ActionDelegate.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/actions/ActionWait.h"
#include "game/foundation/audio/AudioAmbientManager.h"
#include "game/foundation/audio/AudioManager.h"

#include "platform/core/Random.h"

namespace Mirabon::Zovudedu::Audio {

bool AudioMusicTrack::IsPending() const
{
    return action && action->GetCurrentAction() != -1;
}

void AudioMusicTrack::Update()
{
    if (IsPending() || AudioPlayer::Exists(audioSource) || m_Owner.GetCurrentMusicName().empty()) {
        return;
    }
    float wait;
    if (isFirstLaunch) {
        isFirstLaunch = false;
        wait = Platform::Core::Random::Range(FirstDelayMin, FirstDelayMax);
    } else {
        wait = Platform::Core::Random::Range(PauseMin, PauseMax);
    }
    auto play = std::make_shared<Actions::ActionDelegate>();
    play->StartActionEvent.Add([this] { PlayCurrentTune(); });
    action = std::make_shared<Actions::ActionSerie>();
    action->AddAction(std::make_shared<Actions::ActionWait>(wait));
    action->AddAction(play);
    m_Owner.GetActionMgr().Add(action);
}

void AudioMusicTrack::PlayCurrentTune()
{
    // The name is read again after the wait, because the owner's tune may have changed or become
    // empty since Update queued the action.
    currentMusicName = m_Owner.GetCurrentMusicName();
    if (currentMusicName.empty()) {
        return;
    }
    AudioManager::StopClip(audioSource);
    audioSource = AudioManager::PlayClip2D(Folder + currentMusicName, 1.0f, true);
}

void AudioMusicTrack::ResetIfMusicChanged()
{
    if (currentMusicName != m_Owner.GetCurrentMusicName()) {
        isFirstLaunch = true;
        StopMusic(true);
    }
}

void AudioMusicTrack::Reset()
{
    isFirstLaunch = true;
    StopMusic(true);
}

void AudioMusicTrack::StopMusic(bool doFade)
{
    if (doFade) {
        AudioManager::FadeOutClip(audioSource, FadeOutSeconds);
    } else {
        AudioManager::StopClip(audioSource);
    }
    // With the handle dropped, Exists returns false at once, so Update need not wait for a fading
    // clip.
    audioSource.reset();
    if (action) {
        // Not stepped again, even in a pass that is still to come before its removal.
        action->ToTheEnd();
        m_Owner.GetActionMgr().Remove(action);
        action.reset();
    }
    currentMusicName.clear();
}

} // namespace Mirabon::Zovudedu::Audio
