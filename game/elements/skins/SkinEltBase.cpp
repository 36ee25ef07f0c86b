/*
 * Connects a skin to the game element it stands for: it turns the element's outline into a list of
 * points, and moves or removes the mesh object. GetLPntShape takes the points from the element,
 * then lets PrepareListPnt and PatchEndOfWord change them in place. SetEltMeshLayer and Kill reach
 * the object through the mesh behaviour and do nothing when it is absent.
 */
#include "game/elements/skins/SkinEltBase.h"

#include "game/elements/ElementFunction.h"
#include "game/elements/skins/fx/SkinMeshEltBaseBehaviour.h"

#include "platform/core/TypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

#include <cmath>

namespace Mirabon::Zovudedu::Skins {

using Platform::Engine::GameObject;
using Platform::Engine::Transform;

bool IsKindOf(const Core::Elements::ElementBase* element, std::string_view simpleClassName)
{
    if (element == nullptr) {
        return false;
    }
    // Walks from the element's own class up through its bases, so a derived class also matches the
    // name of its base.
    for (const Platform::Core::TypeInfo* t = element->GetTypeInfo(); t != nullptr; t = t->Base()) {
        if (t->Name() == simpleClassName) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<SkinEltBase> SkinEltBase::Clone() const
{
    auto skin = std::make_shared<SkinEltBase>(element);
    skin->Copy(*this);
    return skin;
}

void SkinEltBase::Copy(const SkinBase& other)
{
    SkinBase::Copy(other);
    // A plain SkinBase carries no element; then only the base part is copied and the current
    // element stays.
    if (const auto* elt = dynamic_cast<const SkinEltBase*>(&other)) {
        element = elt->element;
    }
}

std::vector<Platform::Core::Vector2> SkinEltBase::GetLPntShape()
{
    std::vector<Vector2> list;
    if (element != nullptr) {
        list = element->GetPntShape().value_or(std::vector<Vector2>{});
    }
    // The reordering must come first: it decides which points are the ends that the second call
    // looks at.
    PrepareListPnt(list);
    PatchEndOfWord(list);
    return list;
}

void SkinEltBase::PrepareListPnt(std::vector<Vector2>& list)
{
    if (list.size() != 4) {
        return;
    }
    Core::Elements::ElementFunction::TriLPnt(list);
    std::swap(list[2], list[3]);
}

namespace {

Platform::Core::Vector2 UnitOrZero(Platform::Core::Vector2 v)
{
    const float d = v.magnitude();
    return d < 0.00001f ? Platform::Core::Vector2::zero() : v / d;
}

} // namespace

void SkinEltBase::PatchEndOfWord(std::vector<Vector2>& list)
{
    const size_t n = list.size();
    if (n < 2) {
        return;
    }
    // An end at the world's edge is replaced by one 10000 units from its neighbour in the same
    // direction: with the neighbour at (0, 0) and the end on the positive x axis, it becomes
    // (10000, 0).
    if (PntIsAtEndOfWorld(list[0])) {
        list[0] = list[1] + UnitOrZero(list[0] - list[1]) * 10000.0f;
    }
    if (PntIsAtEndOfWorld(list[n - 1])) {
        list[n - 1] = list[n - 2] + UnitOrZero(list[n - 1] - list[n - 2]) * 10000.0f;
    }
}

bool SkinEltBase::PntIsAtEndOfWorld(Vector2 p)
{
    // One coordinate of either sign within 10 units of WorldEnd is enough.
    return std::fabs(std::fabs(p.x) - WorldEnd) < 10.0f || std::fabs(std::fabs(p.y) - WorldEnd) < 10.0f;
}

bool SkinEltBase::IsVisible() const
{
    return element != nullptr && element->IsShowMesh();
}

void SkinEltBase::Reset()
{
    if (element != nullptr) {
        element->ResetSkin();
    }
}

void SkinEltBase::SetEltMeshLayer(float z)
{
    auto mesh = GetMeshBehaviour();
    if (!mesh || mesh->gameObject() == nullptr) {
        return;
    }
    Transform& t = mesh->gameObject()->transform();
    const auto p = t.localPosition();
    t.SetLocalPosition({p.x, p.y, z});
}

void SkinEltBase::Kill()
{
    auto mesh = GetMeshBehaviour();
    if (!mesh || mesh->IsDestroyed()) {
        return;
    }
    GameObject* object = mesh->gameObject();
    if (object == nullptr || object->IsDestroyed()) {
        return;
    }
    object->SetActive(false);
    GameObject* target = object;
    if (IsKindOf(element, "ElementAngleBase")) {
        // The angle marker builds a holder named by its id three levels above its
        // mesh. Only that holder goes: were the hierarchy otherwise, the walk up
        // could reach the mesh root and take every other element's mesh with it.
        Transform* t = &object->transform();
        // Stops early when there are fewer than three parents, which leaves the mesh object itself
        // as the target.
        for (int i = 0; i < 3 && t != nullptr; ++i) {
            t = t->parent();
        }
        if (t != nullptr && element != nullptr && t->gameObject()->name() == element->m_ID) {
            target = t->gameObject();
        }
    }
    // Destruction waits for the end of the frame; the holder leaves the scene now.
    target->SetActive(false);
    Platform::Engine::World::Destroy(target);
}

} // namespace Mirabon::Zovudedu::Skins
