#pragma once
// The night backdrop: the chapter's background (the night sky outside a
// chapter), the night foreground and the goal bar along the bottom edge.

#include "game/elements/skins/vorrel/SkinVorrelBackGround.h"

namespace Mirabon::Zovudedu::Skins::Nigth {

class SkinNightBackGround : public Vorrel::SkinVorrelBackGround {
public:
    void LoadBackGround() override;
};

} // namespace Mirabon::Zovudedu::Skins::Nigth
