#pragma once
// The kinds the board's walks ask about on every insertion and every frame, found
// once per element (by the type registry and casts) and kept on it, so that a
// kind test is a bit test. An element's class never changes after it is made.

#include "game/elements/ElementBase.h"

#include <cstdint>

namespace Mirabon::Zovudedu::Core::Elements {

enum class EltKind : std::uint16_t {
    Point = 1 << 0,      // exactly ElementPoint
    LineBase = 1 << 1,   // ElementLineBase or derived
    Line = 1 << 2,       // ElementLine or derived
    Cargo = 1 << 3,      // ElementCargoBase or derived
    CargoLine = 1 << 4,  // ElementCargoLine or derived
    Circle = 1 << 5,     // exactly ElementCircle
    CircleKind = 1 << 6, // ElementCircle or derived
    Length = 1 << 7,     // ElementLength or derived
    Macaron = 1 << 8,    // ElementMacaron or derived
    Shape = 1 << 9,      // ElementShapeBase or derived
    Angle = 1 << 10,     // ElementAngleBase or derived
    Area = 1 << 11,      // ElementArea or derived
    PointKind = 1 << 12, // ElementPoint or derived
    Segment = 1 << 13,   // exactly ElementLineSegment
};

class ElementKind {
public:
    static bool Is(const ElementBase& e, EltKind kind) { return (Bits(e) & static_cast<std::uint16_t>(kind)) != 0; }
    // The bits themselves, for lists that keep them beside their elements, and
    // the test on bits so kept.
    static std::uint16_t Of(const ElementBase& e) { return Bits(e); }
    static bool Has(std::uint16_t bits, EltKind kind) { return (bits & static_cast<std::uint16_t>(kind)) != 0; }
    // Exactly the same class. Inline: the duplicate searches ask it of every
    // element and piece they pass.
    static bool SameClass(const ElementBase& a, const ElementBase& b)
    {
        Bits(a);
        Bits(b);
        // Registered classes have one record each; others fall back to the types.
        if (a.m_ClassInfo != nullptr && b.m_ClassInfo != nullptr) {
            return a.m_ClassInfo == b.m_ClassInfo;
        }
        return SameClassByType(a, b);
    }

private:
    static bool SameClassByType(const ElementBase& a, const ElementBase& b);
    static std::uint16_t Bits(const ElementBase& e) { return e.m_KindBits != 0 ? e.m_KindBits : Compute(e); }
    static std::uint16_t Compute(const ElementBase& e);
};

} // namespace Mirabon::Zovudedu::Core::Elements
