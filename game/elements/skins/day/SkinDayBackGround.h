#pragma once
// The day backdrop: the day sky whatever the chapter, the day foreground and the
// goal bar on the bottom of the design frame.

#include "game/elements/skins/vorrel/SkinVorrelBackGround.h"

namespace Mirabon::Zovudedu::Skins::Day {

class SkinDayBackGround : public Vorrel::SkinVorrelBackGround {
public:
    void LoadBackGround() override;
};

} // namespace Mirabon::Zovudedu::Skins::Day
