#include "game/elements/ElementGraphManager.h"

#include "game/construction/display/AnimationManager.h"
#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphFunction.h"
#include "game/elements/ElementLengthManager.h"
#include "game/elements/ElementMacaronManager.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/picking/ElementCollisionColorManager.h"
#include "game/elements/cargo/ElementCargoBase.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/characters/ElementCharacterManager.h"
#include "game/elements/kinds/ElementArea.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementLineBase.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/shapes/ElementShapeBase.h"
#include "game/elements/shapes/ElementShapeTriEquil.h"
#include "game/elements/skins/SkinEltBase.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/utilities/EqualityUtility.h"
#include "game/levels/HelpManager.h"
#include "game/levels/LevelController.h"
#include "game/proofs/ComboManager.h"
#include "game/proofs/effects/ActionHighLightElt.h"
#include "game/proofs/effects/ActionShapeThunder.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <typeinfo>

namespace Mirabon::Zovudedu::Core::Elements {

using Platform::Core::Vector2;
using Utilities::EqualityUtility;

namespace {

Levels::LevelController* Board()
{
    return Levels::LevelController::instance;
}

Display::AnimationManager* Animator()
{
    auto* board = Board();
    return board != nullptr ? board->animationManager.get() : nullptr;
}

bool IsLineKind(const ElementBase& e)
{
    return dynamic_cast<const ElementLineBase*>(&e) != nullptr;
}

bool IsCarrier(const ElementBase& e)
{
    return dynamic_cast<const ElementCargoBase*>(&e) != nullptr;
}

// The exact-class tests of the walks over the whole board: the same answer as
// the type registry's exact type, without its lookup per element.
bool SameClass(const ElementBase& a, const ElementBase& b)
{
    return typeid(a) == typeid(b);
}

bool IsPlainPoint(const ElementBase& e)
{
    return typeid(e) == typeid(ElementPoint);
}

// Vector equality of the queries.
bool Equal(Vector2 a, Vector2 b)
{
    return ElementFunction::AreEqual(a, b);
}

} // namespace

// [SECTION] Construction and reset ---------------------------------------------

ElementGraphManager::ElementGraphManager(Utilities::FontManager* fonts, bool animated)
    : elementLengthManager(std::make_shared<ElementLengthManager>()),
      elementMacaronManager(std::make_shared<ElementMacaronManager>()),
      fontManager(fonts),
      withAnimation(animated)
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
    elt.SetID(elt.GetClassName() + std::to_string(idCount));
    ++idCount;
}

// [SECTION] Insertion ----------------------------------------------------------

bool ElementGraphManager::AddElt(const ElementPtr& _EB, int _pass, bool _DoTestTarget, bool _DoAnimation)
{
    return AddElt(_EB, _pass, ElementList{}, _DoTestTarget, _DoAnimation);
}

