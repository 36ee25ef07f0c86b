#include "game/elements/ElementGraphManager.h"

#include "game/construction/display/drawing/AnimationManager.h"
#include "game/construction/display/picking/SnapManager.h"
#include "game/elements/CacheHint.h"
#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphFunction.h"
#include "game/elements/ElementGraphIndex.h"
#include "game/elements/ElementKind.h"
#include "game/elements/ElementLengthManager.h"
#include "game/elements/ElementMacaronManager.h"
#include "game/elements/NumberedId.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/picking/ElementCollisionColorManager.h"
#include "game/elements/cargo/ElementCargoBase.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/characters/ElementCharacterManager.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementLineBase.h"
#include "game/elements/kinds/ElementLineHalf.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/shapes/ElementShapeBase.h"
#include "game/elements/shapes/ElementShapeTriEquil.h"
#include "game/elements/skins/SkinEltBase.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/utilities/EqualityUtility.h"
#include "game/levels/hints/HelpManager.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/ComboManager.h"
#include "game/proofs/effects/highlights/ActionHighLightElt.h"
#include "game/proofs/effects/lightning/ActionShapeThunder.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <iterator>
#include <limits>
#include <typeinfo>
#include <utility>

namespace Mirabon::Zovudedu::Core::Elements {

using Platform::Core::Vector2;
using Utilities::EqualityUtility;

namespace {

bool IsLineKind(const ElementBase& e)
{
    return ElementKind::Is(e, EltKind::LineBase);
}

bool IsCarrier(const ElementBase& e)
{
    return ElementKind::Is(e, EltKind::Cargo);
}

bool SameClass(const ElementBase& a, const ElementBase& b)
{
    return ElementKind::SameClass(a, b);
}

bool IsPlainPoint(const ElementBase& e)
{
    return ElementKind::Is(e, EltKind::Point);
}

// Whether a circle of other crossing bounds (centre and radius, widened alike)
// may be at the same place as the one of these: centres within the same-place
// distance and radii within 0.1 put each bound within both of the other's, with
// a slack for rounding. Bounds that are not finite tell nothing. The reach is
// taken once per search, not per circle passed.
class MaySamePlaceCircle {
public:
    explicit MaySamePlaceCircle(const ElementGraphFunction::Bounds& a)
        : m_A(a), m_Reach(std::sqrt(ElementFunction::m_EpsilonDist) + 0.1f)
    {
    }
    bool operator()(const std::optional<ElementGraphFunction::Bounds>& b) const
    {
        if (!b || !std::isfinite(m_Reach)) {
            return true;
        }
        const auto near = [this](float u, float v) {
            if (!std::isfinite(u) || !std::isfinite(v)) {
                return true;
            }
            const float slack = 0.5f + 1e-5f * (std::fabs(u) + std::fabs(v));
            return std::fabs(u - v) <= m_Reach + slack;
        };
        return near(m_A.x0, b->x0) && near(m_A.y0, b->y0) && near(m_A.x1, b->x1) && near(m_A.y1, b->y1);
    }

private:
    ElementGraphFunction::Bounds m_A;
    float m_Reach;
};

// Near its support and within the reach it could hold a point at
// (ElementGraphIndex::NearSupportAt and MayHoldAt of a carrier not indexed).
bool MayTake(Vector2 p, const ElementCargoLine& cargo, float reach)
{
    const auto& support = cargo.m_LineSupport;
    if (!support) {
        return true;
    }
    const Vector2 a = support->m_P1;
    const Vector2 d = support->m_P2 - a;
    const float length2 = d.x * d.x + d.y * d.y;
    return ElementGraphIndex::WithinNearCarrier(p, a, d, length2) &&
           ElementGraphIndex::WithinHoldReach(p, a, d, length2, reach);
}

// A carrier line can hold, or hold the same place as, a point or a segment (not
// a goal) only when it lies near its support: the place that must lie near
// (ElementGraphIndex::NearSupportAt). Half-lines and lines compare by
// direction, so they always go on, as other kinds do: no place.
const Vector2* ConcernPlace(const ElementBase& elt)
{
    if (ElementKind::Is(elt, EltKind::Point)) {
        return &static_cast<const ElementPoint&>(elt).m_Pos;
    }
    if (ElementKind::Is(elt, EltKind::Segment) && !elt.IsTarget()) {
        return &static_cast<const ElementLineBase&>(elt).m_P1;
    }
    return nullptr;
}

// A box holding every place the same place as the position, with room for
// rounding: a segment at a segment's place has an end in the box of its first end.
void EndBox(Vector2 pos, Vector2& low, Vector2& high)
{
    const float reach = std::sqrt(std::max(ElementFunction::m_EpsilonDist, 0.0f)) + 1.0f;
    low = {pos.x - reach, pos.y - reach};
    high = {pos.x + reach, pos.y + reach};
}

// Vector equality of the queries.
bool Equal(Vector2 a, Vector2 b)
{
    return ElementFunction::AreEqual(a, b);
}

} // namespace

// [SECTION] Construction and reset ---------------------------------------------

Levels::LevelController* ElementGraphManager::Board() const
{
    // Whether the handle lives is read without taking a share of it (no atomic
    // increment on every step of an insertion).
    if (m_BoardHeld != nullptr && !m_Board.expired() && m_BoardHeld->elementGraphManager.get() == this) {
        return m_BoardHeld;
    }
    // A graph that a caller put into the current board belongs to it too.
    auto* current = Levels::LevelController::instance;
    return current != nullptr && current->elementGraphManager.get() == this ? current : nullptr;
}

Display::AnimationManager* ElementGraphManager::Animator() const
{
    auto* board = Board();
    return board != nullptr ? board->animationManager.get() : nullptr;
}

ElementGraphManager::ElementGraphManager(Utilities::FontManager* fonts, bool animated)
    : elementLengthManager(std::make_shared<ElementLengthManager>()),
      elementMacaronManager(std::make_shared<ElementMacaronManager>(this)), fontManager(fonts), withAnimation(animated)
{
    fullElements.clear();
    fullElements.shrink_to_fit();
    elementColorCollisionManager = std::make_shared<ElementCollisionColorManager>(*this);
}

void ElementGraphManager::Update()
{
    if (elementColorCollisionManager) {
        elementColorCollisionManager->Update();
    }
}

void ElementGraphManager::RequestPicking()
{
    if (elementColorCollisionManager) {
        ++elementColorCollisionManager->m_ComputeCollision;
    }
}

ElementGraphManager::~ElementGraphManager()
{
    // The shared list would otherwise keep this board's elements alive.
    fullElements.clear();
}

void ElementGraphManager::Reset()
{
    elementLengthManager->Reset();
    elements.clear();
    fullElements.clear();
    Changed();
    if (elementColorCollisionManager) {
        elementColorCollisionManager->ClearRegister();
    }
    Characters::ElementCharacterManager::Instance().Reset();
    idCount = 0;
}

void ElementGraphManager::ResetEltMesh()
{
    const ElementList all = GetFullElements(true);
    for (const auto& e : all) {
        e->m_TimeStamp = Platform::Core::Time::time();
        e->m_DrawElt = true;
        if (!dynamic_cast<const ElementPoint*>(e.get())) {
            e->ResetSkin();
        }
    }
}

void ElementGraphManager::TestElementAddes()
{
    if (!onElementAdded.Empty()) {
        onElementAdded.Invoke();
    }
}

void ElementGraphManager::GiveNextID(ElementBase& elt)
{
    Changed();
    const Platform::Core::TypeInfo* type = elt.GetTypeInfo();
    const std::string_view name = type != nullptr ? std::string_view(type->Name()) : "ElementBase";
    auto prefix =
        std::find_if(m_IdPrefixes.begin(), m_IdPrefixes.end(), [type](const IdPrefix& p) { return p.type == type; });
    if (prefix == m_IdPrefixes.end()) {
        const bool ascii =
            std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        m_IdPrefixes.push_back({type, static_cast<std::uint32_t>(ElementBase::GetHashFromStr(name)), ascii});
        prefix = std::prev(m_IdPrefixes.end());
    }
    std::string id = NumberedId({name}, idCount);
    const std::string previous = std::move(elt.m_ID);
    if (prefix->ascii) {
        // Each ASCII byte is one unit: the digits go on from the name's hash.
        const std::int32_t hash = ElementBase::GetHashFromStr(std::string_view(id).substr(name.size()), prefix->hash);
        elt.SetID(std::move(id), hash);
    } else {
        elt.SetID(std::move(id));
    }
    ++idCount;
    // A tap on the element finds it by its colour from the first picture on.
    if (elementColorCollisionManager) {
        elementColorCollisionManager->RegisterElt(elt, previous);
    }
}

// [SECTION] Insertion ----------------------------------------------------------

bool ElementGraphManager::AddElt(const ElementPtr& eb, int _pass, bool doTestTarget, bool doAnimation)
{
    return AddElt(eb, _pass, ElementList{}, doTestTarget, doAnimation);
}

bool ElementGraphManager::AddElt(const ElementPtr& eb, int _pass, const ElementList& _filtre, bool doTestTarget,
                                 bool doAnimation)
{
    return AddEltKnown(eb, _pass, _filtre, doTestTarget, doAnimation, nullptr);
}

ElementGraphManager::PointPlace ElementGraphManager::PlainPointsAt(Vector2 pos) const
{
    PointPlace place;
    m_Index.AnyPlainPointNear(pos, [pos, &place](const ElementPoint& item) {
        if (ElementFunction::IsSamePlace(pos, item.m_Pos)) {
            (item.IsTarget() ? place.target : place.other) = true;
        }
        return place.target && place.other;
    });
    return place;
}

bool ElementGraphManager::AddEltKnown(const ElementPtr& eb, int _pass, const ElementList& _filtre, bool doTestTarget,
                                      bool doAnimation, const PointPlace* known)
{
    if (!eb) {
        Platform::Core::LogWarning("_EB is null");
        return false;
    }
    // Carriers make and rename their pieces inside an insertion, whatever it answers.
    Changed();
    if (ElementKind::Is(*eb, EltKind::Length)) {
        auto length = std::static_pointer_cast<ElementLength>(eb);
        if (!elementLengthManager->AddElement(length, true)) {
            return false;
        }
        TestElementAddes();
        GiveNextID(*elementLengthManager->m_LEltLength.back());
        RequestPicking();
        InitShapeProperties();
        return true;
    }
    if (ElementKind::Is(*eb, EltKind::Macaron)) {
        auto marker = std::static_pointer_cast<ElementMacaron>(eb);
        if (!elementMacaronManager->Add(marker)) {
            return false;
        }
        TestElementAddes();
        GiveNextID(*elementMacaronManager->m_LMac.back());
        RequestPicking();
        InitShapeProperties();
        return true;
    }

    const bool keptAnimation = withAnimation;
    withAnimation = doAnimation;

    // A plain point is compared with the plain points at its place once, for every
    // step below: none of them changes a plain point before it is added.
    std::optional<PointPlace> place;
    if (IsPlainPoint(*eb)) {
        place = known != nullptr ? *known : PlainPointsAt(static_cast<const ElementPoint&>(*eb).m_Pos);
    }
    const PointPlace* at = place ? &*place : nullptr;
    const bool duplicate = at != nullptr ? at->other : FindIfEltAlreadyExist(eb, AcceptSnap::NoTarget);
    if (duplicate) {
        HighLightElt(eb);
    }
    std::vector<std::shared_ptr<ElementPoint>> before;
    if (_pass == 0) {
        before = InitAnimation(eb, !duplicate);
    }
    bool placed = AddToCargoLine(eb, _pass);
    if (doTestTarget) {
        placed = TestTargetOnNewElt(eb, at) || placed;
    }
    bool added = AddPoint(eb, _pass, at);
    if (!added) {
        added = AddElt_LL(eb, at);
    }
    Intersection(eb, _filtre, _pass);

    if (_pass == 0 && (added || placed) && !duplicate) {
        FinalizePass0(eb, before, doTestTarget);
        TestElementAddes();
    }
    withAnimation = keptAnimation;
    if (!added && !placed) {
        return false;
    }
    if (ElementKind::Is(*eb, EltKind::Shape)) {
        RequestPicking();
    }
    if (auto* combo = Proofs::ComboManager::instance; combo != nullptr && combo->contextManager) {
        combo->contextManager->RefreshFiltre();
    }
    InitShapeProperties();
    if (auto* board = Board(); board != nullptr && board->helpManager &&
                               board->helpManager->mode == Levels::HelpManager::HelpManagerMode::HpPlay &&
                               board->helpManager->player) {
        board->helpManager->player->UpdateRuleDone();
    }
    return true;
}

template <class Match>
ElementBase* ElementGraphManager::FirstLengthOrMarker(const Match& matches) const
{
    for (const auto& length : elementLengthManager->m_LEltLength) {
        if (matches(*length)) {
            return length.get();
        }
    }
    for (const auto& marker : elementMacaronManager->m_LMac) {
        if (matches(*marker)) {
            return marker.get();
        }
    }
    return nullptr;
}

template <class Match>
ElementBase* ElementGraphManager::FirstHeldOfKindOrLengthOrMarker(const ElementBase& elt, const Match& matches) const
{
    // An element of another kind is of another class: it is not read. Nor is a
    // circle whose bounds, kept beside the list, are too far from the new
    // circle's for the two to be at the same place.
    const std::uint16_t kind = ElementKind::Of(elt);
    const auto bounds = ElementKind::Is(elt, EltKind::Circle) ? ElementGraphFunction::BoundsOf(elt) : std::nullopt;
    const std::optional<MaySamePlaceCircle> near = bounds ? std::optional<MaySamePlaceCircle>(*bounds) : std::nullopt;
    const auto& others = NonPoints();
    const auto& nonCarriers = m_Index.HeldNonCarriers();
    const auto& kinds = m_Index.HeldNonPointKinds();
    const auto& held = m_Index.HeldNonCarrierBounds();
    for (std::size_t k = 0; k < nonCarriers.size(); ++k) {
        const std::uint32_t i = nonCarriers[k];
        if (kinds[i] == kind && (!near || (*near)(held[k])) && matches(*others[i])) {
            return others[i];
        }
    }
    return FirstLengthOrMarker(matches);
}

template <class Match, class Holds>
ElementBase* ElementGraphManager::FirstInFullList(const ElementBase& elt, bool sameClass, const Match& matches,
                                                  const Holds& holds) const
{
    const std::vector<ElementBase*>& others = NonPoints();
    // Kinds are read beside the list: an element of another kind is of another
    // class. Plain points match plain points only.
    const auto& kinds = m_Index.HeldNonPointKinds();
    if (sameClass && !IsPlainPoint(elt)) {
        const std::uint16_t kind = ElementKind::Of(elt);
        for (std::size_t i = 0; i < others.size(); ++i) {
            if (kinds[i] == kind && matches(*others[i])) {
                return others[i];
            }
        }
    } else {
        for (const auto& e : elements) {
            if (matches(*e)) {
                return e.get();
            }
        }
    }
    // A carrier line holds lines only, all near its support line: the support
    // is read beside the list, not from each carrier.
    const bool line = IsLineKind(elt);
    const Vector2* place = ConcernPlace(elt);
    for (std::size_t i = 0; i < others.size(); ++i) {
        ElementBase* e = others[i];
        if (!ElementKind::Has(kinds[i], EltKind::Cargo)) {
            continue;
        }
        if (sameClass && ElementKind::Has(kinds[i], EltKind::CargoLine) &&
            (!line || !m_Index.NearSupportAt(i, place))) {
            continue;
        }
        const auto& cargo = static_cast<const ElementCargoBase&>(*e);
        if (holds(cargo)) {
            return e;
        }
        for (const auto& piece : cargo.m_LSubElt) {
            if (piece && matches(*piece)) {
                return piece.get();
            }
        }
    }
    return FirstLengthOrMarker(matches);
}

bool ElementGraphManager::FindIfEltAlreadyExist(const ElementPtr& elt, AcceptSnap accept) const
{
    if (!elt) {
        return false;
    }
    // Over the full list (elements, carrier pieces, lengths) without building it:
    // only whether one matches counts, not which comes first.
    // A plain point can only be the same place as a plain point of the element
    // list: carriers hold lines, lengths and markers are of other classes.
    if (IsPlainPoint(*elt)) {
        const auto& point = static_cast<const ElementPoint&>(*elt);
        return m_Index.AnyPlainPointNear(point.m_Pos, [&point, accept](const ElementPoint& item) {
            return !(accept != AcceptSnap::All && item.IsTarget()) && point.IsSamePlace(&item);
        });
    }
    const auto matches = [&](const ElementBase& item) {
        return SameClass(item, *elt) && !(accept != AcceptSnap::All && item.IsTarget()) && elt->IsSamePlace(&item);
    };
    // A carrier line is only the same place as a carrier line along it; nothing
    // else of the lists is of its class.
    if (elt->IsExactly<ElementCargoLine>()) {
        // Kept between searches to spare its allocation; nothing below searches again.
        thread_local std::vector<std::uint32_t> along;
        if (m_Index.CarriersAlong(static_cast<const ElementCargoLine&>(*elt), along)) {
            const auto& held = NonPoints();
            return std::any_of(along.begin(), along.end(), [&](std::uint32_t i) { return matches(*held[i]); });
        }
    }
    // A carrier line holds lines only, all near its support line.
    const bool line = IsLineKind(*elt);
    // A line's carrier holds its first end among its points, so passes near it;
    // so does a carrier with a piece of a segment's class at its place. Any other
    // carrier can only hold a whole goal line of its class, after its slots.
    if (line) {
        if (const auto* near = m_Index.CarriersNear(static_cast<const ElementLineBase&>(*elt).m_P1)) {
            const auto& others = NonPoints();
            const bool segment = ElementKind::Is(*elt, EltKind::Segment);
            const auto& s = static_cast<const ElementLineBase&>(*elt);
            // Of the other elements, only a plain segment with an end at a plain
            // segment's first end can be at its place.
            std::vector<std::uint32_t> ends;
            if (segment && m_Index.SegmentsWithEndAt(s.m_P1, ends)) {
                for (const std::uint32_t k : ends) {
                    if (matches(*others[m_Index.SegmentsAt()[k]])) {
                        return true;
                    }
                }
            } else {
                // An element of another kind is of another class: it is not read.
                const std::uint16_t kind = ElementKind::Of(*elt);
                for (const std::uint32_t i : m_Index.HeldNonCarriers()) {
                    if (m_Index.HeldNonPointKinds()[i] == kind && matches(*others[i])) {
                        return true;
                    }
                }
            }
            Vector2 low;
            Vector2 high;
            EndBox(s.m_P1, low, high);
            const auto any = [&](const ElementList& pieces, std::size_t from, std::size_t to) {
                for (std::size_t k = from; k < std::min(to, pieces.size()); ++k) {
                    if (pieces[k] && matches(*pieces[k])) {
                        return true;
                    }
                }
                return false;
            };
            const Vector2* place = ConcernPlace(*elt);
            // The whole goal lines a carrier appended after its slots.
            const auto appended = [](const ElementCargoLine& cargo) {
                return cargo.m_LSubElt.size() -
                       std::min(cargo.m_LSubElt.size(),
                                static_cast<std::size_t>(std::max(0, cargo.AppendedTargetCount())));
            };
            const auto nearHolds = [&](std::uint32_t i) {
                if (!m_Index.NearSupportAt(i, place)) {
                    return false;
                }
                const auto& cargo = static_cast<const ElementCargoLine&>(*others[i]);
                if (cargo.FindIfEltAlreadyExist(elt.get(), accept)) {
                    return true;
                }
                // A slot holds a plain segment (every piece a carrier makes, and
                // their clones when a point splits one): of another class than a
                // line that is no segment. Only its goal lines are read.
                if (!segment) {
                    return any(cargo.m_LSubElt, appended(cargo), cargo.m_LSubElt.size());
                }
                // A piece at a segment's place has an end at its first end: it lies
                // in the slots around that end, or after the slots.
                int first = 0;
                int last = 0;
                int slots = 0;
                cargo.SlotsNear(low, high, first, last, slots);
                return any(cargo.m_LSubElt, static_cast<std::size_t>(first), static_cast<std::size_t>(last)) ||
                       any(cargo.m_LSubElt, static_cast<std::size_t>(slots), cargo.m_LSubElt.size());
            };
            // Only carrier lines are held while the index answers.
            if (segment) {
                for (const std::uint32_t i : *near) {
                    if (nearHolds(i)) {
                        return true;
                    }
                }
            } else {
                std::size_t next = 0;
                const auto& kinds = m_Index.HeldNonPointKinds();
                for (std::uint32_t i = 0; i < others.size(); ++i) {
                    const bool isNear = next < near->size() && (*near)[next] == i;
                    next += isNear ? 1 : 0;
                    if (!ElementKind::Has(kinds[i], EltKind::Cargo)) {
                        continue;
                    }
                    if (isNear) {
                        if (nearHolds(i)) {
                            return true;
                        }
                        continue;
                    }
                    const auto& cargo = static_cast<const ElementCargoLine&>(*others[i]);
                    if (any(cargo.m_LSubElt, appended(cargo), cargo.m_LSubElt.size())) {
                        return true;
                    }
                }
            }
            return FirstLengthOrMarker(matches) != nullptr;
        }
    }
    // Carrier lines hold lines only: while no carrier of another kind is held,
    // anything else but a carrier can only be at the place of one of the other
    // elements, a length or a marker.
    if (!line && !IsCarrier(*elt) && NonCarrierPositions() != nullptr && !m_Index.OtherCarriers()) {
        return FirstHeldOfKindOrLengthOrMarker(*elt, matches) != nullptr;
    }
    return FirstInFullList(*elt, true, matches, [&](const ElementCargoBase& cargo) {
               return cargo.FindIfEltAlreadyExist(elt.get(), accept);
           }) != nullptr;
}

ElementGraphManager::ElementPtr ElementGraphManager::FindIfEltAlreadyExistAndGetElt(const ElementPtr& elt,
                                                                                    bool sameType) const
{
    if (!elt) {
        return nullptr;
    }
    // The full list's order (elements, carriers' pieces, lengths, markers) without
    // building it. Of the same class, plain points match plain points only, and a
    // segment lies on a carrier near its support.
    const auto matches = [&](const ElementBase& item) {
        return (!sameType || SameClass(item, *elt)) && elt->IsSamePlace(&item);
    };
    const std::vector<ElementBase*>& others = NonPoints();
    // A plain segment of the same class is an element segment, or a piece of a
    // carrier near its first end, in the slots along it: the index gives both in
    // list order.
    if (sameType && ElementKind::Is(*elt, EltKind::Segment) && !elt->IsTarget()) {
        const auto& s = static_cast<const ElementLineBase&>(*elt);
        if (const auto* near = m_Index.CarriersNear(s.m_P1)) {
            // A plain segment matches one of its own class only when an end of
            // that one lies at its first end: the ends are read first, in list
            // order, before the class and place tests.
            const bool plain = elt->IsExactly<ElementLineSegment>();
            // Those with an end near its first end, from the cells of the ends.
            std::vector<std::uint32_t> ends;
            const bool byEnds = plain && m_Index.SegmentsWithEndAt(s.m_P1, ends);
            const std::size_t segments = byEnds ? ends.size() : m_Index.SegmentsAt().size();
            for (std::size_t k = 0; k < segments; ++k) {
                const std::uint32_t i = m_Index.SegmentsAt()[byEnds ? ends[k] : k];
                if (plain) {
                    const auto& t = static_cast<const ElementLineBase&>(*others[i]);
                    if (!ElementFunction::IsSamePlace(s.m_P1, t.m_P1) &&
                        !ElementFunction::IsSamePlace(s.m_P1, t.m_P2)) {
                        continue;
                    }
                }
                if (matches(*others[i])) {
                    return others[i]->shared_from_this();
                }
            }
            // A piece of its class at its place has an end at its first end.
            Vector2 low;
            Vector2 high;
            EndBox(s.m_P1, low, high);
            const Vector2* place = ConcernPlace(*elt);
            for (const std::uint32_t i : *near) {
                // The support as kept beside the list: a far carrier is not read.
                if (!m_Index.NearSupportAt(i, place)) {
                    continue;
                }
                // Only carrier lines are held while the index answers.
                const auto& cargo = static_cast<const ElementCargoLine&>(*others[i]);
                const auto& pieces = cargo.m_LSubElt;
                int first = 0;
                int last = 0;
                int slots = 0;
                cargo.SlotsNear(low, high, first, last, slots);
                const auto look = [&](std::size_t from, std::size_t to) -> ElementPtr {
                    for (std::size_t k = from; k < to; ++k) {
                        if (pieces[k] && matches(*pieces[k])) {
                            return pieces[k];
                        }
                    }
                    return nullptr;
                };
                if (auto piece = look(static_cast<std::size_t>(first), static_cast<std::size_t>(last))) {
                    return piece;
                }
                if (auto piece = look(static_cast<std::size_t>(slots), pieces.size())) {
                    return piece;
                }
            }
            ElementBase* found = FirstLengthOrMarker(matches);
            return found != nullptr ? found->shared_from_this() : nullptr;
        }
    }
    // Of the same class, anything but a line kind, a carrier or a plain point is
    // one of the other elements, a length or a marker while no carrier of another
    // kind than a line's is held (as for the yes-or-no search): the first of
    // those in list order.
    if (sameType && !IsLineKind(*elt) && !IsCarrier(*elt) && !IsPlainPoint(*elt) && NonCarrierPositions() != nullptr &&
        !m_Index.OtherCarriers()) {
        ElementBase* found = FirstHeldOfKindOrLengthOrMarker(*elt, matches);
        return found != nullptr ? found->shared_from_this() : nullptr;
    }
    ElementBase* found = FirstInFullList(*elt, sameType, matches, [](const ElementCargoBase&) { return false; });
    return found != nullptr ? found->shared_from_this() : nullptr;
}

ElementGraphManager::ElementPtr ElementGraphManager::FindIfEltAlreadyExistAndGetEltNoLine(const ElementPtr& elt,
                                                                                          bool sameType) const
{
    if (!elt) {
        return nullptr;
    }
    for (const auto& item : GetFullElements(false)) {
        if ((!sameType || SameClass(*item, *elt)) && elt->IsSamePlace(item.get())) {
            return item;
        }
    }
    return nullptr;
}

ElementGraphManager::ElementList& ElementGraphManager::GetFullElements(bool _subCargoElt) const
{
    fullElements.clear();
    const std::size_t wanted =
        elements.size() + elementLengthManager->m_LEltLength.size() + elementMacaronManager->m_LMac.size();
    if (std::abs(static_cast<long>(fullElements.capacity()) - static_cast<long>(wanted)) > 5) {
        fullElements.shrink_to_fit();
        fullElements.reserve(wanted);
    }
    fullElements.insert(fullElements.end(), elements.begin(), elements.end());
    if (_subCargoElt) {
        for (const auto& e : elements) {
            if (IsCarrier(*e)) {
                static_cast<const ElementCargoBase&>(*e).AddToListExistingSubElt(fullElements);
            }
        }
    }
    fullElements.insert(fullElements.end(), elementLengthManager->m_LEltLength.begin(),
                        elementLengthManager->m_LEltLength.end());
    fullElements.insert(fullElements.end(), elementMacaronManager->m_LMac.begin(), elementMacaronManager->m_LMac.end());
    return fullElements;
}

void ElementGraphManager::HighLightElt(const ElementPtr& elt)
{
    const auto* line = dynamic_cast<const ElementLineBase*>(elt.get());
    auto* board = Board();
    if (line == nullptr) {
        return;
    }
    for (const auto& cargo : CargoLines()) {
        if (!cargo->EltOwnToMe(line)) {
            continue;
        }
        if (board != nullptr && board->actionManager) {
            for (const auto& piece : cargo->GetLSubSegFromSeg(*line)) {
                board->actionManager->Add(std::make_shared<Actions::ActionHighLightElt>(piece, 5));
            }
        }
        return;
    }
}

// [SECTION] Insertion steps ----------------------------------------------------

bool ElementGraphManager::AddToCargoLine(const ElementPtr& elt, int _pass)
{
    const bool line = IsLineKind(*elt);
    if (!line && !IsPlainPoint(*elt)) {
        return false;
    }
    bool accepted = false;
    // By index: offering an element to a carrier changes the carrier, not the list.
    // Each carrier answers for itself, so only those near the element are asked.
    const auto& others = NonPoints();
    // The place that must lie near a carrier's support for it to take the
    // element, the same for every carrier: a point's position, a plain
    // segment's first end. A line or a half-line that is not a goal is taken
    // only by a carrier holding its first end among its points, all near its
    // support, so that end must lie near too; a goal line can be taken whole.
    const Vector2* place = ConcernPlace(*elt);
    if (place == nullptr && line && !elt->IsTarget()) {
        place = &static_cast<const ElementLineBase&>(*elt).m_P1;
    }
    const std::vector<std::uint32_t>* near = place != nullptr ? m_Index.CarriersNear(*place) : nullptr;
    // Kinds and support lines are read beside the list, not from each element.
    const auto& kinds = m_Index.HeldNonPointKinds();
    // The carriers near the place are found from the index alone, a few at a
    // time, and asked for together before the first is offered the element:
    // they lie far apart in memory, and their waits then overlap.
    constexpr std::size_t batchSize = 8;
    std::array<std::uint32_t, batchSize> batch{};
    std::size_t batched = 0;
    const auto flush = [&] {
        for (std::size_t k = 0; k < batched; ++k) {
            PrefetchObject(others[batch[k]], sizeof(ElementCargoLine));
        }
        for (std::size_t k = 0; k < batched; ++k) {
            accepted = static_cast<ElementCargoLine&>(*others[batch[k]]).AddElt(elt) || accepted;
        }
        batched = 0;
    };
    // Most carriers near the place that a carrier would refuse lie farther from
    // it than the carrier could hold it: refused here, without reading them.
    const float holdReach = ElementGraphIndex::HoldReach();
    const auto offer = [&](std::size_t i) {
        if (m_Index.NearSupportAt(i, place) && (place == nullptr || m_Index.MayHoldAt(i, *place, holdReach))) {
            batch[batched++] = static_cast<std::uint32_t>(i);
            if (batched == batchSize) {
                flush();
            }
        }
    };
    if (near != nullptr) {
        // The cells hold carrier lines only.
        for (const std::uint32_t i : *near) {
            offer(i);
        }
    } else {
        for (std::size_t i = 0; i < others.size(); ++i) {
            if (ElementKind::Has(kinds[i], EltKind::CargoLine)) {
                offer(i);
            }
        }
    }
    flush();
    if (accepted) {
        return true;
    }
    if (!line) {
        return false;
    }
    auto carrier = ElementCargoLine::GetCargot(elt.get());
    if (!carrier) {
        return false;
    }
    // Kept between insertions to spare its allocation; free again before the
    // carrier's own insertion below.
    std::vector<std::uint32_t>& along = m_CarriersAlong;
    const bool indexed = m_Index.CarriersAlong(*carrier, along);
    const auto& held = NonPoints();
    const std::size_t count = indexed ? along.size() : held.size();
    for (std::size_t k = 0; k < count; ++k) {
        ElementBase* e = held[indexed ? along[k] : k];
        if (ElementKind::Is(*e, EltKind::CargoLine) && carrier->IsSamePlace(e)) {
            // The carrier was offered the line above and made or completed its
            // pieces, although it answered false.
            return true;
        }
    }
    // The carrier is not held yet: taking points changes nothing of the graph.
    // Only points near its support line can be taken.
    ElementGraphIndex::Nearness band;
    if (const auto& support = carrier->m_LineSupport) {
        const Vector2 d = support->m_P2 - support->m_P1;
        constexpr float reach = ElementGraphIndex::kNearCarrier + 1.0f;
        band = {ElementGraphIndex::Nearness::Band,      support->m_P1.x, support->m_P1.y, d.x, d.y,
                reach * reach * (d.x * d.x + d.y * d.y)};
    }
    std::vector<ElementPoint*> nearSupport;
    const bool narrowed = m_Index.PlainPointsNear(band, nearSupport);
    // The candidates lie all over memory: each place is asked for a few
    // candidates ahead, so that its wait overlaps the tests before it.
    const auto& candidates = narrowed ? nearSupport : m_Index.PlainPoints();
    constexpr std::size_t ahead = 8;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (i + ahead < candidates.size()) {
            PrefetchObject(&candidates[i + ahead]->m_Pos, sizeof(Vector2));
        }
        ElementPoint* p = candidates[i];
        if (MayTake(p->m_Pos, *carrier, holdReach)) {
            carrier->AddElt(p->shared_from_this());
        }
    }
    AddElt(carrier, _pass + 1, ElementList{}, true, true);
    carrier->AddElt(elt);
    return true;
}

