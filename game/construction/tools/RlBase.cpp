/*
 * Supplies the behaviour the construction tools inherit: state changes with their list of picks,
 * point lookup on the board, the button label and class names. A pick enters through the
 * two-argument SetState, which changes the state and then extends the list that Start empties.
 * Board access goes through Snapper and Mouse, either of which can give null, so the methods here
 * test the result before use. The registrations at the end feed the type lookup in GetClassName,
 * which triggers them itself.
 */
#include "game/construction/tools/RlBase.h"

#include "game/construction/display/picking/SnapManager.h"
#include "game/construction/tools/angles/RlAngleOpposite.h"
#include "game/construction/tools/drawing/RlCircle.h"
#include "game/construction/tools/drawing/RlEraser.h"
#include "game/construction/tools/lengths/RlCircleToLength.h"
#include "game/construction/tools/lengths/RlCopyLength.h"
#include "game/construction/tools/angles/RlCreateAngle.h"
#include "game/construction/tools/lengths/RlCreateLength.h"
#include "game/construction/tools/shapes/RlEquilToLengthAngle.h"
#include "game/construction/tools/shapes/RlIsoToLengthAngle.h"
#include "game/construction/tools/lengths/RlLengthToEquil.h"
#include "game/construction/tools/drawing/RlLine.h"
#include "game/construction/tools/angles/RlLineBisector.h"
#include "game/construction/tools/drawing/RlLineHalf.h"
#include "game/construction/tools/lines/RlLineMed.h"
#include "game/construction/tools/lines/RlLinePara.h"
#include "game/construction/tools/lines/RlLinePerp.h"
#include "game/construction/tools/drawing/RlLineSegment.h"
#include "game/construction/tools/drawing/RlPoint.h"
#include "game/construction/tools/lines/RlPointMiddle.h"
#include "game/construction/tools/polygons/RlQuadPara.h"
#include "game/construction/tools/polygons/RlQuadRect.h"
#include "game/construction/tools/polygons/RlQuadSquare.h"
#include "game/construction/tools/polygons/RlTriEquil.h"
#include "game/construction/tools/polygons/RlTriangle.h"
#include "game/construction/tools/polygons/RlTriangleIso.h"
#include "game/construction/tools/polygons/RlTriangleRect.h"
#include "game/construction/tools/RuleManager.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/input/MouseController.h"
#include "game/levels/play/LevelController.h"

#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"

#include <typeinfo>

