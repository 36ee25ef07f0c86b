#pragma once
// The day backdrop: the day sky whatever the chapter, the day foreground and the
// goal bar on the bottom of the design frame. The foreground's picture is decoded
// when it is first drawn: a board without foreground never decodes it.

#include "game/elements/skins/vorrel/SkinVorrelBackGround.h"

namespace Mirabon::Zovudedu::Skins::Day {

class SkinDayBackGround : public Vorrel::SkinVorrelBackGround {
public:
    void LoadBackGround() override;
    void DrawForeGround() override;

private:
    bool m_ForeGroundPending = false;
};

} // namespace Mirabon::Zovudedu::Skins::Day
