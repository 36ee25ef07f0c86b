#pragma once
// The door's backdrop: black behind the elements, the door cover over them, both
// faded together by the door scenes through m_Opacite.

#include "game/elements/skins/SkinBackGroundBase.h"

namespace Mirabon::Zovudedu::Skins::Porte {

class SkinPorteBackGround : public SkinBackGroundBase {
public:
    void LoadBackGround() override;
    // Neither layer follows the debug switch or the editor tint.
    void DrawBackGround() override;
    // Its layers fade with the door: never promised opaque.
    bool CoversScreen() const override { return false; }
    void DrawBackGroundMask() override;

    Rect m_RctVortex{0.0f, 0.0f, 0.0f, 0.0f};
    // Written by the door scenes; the skin does not read it.
    static inline bool m_Locked = false;
    static inline float m_Opacite = 0.0f;

private:
    void DrawLayer(const std::shared_ptr<Texture>& texture) const;
};

} // namespace Mirabon::Zovudedu::Skins::Porte
