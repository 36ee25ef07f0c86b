#pragma once
// The highlight of the selected proof context: a shape's character reacts and
// the shape glows with sparkles along its sides, which become selectable; a
// circle gets a backdrop, sparkles and eyes; a line or carrier line glows, a lone
// carrier line with sparkles running along it. It has something to show when the
// context holds a shape, a circle, a line or a carrier line, and runs until it is
// aborted.

#include "game/foundation/actions/ActionBase.h"

#include <memory>
#include <vector>

namespace Platform::Engine {
class GameObject;
}

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
class ElementCircle;
class ElementShapeBase;
}

namespace Mirabon::Zovudedu::Actions {

class ActionSerie;

class ActionContext : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Actions.ActCombo.ActionContext"; }

    using ElementList = std::vector<std::shared_ptr<Core::Elements::ElementBase>>;
    using ObjectPtr = std::shared_ptr<Platform::Engine::GameObject>;

    static constexpr const char* PrefabCirclePath = "Skin/ShapesHead/SelectionCercle";
    static constexpr const char* PrefabLinePath = "Skin/ShapesHead/SelectionLigne";

    explicit ActionContext(ElementList elements);

    void StartAction() override;
    bool Update_LL() override;
    void EndAction() override;
    void Abort() override;

    // Builds the highlight; false, with the action aborted, when no element can be shown.
    bool Init();
    std::shared_ptr<ActionBase> DefineActionFromElt(const ElementList& elements);
    void SetParticleOnCircle(const Core::Elements::ElementCircle& circle);
    void SetParticlesOnShapes(const Core::Elements::ElementShapeBase& shape);

    bool HasSomethingToShow() const { return m_DoAction; }
    bool IsAborted() const { return m_Aborted; }

    std::shared_ptr<ActionSerie> m_ActS;
    ObjectPtr m_CircleMesh;
    bool m_DoAction = false;
    ElementList m_LElt;
    ElementList m_LEltContextible;
    ObjectPtr m_ParticleCircle;
    std::vector<ObjectPtr> m_ParticleLine;

private:
    static void RegisterPrefabs();
    // Takes the backdrop and the sparkles off the board.
    void ClearSceneObjects();
    bool m_Aborted = false;
    bool m_EndDone = false;
};

} // namespace Mirabon::Zovudedu::Actions