bool ElementGraphManager::TestTargetOnNewElt(const ElementPtr& elt, const PointPlace* place)
{
    // A crossing point, the usual insertion: while none of the other elements is
    // a goal, only the goal points at its place, already looked up, can match.
    if (place != nullptr && IsPlainPoint(*elt) && m_Index.Usable() && NonCarriersGoalFree()) {
        return place->target;
    }
    bool matched = false;
    // A carrier completes goal pieces for a line that is not a goal itself;
    // carriers holding none are not walked.
    const bool offerCarriers = IsLineKind(*elt) && !elt->IsTarget() && !m_Index.CarriersGoalFree();
    // A goal piece that a segment completes lies within its bounds: only the
    // carriers through them, and of those the slots along them, can hold one.
    // Both lists live on between insertions, sparing an allocation each.
    std::vector<std::uint32_t>& near = m_GoalCarriers;
    near.clear();
    bool narrowed = false;
    Vector2 low;
    Vector2 high;
    if (offerCarriers && ElementKind::Is(*elt, EltKind::Segment)) {
        const auto& s = static_cast<const ElementLineBase&>(*elt);
        constexpr float margin = 2.0f;
        low = {std::min(s.m_P1.x, s.m_P2.x) - margin, std::min(s.m_P1.y, s.m_P2.y) - margin};
        high = {std::max(s.m_P1.x, s.m_P2.x) + margin, std::max(s.m_P1.y, s.m_P2.y) + margin};
        narrowed = CarriersInBox(low, high, near);
    }
    // Plain points are left to the point index below: a goal point only counts,
    // it changes nothing.
    // Without carriers to offer, only the other elements are walked.
    const bool skipCarriers = !offerCarriers && m_Index.Usable();
    // An index in step holds the list: most insertions are crossing points.
    const auto& others = skipCarriers ? m_Index.HeldNonPoints() : NonPoints();
    const auto& kinds = m_Index.HeldNonPointKinds();
    // When none of the other elements is a goal, none of them can match: only
    // the carriers are walked.
    const bool othersFree = NonCarriersGoalFree();
    // With the carriers narrowed, those and the other elements, in list order.
    const bool merged = offerCarriers && narrowed;
    std::vector<std::uint32_t>& walk = m_GoalWalk;
    walk.clear();
    if (merged && othersFree) {
        walk.assign(near.begin(), near.end());
    } else if (merged) {
        const auto& nonCarriers = m_Index.HeldNonCarriers();
        walk.resize(near.size() + nonCarriers.size());
        std::merge(near.begin(), near.end(), nonCarriers.begin(), nonCarriers.end(), walk.begin());
    }
    // Exactly segments and circles hold bounds in the index; neither they nor any
    // other line kind is ever the same place as a plain point: only the others
    // are walked.
    const bool plainPoint = skipCarriers && IsPlainPoint(*elt);
    const std::size_t count = plainPoint     ? (othersFree ? 0 : m_Index.PointPlaceOthers().size())
                              : merged       ? walk.size()
                              : skipCarriers ? (othersFree ? 0 : m_Index.HeldNonCarriers().size())
                                             : others.size();
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t i = plainPoint     ? m_Index.PointPlaceOthers()[k]
                              : merged       ? walk[k]
                              : skipCarriers ? m_Index.HeldNonCarriers()[k]
                                             : k;
        if (ElementKind::Has(kinds[i], EltKind::Cargo)) {
            if (!offerCarriers) {
                continue;
            }
            ElementBase* e = others[i];
            if (!narrowed) {
                if (static_cast<ElementCargoBase&>(*e).TestTargetOnNewElt(elt.get())) {
                    return true;
                }
                continue;
            }
            // Narrowed, the walk is merged: its carriers are those near the
            // segment. Only carrier lines are held while the index answers; one
            // without goal pieces has none to complete.
            auto& cargo = static_cast<ElementCargoLine&>(*e);
            if (!cargo.MayHoldGoalPiece()) {
                continue;
            }
            int first = 0;
            int last = 0;
            int slots = 0;
            cargo.SlotsNear(low, high, first, last, slots);
            bool completed =
                cargo.TestTargetOnPieces(elt.get(), static_cast<std::size_t>(first), static_cast<std::size_t>(last));
            completed = cargo.TestTargetOnPieces(elt.get(), static_cast<std::size_t>(slots), cargo.m_LSubElt.size()) ||
                        completed;
            if (completed) {
                return true;
            }
            continue;
        }
        if (othersFree) {
            continue;
        }
        ElementBase* e = others[i];
        if (!e->IsTarget() || !e->IsSamePlace(elt.get())) {
            continue;
        }
        matched = true;
        if (auto* goal = ElementKind::Is(*e, EltKind::CircleKind) ? static_cast<ElementCircle*>(e) : nullptr) {
            goal->SetState(State::TargetComplete, true);
            if (const auto* drawn = dynamic_cast<const ElementCircle*>(elt.get())) {
                goal->m_FirstPntOnCircle = drawn->m_FirstPntOnCircle;
            }
        }
    }
    if (!matched && place != nullptr) {
        matched = place->target;
    } else if (!matched && ElementKind::Is(*elt, EltKind::PointKind)) {
        const auto& point = static_cast<const ElementPoint&>(*elt);
        matched = m_Index.AnyPlainPointNear(
            point.m_Pos, [&point](const ElementPoint& e) { return e.IsTarget() && e.IsSamePlace(&point); });
    }
    return matched;
}

