#pragma once
// The mesh component of ribbons: besides following its skin, it builds the ribbon
// through the object's trail builder when bound, and rebuilds it whenever the
// skin asks, except for lines and circles, whose ribbons are replaced instead and
// rebuilt only when the element's ends moved.

#include "game/elements/skins/fx/SkinMeshEltBaseBehaviour.h"

namespace Mirabon::Zovudedu::Display {
class FxTrail;
}

namespace Mirabon::Zovudedu::Skins::Fx {

class SkinFxMeshBehaviour : public SkinMeshEltBaseBehaviour {
public:
    void Awake() override;

    void Update_LL() override;
    // Binds as the base does, then builds the ribbon at once.
    void SetSkin(const std::shared_ptr<SkinEltBase>& skin) override;

    void Init();
    void UpdateValue();
    void ComputeMesh();

    std::shared_ptr<Display::FxTrail> m_Trail;
    std::shared_ptr<Platform::Render::Renderer> m_Renderer;
    bool m_CanRecompute = true;
    bool m_Init = false;

protected:
    std::shared_ptr<Platform::Render::Renderer> GetRenderer() const override;

private:
    void FindParts();
};

} // namespace Mirabon::Zovudedu::Skins::Fx
