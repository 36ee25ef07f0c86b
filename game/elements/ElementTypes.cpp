#include "game/elements/ElementTypes.h"

#include "game/elements/ElementBase.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementLineBase.h"
#include "game/elements/kinds/ElementLineHalf.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementParallel.h"
#include "game/elements/kinds/ElementPoint.h"

#include "platform/core/TypeRegistry.h"

namespace Mirabon::Zovudedu::Core::Elements {

namespace {

template <class T>
std::shared_ptr<T> MakeElement()
{
    return ElementBase::Make<T>();
}

template <class T, class Base>
void Add(const char* fullName)
{
    Platform::Core::TypeRegistry::Register<T, Base>(fullName, &MakeElement<T>);
}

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
    return true;
}

} // namespace

void RegisterElementTypes()
{
    static const bool registered = RegisterAll();
    (void)registered;
}

} // namespace Mirabon::Zovudedu::Core::Elements