bool ElementGraphManager::AddPoint(const ElementPtr& elt, int _pass, const PointPlace* place)
{
    if (!ElementKind::Is(*elt, EltKind::PointKind)) {
        return false;
    }
    auto* point = static_cast<ElementPoint*>(elt.get());
    const bool added = AddElt_LL(elt, place);
    if (added && !point->IsTarget() && _pass != 0 && point->GetState() != State::Starter &&
        !Levels::LevelController::IsInEditorMode()) {
        // Intersection points appear small.
        point->SetMinimized(true);
    }
    return added;
}

bool ElementGraphManager::AddElt_LL(const ElementPtr& elt, const PointPlace* place)
{
    if (place != nullptr ? place->other || place->target : FindIfEltAlreadyExist(elt, AcceptSnap::All)) {
        return false;
    }
    const bool inStep = m_Index.Usable();
    elements.push_back(elt);
    if (inStep) {
        m_Index.IndexElement(elt.get());
        m_Index.MarkIndexed();
    }
    GiveNextID(*elt);
    return true;
}

void ElementGraphManager::Intersection(const ElementPtr& elt, const ElementList& _filtre, int _pass)
{
    // Equilateral triangles make no intersection points; nor does anything but
    // a line kind or a circle (a crossing point, most often), which Crossings
    // would answer with none.
    if (elt->IsTarget() || (!ElementKind::Is(*elt, EltKind::LineBase) && !ElementKind::Is(*elt, EltKind::CircleKind)) ||
        (ElementKind::Is(*elt, EltKind::Shape) && dynamic_cast<const ElementShapeTriEquil*>(elt.get()) != nullptr)) {
        return;
    }
    auto* animator = Animator();
    for (const Vector2 pos : ElementGraphFunction::Crossings(*this, elt, _filtre)) {
        // What is at the new point's place is looked up once for the whole
        // insertion; a place already held makes no point at all.
        const PointPlace at = PlainPointsAt(pos);
        if (at.other) {
            continue;
        }
        // Held as the graph's pointer type from the start: no converted copy
        // (a count up and down) per point.
        const ElementPtr point = ElementBase::Make<ElementPoint>(pos, State::Constructed);
        static const ElementList noFilter;
        if (AddEltKnown(point, _pass + 1, noFilter, true, true, &at)) {
            if (animator != nullptr) {
                animator->AddPnt(static_cast<const ElementPoint&>(*point).m_Pos);
            }
            if (withAnimation) {
                point->m_DrawElt = false;
            }
        }
    }
}