bool ElementGraphManager::AddElt(const ElementPtr& _EB, int _pass, const ElementList& _filtre, bool _DoTestTarget,
                                 bool _DoAnimation)
{
    if (!_EB) {
        Platform::Core::LogWarning("_EB is null");
        return false;
    }
    if (auto length = std::dynamic_pointer_cast<ElementLength>(_EB)) {
        if (!elementLengthManager->AddElement(length, true)) {
            return false;
        }
        TestElementAddes();
        GiveNextID(*elementLengthManager->m_LEltLength.back());
        RequestPicking();
        InitShapeProperties();
        return true;
    }
    if (auto marker = std::dynamic_pointer_cast<ElementMacaron>(_EB)) {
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
    withAnimation = _DoAnimation;

    const bool duplicate = FindIfEltAlreadyExist(_EB, AcceptSnap::NoTarget);
    if (duplicate) {
        HighLightElt(_EB);
    }
    std::vector<std::shared_ptr<ElementPoint>> before;
    if (_pass == 0) {
        before = InitAnimation(_EB);
    }
    bool placed = AddToCargoLine(_EB, _pass);
    if (_DoTestTarget) {
        placed = TestTargetOnNewElt(_EB) || placed;
    }
    bool added = AddPoint(_EB, _pass);
    if (!added) {
        added = AddElt_LL(_EB);
    }
    Intersection(_EB, _filtre, _pass);

    if (_pass == 0 && (added || placed) && !duplicate) {
        FinalizePass0(_EB, before, _DoTestTarget);
        TestElementAddes();
    }
    withAnimation = keptAnimation;
    if (!added && !placed) {
        return false;
    }
    if (std::dynamic_pointer_cast<ElementShapeBase>(_EB)) {
        RequestPicking();
    }
    if (auto* combo = Proofs::ComboManager::instance; combo != nullptr && combo->contextManager) {
        combo->contextManager->RefreshFiltre();
    }
    InitShapeProperties();
    if (auto* board = Board(); board != nullptr && board->helpManager &&
                               board->helpManager->mode == Levels::HelpManager::Mode::HpPlay &&
                               board->helpManager->player) {
        board->helpManager->player->UpdateRuleDone();
    }
    return true;
}

bool ElementGraphManager::FindIfEltAlreadyExist(const ElementPtr& elt, AcceptSnap accept) const
{
    if (!elt) {
        return false;
    }
    // Over the full list (elements, carrier pieces, lengths) without building it:
    // only whether one matches counts, not which comes first.
    const auto matches = [&](const ElementBase& item) {
        return SameClass(item, *elt) && !(accept != AcceptSnap::All && item.IsTarget()) && elt->IsSamePlace(&item);
    };
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const ElementBase& item = *elements[i];
        if (matches(item)) {
            return true;
        }
        if (const auto* cargo = dynamic_cast<const ElementCargoBase*>(&item)) {
            if (cargo->FindIfEltAlreadyExist(elt.get(), accept)) {
                return true;
            }
            for (const auto& piece : cargo->m_LSubElt) {
                if (piece && matches(*piece)) {
                    return true;
                }
            }
        }
    }
    for (const auto& length : elementLengthManager->m_LEltLength) {
        if (matches(*length)) {
            return true;
        }
    }
    for (const auto& marker : elementMacaronManager->m_LMac) {
        if (matches(*marker)) {
            return true;
        }
    }
    return false;
}

ElementGraphManager::ElementPtr ElementGraphManager::FindIfEltAlreadyExistAndGetElt(const ElementPtr& elt,
                                                                                   bool _SameType) const
{
    if (!elt) {
        return nullptr;
    }
    for (const auto& item : GetFullElements(true)) {
        if ((!_SameType || SameClass(*item, *elt)) && elt->IsSamePlace(item.get())) {
            return item;
        }
    }
    return nullptr;
}

