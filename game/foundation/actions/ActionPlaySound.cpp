/*
 * Requests a one-shot 2D sound once the fixed clock has passed a delay, then stays active until
 * the clip's length has gone by on the frame clock. StartAction resets the flags, so one object
 * can be run again. Update_LL makes the request and watches for the end; its own finish and
 * EndAction both go through EndWork, which does its work at most once per start.
 */
#include "game/foundation/actions/ActionPlaySound.h"

#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/audio/AudioPlayer.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Mirabon::Zovudedu::Actions {

using Audio::AudioManager;
using Audio::AudioPlayer;
using Platform::Core::Time;

ActionPlaySound::ActionPlaySound(std::string soundName, float volume, float delaySeconds)
    : m_WaitLength(delaySeconds), m_SoundName(std::move(soundName)), m_Volume(volume)
{
}

std::shared_ptr<ActionPlaySound> ActionPlaySound::CreatePlaySoundDefault(const std::string& soundName)
{
    return std::make_shared<ActionPlaySound>(soundName, 1.0f, 0.0f);
}

void ActionPlaySound::StartAction()
{
    ActionBase::StartAction();
    m_EndDone = false;
    m_StartTime = Time::fixedTime();
    m_DoAction = true;
    m_Started = false;
}

bool ActionPlaySound::IsFinished() const
{
    if (!m_Started) {
        return false;
    }
    // A null or destroyed player, or one without a clip, counts as finished, so it can't hold up a
    // sequence.
    if (!AudioPlayer::Exists(m_SoundSource) || !m_SoundSource->Source || !m_SoundSource->Source->Clip()) {
        return true;
    }
    return Time::time() - m_StartTimeStamp >= m_SoundSource->Source->Clip()->length();
}

bool ActionPlaySound::Update_LL()
{
    // A sound stopped or ended before its delay was over is still stepped before
    // it leaves its list: that step must not start a sound that nothing would stop.
    if (m_DoAction && !m_Started) {
        // Strictly greater: started at 2.0 with a delay of 0.5, the sound is not requested at 2.5,
        // only past it. Even a delay of 0 waits for the fixed clock to move.
        if (Time::fixedTime() > m_StartTime + m_WaitLength) {
            m_SoundSource = AudioManager::PlayClip2D(m_SoundName, m_Volume);
            m_StartTimeStamp = Time::time();
            m_Started = true;
        }
    } else if (IsFinished()) {
        m_DoAction = false;
    }
    if (m_DoAction) {
        return true;
    }
    EndWork();
    return false;
}

void ActionPlaySound::EndAction()
{
    EndWork();
}

void ActionPlaySound::EndWork()
{
    if (m_EndDone) {
        return;
    }
    m_EndDone = true;
    m_DoAction = false;
    Stop();
}

void ActionPlaySound::Stop()
{
    m_DoAction = false;
    if (AudioPlayer::Exists(m_SoundSource)) {
        Platform::Engine::World::Destroy(m_SoundSource->gameObject());
    }
    m_SoundSource.reset();
}

} // namespace Mirabon::Zovudedu::Actions