std::vector<std::shared_ptr<ElementPoint>> ElementGraphManager::InitAnimation(const ElementPtr& elt,
                                                                              bool finalized) const
{
    if (auto* animator = Animator()) {
        animator->InitFrame();
    }
    std::vector<std::shared_ptr<ElementPoint>> touched;
    // Only the draw-on of an element that FinalizePass0 animates reads them, and
    // only a line can be on a carrier.
    if (!finalized || IsCarrier(*elt) || !IsLineKind(*elt)) {
        return touched;
    }
    if (const auto cargo = GetCargoFromElt(elt.get())) {
        const ElementGraphIndex::Nearness touches = ElementGraphIndex::NearnessTest(*cargo, 3.0f);
        std::vector<ElementPoint*> near;
        const bool narrowed = m_Index.PlainPointsNear(touches, near);
        for (ElementPoint* p : narrowed ? near : m_Index.PlainPoints()) {
            if (touches(p->m_Pos) && cargo->DoTouch(p->m_Pos, 3.0f)) {
                touched.push_back(std::static_pointer_cast<ElementPoint>(p->shared_from_this()));
            }
        }
    }
    return touched;
}

void ElementGraphManager::FinalizePass0(const ElementPtr& elt, const std::vector<std::shared_ptr<ElementPoint>>& before,
                                        bool doTestTarget)
{
    if (IsCarrier(*elt) || IsPlainPoint(*elt) || elt->IsTarget()) {
        return;
    }
    auto* animator = Animator();
    // A drawn-on element's touched points only go to the planner's list, as they
    // are found.
    const bool drawnOn = animator != nullptr && withAnimation && !ElementKind::Is(*elt, EltKind::Area);
    // Raw: the element list keeps them. The points the element touches, in list
    // order, found before anything below can change the graph.
    std::vector<ElementPoint*> touched = std::exchange(m_FinalizeTouched, {});
    touched.clear();
    struct GiveBack {
        std::vector<ElementPoint*>& list;
        std::vector<ElementPoint*>& home;
        ~GiveBack() { home = std::move(list); }
    } const keepTouched{touched, m_FinalizeTouched};
    const ElementGraphIndex::Nearness touches = ElementGraphIndex::NearnessTest(*elt, 1.0f);
    {
        // A segment's box holds many points off its line: those farther than
        // twice the radius from the line (its own cross product, squared) cannot
        // touch it.
        ElementGraphIndex::Nearness line;
        if (elt->IsExactly<ElementLineSegment>()) {
            const auto& s = static_cast<const ElementLineBase&>(*elt);
            const Vector2 d = s.m_P2 - s.m_P1;
            line = {ElementGraphIndex::Nearness::Band, s.m_P1.x, s.m_P1.y, d.x, d.y, 4.0f * (d.x * d.x + d.y * d.y)};
        }
        // Intersection listed the crossing points it made, and the walk below
        // meets them again: each is listed once. Only an exact repeat is left
        // out: a goal point holding a crossing's place keeps its own entry beside
        // the crossing's, as the points already on the carrier are taken off by
        // exact position below. A line makes as many crossings as it touches
        // points: they are searched in order. Equal floats are equivalent in
        // that order (0 and -0 too), and a position that is no number equals
        // none, so it is listed again, as before.
        const std::size_t made = animator != nullptr ? animator->points->size() : 0;
        std::vector<Vector2> listed = std::exchange(m_FinalizeMade, {});
        listed.clear();
        const auto order = [](Vector2 p, Vector2 q) { return p.x < q.x || (!(q.x < p.x) && p.y < q.y); };
        const auto number = [](Vector2 p) { return !std::isnan(p.x) && !std::isnan(p.y); };
        const auto same = [](Vector2 p, Vector2 q) { return p.x == q.x && p.y == q.y; };
        // The crossings were appended to the point list in the order they were
        // listed, after the points already there, and the walk meets them in list
        // order: the next one listed is compared first. Any other position (one
        // of the points already there, most often) is first tested against a
        // filter of bits set by the listed positions, which rules out nearly all
        // of them; a position it lets pass is searched in place, or, after a few,
        // in order once they are sorted. Read by index: the walk appends to that
        // list.
        static const std::vector<Vector2> none;
        const std::vector<Vector2>& crossings = animator != nullptr ? *animator->points : none;
        std::size_t next = 0;
        int searched = 0;
        constexpr int kSearchedInPlace = 4;
        std::array<std::uint64_t, 16> filter{};
        bool filtered = false;
        const auto bit = [](Vector2 p) {
            // 0 and -0 are the same position: both give the bits of 0.
            const std::uint64_t h = (std::uint64_t{std::bit_cast<std::uint32_t>(p.x + 0.0f)} << 32 |
                                     std::bit_cast<std::uint32_t>(p.y + 0.0f)) *
                                    0x9E3779B97F4A7C15ull;
            return static_cast<unsigned>(h >> 54); // of 1024
        };
        const auto listedBefore = [&](Vector2 pos) {
            if (next < made && same(pos, crossings[next])) {
                ++next;
                return true;
            }
            if (!number(pos) || made == 0) {
                return false;
            }
            if (!filtered) {
                filtered = true;
                for (std::size_t k = 0; k < made; ++k) {
                    const unsigned b = bit(crossings[k]);
                    filter[b >> 6] |= std::uint64_t{1} << (b & 63);
                }
            }
            const unsigned b = bit(pos);
            if ((filter[b >> 6] & (std::uint64_t{1} << (b & 63))) == 0) {
                return false;
            }
            if (searched < kSearchedInPlace) {
                ++searched;
                for (std::size_t k = 0; k < made; ++k) {
                    if (same(pos, crossings[k])) {
                        return true;
                    }
                }
                return false;
            }
            if (searched == kSearchedInPlace) {
                ++searched;
                const auto first = crossings.begin();
                std::copy_if(first, first + static_cast<std::ptrdiff_t>(made), std::back_inserter(listed), number);
                std::sort(listed.begin(), listed.end(), order);
            }
            return std::binary_search(listed.begin(), listed.end(), pos, order);
        };
        // The positions kept beside the points rule out, without reading them,
        // most of those in a box that touch nothing: off a segment's line, or off
        // a circle by more than the radius and the rounding of its own test.
        const bool circle = elt->IsExactly<ElementCircle>();
        const auto ring = [&](Vector2 pos) {
            if (!circle) {
                return true;
            }
            const auto& c = static_cast<const ElementCircle&>(*elt);
            const double dx = static_cast<double>(pos.x) - c.m_Center.x;
            const double dy = static_cast<double>(pos.y) - c.m_Center.y;
            return !(std::fabs(static_cast<double>(c.m_Radius) - std::sqrt(dx * dx + dy * dy)) > 1.5);
        };
        std::vector<ElementPoint*> near = std::exchange(m_FinalizeNear, {});
        std::vector<Vector2> places = std::exchange(m_FinalizePlaces, {});
        // A segment's line narrows the cells of its box that are read.
        const bool narrowed = m_Index.PlainPointsNear(touches, near, &places, &line);
        const std::vector<ElementPoint*>& walk = narrowed ? near : m_Index.PlainPoints();
        for (std::size_t k = 0; k < walk.size(); ++k) {
            if (narrowed && !(line(places[k]) && ring(places[k]))) {
                continue;
            }
            ElementPoint* p = walk[k];
            if (touches(p->m_Pos) && line(p->m_Pos) && elt->DoTouch(p->m_Pos, 1.0f)) {
                if (animator != nullptr) {
                    if (!listedBefore(p->m_Pos)) {
                        animator->AddPnt(p->m_Pos);
                    }
                }
                if (!drawnOn) {
                    touched.push_back(p);
                }
            }
        }
        m_FinalizeNear = std::move(near);
        m_FinalizePlaces = std::move(places);
        m_FinalizeMade = std::move(listed);
    }
    if (animator != nullptr) {
        for (const auto& p : before) {
            animator->RemovePnt(p->m_Pos);
        }
        if (drawnOn) {
            animator->GenerateAction(elt);
            return;
        }
        animator->StashAnimation(elt);
    }
    if (doTestTarget) {
        for (auto* p : touched) {
            if (p->GetState() == State::Target) {
                p->SetState(State::Target2, true);
            } else if (p->GetState() == State::Target2) {
                p->SetState(State::TargetComplete, true);
            }
            p->m_DrawElt = true;
        }
    } else {
        const std::vector<ElementPoint*> points = m_Index.PlainPoints();
        for (auto* p : points) {
            p->m_DrawElt = true;
        }
    }
    if (animator != nullptr && animator->onAnimationEnd) {
        animator->onAnimationEnd();
    }
}

