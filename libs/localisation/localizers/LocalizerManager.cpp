/*
 * Gives registered localizers and localizables their passes for the UI locale: when they register,
 * when that locale changes and at the first Initialize. Before Initialize, registrations and
 * locale notices only set a deferred flag, and one pass then serves them all. The passes it starts
 * itself go through SafeLocalize, which catches standard exceptions, whereas UpdateLocalizer and
 * Localize let them through to a direct caller. Localize descends through nested objects to plain
 * members, whose values GetObject finds by member type and key.
 */
#include "libs/localisation/localizers/LocalizerManager.h"

#include "libs/localisation/TypeNames.h"
#include "libs/localisation/fields/ILocalizable.h"
#include "libs/localisation/fields/LocalizedField.h"
#include "libs/localisation/utils/ZezireduzozizUtils.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/engine/Component.h"

#include <algorithm>
#include <exception>

namespace HLDN::Zezireduzoziz {

LocalizerManager::LocalizerManager(std::shared_ptr<LocalizationManager> localizationManager_)
    : localizationManager(std::move(localizationManager_))
{
    RegisterLocalizationTypes();
}

void LocalizerManager::Register(const std::shared_ptr<ILocalizer>& localizer)
{
    // Kept in one list only, such an object is visited once per change; SafeLocalize for
    // localizables then runs both its field walk and its own Localize.
    if (auto localizable = std::dynamic_pointer_cast<ILocalizable>(localizer)) {
        Register(localizable);
        return;
    }
    localizer->Initialize();
    localizers.push_back(localizer);
    if (initialized) {
        // Not forced, so a localizer that already holds the UI locale keeps its values. One
        // disabled under en and enabled again under fr catches up here; enabled again under en, it
        // is skipped.
        SafeLocalize(localeUI, *localizer, false);
    } else {
        deferredInitialization = true;
    }
}

void LocalizerManager::Unregister(const std::shared_ptr<ILocalizer>& localizer)
{
    // Has to make the same choice as Register, or the search would go through the wrong list.
    if (auto localizable = std::dynamic_pointer_cast<ILocalizable>(localizer)) {
        Unregister(localizable);
        return;
    }
    const auto it = std::find(localizers.begin(), localizers.end(), localizer);
    if (it != localizers.end()) {
        localizers.erase(it);
    }
}

void LocalizerManager::Register(const std::shared_ptr<ILocalizable>& localizable)
{
    localizables.push_back(localizable);
    Initialize(*localizable);
    if (initialized) {
        SafeLocalize(localeUI, localizable);
    } else {
        deferredInitialization = true;
    }
}

void LocalizerManager::Unregister(const std::shared_ptr<ILocalizable>& localizable)
{
    const auto it = std::find(localizables.begin(), localizables.end(), localizable);
    if (it != localizables.end()) {
        localizables.erase(it);
    }
}

void LocalizerManager::Register(const std::shared_ptr<IComponentLocalizer>& componentLocalizer)
{
    // Several component localizers may share a type; they are called in the order they were
    // registered.
    componentLocalizerMap[&componentLocalizer->ComponentType()].push_back(componentLocalizer);
}

void LocalizerManager::Unregister(const std::shared_ptr<IComponentLocalizer>& componentLocalizer)
{
    const auto entry = componentLocalizerMap.find(&componentLocalizer->ComponentType());
    if (entry == componentLocalizerMap.end()) {
        return;
    }
    auto& list = entry->second;
    const auto it = std::find(list.begin(), list.end(), componentLocalizer);
    if (it != list.end()) {
        list.erase(it);
        // The map keeps no empty lists. Erasing the entry destroys the vector behind list, so
        // neither list nor it may be used after this.
        if (list.empty()) {
            componentLocalizerMap.erase(entry);
        }
    }
}

void LocalizerManager::OnLocaleSet(const std::shared_ptr<Glocale>& locale_, const std::shared_ptr<Glocale>& localeUI_)
{
    // Compared before the fields are overwritten, and by pointer: two locale objects with the same
    // culture name count as different. The content locale is stored but starts no pass.
    const bool changed = localeUI_ != localeUI;
    locale = locale_;
    localeUI = localeUI_;
    if (!initialized) {
        deferredInitialization = true;
        return;
    }
    if (changed) {
        UpdateLocalizers(localeUI, localizers);
        UpdateLocalizables(localeUI);
    }
}

void LocalizerManager::Initialize()
{
    if (initialized) {
        return;
    }
    // Set before the passes run. A localizer that registers during them is not in the copy being
    // walked, so it must get its own pass from Register; were the flag still false, it would only
    // set a deferred flag that no later call reads.
    initialized = true;
    if (deferredInitialization) {
        deferredInitialization = false;
        UpdateLocalizers(localeUI, localizers);
        UpdateLocalizables(localeUI);
    }
}

void LocalizerManager::UpdateLocalizers(const std::shared_ptr<Glocale>& l)
{
    UpdateLocalizers(l, localizers);
}

void LocalizerManager::UpdateLocalizers(const std::shared_ptr<Glocale>& l,
                                        const std::vector<std::shared_ptr<ILocalizer>>& list)
{
    // A pass may enable or disable localizers: walk a copy.
    const auto copy = list;
    // The copy also shares ownership, so a localizer unregistered during the loop stays alive and
    // still gets its turn.
    for (const auto& localizer : copy) {
        SafeLocalize(l, *localizer, false);
    }
}

void LocalizerManager::UpdateLocalizer(const std::shared_ptr<Glocale>& l, ILocalizer& localizer, bool force)
{
    localizer.Localize(l, *localizationManager, force);
}

void LocalizerManager::UpdateLocalizables(const std::shared_ptr<Glocale>& l)
{
    // Copied for the same reason as the localizers: a pass may add or remove entries.
    const auto copy = localizables;
    for (const auto& localizable : copy) {
        SafeLocalize(l, localizable);
    }
}

void LocalizerManager::SafeLocalize(const std::shared_ptr<Glocale>& l, ILocalizer& localizer, bool force)
{
    try {
        UpdateLocalizer(l, localizer, force);
    } catch (const std::exception& e) {
        // An ILocalizer need not be a component; one that is not is logged by its type name.
        const auto* component = dynamic_cast<const Platform::Engine::Component*>(&localizer);
        Platform::Core::LogError("The localizer of " + (component ? component->name() : FullTypeName(localizer)) +
                                 " stopped its pass: " + e.what());
    }
}

void LocalizerManager::SafeLocalize(const std::shared_ptr<Glocale>& l, const std::shared_ptr<ILocalizable>& localizable)
{
    try {
        // The object's fields come first, then its own pass if it is a localizer too. An exception
        // in the first part skips the second.
        Localize(l, *localizable);
        if (auto localizer = std::dynamic_pointer_cast<ILocalizer>(localizable)) {
            localizer->Localize(l, *localizationManager, false);
        }
    } catch (const std::exception& e) {
        Platform::Core::LogError("The localizable " + FullTypeName(*localizable) + " stopped its pass: " + e.what());
    }
}

void LocalizerManager::Initialize(ILocalizable& localizable)
{
    for (const auto& field : localizable.LocalizedFields()) {
        field->InitializeHierarchy(localizable);
    }
}

void LocalizerManager::Localize(ILocalizable& localizable)
{
    Localize(localeUI, localizable);
}

void LocalizerManager::Localize(const std::shared_ptr<Glocale>& l, ILocalizable& localizable)
{
    // Recurses until it reaches plain members. For a string field with the key "title" and the
    // locale fr, that is a lookup of "title" among the fr strings. Visited objects are not
    // recorded, so nested objects must not lead back to their owner.
    for (const auto& field : localizable.LocalizedFields()) {
        if (field->LocalizableMode() == LocalizableType::Custom) {
            if (ILocalizable* value = field->LocalizableValue()) {
                Localize(l, *value);
            }
        } else if (field->IsEnumerable()) {
            for (ILocalizable* element : field->LocalizableElements()) {
                if (element != nullptr) {
                    Localize(l, *element);
                }
            }
        } else {
            field->SetValue(GetObject(field->FieldType(), field->Key(), l));
        }
    }
}

std::any LocalizerManager::GetObject(const Platform::Core::TypeInfo* type, const std::string& key,
                                     const std::shared_ptr<Glocale>& l) const
{
    return GetObject(*localizationManager, type, key, l);
}

std::any LocalizerManager::GetObject(const LocalizationManager& localizationManager,
                                     const Platform::Core::TypeInfo* type, const std::string& key,
                                     const std::shared_ptr<Glocale>& l)
{
    // The member's type selects the kind of localisation, so equal keys of different kinds stay
    // apart. A null type, one the registry does not know, is handled like an unsupported one: the
    // caller gets an empty std::any.
    const LocalizationTypeInfo* kind = type ? ZezireduzozizUtils::GetLocalizationTypeOfValue(*type) : nullptr;
    if (kind == nullptr) {
        Platform::Core::Log((type ? type->Name() : std::string("(unregistered type)")) +
                            " localization is not supported");
        return {};
    }
    return localizationManager.GetObject(*kind, key, l);
}

void LocalizerManager::BeforeLocalize(Localizer& localizer, Platform::Engine::Component& component)
{
    // Uses find, not operator[], so that asking about a type without component localizers adds no
    // entry to the map.
    const auto it = componentLocalizerMap.find(Platform::Core::ObjectRef::Of(component).Type());
    if (it != componentLocalizerMap.end()) {
        // The list is walked in place: a callback must not register or unregister a component
        // localizer for this same type.
        for (const auto& componentLocalizer : it->second) {
            componentLocalizer->BeforeLocalize(localizer, component);
        }
    }
}

void LocalizerManager::AfterLocalize(Localizer& localizer, Platform::Engine::Component& component)
{
    const auto it = componentLocalizerMap.find(Platform::Core::ObjectRef::Of(component).Type());
    if (it != componentLocalizerMap.end()) {
        // Runs in registration order again, not reversed, and under the same ban on changing the
        // list.
        for (const auto& componentLocalizer : it->second) {
            componentLocalizer->AfterLocalize(localizer, component);
        }
    }
}

} // namespace HLDN::Zezireduzoziz
