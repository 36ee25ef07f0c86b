#include "libs/localisation/utils/ZezireduzozizUtils.h"

#include "libs/appservices/ReflectionUtils.h"
#include "libs/localisation/LocalizationExceptions.h"
#include "libs/localisation/TypeNames.h"
#include "libs/localisation/core/ILocalizationBundleParser.h"
#include "libs/localisation/core/ILocalizationTypeManager.h"
#include "libs/localisation/core/LocalizationBundle.h"
#include "libs/localisation/fields/ILocalizable.h"
#include "libs/localisation/locales/Glocale.h"
#include "libs/localisation/localizers/Localizer.h"
#include "libs/localisation/plugin/ILocalizationPlugin.h"
#include "libs/localisation/plugin/LocalizationTypeManager.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace HLDN::Zezireduzoziz {

using HLDN::Core::ReflectionUtils;
using Platform::Core::TypeInfo;
using Platform::Core::TypeRegistry;

namespace {

struct Kind {
    const TypeInfo* kind;
    const TypeInfo* (*valueType)();
    const LocalizationTypeInfo* localizationType;
};

std::vector<Kind>& Kinds()
{
    static std::vector<Kind> kinds;
    return kinds;
}

const Kind* FindKind(const TypeInfo& kind)
{
    for (const Kind& k : Kinds()) {
        if (k.kind == &kind) {
            return &k;
        }
    }
    return nullptr;
}

ZezireduzozizUtils::Types SortedByName(ZezireduzozizUtils::Types types)
{
    std::stable_sort(types.begin(), types.end(),
                     [](const TypeInfo* a, const TypeInfo* b) { return a->Name() < b->Name(); });
    return types;
}

const TypeInfo& Registered(const TypeInfo* type)
{
    if (type == nullptr) {
        throw InvalidOperationException("The localisation library's types are not registered");
    }
    return *type;
}

// The first type argument of a type's direct base.
const TypeInfo* BaseArgument(const TypeInfo& type)
{
    if (type.Base() == nullptr) {
        return nullptr;
    }
    const auto arguments = type.Base()->GenericTypeArguments();
    return arguments.empty() ? nullptr : arguments.front();
}

} // namespace

void ZezireduzozizUtils::AddKind(const TypeInfo& kind, const TypeInfo* (*valueType)(),
                                 const LocalizationTypeInfo& localizationType)
{
    if (FindKind(kind) == nullptr) {
        Kinds().push_back({&kind, valueType, &localizationType});
    }
}

const TypeInfo& ZezireduzozizUtils::LocalizableInterface()
{
    RegisterLocalizationTypes();
    static const TypeInfo& type = Registered(TypeRegistry::Of<ILocalizable>());
    return type;
}

bool ZezireduzozizUtils::Implements(const TypeInfo& type, const TypeInfo& iface)
{
    return type.ImplementsInterface(iface);
}

bool ZezireduzozizUtils::Derives(const TypeInfo& type, const TypeInfo& baseType)
{
    return type.Extends(baseType);
}

bool ZezireduzozizUtils::IsEnumerableLocalizable(const TypeInfo& type)
{
    return type.IsArray() && type.ElementType() != nullptr && Implements(*type.ElementType(), LocalizableInterface());
}

bool ZezireduzozizUtils::IsLocalizable(const TypeInfo& type)
{
    return Implements(type, LocalizableInterface()) || GetLocalizationTypeOfValue(type) != nullptr;
}

bool ZezireduzozizUtils::IsLocalizableHodlerType(const TypeInfo& type)
{
    const TypeInfo& component = Registered(TypeRegistry::Of<Platform::Engine::Component>());
    return Derives(type, component) || Implements(type, LocalizableInterface());
}

const std::vector<std::string>& ZezireduzozizUtils::ExcludedLocalizableFieldAndPropertyNames()
{
    static const std::vector<std::string> names{"name", "tag", "sortingLayerName"};
    return names;
}

