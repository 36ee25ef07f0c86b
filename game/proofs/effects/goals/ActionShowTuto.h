#pragma once
// The tutorial picture shown over the whole standard screen for 10 s, zooming in
// from and out to the screen's centre. Proof input waits for it; a development
// build skips it with a tap.

#include "game/foundation/actions/ActionBase.h"

#include <memory>
#include <string>

namespace Platform::Audio {
class AudioClip;
}

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Actions {

class ActionSerie;

class ActionShowTuto : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Actions.ActionShowTuto"; }

    ActionShowTuto();

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;
    // Gives proof input back.
    void EndAction() override;

    // Loaded once, by the first of these actions.
    static inline std::shared_ptr<Platform::Audio::AudioClip> m_GoalSnd;

    // Fields, in declaration order.
    std::shared_ptr<ActionSerie> m_ActS;
    float m_Delay = 0.7f;
    bool m_DoAction = false;
    std::string m_GoalSndName = "Std/Sound/Move";
    float m_StartTime = 0.0f;
    std::shared_ptr<Platform::Render::Texture> m_Tex;
};

} // namespace Mirabon::Zovudedu::Actions
