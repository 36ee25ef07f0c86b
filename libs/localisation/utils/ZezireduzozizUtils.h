#pragma once
// Type questions of the localisation library, over the type registry: which member
// types can be localised, which kinds, type managers, bundle types, bundle parsers
// and plug-ins exist, which members of a component type can be bound, and whether a
// chain of base locales would loop.
//
// A kind of localised value is a tag type (TextKind) naming its value type; it is
// declared by RegisterKind, which registers the tag under the kind's short name
// ("HLDN.Zezireduzoziz.Kinds.String") and links it to its value type, so that a
// member of that value type finds its kind. Discovery lists are computed on first
// use, sorted by short type name, and kept.

#include "libs/localisation/core/LocalizationTypeInfo.h"
#include "platform/core/TypeRegistry.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine {
class Component;
class GameObject;
}

namespace HLDN::Zezireduzoziz {

class Glocale;
class ILocalizationBundleParser;
class ILocalizationTypeManager;

class ZezireduzozizUtils {
public:
    using Types = std::vector<const Platform::Core::TypeInfo*>;

    template <class Kind>
    static const Platform::Core::TypeInfo& RegisterKind()
    {
        const auto& kind = Platform::Core::TypeRegistry::RegisterAbstract<Kind>("HLDN.Zezireduzoziz.Kinds." +
                                                                                std::string(Kind::ShortName));
        AddKind(kind, &Platform::Core::TypeRegistry::TypeOf<typename Kind::Value>, LocalizationTypeInfo::Of<Kind>());
        return kind;
    }

    // The registered type of ILocalizable.
    static const Platform::Core::TypeInfo& LocalizableInterface();

    // The interfaces the type implements contain `iface`; an interface does not
    // implement itself.
    static bool Implements(const Platform::Core::TypeInfo& type, const Platform::Core::TypeInfo& iface);
    // Some base of the type, from its direct base up, is `baseType`.
    static bool Derives(const Platform::Core::TypeInfo& type, const Platform::Core::TypeInfo& baseType);
    // An array (a vector) whose element type implements ILocalizable.
    static bool IsEnumerableLocalizable(const Platform::Core::TypeInfo& type);
    // Implements ILocalizable, or is the value type of a kind.
    static bool IsLocalizable(const Platform::Core::TypeInfo& type);
    // Derives from the engine's component, or implements ILocalizable.
    static bool IsLocalizableHodlerType(const Platform::Core::TypeInfo& type);
    static bool IsExcludedField(std::string_view name);
    static bool IsExcludedLocalizableComponentType(const Platform::Core::TypeInfo& type);
    // The transform, the rectangle transform and the localizer.
    static const Types& ExcludedLocalizableComponentTypes();
    // "name", "tag", "sortingLayerName".
    static const std::vector<std::string>& ExcludedLocalizableFieldAndPropertyNames();

    // Plug-in classes (not abstract) that are scene components.
    static const Types& LocalizablePluginTypes();
    static const Types& LocalizableManagerTypes();
    // The kinds the managers manage, sorted by the kind's short name.
    static const Types& LocalizableTypes();
    static const Types& LocalizableBundleTypes();
    static const Types& SupportedLocalizationBundleParserTypes();
    // One new instance of every manager, respectively parser, class on each call.
    static std::vector<std::shared_ptr<ILocalizationTypeManager>> InstantiateLocalizationTypeManagers();
    static std::vector<std::shared_ptr<ILocalizationBundleParser>> InstantiateLocalizationBundleParsers();
    // The first manager, respectively bundle, class whose base's first type argument
    // is the kind; none when there is none.
    static const Platform::Core::TypeInfo* GetLocalizationManagerType(const Platform::Core::TypeInfo& kind);
    static const Platform::Core::TypeInfo* GetLocalizationBundleType(const Platform::Core::TypeInfo& kind);
    // The first kind whose short name is the text exactly, and its bundle class.
    static const Platform::Core::TypeInfo* GetLocalizationType(std::string_view kindName);
    static const Platform::Core::TypeInfo* GetLocalizationBundleType(std::string_view kindName);
    // The kind's external formats, one per parser in list order; empty when none.
    static std::vector<std::string> GetSupportedExternalBundleFormats(const Platform::Core::TypeInfo& kind);
    // The resource kind a format is read from (the first parser of the format wins);
    // an unsupported format logs "External bundle format '<format>' is not supported"
    // and throws KeyNotFoundException.
    static std::string GetSupportedExternalBundleType(const std::string& format);

    // The localization type of a kind, and of the first kind (in LocalizableTypes
    // order) whose values are of the given type; none when there is none.
    static const LocalizationTypeInfo* GetLocalizationTypeInfo(const Platform::Core::TypeInfo& kind);
    static const LocalizationTypeInfo* GetLocalizationTypeOfValue(const Platform::Core::TypeInfo& valueType);

    // The bindable members of a component or ILocalizable type: its instance fields,
    // public or not, whose name is not excluded, does not contain "m_" and whose type
    // is localisable; then such properties (no "m_" test); each name once. Another
    // type throws ArgumentException. Kept per type.
    static const std::vector<std::string>& GetLocalizableFields(const Platform::Core::TypeInfo& type);
    // The object's components, in order, that have bindable members.
    static std::vector<std::shared_ptr<Platform::Engine::Component>>
    GetLocalizableComponents(const Platform::Engine::GameObject& gameObject);

    // Whether the walk from `potentialBaseLocale` along the base locales meets
    // `locale` (the potential base included): making it the base would loop.
    static bool HasCircularDependencies(const Glocale& locale, const Glocale* potentialBaseLocale);

private:
    static void AddKind(const Platform::Core::TypeInfo& kind, const Platform::Core::TypeInfo* (*valueType)(),
                        const LocalizationTypeInfo& localizationType);
};

} // namespace HLDN::Zezireduzoziz
