/*
 * Puts the element classes into the type registry under their dotted full names, with their base
 * classes. RegisterElementTypes is the way in: its first call runs RegisterAll, which passes the
 * classes one by one to Add or AddAbstract. A class given to Add also hands over MakeElement as
 * its factory, so an object created by name goes through ElementBase::Make. The sequence of
 * registrations matters, because a class names a base that has to be registered already.
 */
#include "game/elements/ElementTypes.h"

#include "game/elements/ElementBase.h"
#include "game/elements/angles/ElementAngle30.h"
#include "game/elements/angles/ElementAngle45.h"
#include "game/elements/angles/ElementAngle60.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/angles/ElementAngleFlat.h"
#include "game/elements/angles/ElementAngleRight.h"
#include "game/elements/cargo/ElementCargoBase.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/kinds/ElementArea.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementLineBase.h"
#include "game/elements/kinds/ElementLineHalf.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/elements/kinds/ElementParallel.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/shapes/ElementShapeBase.h"
#include "game/elements/shapes/ElementShapeQuadBase.h"
#include "game/elements/shapes/ElementShapeQuadDiamond.h"
#include "game/elements/shapes/ElementShapeQuadParallelogram.h"
#include "game/elements/shapes/ElementShapeQuadRect.h"
#include "game/elements/shapes/ElementShapeQuadSquare.h"
#include "game/elements/shapes/ElementShapeQuadTrapeze.h"
#include "game/elements/shapes/ElementShapeTriBase.h"
#include "game/elements/shapes/ElementShapeTriEquil.h"
#include "game/elements/shapes/ElementShapeTriIso.h"
#include "game/elements/shapes/ElementShapeTriRect.h"

#include "platform/core/TypeRegistry.h"

namespace Mirabon::Zovudedu::Core::Elements {

namespace {

// Make is called without arguments, so T needs a default constructor. An angle marker made this
// way has no vertex or sides yet, and its Init waits until data is read or copied into it.
template <class T>
std::shared_ptr<T> MakeElement()
{
    return ElementBase::Make<T>();
}

// Taking the address of MakeElement<T> instantiates the factory, so an abstract T does not compile
// here and belongs in AddAbstract. Base is void for the root class. The name is a plain string
// that the compiler does not compare with T, so renaming a class means changing its string as
// well.
template <class T, class Base>
void Add(const char* fullName)
{
    Platform::Core::TypeRegistry::Register<T, Base>(fullName, &MakeElement<T>);
}

// Records the name and the base without a factory, so derived classes can refer to T although no
// object of T itself can be made.
template <class T, class Base>
void AddAbstract(const char* fullName)
{
    Platform::Core::TypeRegistry::RegisterAbstract<T, Base>(fullName);
}

// The result is always true; it exists so that the call can initialise a static variable.
bool RegisterAll()
{
    // One line per class, each after its base.
    Add<ElementBase, void>("Mirabon.Zovudedu.Core.Elements.ElementBase");
    Add<ElementPoint, ElementBase>("Mirabon.Zovudedu.Core.Elements.ElementPoint");
    Add<ElementLineBase, ElementBase>("Mirabon.Zovudedu.Core.Elements.ElementLineBase");
    Add<ElementLine, ElementLineBase>("Mirabon.Zovudedu.Core.Elements.ElementLine");
    Add<ElementLineHalf, ElementLineBase>("Mirabon.Zovudedu.Core.Elements.ElementLineHalf");
    Add<ElementLineSegment, ElementLineBase>("Mirabon.Zovudedu.Core.Elements.ElementLineSegment");
    Add<ElementParallel, ElementBase>("Mirabon.Zovudedu.Core.Elements.ElementParallel");
    // The angle base is registered with a factory because it is also a usable kind, one that
    // measures its angle.
    Add<ElementAngleBase, ElementBase>("Mirabon.Zovudedu.Core.Elements.ElementAngleBase");
    Add<ElementAngle30, ElementAngleBase>("Mirabon.Zovudedu.Core.Elements.ElementAngle30");
    Add<ElementAngle45, ElementAngleBase>("Mirabon.Zovudedu.Core.Elements.ElementAngle45");
    Add<ElementAngle60, ElementAngleBase>("Mirabon.Zovudedu.Core.Elements.ElementAngle60");
    Add<ElementAngleFlat, ElementAngleBase>("Mirabon.Zovudedu.Core.Elements.ElementAngleFlat");
    Add<ElementAngleRight, ElementAngleBase>("Mirabon.Zovudedu.Core.Elements.ElementAngleRight");
    Add<ElementArea, ElementBase>("Mirabon.Zovudedu.Core.Elements.ElementArea");
    // Shapes descend from ElementArea, so this block has to stay below the ElementArea line.
    Add<ElementShapeBase, ElementArea>("Mirabon.Zovudedu.Core.Elements.ElementShapeBase");
    Add<ElementShapeTriBase, ElementShapeBase>("Mirabon.Zovudedu.Core.Elements.ElementShapeTriBase");
    Add<ElementShapeTriEquil, ElementShapeTriBase>("Mirabon.Zovudedu.Core.Elements.ElementShapeTriEquil");
    Add<ElementShapeTriIso, ElementShapeTriBase>("Mirabon.Zovudedu.Core.Elements.ElementShapeTriIso");
    Add<ElementShapeTriRect, ElementShapeTriBase>("Mirabon.Zovudedu.Core.Elements.ElementShapeTriRect");
    Add<ElementShapeQuadBase, ElementShapeBase>("Mirabon.Zovudedu.Core.Elements.ElementShapeQuadBase");
    Add<ElementShapeQuadDiamond, ElementShapeQuadBase>("Mirabon.Zovudedu.Core.Elements.ElementShapeQuadDiamond");
    Add<ElementShapeQuadParallelogram, ElementShapeQuadBase>(
        "Mirabon.Zovudedu.Core.Elements.ElementShapeQuadParallelogram");
    Add<ElementShapeQuadRect, ElementShapeQuadBase>("Mirabon.Zovudedu.Core.Elements.ElementShapeQuadRect");
    Add<ElementShapeQuadSquare, ElementShapeQuadBase>("Mirabon.Zovudedu.Core.Elements.ElementShapeQuadSquare");
    Add<ElementShapeQuadTrapeze, ElementShapeQuadBase>("Mirabon.Zovudedu.Core.Elements.ElementShapeQuadTrapeze");
    Add<ElementCircle, ElementBase>("Mirabon.Zovudedu.Core.Elements.ElementCircle");
    Add<ElementLength, ElementBase>("Mirabon.Zovudedu.Core.Elements.ElementLength");
    // This is the one class here registered without a factory; ElementCargoLine below still needs
    // it as its base.
    AddAbstract<ElementCargoBase, ElementBase>("Mirabon.Zovudedu.Core.Elements.ElementCargoBase");
    Add<ElementCargoLine, ElementCargoBase>("Mirabon.Zovudedu.Core.Elements.ElementCargoLine");
    Add<ElementMacaron, ElementBase>("Mirabon.Zovudedu.Core.Elements.ElementMacaron");
    return true;
}

} // namespace

void RegisterElementTypes()
{
    // A local static is initialised on the first pass and C++ makes concurrent callers wait for
    // it, so the registrations run once. If RegisterAll throws, the next call tries again.
    static const bool registered = RegisterAll();
    (void)registered;
}

} // namespace Mirabon::Zovudedu::Core::Elements
