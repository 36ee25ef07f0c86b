#pragma once
// Plays a sound resource once after a delay and lasts as long as the clip. The
// delay runs on the fixed-step clock, the clip's length on the frame clock.
// Ending the action early destroys the playing sound.

#include "game/foundation/actions/ActionBase.h"

#include <memory>
#include <string>

namespace Mirabon::Zovudedu::Audio {
class AudioPlayer;
}

namespace Mirabon::Zovudedu::Actions {

class ActionPlaySound : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Actions.ActionPlaySound"; }

    ActionPlaySound(std::string soundName, float volume, float delaySeconds);
    // Volume 1, no delay.
    static std::shared_ptr<ActionPlaySound> CreatePlaySoundDefault(const std::string& soundName);

    void StartAction() override;
    bool Update_LL() override;
    void EndAction() override;

    // Once the play request is made: no sound to wait for, or its clip is over.
    bool IsFinished() const;
    // Destroys the object of the playing sound, if any; a sound still waiting
    // for its delay is not played any more.
    void Stop();

    float m_StartTime = 0.0f;
    float m_StartTimeStamp = 0.0f;
    float m_WaitLength = 0.0f;
    std::string m_SoundName;
    float m_Volume = 1.0f;
    bool m_DoAction = false;
    std::shared_ptr<Audio::AudioPlayer> m_SoundSource;
    bool m_Started = false;

private:
    void EndWork();
    bool m_EndDone = false;
};

} // namespace Mirabon::Zovudedu::Actions
