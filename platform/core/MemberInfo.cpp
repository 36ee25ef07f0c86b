/*
 * Reads and writes one member of an object through type-erased accessors handed over at
 * construction. Access to an instance member goes through Target, which checks the object and
 * turns it into a pointer of the declaring type before the accessor sees it. An empty accessor
 * marks something the member cannot do: GetValue and SetValue then throw, while GetObject and
 * GetElements return an empty result.
 */
#include "platform/core/MemberInfo.h"

#include "platform/core/TypeRegistry.h"

namespace Platform::Core {

MemberInfo::MemberInfo(Kind kind, std::string name, const TypeInfo* declaringType, const TypeInfo* (*memberType)(),
                       Visibility visibility, bool isStatic, Access access)
    : m_Kind(kind), m_Name(std::move(name)), m_DeclaringType(declaringType), m_MemberType(memberType),
      m_Visibility(visibility), m_Static(isStatic), m_Get(std::move(access.get)), m_Set(std::move(access.set)),
      m_GetObject(std::move(access.getObject)), m_GetElements(std::move(access.getElements))
{
}

bool MemberInfo::Matches(BindingFlags flags) const
{
    // One flag of either pair has to be set: Instance alone matches nothing, since neither Public
    // nor NonPublic is asked for. Protected counts as NonPublic.
    const bool scope = HasFlag(flags, m_Static ? BindingFlags::Static : BindingFlags::Instance);
    const bool visibility = HasFlag(flags, IsPublic() ? BindingFlags::Public : BindingFlags::NonPublic);
    return scope && visibility;
}

void* MemberInfo::Target(const ObjectRef& object) const
{
    if (m_Static) {
        return nullptr;
    }
    // Accessors take a bare void* as the declaring type, so the pointer must be cast before they
    // run.
    void* target = object ? TypeRegistry::Cast(*object.Type(), *m_DeclaringType, object.Get()) : nullptr;
    if (target == nullptr) {
        throw MemberAccessException("The object is not a " + m_DeclaringType->FullName() + ": its member " + m_Name +
                                    " cannot be reached");
    }
    return target;
}

std::any MemberInfo::GetValue(const ObjectRef& object) const
{
    if (!m_Get) {
        throw MemberAccessException("The member " + m_Name + " cannot be read");
    }
    return m_Get(Target(object));
}

void MemberInfo::SetValue(const ObjectRef& object, const std::any& value) const
{
    if (!m_Set) {
        throw MemberAccessException("The member " + m_Name + " cannot be written");
    }
    void* target = Target(object);
    // Target stays outside the try, as its own message names the type and member already.
    try {
        m_Set(target, value);
    } catch (const MemberAccessException& e) {
        throw MemberAccessException(m_DeclaringType->FullName() + "." + m_Name + ": " + e.what());
    }
}

ObjectRef MemberInfo::GetObject(const ObjectRef& object) const
{
    // Without an accessor the object goes unchecked, so even a foreign one yields an empty
    // reference.
    return m_GetObject ? m_GetObject(Target(object)) : ObjectRef{};
}

std::vector<ObjectRef> MemberInfo::GetElements(const ObjectRef& object) const
{
    return m_GetElements ? m_GetElements(Target(object)) : std::vector<ObjectRef>{};
}

} // namespace Platform::Core