// [SECTION] Removal ------------------------------------------------------------

bool ElementGraphManager::RemoveElt(const ElementPtr& elt, bool _resetAllSkin)
{
    if (!elt) {
        return false;
    }
    Changed();
    elt->KillMesh();
    if (const auto character = elt->GetCharacter()) {
        Characters::ElementCharacterManager::Instance().RemoveCharacter(character);
    }
    if (auto shape = std::dynamic_pointer_cast<ElementShapeBase>(elt)) {
        RemoveShapeActProper(shape);
    }
    const auto drop = [this](const ElementBase& e) {
        if (elementColorCollisionManager) {
            elementColorCollisionManager->DropElt(e);
        }
    };
    if (const auto* length = dynamic_cast<const ElementLength*>(elt.get())) {
        // Not held means not removed, as for every other kind.
        // The held length at its place is the one that goes.
        const auto held = elementLengthManager->FindSegmentLength(length->m_P1, length->m_P2);
        const bool gone = elementLengthManager->RemoveElement(*length);
        if (gone && held) {
            drop(*held);
        }
        return gone;
    }
    if (const auto* marker = dynamic_cast<const ElementMacaron*>(elt.get())) {
        const bool gone = elementMacaronManager->RemoveElt(*marker);
        if (gone) {
            drop(*marker);
        }
        return gone;
    }
    bool removed = false;
    for (const auto& cargo : GetLCargo()) {
        removed = cargo->RemoveElt(elt) || removed;
    }
    const std::size_t held = elements.size();
    std::erase_if(elements, [&elt, &drop](const ElementPtr& e) {
        if (!e->IsSamePlace(elt.get())) {
            return false;
        }
        drop(*e);
        return true;
    });
    removed = removed || elements.size() != held;
    if (!removed) {
        return false;
    }
    elt->DestroySkin();
    if (_resetAllSkin) {
        ResetEltMesh();
    }
    return true;
}

