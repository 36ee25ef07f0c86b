#pragma once
// The handle at the middle of a length that may be carried onto the circle of a
// circle context, turned along the length. It runs while the length stays
// selectable and the context stays the one it started in; a new handle on the
// same length stops the running one. The running handles are listed in one
// shared list, emptied for each board.

#include "game/foundation/actions/ActionBase.h"

#include "platform/core/Rect.h"

#include <memory>
#include <vector>

namespace Platform::Render {
class Material;
class Texture;
}

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
class ElementLength;
}

namespace Mirabon::Zovudedu::Actions {

class ActionShowLengthZoneOncircle : public ActionBase {
public:
    static constexpr std::string_view TypeName()
    {
        return "Mirabon.Zovudedu.Core.Actions.ActionShowLengthZoneOncircle";
    }
    static constexpr const char* TexturePath = "Images/poignee";

    // Without a material the length's skin material is taken at the start.
    explicit ActionShowLengthZoneOncircle(std::shared_ptr<Core::Elements::ElementLength> _length,
                                          std::shared_ptr<Platform::Render::Material> _mat = nullptr);

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;
    void EndAction() override;
    void Abort() override;

    // The rotation from the length's current ends.
    void UpdateAngle();
    // Empties the shared list of running handles.
    static void ClearCache();

    // Shared by all handles.
    static inline std::vector<std::shared_ptr<ActionShowLengthZoneOncircle>> m_LActSLZOC;
    static inline std::shared_ptr<Platform::Render::Texture> m_TexDeg;

    // Fields, in declaration order.
    float m_Angle = 0.0f;
    bool m_DoAction = false;
    std::vector<std::shared_ptr<Core::Elements::ElementBase>> m_LCurrentContext;
    std::shared_ptr<Core::Elements::ElementLength> m_Length;
    std::shared_ptr<Platform::Render::Material> m_Mat;
    Platform::Core::Rect m_RctZoneDeg;

private:
    void LeaveSharedList();
};

} // namespace Mirabon::Zovudedu::Actions
