#pragma once
// One spiral ring of a stoned point: it grows from its centre, spins and fades
// out over its duration. Its size is in screen terms: zoomed in, it covers less
// of the board.

#include "game/foundation/actions/ActionBase.h"

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"

#include <memory>

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Actions {

class ActionWhirlpool : public ActionBase {
public:
    static constexpr const char* TexturePath = "Skin/Vorrel/Fx/hypno";

    explicit ActionWhirlpool(Platform::Core::Vector2 centre);

    void StartAction() override;
    bool Update_LL() override;
    // Draws the ring; answers whether it runs on.
    bool OnGUI() override;

    // The ring's square at elapsed time t, in board units.
    Platform::Core::Rect BoardRect(float t) const;
    float Elapsed() const;
    float Angle(float t) const { return t * m_SpeedRotate; }
    float Alpha(float t) const;

    Platform::Core::Vector2 m_Center;
    Platform::Core::Color m_Color = Platform::Core::Color::white();
    float m_Duration = 0.9f;
    float m_SpeedExpand = 200.0f;
    float m_SpeedRotate = 300.0f;
    float m_StartSize = 30.0f;
    float m_StartTime = 0.0f;
    std::shared_ptr<Platform::Render::Texture> m_Tex;
};

} // namespace Mirabon::Zovudedu::Actions