// [SECTION] Shapes' missing-properties effects ---------------------------------

void ElementGraphManager::InitShapeProperties()
{
    // Every insertion asks, each crossing point too, and a board seldom holds a
    // shape: an index in step answers that before the board is looked up.
    if (m_Index.Usable() && m_Index.ShapeCount() == 0) {
        return;
    }
    auto* board = Board();
    if (board == nullptr || !board->actionManagerThunder) {
        return;
    }
    const auto& others = NonPoints();
    if (m_Index.ShapeCount() == 0) {
        return;
    }
    // A copy: an effect added may reach the graph.
    const std::vector<ElementBase*> walk = others;
    for (ElementBase* e : walk) {
        if (!ElementKind::Is(*e, EltKind::Shape)) {
            continue;
        }
        auto shape = std::static_pointer_cast<ElementShapeBase>(e->shared_from_this());
        if (shapeActionMap.contains(shape) || shape->AllMyPropertiesArePresent()) {
            continue;
        }
        auto thunder = std::make_shared<Actions::ActionShapeThunder>(shape);
        board->actionManagerThunder->Add(thunder);
        shapeActionMap.emplace(shape, thunder);
    }
}

bool ElementGraphManager::RemoveShapeActProper(const std::shared_ptr<ElementShapeBase>& shape)
{
    const auto it = shapeActionMap.find(shape);
    if (it == shapeActionMap.end()) {
        return false;
    }
    it->second->Abort();
    shapeActionMap.erase(it);
    if (auto* board = Board(); board != nullptr && board->actionManagerThunder) {
        for (const auto& thunder : board->actionManagerThunder->GetActionsOfType<Actions::ActionShapeThunder>()) {
            if (thunder->m_Shape && ElementFunction::IsSameArea(thunder->m_Shape->m_LPnt, shape->m_LPnt)) {
                thunder->Abort();
            }
        }
    }
    return true;
}

// [SECTION] Colour groups ------------------------------------------------------

std::map<int, int> ElementGraphManager::CountGroupOccurence() const
{
    std::map<int, int> groups;
    for (const auto& e : GetAllElementsNoCargo()) {
        ++groups[e->m_GroupID];
    }
    return groups;
}

int ElementGraphManager::GetAvailableGroup() const
{
    const auto used = CountGroupOccurence();
    const int start = Platform::Core::Random::Range(0, 10);
    for (int i = 0; i < MaxGroup / 10; ++i) {
        for (int j = 0; j < 10; ++j) {
            const int candidate = i * 10 + (start + j) % 10;
            if (!used.contains(candidate)) {
                return candidate;
            }
        }
    }
    Platform::Core::Log("No more Available Groups!!!!");
    return -1;
}

// [SECTION] Level files, editor and copies -------------------------------------

void ElementGraphManager::DeserializeSecondPass()
{
    Changed();
    const ElementList all = elements;
    for (const auto& e : all) {
        if (!std::dynamic_pointer_cast<ElementPoint>(e)) {
            continue;
        }
        for (const auto& c : all) {
            if (auto* cargo = dynamic_cast<ElementCargoBase*>(c.get())) {
                cargo->AddElt(e);
            }
        }
    }
    for (const auto& c : all) {
        if (IsCarrier(*c)) {
            c->DeserializeSecondPass(*this);
        }
    }
}

void ElementGraphManager::AddStartingElt(const ElementList& lelt, bool keepConstructElt)
{
    elements.clear();
    for (const auto& e : lelt) {
        if (!e || (e->GetState() == State::Constructed && !keepConstructElt)) {
            continue;
        }
        auto clone = e->Clone();
        AddElt(clone, 0, ElementList{}, true, true);
        // Only the clone itself is renumbered: a carrier made for it keeps the
        // id its pieces were named after.
        if (!elements.empty() && elements.back() == clone) {
            GiveNextID(*clone);
        }
    }
}

void ElementGraphManager::CopyEltToGraph(ElementGraphManager& other) const
{
    const bool kept = other.withAnimation;
    other.withAnimation = false;
    ElementList copy;
    for (const auto& e : GetFullElements(true)) {
        if (!IsCarrier(*e)) {
            copy.push_back(e);
        }
    }
    for (const auto& e : copy) {
        // A copy is not drawn on: each insertion keeps the switch off.
        other.AddElt(e, 0, ElementList{}, true, false);
    }
    other.withAnimation = kept;
}

// [SECTION] Lists and counts ---------------------------------------------------

ElementGraphManager::ElementPtr ElementGraphManager::GetElt(int index) const
{
    if (index < 0) {
        return nullptr;
    }
    const auto n = static_cast<std::size_t>(index);
    if (n < elements.size()) {
        return elements[n];
    }
    const auto& lengths = elementLengthManager->m_LEltLength;
    if (n - elements.size() < lengths.size()) {
        return lengths[n - elements.size()];
    }
    return nullptr;
}

int ElementGraphManager::GetEltCount() const
{
    return static_cast<int>(elements.size() + elementLengthManager->m_LEltLength.size());
}

ElementGraphManager::ElementList ElementGraphManager::GetLSubEltFromCargo() const
{
    ElementList list;
    for (const auto& e : elements) {
        if (IsCarrier(*e)) {
            static_cast<const ElementCargoBase&>(*e).AddToListExistingSubElt(list);
        }
    }
    return list;
}

ElementGraphManager::ElementList ElementGraphManager::GetTopElements() const
{
    ElementList list = elements;
    list.insert(list.end(), elementLengthManager->m_LEltLength.begin(), elementLengthManager->m_LEltLength.end());
    list.insert(list.end(), elementMacaronManager->m_LMac.begin(), elementMacaronManager->m_LMac.end());
    return list;
}

ElementGraphManager::ElementList& ElementGraphManager::GetAllElementsNoCargo() const
{
    ElementList& full = GetFullElements(true);
    std::erase_if(full, [](const ElementPtr& e) { return IsCarrier(*e); });
    return full;
}

ElementGraphManager::ElementList ElementGraphManager::GetElementsForState(const std::vector<State>& _astate) const
{
    ElementList list;
    const auto addMatches = [&](const ElementList& from) {
        for (const auto& e : from) {
            for (State st : _astate) {
                if (e->GetState() == st) {
                    list.push_back(e);
                }
            }
        }
    };
    addMatches(elements);
    addMatches(GetLSubEltFromCargo());
    return list;
}

ElementGraphManager::ElementList ElementGraphManager::GetElementFromType(const std::vector<std::string>& names) const
{
    return Display::SnapManager::GetSnapElements(*this, Vector2{0.0f, 0.0f}, std::numeric_limits<float>::infinity(),
                                                 AcceptSnap::All, names);
}

std::vector<std::shared_ptr<ElementPoint>> ElementGraphManager::GetLPoint() const
{
    std::vector<std::shared_ptr<ElementPoint>> list;
    for (const auto& e : elements) {
        if (IsPlainPoint(*e)) {
            list.push_back(std::static_pointer_cast<ElementPoint>(e));
        }
    }
    return list;
}

std::vector<std::shared_ptr<ElementCargoBase>> ElementGraphManager::GetLCargo() const
{
    std::vector<std::shared_ptr<ElementCargoBase>> list;
    for (const auto& e : elements) {
        if (IsCarrier(*e)) {
            list.push_back(std::static_pointer_cast<ElementCargoBase>(e));
        }
    }
    return list;
}

std::vector<std::shared_ptr<ElementCargoLine>> ElementGraphManager::CargoLines() const
{
    std::vector<std::shared_ptr<ElementCargoLine>> list;
    for (const auto& e : elements) {
        if (ElementKind::Is(*e, EltKind::CargoLine)) {
            list.push_back(std::static_pointer_cast<ElementCargoLine>(e));
        }
    }
    return list;
}