bool ZezireduzozizUtils::IsExcludedField(std::string_view name)
{
    const auto& names = ExcludedLocalizableFieldAndPropertyNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

const ZezireduzozizUtils::Types& ZezireduzozizUtils::ExcludedLocalizableComponentTypes()
{
    RegisterLocalizationTypes();
    static const Types types{&Registered(TypeRegistry::Of<Platform::Engine::Transform>()),
                             &Registered(TypeRegistry::Of<Platform::Ui::RectTransform>()),
                             &Registered(TypeRegistry::Of<Localizer>())};
    return types;
}

bool ZezireduzozizUtils::IsExcludedLocalizableComponentType(const TypeInfo& type)
{
    const auto& types = ExcludedLocalizableComponentTypes();
    return std::find(types.begin(), types.end(), &type) != types.end();
}

const ZezireduzozizUtils::Types& ZezireduzozizUtils::LocalizablePluginTypes()
{
    static const Types types = [] {
        RegisterLocalizationTypes();
        const TypeInfo& component = Registered(TypeRegistry::Of<Platform::Engine::Component>());
        Types out;
        for (const TypeInfo* t :
             ReflectionUtils::GetAllTypesImplementing(Registered(TypeRegistry::Of<Plugin::ILocalizationPlugin>()))) {
            if (!t->IsAbstract() && Derives(*t, component)) {
                out.push_back(t);
            }
        }
        return SortedByName(out);
    }();
    return types;
}

const ZezireduzozizUtils::Types& ZezireduzozizUtils::LocalizableManagerTypes()
{
    static const Types types = [] {
        RegisterLocalizationTypes();
        return SortedByName(ReflectionUtils::GetAllTypesExtendingGeneric(
            Registered(TypeRegistry::OfGeneric<Plugin::LocalizationTypeManager>())));
    }();
    return types;
}

const ZezireduzozizUtils::Types& ZezireduzozizUtils::LocalizableTypes()
{
    static const Types types = [] {
        Types out;
        for (const TypeInfo* manager : LocalizableManagerTypes()) {
            if (const TypeInfo* kind = BaseArgument(*manager)) {
                out.push_back(kind);
            }
        }
        return SortedByName(out);
    }();
    return types;
}

const ZezireduzozizUtils::Types& ZezireduzozizUtils::LocalizableBundleTypes()
{
    static const Types types = [] {
        RegisterLocalizationTypes();
        // The class templates between the bundle base and the bundles are not bundles.
        Types out;
        for (const TypeInfo* t :
             ReflectionUtils::GetAllTypesExtendingGeneric(Registered(TypeRegistry::OfGeneric<LocalizationBundleT>()))) {
            if (!t->IsAbstract()) {
                out.push_back(t);
            }
        }
        return SortedByName(out);
    }();
    return types;
}

const ZezireduzozizUtils::Types& ZezireduzozizUtils::SupportedLocalizationBundleParserTypes()
{
    static const Types types = [] {
        RegisterLocalizationTypes();
        return SortedByName(
            ReflectionUtils::GetAllTypesImplementing(Registered(TypeRegistry::Of<ILocalizationBundleParser>())));
    }();
    return types;
}

std::vector<std::shared_ptr<ILocalizationTypeManager>> ZezireduzozizUtils::InstantiateLocalizationTypeManagers()
{
    std::vector<std::shared_ptr<ILocalizationTypeManager>> out;
    for (const TypeInfo* type : LocalizableManagerTypes()) {
        if (auto made = TypeRegistry::Create<ILocalizationTypeManager>(*type)) {
            out.push_back(std::move(made));
        }
    }
    return out;
}

std::vector<std::shared_ptr<ILocalizationBundleParser>> ZezireduzozizUtils::InstantiateLocalizationBundleParsers()
{
    std::vector<std::shared_ptr<ILocalizationBundleParser>> out;
    for (const TypeInfo* type : SupportedLocalizationBundleParserTypes()) {
        if (auto made = TypeRegistry::Create<ILocalizationBundleParser>(*type)) {
            out.push_back(std::move(made));
        }
    }
    return out;
}

const TypeInfo* ZezireduzozizUtils::GetLocalizationManagerType(const TypeInfo& kind)
{
    for (const TypeInfo* type : LocalizableManagerTypes()) {
        if (BaseArgument(*type) == &kind) {
            return type;
        }
    }
    return nullptr;
}

const TypeInfo* ZezireduzozizUtils::GetLocalizationBundleType(const TypeInfo& kind)
{
    for (const TypeInfo* type : LocalizableBundleTypes()) {
        if (BaseArgument(*type) == &kind) {
            return type;
        }
    }
    return nullptr;
}

const TypeInfo* ZezireduzozizUtils::GetLocalizationType(std::string_view kindName)
{
    for (const TypeInfo* kind : LocalizableTypes()) {
        if (kind->Name() == kindName) {
            return kind;
        }
    }
    return nullptr;
}

const TypeInfo* ZezireduzozizUtils::GetLocalizationBundleType(std::string_view kindName)
{
    const TypeInfo* kind = GetLocalizationType(kindName);
    return kind ? GetLocalizationBundleType(*kind) : nullptr;
}

std::vector<std::string> ZezireduzozizUtils::GetSupportedExternalBundleFormats(const TypeInfo& kind)
{
    static const std::map<const LocalizationTypeInfo*, std::vector<std::string>> formats = [] {
        std::map<const LocalizationTypeInfo*, std::vector<std::string>> out;
        for (const auto& parser : InstantiateLocalizationBundleParsers()) {
            out[&parser->LocalizationType()].push_back(parser->ExternalBundleFormat());
        }
        return out;
    }();
    const LocalizationTypeInfo* type = GetLocalizationTypeInfo(kind);
    const auto it = type ? formats.find(type) : formats.end();
    return it == formats.end() ? std::vector<std::string>{} : it->second;
}

std::string ZezireduzozizUtils::GetSupportedExternalBundleType(const std::string& format)
{
    static const std::map<std::string, std::string> types = [] {
        std::map<std::string, std::string> out;
        for (const auto& parser : InstantiateLocalizationBundleParsers()) {
            out.emplace(parser->ExternalBundleFormat(), parser->ExternalBundleType());
        }
        return out;
    }();
    const auto it = types.find(format);
    if (it == types.end()) {
        const std::string message = "External bundle format '" + format + "' is not supported";
        Platform::Core::LogError(message);
        throw KeyNotFoundException(message);
    }
    return it->second;
}

const LocalizationTypeInfo* ZezireduzozizUtils::GetLocalizationTypeInfo(const TypeInfo& kind)
{
    RegisterLocalizationTypes();
    const Kind* found = FindKind(kind);
    return found ? found->localizationType : nullptr;
}

const LocalizationTypeInfo* ZezireduzozizUtils::GetLocalizationTypeOfValue(const TypeInfo& valueType)
{
    for (const TypeInfo* kind : LocalizableTypes()) {
        const Kind* found = FindKind(*kind);
        if (found != nullptr && found->valueType() == &valueType) {
            return found->localizationType;
        }
    }
    return nullptr;
}

const std::vector<std::string>& ZezireduzozizUtils::GetLocalizableFields(const TypeInfo& type)
{
    static std::unordered_map<const TypeInfo*, std::vector<std::string>> cache;
    if (const auto it = cache.find(&type); it != cache.end()) {
        return it->second;
    }
    if (!IsLocalizableHodlerType(type)) {
        throw ArgumentException("The given type " + type.Name() + " is not of type Component nor ILocalizable");
    }
    std::vector<std::string> names;
    const auto add = [&](const Platform::Core::MemberInfo& member, bool checkPrefix) {
        const TypeInfo* memberType = member.MemberType();
        if (IsExcludedField(member.Name()) || (checkPrefix && member.Name().find("m_") != std::string::npos) ||
            memberType == nullptr || !IsLocalizable(*memberType)) {
            return;
        }
        if (std::find(names.begin(), names.end(), member.Name()) == names.end()) {
            names.push_back(member.Name());
        }
    };
    for (const auto* field : type.GetFields(Platform::Core::kAnyInstance)) {
        add(*field, true);
    }
    for (const auto* property : type.GetProperties(Platform::Core::kAnyInstance)) {
        add(*property, false);
    }
    return cache.emplace(&type, std::move(names)).first->second;
}

std::vector<std::shared_ptr<Platform::Engine::Component>>
ZezireduzozizUtils::GetLocalizableComponents(const Platform::Engine::GameObject& gameObject)
{
    std::vector<std::shared_ptr<Platform::Engine::Component>> out;
    for (const auto& component : gameObject.components()) {
        const TypeInfo* type = Platform::Core::ObjectRef::Of(*component).Type();
        if (type != nullptr && !component->IsDestroyed() && !GetLocalizableFields(*type).empty()) {
            out.push_back(component);
        }
    }
    return out;
}

bool ZezireduzozizUtils::HasCircularDependencies(const Glocale& locale, const Glocale* potentialBaseLocale)
{
    return Glocale::HasCircularDependencies(locale, potentialBaseLocale);
}

} // namespace HLDN::Zezireduzoziz