ElementGraphManager::ElementPtr ElementGraphManager::FindIfEltAlreadyExistAndGetEltNoLine(const ElementPtr& elt,
                                                                                         bool _SameType) const
{
    if (!elt) {
        return nullptr;
    }
    for (const auto& item : GetFullElements(false)) {
        if ((!_SameType || SameClass(*item, *elt)) && elt->IsSamePlace(item.get())) {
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
            if (const auto* cargo = dynamic_cast<const ElementCargoBase*>(e.get())) {
                cargo->AddToListExistingSubElt(fullElements);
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
    for (const auto& cargo : CargoLines()) {
        accepted = cargo->AddElt(elt) || accepted;
    }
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
    for (const auto& cargo : CargoLines()) {
        if (carrier->IsSamePlace(cargo.get())) {
            // The carrier was offered the line above and made or completed its
            // pieces, although it answered false.
            return true;
        }
    }
    for (const auto& p : GetLPoint()) {
        carrier->AddElt(p);
    }
    AddElt(carrier, _pass + 1, ElementList{}, true, true);
    carrier->AddElt(elt);
    return true;
}

bool ElementGraphManager::TestTargetOnNewElt(const ElementPtr& elt)
{
    bool matched = false;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const auto e = elements[i];
        if (auto* cargo = dynamic_cast<ElementCargoBase*>(e.get())) {
            if (cargo->TestTargetOnNewElt(elt.get())) {
                return true;
            }
            continue;
        }
        if (!e->IsTarget() || !e->IsSamePlace(elt.get())) {
            continue;
        }
        matched = true;
        if (auto* goal = dynamic_cast<ElementCircle*>(e.get())) {
            goal->SetState(State::TargetComplete, true);
            if (const auto* drawn = dynamic_cast<const ElementCircle*>(elt.get())) {
                goal->m_FirstPntOnCircle = drawn->m_FirstPntOnCircle;
            }
        }
    }
    return matched;
}

bool ElementGraphManager::AddPoint(const ElementPtr& elt, int _pass)
{
    auto point = std::dynamic_pointer_cast<ElementPoint>(elt);
    if (!point) {
        return false;
    }
    const bool added = AddElt_LL(elt);
    if (added && !point->IsTarget() && _pass != 0 && point->GetState() != State::Starter &&
        !Levels::LevelController::IsInEditorMode()) {
        // Intersection points appear small.
        point->SetMinimized(true);
    }
    return added;
}

bool ElementGraphManager::AddElt_LL(const ElementPtr& elt)
{
    if (FindIfEltAlreadyExist(elt, AcceptSnap::All)) {
        return false;
    }
    elements.push_back(elt);
    GiveNextID(*elt);
    return true;
}

void ElementGraphManager::Intersection(const ElementPtr& elt, const ElementList& _filtre, int _pass)
{
    // Equilateral triangles make no intersection points.
    if (elt->IsTarget() || dynamic_cast<const ElementShapeTriEquil*>(elt.get()) != nullptr) {
        return;
    }
    auto* animator = Animator();
    for (const auto& point : ElementGraphFunction::DetectIntersect(*this, elt, _filtre)) {
        if (FindIfEltAlreadyExist(point, AcceptSnap::NoTarget)) {
            continue;
        }
        if (AddElt(point, _pass + 1, ElementList{}, true, true)) {
            if (animator != nullptr) {
                animator->AddPnt(point->m_Pos);
            }
            if (withAnimation) {
                point->m_DrawElt = false;
            }
        }
    }
}

std::vector<std::shared_ptr<ElementPoint>> ElementGraphManager::InitAnimation(const ElementPtr& elt) const
{
    if (auto* animator = Animator()) {
        animator->InitFrame();
    }
    std::vector<std::shared_ptr<ElementPoint>> touched;
    if (const auto cargo = GetCargoFromElt(elt.get())) {
        for (const auto& p : GetLPoint()) {
            if (cargo->DoTouch(p->m_Pos, 3.0f)) {
                touched.push_back(p);
            }
        }
    }
    return touched;
}

void ElementGraphManager::FinalizePass0(const ElementPtr& elt, const std::vector<std::shared_ptr<ElementPoint>>& before,
                                        bool _DoTestTarget)
{
    if (IsCarrier(*elt) || IsPlainPoint(*elt) || elt->IsTarget()) {
        return;
    }
    auto* animator = Animator();
    const auto points = GetLPoint();
    if (animator != nullptr) {
        for (const auto& p : points) {
            if (elt->DoTouch(p->m_Pos, 1.0f)) {
                animator->AddPnt(p->m_Pos);
            }
        }
        for (const auto& p : before) {
            animator->RemovePnt(p->m_Pos);
        }
        if (withAnimation && dynamic_cast<const ElementArea*>(elt.get()) == nullptr) {
            animator->GenerateAction(elt);
            return;
        }
        animator->StashAnimation(elt);
    }
    if (_DoTestTarget) {
        for (const auto& p : points) {
            if (!elt->DoTouch(p->m_Pos, 1.0f)) {
                continue;
            }
            if (p->GetState() == State::Target) {
                p->SetState(State::Target2, true);
            } else if (p->GetState() == State::Target2) {
                p->SetState(State::TargetComplete, true);
            }
            p->m_DrawElt = true;
        }
    } else {
        for (const auto& p : points) {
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
    if (elt->m_SkinBase) {
        elt->m_SkinBase->Kill();
    }
    if (const auto character = elt->GetCharacter()) {
        Characters::ElementCharacterManager::Instance().RemoveCharacter(character);
    }
    if (auto shape = std::dynamic_pointer_cast<ElementShapeBase>(elt)) {
        RemoveShapeActProper(shape);
    }
    if (const auto* length = dynamic_cast<const ElementLength*>(elt.get())) {
        // Not held means not removed, as for every other kind.
        return elementLengthManager->RemoveElement(*length);
    }
    if (const auto* marker = dynamic_cast<const ElementMacaron*>(elt.get())) {
        return elementMacaronManager->RemoveElt(*marker);
    }
    bool removed = false;
    for (const auto& cargo : GetLCargo()) {
        removed = cargo->RemoveElt(elt) || removed;
    }
    const std::size_t held = elements.size();
    std::erase_if(elements, [&elt](const ElementPtr& e) { return e->IsSamePlace(elt.get()); });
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
    auto* board = Board();
    if (board == nullptr || !board->actionManagerThunder) {
        return;
    }
    for (const auto& e : elements) {
        auto shape = std::dynamic_pointer_cast<ElementShapeBase>(e);
        if (!shape || shapeActionMap.contains(shape) || shape->AllMyPropertiesArePresent()) {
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

void ElementGraphManager::AddStartingElt(const ElementList& _Lelt, bool _KeepConstructElt)
{
    elements.clear();
    for (const auto& e : _Lelt) {
        if (!e || (e->GetState() == State::Constructed && !_KeepConstructElt)) {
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
        if (const auto* cargo = dynamic_cast<const ElementCargoBase*>(e.get())) {
            cargo->AddToListExistingSubElt(list);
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
    return Display::SnapManager::GetSnapElements(*this, Vector2{0.0f, 0.0f},
                                                 std::numeric_limits<float>::infinity(), AcceptSnap::All, names);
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
        if (auto cargo = std::dynamic_pointer_cast<ElementCargoBase>(e)) {
            list.push_back(std::move(cargo));
        }
    }
    return list;
}

std::vector<std::shared_ptr<ElementCargoLine>> ElementGraphManager::CargoLines() const
{
    std::vector<std::shared_ptr<ElementCargoLine>> list;
    for (const auto& e : elements) {
        if (auto cargo = std::dynamic_pointer_cast<ElementCargoLine>(e)) {
            list.push_back(std::move(cargo));
        }
    }
    return list;
}

std::vector<std::shared_ptr<ElementCircle>> ElementGraphManager::GetLCircle() const
{
    std::vector<std::shared_ptr<ElementCircle>> list;
    for (const auto& e : elements) {
        if (typeid(*e) == typeid(ElementCircle)) {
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
        if (auto angle = std::dynamic_pointer_cast<ElementAngleBase>(e)) {
            list.push_back(std::move(angle));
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
    for (const auto& e : GetFullElements(true)) {
        if (e->m_ID == id) {
            return e;
        }
    }
    return nullptr;
}

std::shared_ptr<ElementPoint> ElementGraphManager::GetPointByID(std::string_view _Id) const
{
    for (const auto& e : elements) {
        if (auto p = std::dynamic_pointer_cast<ElementPoint>(e); p && p->m_ID == _Id) {
            return p;
        }
    }
    return nullptr;
}

bool ElementGraphManager::FindNearestPnt(Vector2 position, Vector2& _PDst, float& DistMin) const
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
            _PDst = p->m_Pos;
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
    for (const auto& cargo : GetLCargo()) {
        if (cargo->ContainElt(elt)) {
            return cargo;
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
    const auto probe = ElementBase::Make<ElementLine>(position, position + direction * 10.0f, State::Constructed);
    for (const auto& e : GetFullElements(true)) {
        if (auto cargo = std::dynamic_pointer_cast<ElementCargoLine>(e); cargo && cargo->EltOwnToMe(probe.get())) {
            return cargo;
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

const std::vector<std::shared_ptr<ElementPoint>>& ElementGraphManager::GetLPointFromCargo(const ElementCargoLine& cargo) const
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
        const bool everywhere = std::all_of(cargos.begin() + 1, cargos.end(), [&p](const auto& other) {
            return other && other->ContainPnt(p->m_Pos);
        });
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

void ElementGraphManager::GenerateVoisin(std::map<std::string, std::vector<std::string>>& _Result,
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
        _Result.try_emplace(p->m_ID);
        std::vector<std::shared_ptr<ElementCargoLine>> cargos;
        for (const auto& cargo : GetCargoLineFromPnt(*p, cargos)) {
            for (int k = 0; k < cargo->GetNbPoint(); ++k) {
                const auto q = cargo->GetPoint(k);
                if (!q || !FiltreContainPnt(_lPnFiltre, *q) || q->m_ID == p->m_ID) {
                    continue;
                }
                const auto stretch = ElementBase::Make<ElementLineSegment>(p->m_Pos, q->m_Pos, State::Constructed);
                if (!cargo->ContainElt(stretch.get())) {
                    continue;
                }
                const auto r = GetPoint(q->m_Pos);
                if (!r) {
                    continue;
                }
                addOnce(_Result[p->m_ID], r->m_ID);
                if (auto it = _Result.find(q->m_ID); it != _Result.end()) {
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