std::vector<std::shared_ptr<ElementCircle>> ElementGraphManager::GetLCircle() const
{
    std::vector<std::shared_ptr<ElementCircle>> list;
    for (const auto& e : elements) {
        if (ElementKind::Is(*e, EltKind::Circle)) {
            list.push_back(std::static_pointer_cast<ElementCircle>(e));
        }
    }
    return list;
}

std::shared_ptr<ElementCircle> ElementGraphManager::GetLCircle(Vector2 center, float radius) const
{
    for (const auto& c : GetLCircle()) {
        if (EqualityUtility::AreSamePoint(c->m_Center, center, EqualityUtility::PointEpsilon) &&
            EqualityUtility::AreSameLength(c->m_Radius, radius, EqualityUtility::LengthEpsilon)) {
            return c;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<ElementAngleBase>> ElementGraphManager::GetLAngle() const
{
    std::vector<std::shared_ptr<ElementAngleBase>> list;
    for (const auto& e : elements) {
        if (ElementKind::Is(*e, EltKind::Angle)) {
            list.push_back(std::static_pointer_cast<ElementAngleBase>(e));
        }
    }
    return list;
}

int ElementGraphManager::GetNbAngle() const
{
    return static_cast<int>(GetLAngle().size());
}

std::vector<std::shared_ptr<ElementShapeTriBase>> ElementGraphManager::GetLTriangle() const
{
    std::vector<std::shared_ptr<ElementShapeTriBase>> list;
    for (const auto& e : elements) {
        if (auto triangle = std::dynamic_pointer_cast<ElementShapeTriBase>(e)) {
            list.push_back(std::move(triangle));
        }
    }
    return list;
}

std::vector<std::shared_ptr<ElementLineSegment>> ElementGraphManager::GetLLineSegment() const
{
    std::vector<std::shared_ptr<ElementLineSegment>> list;
    const auto take = [&list](const ElementPtr& e) {
        if (auto seg = std::dynamic_pointer_cast<ElementLineSegment>(e)) {
            list.push_back(std::move(seg));
        }
    };
    for (const auto& e : elements) {
        take(e);
    }
    for (const auto& e : GetLSubEltFromCargo()) {
        take(e);
    }
    return list;
}

std::vector<std::shared_ptr<ElementPoint>> ElementGraphManager::GetTriLPoint(AcceptSnap _snap) const
{
    std::vector<std::shared_ptr<ElementPoint>> sorted;
    for (const auto& p : GetLPoint()) {
        if (_snap != AcceptSnap::All && p->IsTarget()) {
            continue;
        }
        // Before the first point not smaller: an equal point goes before its twin.
        const auto at = std::find_if(sorted.begin(), sorted.end(), [&p](const std::shared_ptr<ElementPoint>& q) {
            return p->m_Pos.x < q->m_Pos.x || (p->m_Pos.x == q->m_Pos.x && p->m_Pos.y <= q->m_Pos.y);
        });
        sorted.insert(at, p);
    }
    return sorted;
}

// [SECTION] By id and position -------------------------------------------------

ElementGraphManager::ElementPtr ElementGraphManager::GetEltByID(std::string_view id) const
{
    const std::size_t sizes = elements.size() + (elementLengthManager->m_LEltLength.size() << 20) +
                              (elementMacaronManager->m_LMac.size() << 40);
    if (m_IdMapChanges != m_Changes || m_IdMapSizes != sizes) {
        RefreshIdMap();
        m_IdMapChanges = m_Changes;
        m_IdMapSizes = sizes;
    }
    const auto it = m_IdMap.find(std::string(id));
    if (it == m_IdMap.end()) {
        return nullptr;
    }
    auto e = it->second.lock();
    if (e && e->m_ID == id) {
        return e;
    }
    // The holder was renamed or let go since: read the lists again, once.
    RefreshIdMap();
    const auto again = m_IdMap.find(std::string(id));
    return again != m_IdMap.end() ? again->second.lock() : nullptr;
}

void ElementGraphManager::RefreshIdMap() const
{
    // The full list's order, without touching the shared list: the first holder
    // of an id keeps it.
    m_IdMap.clear();
    const auto take = [this](const ElementPtr& e) {
        if (e) {
            m_IdMap.try_emplace(e->m_ID, e);
        }
    };
    for (const auto& e : elements) {
        take(e);
    }
    ElementList pieces;
    for (const auto& e : elements) {
        if (IsCarrier(*e)) {
            static_cast<const ElementCargoBase&>(*e).AddToListExistingSubElt(pieces);
        }
    }
    for (const auto& e : pieces) {
        take(e);
    }
    for (const auto& e : elementLengthManager->m_LEltLength) {
        take(e);
    }
    for (const auto& e : elementMacaronManager->m_LMac) {
        take(e);
    }
}

std::shared_ptr<ElementPoint> ElementGraphManager::GetPointByID(std::string_view aId) const
{
    for (const auto& e : elements) {
        if (auto p = std::dynamic_pointer_cast<ElementPoint>(e); p && p->m_ID == aId) {
            return p;
        }
    }
    return nullptr;
}

bool ElementGraphManager::FindNearestPnt(Vector2 position, Vector2& pDst, float& DistMin) const
{
    bool found = false;
    for (const auto& e : elements) {
        const auto* p = dynamic_cast<const ElementPoint*>(e.get());
        if (p == nullptr) {
            continue;
        }
        const float d = Vector2::Distance(p->m_Pos, position);
        if (d <= DistMin) {
            DistMin = d;
            pDst = p->m_Pos;
            found = true;
        }
    }
    return found;
}

Vector2 ElementGraphManager::AffinePnt(Vector2 position) const
{
    float best = 3000.0f;
    Vector2 result = position;
    for (const auto& e : elements) {
        if (IsPlainPoint(*e)) {
            const auto& pnt = static_cast<const ElementPoint&>(*e);
            const float d = Vector2::Distance(pnt.m_Pos, position);
            if (d < best) {
                best = d;
                result = pnt.m_Pos;
            }
        }
    }
    return best < 0.1f ? result : position;
}

std::shared_ptr<ElementPoint> ElementGraphManager::GetPoint(Vector2 position) const
{
    const Vector2 v = AffinePnt(position);
    for (const auto& e : elements) {
        if (IsPlainPoint(*e)) {
            auto pnt = std::static_pointer_cast<ElementPoint>(e);
            if (Equal(pnt->m_Pos, v)) {
                return pnt;
            }
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<ElementPoint>> ElementGraphManager::GetLPntOnElt(const ElementBase* elt) const
{
    std::vector<std::shared_ptr<ElementPoint>> list;
    if (elt == nullptr) {
        return list;
    }
    for (const auto& p : GetLPoint()) {
        if (elt->DoTouch(p->m_Pos, 1.0f)) {
            list.push_back(p);
        }
    }
    return list;
}

std::shared_ptr<ElementCargoBase> ElementGraphManager::GetCargoFromElt(const ElementBase* elt) const
{
    if (elt == nullptr) {
        return nullptr;
    }
    const auto& others = NonPoints();
    // Kinds and supports are read beside the list: only the carriers that may
    // hold the element are read.
    const auto& kinds = m_Index.HeldNonPointKinds();
    const Vector2* place = ConcernPlace(*elt);
    const auto holds = [&](std::size_t i) {
        return ElementKind::Has(kinds[i], EltKind::Cargo) && m_Index.NearSupportAt(i, place) &&
               static_cast<const ElementCargoBase&>(*others[i]).ContainElt(elt);
    };
    // The first holder in list order: the carriers near the element come in that order.
    // A carrier line holds a straight element only with a point at its first end,
    // near its support, and no element of another kind.
    const std::vector<std::uint32_t>* near = nullptr;
    if (IsPlainPoint(*elt)) {
        near = m_Index.CarriersNear(static_cast<const ElementPoint&>(*elt).m_Pos);
    } else if (IsLineKind(*elt)) {
        near = m_Index.CarriersNear(static_cast<const ElementLineBase&>(*elt).m_P1);
    } else if (!ElementKind::Is(*elt, EltKind::PointKind) && m_Index.Usable() && !m_Index.OtherCarriers()) {
        return nullptr;
    }
    if (near != nullptr) {
        for (const std::uint32_t i : *near) {
            if (holds(i)) {
                return std::static_pointer_cast<ElementCargoBase>(others[i]->shared_from_this());
            }
        }
        return nullptr;
    }
    for (std::size_t i = 0; i < others.size(); ++i) {
        if (holds(i)) {
            return std::static_pointer_cast<ElementCargoBase>(others[i]->shared_from_this());
        }
    }
    return nullptr;
}

bool ElementGraphManager::CargotIsPresent(const ElementCargoBase& _cargo) const
{
    for (const auto& cargo : GetLCargo()) {
        if (cargo->IsSamePlace(&_cargo)) {
            return true;
        }
    }
    return false;
}

std::optional<ElementGraphManager::ElementList>
ElementGraphManager::FindIfElementLineAlreadyExistAndGetElementLine(const ElementLineBase& line) const
{
    for (const auto& cargo : CargoLines()) {
        if (!cargo->EltOwnToMe(&line)) {
            continue;
        }
        auto pieces = cargo->GetLSubSegFromSeg(line);
        if (pieces.empty()) {
            return std::nullopt;
        }
        return pieces;
    }
    return std::nullopt;
}

std::shared_ptr<ElementLineSegment> ElementGraphManager::EltLineSegmentExist(Vector2 P1, Vector2 P2) const
{
    for (const auto& seg : GetLLineSegment()) {
        if (seg->IsSameSeg(P1, P2)) {
            return seg;
        }
    }
    return nullptr;
}

// [SECTION] Carrier lines by point and direction -------------------------------

std::vector<std::shared_ptr<ElementCargoLine>>&
ElementGraphManager::GetCargoLineFromPnt(const ElementPoint& point,
                                         std::vector<std::shared_ptr<ElementCargoLine>>& _lCargo) const
{
    for (const auto& cargo : CargoLines()) {
        if (cargo->ContainElt(&point)) {
            _lCargo.push_back(cargo);
        }
    }
    return _lCargo;
}

std::shared_ptr<ElementCargoLine> ElementGraphManager::GetCargoLineFromPntDirection(Vector2 position,
                                                                                    Vector2 direction) const
{
    // The support must pass through the position itself: an angle seen from the
    // support's far world end lets a parallel some 20 units off pass. Carriers
    // are in the list itself, never among the pieces: no full list is made.
    const bool anyDirection = direction == Vector2::zero();
    for (const auto& e : elements) {
        if (!ElementKind::Is(*e, EltKind::CargoLine)) {
            continue;
        }
        const auto& support = static_cast<const ElementCargoLine&>(*e).m_LineSupport;
        if (support &&
            ElementFunction::LineTouchPnt(position, support->m_P1, support->m_P2,
                                          ElementFunction::kLineTouchTolerance) &&
            (anyDirection || ElementFunction::AreParallel(direction, support->m_P2 - support->m_P1))) {
            return std::static_pointer_cast<ElementCargoLine>(e);
        }
    }
    return nullptr;
}

std::shared_ptr<ElementLineBase> ElementGraphManager::GetSubSegFromPntDir(Vector2 position, Vector2 direction,
                                                                          float _epsilon) const
{
    const float epsilon = _epsilon == -1.0f ? EqualityUtility::RadianEpsilon : _epsilon;
    const Vector2 v = AffinePnt(position);
    const auto cargo = GetCargoLineFromPntDirection(v, direction);
    if (!cargo) {
        return nullptr;
    }
    const auto near = cargo->GetLEltFromPos(v, 10.0f, AcceptSnap::NoTarget);
    if (!near) {
        return nullptr;
    }
    for (const auto& e : *near) {
        auto line = std::dynamic_pointer_cast<ElementLineBase>(e);
        if (!line) {
            continue;
        }
        const Vector2 d = line->GetDirection(position);
        if (d != Vector2::zero() && EqualityUtility::AreSameDirection(d, direction, epsilon)) {
            return line;
        }
    }
    return nullptr;
}

bool ElementGraphManager::OppositeAngle(const ElementAngleBase& _angle) const
{
    const Vector2 v = AffinePnt(_angle.m_Pnt);
    if (!GetPoint(v)) {
        return false;
    }
    const auto p = GetCargoLineFromPntDirection(v, _angle.m_Seg1);
    const auto q = GetCargoLineFromPntDirection(v, _angle.m_Seg2);
    if (!p || !q) {
        return false;
    }
    return p->GetSubSegFromPntDir(v, _angle.m_Seg1) && p->GetSubSegFromPntDir(v, -_angle.m_Seg1) &&
           q->GetSubSegFromPntDir(v, _angle.m_Seg2) && q->GetSubSegFromPntDir(v, -_angle.m_Seg2);
}

const std::vector<std::shared_ptr<ElementPoint>>&
ElementGraphManager::GetLPointFromCargo(const ElementCargoLine& cargo) const
{
    return cargo.m_LPont;
}

std::vector<std::shared_ptr<ElementPoint>>
ElementGraphManager::GetLPointFromCargo(const std::vector<std::shared_ptr<ElementCargoLine>>& cargos) const
{
    std::vector<std::shared_ptr<ElementPoint>> list;
    if (cargos.empty() || !cargos[0]) {
        return list;
    }
    for (const auto& p : cargos[0]->m_LPont) {
        const bool everywhere = std::all_of(cargos.begin() + 1, cargos.end(),
                                            [&p](const auto& other) { return other && other->ContainPnt(p->m_Pos); });
        if (everywhere) {
            list.push_back(p);
        }
    }
    return list;
}

std::vector<std::shared_ptr<ElementPoint>>
ElementGraphManager::GetPntFromEltLineSeg(const std::vector<std::shared_ptr<ElementLineSegment>>& _lseg) const
{
    std::vector<std::shared_ptr<ElementPoint>> list;
    const auto take = [&](Vector2 pos) {
        auto p = GetPoint(pos);
        if (p && std::none_of(list.begin(), list.end(), [&p](const auto& q) { return q->m_ID == p->m_ID; })) {
            list.push_back(std::move(p));
        }
    };
    for (const auto& seg : _lseg) {
        take(seg->m_P1);
        take(seg->m_P2);
    }
    return list;
}

std::vector<std::shared_ptr<ElementLineSegment>>
ElementGraphManager::GetLSegRadiusFromCircle(const ElementCircle& _circle) const
{
    std::vector<std::shared_ptr<ElementLineSegment>> list;
    const auto centre = GetPoint(_circle.m_Center);
    if (!centre) {
        return list;
    }
    std::vector<std::shared_ptr<ElementCargoLine>> cargos;
    for (const auto& cargo : GetCargoLineFromPnt(*centre, cargos)) {
        for (const auto& seg : cargo->GetLSubExistingElt<ElementLineSegment>()) {
            const bool fromCentre = Equal(seg->m_P1, _circle.m_Center) || Equal(seg->m_P2, _circle.m_Center);
            if (fromCentre && std::fabs(seg->GetLength() - _circle.m_Radius) <= 1.0f) {
                list.push_back(seg);
            }
        }
    }
    return list;
}

std::shared_ptr<ElementLine> ElementGraphManager::GetLineFromMacaron(const ElementMacaron& _mac) const
{
    const auto cargo = GetCargoLineFromPntDirection(_mac.m_Pnt, _mac.m_Direction);
    return cargo ? cargo->GetLineSupport() : nullptr;
}

// [SECTION] Angles and neighbours ----------------------------------------------

std::shared_ptr<ElementAngleBase> ElementGraphManager::GetAngle(Vector2 Pt, Vector2 PtBefore, Vector2 PtAfter) const
{
    const float eps = EqualityUtility::RadianEpsilon;
    const Vector2 before = PtBefore - Pt;
    const Vector2 after = PtAfter - Pt;
    for (const auto& angle : GetLAngle()) {
        if (Vector2::Distance(angle->m_Pnt, Pt) >= 0.001f) {
            continue;
        }
        const bool side1 = EqualityUtility::AreSameDirection(angle->m_Seg1, before, eps) ||
                           EqualityUtility::AreSameDirection(angle->m_Seg1, after, eps);
        const bool side2 = EqualityUtility::AreSameDirection(angle->m_Seg2, before, eps) ||
                           EqualityUtility::AreSameDirection(angle->m_Seg2, after, eps);
        if (side1 && side2) {
            return angle;
        }
    }
    return nullptr;
}

bool ElementGraphManager::FiltreContainPnt(const std::vector<Vector2>* list, const ElementPoint& point)
{
    if (list == nullptr) {
        return true;
    }
    return std::any_of(list->begin(), list->end(),
                       [&point](Vector2 v) { return v.x == point.m_Pos.x && v.y == point.m_Pos.y; });
}

void ElementGraphManager::GenerateVoisin(std::map<std::string, std::vector<std::string>>& aResult,
                                         const std::vector<Vector2>* _lPnFiltre) const
{
    std::vector<std::shared_ptr<ElementPoint>> kept;
    for (const auto& p : GetLPoint()) {
        if (_lPnFiltre == nullptr || _lPnFiltre->empty() || FiltreContainPnt(_lPnFiltre, *p)) {
            kept.push_back(p);
        }
    }
    const auto addOnce = [](std::vector<std::string>& ids, const std::string& id) {
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
            ids.push_back(id);
        }
    };
    for (const auto& p : kept) {
        aResult.try_emplace(p->m_ID);
        std::vector<std::shared_ptr<ElementCargoLine>> cargos;
        for (const auto& cargo : GetCargoLineFromPnt(*p, cargos)) {
            for (int k = 0; k < cargo->GetNbPoint(); ++k) {
                const auto q = cargo->GetPoint(k);
                if (!q || !FiltreContainPnt(_lPnFiltre, *q) || q->m_ID == p->m_ID) {
                    continue;
                }
                // The carrier's test of a segment from p to q, without making one:
                // a goal side shown dotted is no side of a shape yet.
                if (!cargo->ContainStretch(p->m_Pos, q->m_Pos, true)) {
                    continue;
                }
                const auto r = GetPoint(q->m_Pos);
                if (!r) {
                    continue;
                }
                addOnce(aResult[p->m_ID], r->m_ID);
                if (auto it = aResult.find(q->m_ID); it != aResult.end()) {
                    addOnce(it->second, p->m_ID);
                }
            }
        }
    }
}

void ElementGraphManager::DebugInfo() const
{
    for (const auto& cargo : GetLCargo()) {
        Platform::Core::Log(cargo->ToString());
    }
}

// [SECTION] Lengths on shapes --------------------------------------------------

void ElementGraphManager::FindOneLength(Vector2 P0, Vector2 P1, std::vector<std::shared_ptr<ElementLength>>& found,
                                        std::vector<std::shared_ptr<ElementLength>>& created, State state) const
{
    if (auto length = elementLengthManager->FindSegmentLength(P0, P1)) {
        found.push_back(std::move(length));
        return;
    }
    created.push_back(ElementBase::Make<ElementLength>(P0, P1, state, false));
}

void ElementGraphManager::FindAndCreateSnakesOnShape(const ElementShapeBase& shape,
                                                     std::vector<std::shared_ptr<ElementLength>>& found,
                                                     std::vector<std::shared_ptr<ElementLength>>& created,
                                                     State state) const
{
    const auto& v = shape.m_LPnt;
    if (v.size() < 2) {
        return;
    }
    for (std::size_t i = 1; i < v.size(); ++i) {
        FindOneLength(v[i - 1], v[i], found, created, state);
    }
    FindOneLength(v[0], v[v.size() - 1], found, created, state);
}

} // namespace Mirabon::Zovudedu::Core::Elements