namespace Mirabon::Zovudedu::Core::Rules {

using Platform::Core::TypeRegistry;

void RlBase::Start()
{
    // Written directly instead of through SetState, so m_LastChangeTime keeps its old value and no
    // override of SetState runs.
    m_State = State::Started;
    // Abort leaves the picks in place, so without this the elements of a broken-off run would
    // count as the first picks of the next one.
    m_LEltClicked = {};
}

void RlBase::SetState(State state)
{
    m_State = state;
    m_LastChangeTime = Platform::Core::Time::time();
}

void RlBase::SetState(State state, const ElementPtr& element)
{
    // This call is virtual: a tool's override of the one-argument form runs while the new element
    // is still absent from m_LEltClicked.
    SetState(state);
    m_LEltClicked.push_back(element);
}

void RlBase::UpdateMouse()
{
    // With no pointer source the last known position stays.
    if (const auto* mouse = Mouse()) {
        m_MousePosition = mouse->m_CurrentEvt.m_RealPos;
    }
}

void RlBase::Abort()
{
    // Only the state is reset here; the picks and the time of the last change remain until Start
    // or SetState replaces them.
    m_State = State::UnSelected;
    if (auto* snap = Snapper()) {
        snap->UnSelect();
    }
}

void RlBase::DrawButton(Platform::Core::Rect rect)
{
    auto* fonts = Utilities::FontManager::Instance();
    if (fonts == nullptr) {
        return;
    }
    // Every state except UnSelected, JustFinished included, puts the name in brackets: "Copy
    // Length" becomes "< Copy Length >".
    const std::string text = m_State != State::UnSelected ? "< " + m_Name + " >" : m_Name;
    fonts->GUILabel(rect, text, Platform::Core::Color::white(), -1, Platform::Gui::TextAnchor::MiddleLeft, false, true);
}

std::shared_ptr<Elements::ElementPoint> RlBase::IsValidPnt(Vector2 position, float distance)
{
    auto* snap = Snapper();
    if (snap == nullptr) {
        return nullptr;
    }
    // The cast turns both an empty result and an element that is not an ElementPoint into null, so
    // callers have one case to test.
    return std::dynamic_pointer_cast<Elements::ElementPoint>(
        snap->GetSnapElt(position, distance, Display::SnapManager::AcceptSnap::NoTarget, {"ElementPoint"}));
}

// Writes to found only on success, so the caller's value survives a false return. The position
// comes from the element's own Snap, and no cast to ElementPoint is made.
bool RlBase::IsValidPnt(Vector2& found, Vector2 position, float distance)
{
    auto* snap = Snapper();
    if (snap == nullptr) {
        return false;
    }
    const ElementPtr e =
        snap->GetSnapElt(position, distance, Display::SnapManager::AcceptSnap::NoTarget, {"ElementPoint"});
    if (!e) {
        return false;
    }
    found = e->Snap(position);
    return true;
}

// Tools that don't override this build nothing and report false, leaving the graph untouched.
bool RlBase::ExecuteRule(Graph&, const ElementList&)
{
    return false;
}

std::string RlBase::GetClassName() const
{
    // Must come before the lookup, which depends on the registered types; a tool may be asked for
    // its name before anything else has registered them.
    RegisterRuleTypes();
    const Platform::Core::TypeInfo* type = TypeRegistry::OfObject(*this);
    return type != nullptr ? type->Name() : std::string("RlBase");
}

Display::SnapManager* RlBase::Snapper()
{
    // Both the level and its snapper can be missing. The pointer returned is not owning, so fetch
    // it again for each use instead of storing it.
    auto* level = Levels::LevelController::instance;
    return level != nullptr ? level->snapManager.get() : nullptr;
}

Input::MouseController* RlBase::Mouse()
{
    // The controller set on RuleManager takes precedence; the shared instance serves only when
    // that is null.
    return RuleManager::mouseController != nullptr ? RuleManager::mouseController : Input::MouseController::Instance();
}

bool RlBase::TwoPoints(const ElementList& elements)
{
    // The null tests must precede typeid, which throws std::bad_typeid on a dereferenced null
    // pointer. Comparing typeid demands the exact class, so a point of a derived class is refused
    // although a dynamic cast would accept it.
    return elements.size() == 2 && elements[0] && elements[1] &&
           typeid(*elements[0]) == typeid(Elements::ElementPoint) &&
           typeid(*elements[1]) == typeid(Elements::ElementPoint);
}

namespace {

template <class T, class Base>
void Add(const char* fullName)
{
    TypeRegistry::Register<T, Base>(fullName);
}

bool RegisterAll()
{
    // One line per class, each after its base.
    TypeRegistry::RegisterAbstract<RlBase, void>("Mirabon.Zovudedu.Core.Rules.RlBase");
    Add<RlPoint, RlBase>("Mirabon.Zovudedu.Core.Rules.RlPoint");
    Add<RlLineSegment, RlBase>("Mirabon.Zovudedu.Core.Rules.RlLineSegment");
    Add<RlLineHalf, RlLineSegment>("Mirabon.Zovudedu.Core.Rules.RlLineHalf");
    Add<RlLine, RlLineSegment>("Mirabon.Zovudedu.Core.Rules.RlLine");
    Add<RlCircle, RlBase>("Mirabon.Zovudedu.Core.Rules.RlCircle");
    Add<RlCreateAngle, RlBase>("Mirabon.Zovudedu.Core.Rules.RlCreateAngle");
    Add<RlCreateLength, RlBase>("Mirabon.Zovudedu.Core.Rules.RlCreateLength");
    Add<RlCopyLength, RlBase>("Mirabon.Zovudedu.Core.Rules.RlCopyLength");
    Add<RlCircleToLength, RlBase>("Mirabon.Zovudedu.Core.Rules.RlCircleToLength");
    Add<RlLengthToEquil, RlBase>("Mirabon.Zovudedu.Core.Rules.RlLengthToEquil");
    Add<RlEquilToLengthAngle, RlBase>("Mirabon.Zovudedu.Core.Rules.RlEquilToLengthAngle");
    Add<RlIsoToLengthAngle, RlBase>("Mirabon.Zovudedu.Core.Rules.RlIsoToLengthAngle");
    Add<RlEraser, RlBase>("Mirabon.Zovudedu.Core.Rules.RlEraser");
    Add<RlPointMiddle, RlBase>("Mirabon.Zovudedu.Core.Rules.RlPointMiddle");
    Add<RlQuadRect, RlBase>("Mirabon.Zovudedu.Core.Rules.RlQuadRect");
    Add<RlQuadPara, RlQuadRect>("Mirabon.Zovudedu.Core.Rules.RlQuadPara");
    Add<RlQuadSquare, RlQuadRect>("Mirabon.Zovudedu.Core.Rules.RlQuadSquare");
    Add<RlTriangle, RlBase>("Mirabon.Zovudedu.Core.Rules.RlTriangle");
    Add<RlTriEquil, RlTriangle>("Mirabon.Zovudedu.Core.Rules.RlTriEquil");
    // The order matters over three levels here: RlTriangle, then RlTriEquil, then this class and
    // RlTriangleRect.
    Add<RlTriangleIso, RlTriEquil>("Mirabon.Zovudedu.Core.Rules.RlTriangleIso");
    Add<RlTriangleRect, RlTriEquil>("Mirabon.Zovudedu.Core.Rules.RlTriangleRect");
    Add<RlAngleOpposite, RlBase>("Mirabon.Zovudedu.Core.Rules.RlAngleOpposite");
    Add<RlLineBisector, RlBase>("Mirabon.Zovudedu.Core.Rules.RlLineBisector");
    Add<RlLineMed, RlLineSegment>("Mirabon.Zovudedu.Core.Rules.RlLineMed");
    Add<RlLinePerp, RlBase>("Mirabon.Zovudedu.Core.Rules.RlLinePerp");
    Add<RlLinePara, RlLinePerp>("Mirabon.Zovudedu.Core.Rules.RlLinePara");
    return true;
}

} // namespace

void RegisterRuleTypes()
{
    // The language runs a local static's initialiser once, even with several threads calling.
    // RegisterAll must not call back into this function, since re-entering the initialisation is
    // undefined.
    static const bool registered = RegisterAll();
    (void)registered;
}

} // namespace Mirabon::Zovudedu::Core::Rules
