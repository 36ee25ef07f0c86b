/*
 * Keeps one process-wide table of run-time type descriptions and answers questions about names,
 * bases, interfaces, members and casts. Registration templates in the header check a type and its
 * bases first, then pass through Add, which creates the description and indexes it by C++ type and
 * by full name. The other private helpers then link it to descriptions already in the table.
 * Because a registered type has one description, types are compared by address. Array types stand
 * apart: they are made on demand and can be reached only through their element type.
 */
#include "platform/core/TypeRegistry.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <deque>
#include <map>
#include <stdexcept>
#include <unordered_map>

namespace Platform::Core {

namespace {

// Owns the descriptions through raw pointers. The two lookup maps point at the same objects as the
// ordered list, so only that list and the array map are deleted from.
struct Registry {
    // A deque keeps every TypeInfo at its address as more are added.
    std::deque<TypeInfo*> ordered;
    std::unordered_map<std::type_index, TypeInfo*> byType;
    std::unordered_map<std::string, TypeInfo*> byFullName;
    // Keyed by the element's address, so asking twice for the array of one element type gives the
    // same description.
    std::map<const TypeInfo*, TypeInfo*> arrays;

    ~Registry()
    {
        for (TypeInfo* info : ordered) {
            delete info;
        }
        for (auto& [element, array] : arrays) {
            delete array;
        }
    }
};

bool AddBuiltins();

// Built on first use, so registrations made during static initialisation of
// other files find it ready.
Registry& GetRegistry()
{
    // Construction of the static has finished before the builtins are added, so their calls back
    // into this function get a complete, still empty table.
    static Registry registry;
    // Set before the builtins are added, since adding them comes back here.
    static bool builtinsAdded = false;
    if (!builtinsAdded) {
        builtinsAdded = true;
        AddBuiltins();
    }
    return registry;
}

bool AddBuiltins()
{
    // The member types every binding meets; "System.String" is also the text kind's
    // name in the localisation library.
    TypeRegistry::Register<std::string>("System.String");
    TypeRegistry::RegisterValueType<int>("System.Int32");
    TypeRegistry::RegisterValueType<float>("System.Single");
    TypeRegistry::RegisterValueType<double>("System.Double");
    TypeRegistry::RegisterValueType<bool>("System.Boolean");
    return true;
}

} // namespace

// Leaves the simple name empty; Add and ArrayOf fill it in afterwards.
TypeInfo::TypeInfo(std::string fullName, std::type_index type, TypeKind kind)
    : m_FullName(std::move(fullName)), m_Type(type), m_Kind(kind)
{
}

TypeInfo::~TypeInfo() = default;

bool TypeInfo::Extends(const TypeInfo& base) const
{
    // Ends at a root. The chain cannot loop, because a base must already be registered when the
    // type naming it is added.
    for (const TypeInfo* t = m_Base; t != nullptr; t = t->m_Base) {
        if (t == &base) {
            return true;
        }
    }
    return false;
}

const TypeInfo* TypeInfo::GenericTypeDefinition() const
{
    // Looked up at each call, so a definition registered after its instance is still found. Until
    // then the result is null and the instance does not count as generic.
    return m_IsGenericInstance ? TypeRegistry::Find(m_GenericDefinitionKey) : nullptr;
}

std::vector<const TypeInfo*> TypeInfo::GenericTypeArguments() const
{
    std::vector<const TypeInfo*> out;
    if (IsGenericType()) {
        // An unregistered argument leaves a null entry, so positions match the template's: for
        // G<int, X> with X unknown the result is System.Int32, then null.
        for (const auto resolve : m_TypeArguments) {
            out.push_back(resolve());
        }
    }
    return out;
}

std::vector<const TypeInfo*> TypeInfo::GetInterfaces() const
{
    std::vector<const TypeInfo*> out;
    std::function<void(const TypeInfo*)> add = [&](const TypeInfo* iface) {
        // Stops the recursion as well as the duplicate. If a type declares A and B and both extend
        // C, the result is A, C, B.
        if (std::find(out.begin(), out.end(), iface) != out.end()) {
            return;
        }
        out.push_back(iface);
        for (const TypeInfo* base : iface->m_Interfaces) {
            add(base);
        }
    };
    for (const TypeInfo* t = this; t != nullptr; t = t->m_Base) {
        for (const TypeInfo* iface : t->m_Interfaces) {
            add(iface);
        }
    }
    return out;
}

bool TypeInfo::ImplementsInterface(const TypeInfo& iface) const
{
    const auto all = GetInterfaces();
    return std::find(all.begin(), all.end(), &iface) != all.end();
}

namespace {

// The walk of a lookup: the type's own members, then its bases' instance members
// that are not private to their base.
template <class Info, class Visit>
void WalkMembers(const TypeInfo* self, const std::vector<std::unique_ptr<Info>>& (*members)(const TypeInfo&),
                 BindingFlags flags, Visit&& visit)
{
    for (const TypeInfo* t = self; t != nullptr; t = t->Base()) {
        for (const auto& member : members(*t)) {
            // A member that fails the flags is skipped before its name is looked at, so it does
            // not hide a base member of the same name.
            if (!member->Matches(flags)) {
                continue;
            }
            if (t != self && (member->IsStatic() || member->GetVisibility() == Visibility::Private)) {
                continue;
            }
            // The visitor returns false to end the whole walk, not just the current type's list.
            if (!visit(*member)) {
                return;
            }
        }
    }
}

} // namespace

// Reaches the private lists for the walk above.
struct TypeInfoMembers {
    static const std::vector<std::unique_ptr<FieldInfo>>& Fields(const TypeInfo& t) { return t.m_Fields; }
    static const std::vector<std::unique_ptr<PropertyInfo>>& Properties(const TypeInfo& t) { return t.m_Properties; }
};

const FieldInfo* TypeInfo::GetField(std::string_view name, BindingFlags flags) const
{
    const FieldInfo* found = nullptr;
    WalkMembers<FieldInfo>(this, &TypeInfoMembers::Fields, flags, [&](const FieldInfo& f) {
        if (f.Name() == name) {
            found = &f;
            return false;
        }
        return true;
    });
    return found;
}

const PropertyInfo* TypeInfo::GetProperty(std::string_view name, BindingFlags flags) const
{
    const PropertyInfo* found = nullptr;
    WalkMembers<PropertyInfo>(this, &TypeInfoMembers::Properties, flags, [&](const PropertyInfo& p) {
        if (p.Name() == name) {
            found = &p;
            return false;
        }
        return true;
    });
    return found;
}

std::vector<const FieldInfo*> TypeInfo::GetFields(BindingFlags flags) const
{
    std::vector<const FieldInfo*> out;
    WalkMembers<FieldInfo>(this, &TypeInfoMembers::Fields, flags, [&](const FieldInfo& f) {
        // The walk goes from the type towards its root, so the first member seen under a name is
        // the nearest one and later ones are dropped.
        if (std::none_of(out.begin(), out.end(), [&](const FieldInfo* o) { return o->Name() == f.Name(); })) {
            out.push_back(&f);
        }
        return true;
    });
    return out;
}

std::vector<const PropertyInfo*> TypeInfo::GetProperties(BindingFlags flags) const
{
    std::vector<const PropertyInfo*> out;
    WalkMembers<PropertyInfo>(this, &TypeInfoMembers::Properties, flags, [&](const PropertyInfo& p) {
        if (std::none_of(out.begin(), out.end(), [&](const PropertyInfo* o) { return o->Name() == p.Name(); })) {
            out.push_back(&p);
        }
        return true;
    });
    return out;
}

// Checks only the name. Callers must first make sure the type is new, since emplace would keep an
// older entry in the type map while the list gained a second description.
TypeInfo& TypeRegistry::Add(std::string fullName, std::type_index type, TypeKind kind)
{
    Registry& registry = GetRegistry();
    if (registry.byFullName.count(fullName) != 0) {
        throw std::logic_error("Type name registered twice: " + fullName);
    }
    auto* info = new TypeInfo(fullName, type, kind);
    const auto dot = fullName.rfind('.');
    // "Platform.Ui.Label" gives "Label"; a name without a dot is used whole. This has to come
    // before the name is moved into the map below.
    info->m_Name = dot == std::string::npos ? fullName : fullName.substr(dot + 1);
    registry.ordered.push_back(info);
    registry.byType.emplace(type, info);
    registry.byFullName.emplace(std::move(fullName), info);
    return *info;
}

// The throwing counterpart of Find, for types that must already exist; `what` opens the error
// message.
TypeInfo& TypeRegistry::Registered(std::type_index type, std::string_view what)
{
    Registry& registry = GetRegistry();
    const auto it = registry.byType.find(type);
    if (it == registry.byType.end()) {
        throw std::logic_error(std::string(what) + " is not registered");
    }
    return *it->second;
}

void TypeRegistry::RequireInterface(std::type_index type, std::string_view what)
{
    const TypeInfo& info = Registered(type, what);
    if (!info.IsInterface()) {
        throw std::logic_error(std::string(what) + " is not an interface: " + info.m_FullName);
    }
}

// Sets only the link. The registration template sets the matching pointer conversion right after,
// and Cast needs both.
void TypeRegistry::SetBase(TypeInfo& info, std::type_index base)
{
    TypeInfo& baseInfo = Registered(base, "Base of " + info.m_FullName);
    info.m_Base = &baseInfo;
}

void TypeRegistry::AddInterface(TypeInfo& info, std::type_index iface, void* (*cast)(void*))
{
    TypeInfo& ifaceInfo = Registered(iface, "Interface of " + info.m_FullName);
    // The two lists grow together: entry i of one is the conversion for interface i of the other,
    // and Cast relies on that.
    info.m_Interfaces.push_back(&ifaceInfo);
    info.m_ToInterface.push_back(cast);
}

const FieldInfo& TypeRegistry::AddField(TypeInfo& owner, std::unique_ptr<FieldInfo> field)
{
    // Names must be unique within one owner only; a base may have a field of the same name, which
    // the lookups treat as hidden.
    for (const auto& f : owner.m_Fields) {
        if (f->Name() == field->Name()) {
            throw std::logic_error("Field registered twice: " + owner.m_FullName + "." + field->Name());
        }
    }
    owner.m_Fields.push_back(std::move(field));
    // The field is held by unique_ptr, so this reference stays valid when the list grows.
    return *owner.m_Fields.back();
}

const PropertyInfo& TypeRegistry::AddProperty(TypeInfo& owner, std::unique_ptr<PropertyInfo> property)
{
    for (const auto& p : owner.m_Properties) {
        if (p->Name() == property->Name()) {
            throw std::logic_error("Property registered twice: " + owner.m_FullName + "." + property->Name());
        }
    }
    owner.m_Properties.push_back(std::move(property));
    return *owner.m_Properties.back();
}

const TypeInfo* TypeRegistry::Find(std::type_index type)
{
    const Registry& registry = GetRegistry();
    const auto it = registry.byType.find(type);
    return it == registry.byType.end() ? nullptr : it->second;
}

std::string TypeRegistry::CppName(const std::type_info& type)
{
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. If it fails,
    // the raw name is returned instead.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(type.name());
}

const TypeInfo* TypeRegistry::FindByFullName(std::string_view fullName)
{
    const Registry& registry = GetRegistry();
    // The map is keyed by std::string, so the view is copied for the lookup. Array names such as
    // "System.Int32[]" are not in this map and give null.
    const auto it = registry.byFullName.find(std::string(fullName));
    return it == registry.byFullName.end() ? nullptr : it->second;
}

const TypeInfo& TypeRegistry::ArrayOf(const TypeInfo& element)
{
    Registry& registry = GetRegistry();
    // Inserts a null entry on first use, which the check below then fills.
    auto& slot = registry.arrays[&element];
    if (slot == nullptr) {
        // Arrays share the void type as a placeholder and are not entered in the type map, so they
        // cannot be found by it. An array of an array works the same way and gets "[][]".
        slot = new TypeInfo(element.m_FullName + "[]", std::type_index(typeid(void)), TypeKind::Array);
        slot->m_Name = element.m_Name + "[]";
        slot->m_ElementType = &element;
    }
    return *slot;
}

std::vector<const TypeInfo*> TypeRegistry::GetAllTypes()
{
    const Registry& registry = GetRegistry();
    return {registry.ordered.begin(), registry.ordered.end()};
}

std::vector<const TypeInfo*> TypeRegistry::GetAllTypesExtending(const TypeInfo& base)
{
    std::vector<const TypeInfo*> result;
    for (const TypeInfo* info : GetRegistry().ordered) {
        // Follows base links only; a type that merely lists `base` among its interfaces is not
        // included.
        if (info->Extends(base)) {
            result.push_back(info);
        }
    }
    return result;
}

std::size_t TypeRegistry::Count()
{
    // Includes the five builtins, interfaces and generic definitions, but no arrays.
    return GetRegistry().ordered.size();
}

// Searches depth first, converting the pointer at each step, because a base or interface subobject
// may lie at another address than the whole object. `object` must really point to a `from`, as the
// conversions are unchecked static casts.
void* TypeRegistry::Cast(const TypeInfo& from, const TypeInfo& to, void* object)
{
    if (&from == &to) {
        return object;
    }
    if (from.m_Base != nullptr) {
        // The base is tried before the type's own interfaces, so an interface reachable both ways
        // is returned as the base's subobject. Null means no path here, and the search goes on.
        if (void* found = Cast(*from.m_Base, to, from.m_ToBase(object))) {
            return found;
        }
    }
    for (std::size_t i = 0; i < from.m_Interfaces.size(); ++i) {
        if (void* found = Cast(*from.m_Interfaces[i], to, from.m_ToInterface[i](object))) {
            return found;
        }
    }
    return nullptr;
}

} // namespace Platform::Core
