#pragma once
// Signals a shape whose defining properties are not all shown on the board: a
// four-frame crackling lightning drawn over the shape's character, following its
// squash and stretch. It runs until it is aborted.

#include "game/foundation/actions/ActionBase.h"

#include "platform/core/Rect.h"

#include <memory>
#include <vector>

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Core::Elements {
class ElementShapeBase;
}

namespace Mirabon::Zovudedu::Actions {

class ActionShapeThunder : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Actions.ActionShapeThunder"; }

    static constexpr const char* SheetPath = "Skin/ShapesHead/inZeGame/TriangleIso/Eclair";

    explicit ActionShapeThunder(std::shared_ptr<Core::Elements::ElementShapeBase> shape);

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;
    void EndAction() override;
    void Abort() override;

    const std::shared_ptr<Core::Elements::ElementShapeBase>& GetShape() const { return m_Shape; }

    int m_CurTexAnimIndex = 0;
    bool m_DoAction = false;
    int m_ImgCnt = 4;
    float m_LastTexAnimDate = 0.0f;
    std::vector<Platform::Core::Rect> m_LTexAnimRect;
    int m_NbrCol = 2;
    int m_NbrLigne = 2;
    std::shared_ptr<Core::Elements::ElementShapeBase> m_Shape;
    float m_TexAnimFrameDuration = 0.07f;
    std::shared_ptr<Platform::Render::Texture> m_TexThunder;
};

} // namespace Mirabon::Zovudedu::Actions
