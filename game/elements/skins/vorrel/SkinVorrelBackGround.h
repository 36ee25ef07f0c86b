#pragma once
// The character look's backdrop: the current chapter's background and
// foreground, or the look's own outside a chapter. Base of the day and night
// backdrops, which load their own pictures instead.

#include "game/elements/skins/SkinBackGroundBase.h"

namespace Mirabon::Zovudedu::Skins::Vorrel {

class SkinVorrelBackGround : public SkinBackGroundBase {
public:
    void LoadBackGround() override;

protected:
    // The foreground's top left corner at the top left of the standard screen.
    void PlaceForeGround();
    // Hands the background to the level fade, when there is one.
    void HandBackGroundToFade() const;
};

} // namespace Mirabon::Zovudedu::Skins::Vorrel
