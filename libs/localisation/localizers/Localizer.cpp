/*
 * Applies a locale to a list of component-member bindings in one pass, with callbacks before and
 * after it. Registration needs both an enabled component and a manager, which may come in either
 * order, so OnEnable and InjectFrom both try it and the registered flag keeps it to one.
 * Registering can run a pass at once; a binding added after that waits for the next pass. Plain
 * values are written here, while nested localizable objects are handed to the manager.
 */
#include "libs/localisation/localizers/Localizer.h"

#include "libs/localisation/TypeNames.h"
#include "libs/localisation/fields/ILocalizable.h"
#include "libs/localisation/localizers/LocalizerManager.h"
#include "platform/core/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"

namespace HLDN::Zezireduzoziz {

void Localizer::Awake()
{
    // Cleared first so that a second Awake does not list a receiver twice. A receiver added to the
    // object later gets no callbacks.
    receivers.clear();
    if (gameObject() != nullptr) {
        for (const auto& receiver : gameObject()->GetComponents<ILocalizerCallbackReceiver>()) {
            receivers.push_back(receiver);
        }
    }
}

std::shared_ptr<ILocalizer> Localizer::Self()
{
    // The manager finds a localizer by comparing shared pointers, so this one must share ownership
    // with the pointer that already owns the component.
    return std::dynamic_pointer_cast<ILocalizer>(shared_from_this());
}

void Localizer::OnEnable()
{
    if (localizerManager && !registered) {
        // Set before the call, since Register may run a pass whose callbacks could enable this
        // component again.
        registered = true;
        localizerManager->Register(Self());
    }
}

void Localizer::OnDisable()
{
    if (localizerManager && registered) {
        registered = false;
        localizerManager->Unregister(Self());
    }
}

void Localizer::InjectFrom(Platform::Di::DiContainer& container)
{
    localizerManager = container.Resolve<LocalizerManager>();
    // Makes up for an OnEnable that came before the manager was known and so did nothing.
    if (isActiveAndEnabled()) {
        OnEnable();
    }
}

void Localizer::AddField(const std::shared_ptr<Platform::Engine::Component>& component, const std::string& fieldName)
{
    AddBinding(component, fieldName, {});
}

void Localizer::AddField(const std::shared_ptr<Platform::Engine::Component>& component, const std::string& fieldName,
                         const std::string& key)
{
    AddBinding(component, fieldName, key);
}

void Localizer::AddBinding(const std::shared_ptr<Platform::Engine::Component>& component, const std::string& fieldName,
                           const std::string& key)
{
    if (!component || component->gameObject() != gameObject()) {
        Platform::Core::LogError("The component " + (component ? ShortTypeName(*component) : std::string("none")) +
                                 " is not contained by the same game object " + name() + " as Localizable component");
        return;
    }
    auto binding = std::make_shared<LocalizedComponentField>(component, fieldName, key);
    binding->Initialize();
    localizedFields.push_back(std::move(binding));
}

void Localizer::RemoveField(const std::shared_ptr<Platform::Engine::Component>& component, const std::string& fieldName)
{
    for (auto it = localizedFields.begin(); it != localizedFields.end(); ++it) {
        if ((*it)->Container() == component && (*it)->Name() == fieldName) {
            localizedFields.erase(it);
            // Leaves at once, because the erase has invalidated the iterator.
            return;
        }
    }
}

void Localizer::Initialize(std::shared_ptr<LocalizerManager> manager)
{
    localizerManager = std::move(manager);
    Initialize();
}

void Localizer::Initialize()
{
    for (const auto& binding : localizedFields) {
        binding->Initialize();
    }
}

void Localizer::Localize(const std::shared_ptr<Glocale>& l, LocalizationManager& localizationManager, bool force)
{
    // A null locale equals the initial one, so an unforced pass before any locale is set writes
    // nothing.
    if (l == locale && !force) {
        return;
    }
    // Stored before any value is written: callbacks already see the new locale, and a pass that
    // throws still counts as applied until another locale or a forced pass comes.
    locale = l;
    // Receivers are held weakly, so a pass never keeps a removed component alive.
    std::vector<std::shared_ptr<ILocalizerCallbackReceiver>> alive;
    for (const auto& weak : receivers) {
        if (auto receiver = weak.lock()) {
            alive.push_back(std::move(receiver));
        }
    }
    for (const auto& receiver : alive) {
        receiver->OnBeforeLocalize(l, *this, localizationManager);
    }
    for (const auto& binding : localizedFields) {
        // A nested object is not replaced; the manager walks its own fields instead, which is why
        // these two branches need a manager and the plain one does not.
        if (binding->LocalizableMode() == LocalizableType::Custom) {
            ILocalizable* value = binding->LocalizableValue();
            if (value != nullptr && localizerManager) {
                localizerManager->Localize(l, *value);
            }
        } else if (binding->IsEnumerable()) {
            for (ILocalizable* element : binding->LocalizableElements()) {
                if (element != nullptr && localizerManager) {
                    localizerManager->Localize(l, *element);
                }
            }
        } else {
            binding->SetValue(
                LocalizerManager::GetObject(localizationManager, binding->FieldType(), binding->Key(), l));
        }
    }
    // Runs over the same strong pointers as the first loop, so a receiver told before the pass
    // still exists here. A write that throws skips this loop.
    for (const auto& receiver : alive) {
        receiver->OnAfterLocalize(l, *this, localizationManager);
    }
}

void Localizer::Localize(ILocalizable& localizable)
{
    Localize(locale, localizable);
}

void Localizer::Localize(const std::shared_ptr<Glocale>& l, ILocalizable& localizable)
{
    if (localizerManager) {
        // The object may never have been registered, so its bindings are prepared here first.
        localizerManager->Initialize(localizable);
        localizerManager->Localize(l, localizable);
    }
}

} // namespace HLDN::Zezireduzoziz
