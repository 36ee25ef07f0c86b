#pragma once
// One coloured zone of the opposite-angles hourglass: a triangle mesh from the
// angle's vertex to two far corners under the mesh root "Shapes", whose
// material's "_Treshold" opens from 0 to 1 and settles at 0.4. It shows until
// it is told to stop; its first step after that destroys the mesh.

#include "game/foundation/actions/ActionBase.h"
#include "game/foundation/drawing/HSV.h"

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"

#include <memory>

namespace Platform::Engine {
class GameObject;
}

namespace Platform::Render {
class Material;
}

namespace Mirabon::Zovudedu::Actions {

class ActionInterpolate;
class ActionSerie;

class ActionAngleZoneShape : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Actions.ActionAngleZoneShape"; }
    static constexpr const char* MaterialPath = "Skin/Vorrel/Fx/MaterialSablier";
    static constexpr const char* MeshName = "MeshZoneAngle";

    ActionAngleZoneShape(Platform::Core::Vector2 _center, Platform::Core::Vector2 _pnt1, Platform::Core::Vector2 _pnt2,
                         Utilities::HSV _hsv, float _duration = 1.0f);

    void StartAction() override;
    bool Update_LL() override;
    void EndAction() override;
    void Abort() override;

    // The tint of a zone of that colour: the lightning rule at luminance 0.8.
    static Platform::Core::Color ZoneColor(Utilities::HSV hsv);
    // The zone's own material, none before the start or without the asset.
    std::shared_ptr<Platform::Render::Material> GetMaterial() const { return m_Material; }

    // Fields, in declaration order.
    std::shared_ptr<ActionInterpolate> m_ActInte1;
    std::shared_ptr<ActionInterpolate> m_ActInte2;
    bool m_ActionSerieUp = false;
    std::shared_ptr<ActionSerie> m_ActS;
    bool m_DoAction = false;
    float m_Duration = 1.0f;
    std::shared_ptr<Platform::Engine::GameObject> m_GoZone;
    Utilities::HSV m_HSV;
    Platform::Core::Vector2 m_Pnt1;
    Platform::Core::Vector2 m_Pnt2;
    Platform::Core::Vector2 m_PntCenter;

private:
    void DestroyZone();
    std::shared_ptr<Platform::Render::Material> m_Material;
};

} // namespace Mirabon::Zovudedu::Actions
