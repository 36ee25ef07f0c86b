#pragma once
// The morph of a proved shape into the stronger one, drawn on the two shapes'
// goal icons over the board: the old icon pops and takes the proof colour,
// shrinks while the new icon grows from the same centre, the two shapes swap in
// the construction graph, the colour fades off the new icon, and the new shape
// is counted for the goals. No corner moves. A proof may give a running morph a
// new target until the swap.

#include "game/foundation/actions/ActionBase.h"

#include "platform/core/Color.h"
#include "platform/core/Rect.h"

#include <memory>

namespace Platform::Render {
class Material;
class Texture;
}

namespace Mirabon::Zovudedu::Core::Elements {
class ElementShapeBase;
}

namespace Mirabon::Zovudedu::Actions {

class ActionDelegate;
class ActionSerie;

class ActionMorphingShape : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Actions.ActionMorphingShape"; }

    using ShapePtr = std::shared_ptr<Core::Elements::ElementShapeBase>;
    using MaterialPtr = std::shared_ptr<Platform::Render::Material>;
    using TexturePtr = std::shared_ptr<Platform::Render::Texture>;
    using Rect = Platform::Core::Rect;

    // Source: a shape of the graph; target: the new shape, not in the graph yet.
    ActionMorphingShape(ShapePtr from, ShapePtr to, Platform::Core::Color tint = Platform::Core::Color::white());

    void ChangeShapeFromTex(const ShapePtr& shape);
    // The new target becomes the proof context; the running sequence draws and
    // inserts it.
    void ChangeShapeToTex(const ShapePtr& shape);
    // Counts the current target now unless the goal step has run.
    void EndGoalIfNecessary();

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;
    void EndAction() override;
    void Abort() override;

    // The icon of a shape's kind ("Normal" look).
    static TexturePtr ShapeIcon(const Core::Elements::ElementShapeBase& shape);

    std::shared_ptr<ActionDelegate> m_ActionGoal;
    bool m_ActionGoalDone = false;
    std::shared_ptr<ActionSerie> m_ActS;
    MaterialPtr m_ColorMat;
    bool m_DoAction = false;
    bool m_DrawBase = false;
    bool m_DrawNew = true;
    bool m_DrawNewUnColored = false;
    bool m_DrawOri = true;
    Rect m_EndShapeRect;
    bool m_Morphing = false;
    Rect m_RctShapeFrom;
    Rect m_RctShapeTo;
    bool m_RestoreShapeFrom = true;
    ShapePtr m_ShapeFrom;
    MaterialPtr m_ShapeMat;
    MaterialPtr m_ShapeMatTo;
    ShapePtr m_ShapeTo;
    Rect m_StartShapeRect;
    TexturePtr m_TexFin;
    TexturePtr m_TexOri;
    float m_ZoomStartFactor = 0.0f;

private:
    void BuildSequence();
    void SetTintAlpha(float value);
};

} // namespace Mirabon::Zovudedu::Actions
