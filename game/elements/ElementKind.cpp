/*
 * Works out the kind bits and class record that the inline tests of ElementKind read from an
 * element. While m_KindBits is zero, Bits calls Compute, which first looks for the element's class
 * in a static table and copies the answer from there. On a miss it runs the exact type compares
 * and the casts, writes the result on the element and keeps it for the next element of that class.
 */
#include "game/elements/ElementKind.h"

#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/kinds/ElementArea.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/shapes/ElementShapeBase.h"

#include <typeinfo>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {

namespace {

// Set on every computed answer, so that a kind without a bit is not asked again.
constexpr std::uint16_t kKnown = 1u << 15;

template <class T>
std::uint16_t If(const ElementBase& e, EltKind kind)
{
    return dynamic_cast<const T*>(&e) != nullptr ? static_cast<std::uint16_t>(kind) : 0;
}

} // namespace

std::uint16_t ElementKind::Compute(const ElementBase& e)
{
    // A class's answer is the same for all its elements: the few classes met are
    // kept by their type record.
    struct Known {
        const std::type_info* type;
        std::uint16_t bits;
        const Platform::Core::TypeInfo* info;
    };
    static std::vector<Known> known;
    const std::type_info* type = &typeid(e);
    for (const Known& k : known) {
        // Compares the addresses of the type records; a class missed here is only computed again.
        if (k.type == type) {
            e.m_KindBits = k.bits;
            e.m_ClassInfo = k.info;
            return k.bits;
        }
    }
    std::uint16_t bits = kKnown;
    // An ElementPoint itself gets Point and PointKind, 1 + 4096; a class derived from it fails
    // this exact compare and gets only the 4096 of the two.
    bits |= typeid(e) == typeid(ElementPoint) ? static_cast<std::uint16_t>(EltKind::Point) : 0;
    bits |= typeid(e) == typeid(ElementCircle) ? static_cast<std::uint16_t>(EltKind::Circle) : 0;
    bits |= typeid(e) == typeid(ElementLineSegment) ? static_cast<std::uint16_t>(EltKind::Segment) : 0;
    bits |= If<ElementPoint>(e, EltKind::PointKind);
    bits |= If<ElementLineBase>(e, EltKind::LineBase);
    bits |= If<ElementLine>(e, EltKind::Line);
    bits |= If<ElementCargoBase>(e, EltKind::Cargo);
    bits |= If<ElementCargoLine>(e, EltKind::CargoLine);
    bits |= If<ElementCircle>(e, EltKind::CircleKind);
    bits |= If<ElementLength>(e, EltKind::Length);
    bits |= If<ElementMacaron>(e, EltKind::Macaron);
    bits |= If<ElementShapeBase>(e, EltKind::Shape);
    bits |= If<ElementAngleBase>(e, EltKind::Angle);
    bits |= If<ElementArea>(e, EltKind::Area);
    e.m_KindBits = bits;
    // Null when the class has no record; SameClass then compares the types instead.
    e.m_ClassInfo = e.GetTypeInfo();
    // Bounds the linear search above. Once 64 entries are kept, a further class is worked out for
    // each of its elements, which still keep their own bits.
    if (known.size() < 64) {
        known.push_back({type, bits, e.m_ClassInfo});
    }
    return bits;
}

bool ElementKind::SameClassByType(const ElementBase& a, const ElementBase& b)
{
    return typeid(a) == typeid(b);
}

} // namespace Mirabon::Zovudedu::Core::Elements
