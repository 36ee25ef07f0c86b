#pragma once
// The loaded values of one kind, one repository per locale, and lookups that walk a
// locale's chain of base locales: the first locale of the chain that holds the key
// answers, and a locale never loaded is passed over. The UI locale's repository is
// kept at hand, so that the usual lookup skips the locale map.

#include "libs/localisation/LocalizationExceptions.h"
#include "libs/localisation/TypeNames.h"
#include "libs/localisation/core/ILocalizationTypeManager.h"
#include "libs/localisation/internal/LocalizationRepository.h"
#include "libs/localisation/locales/Glocale.h"
#include "platform/di/DiContainer.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace HLDN::Zezireduzoziz::Plugin {

template <class T>
class LocalizationTypeManager : public ILocalizationTypeManagerT<T> {
public:
    using Value = typename T::Value;
    using Repository = Internal::LocalizationRepository<T>;
    // The container binds a type manager under the typed and untyped manager
    // interfaces and as a locale handler.
    using Interfaces = Platform::Di::Interfaces<ILocalizationTypeManagerT<T>, ILocalizationTypeManager, ILocaleHandler>;

    LocalizationTypeManager() { RegisterLocalizationTypes(); }

    const LocalizationTypeInfo& LocalizationType() const override { return LocalizationTypeInfo::Of<T>(); }

    void OnLocaleSet(const std::shared_ptr<Glocale>& locale_, const std::shared_ptr<Glocale>& localeUI_) override
    {
        if (localeUI_ != localeUI) {
            localeRepository = localeUI_ ? ObtainRepository(localeUI_) : nullptr;
        }
        locale = locale_;
        localeUI = localeUI_;
    }

    // Asks the current locale, not the UI locale.
    bool ContainsKey(const std::string& key) override { return ContainsKey(key, locale); }
    bool ContainsKey(const std::string& key, const std::shared_ptr<Glocale>& asked) override
    {
        return Find(key, asked) != nullptr;
    }
    // Asks the UI locale.
    Value Get(const std::string& key) override { return Get(key, localeUI); }
    Value Get(const std::string& key, const std::shared_ptr<Glocale>& asked) override
    {
        const ILocalizationT<T>* found = Find(key, asked);
        if (!found) {
            throw ArgumentException("The key " + key + " was not found for locale " + (asked ? asked->name() : "") +
                                    ".");
        }
        return found->Resource();
    }
    std::any GetObject(const std::string& key) override { return GetObject(key, localeUI); }
    std::any GetObject(const std::string& key, const std::shared_ptr<Glocale>& asked) override
    {
        return ToObject<T>(Get(key, asked));
    }

    std::shared_ptr<Repository> GetRepository() const { return GetRepository(localeUI); }
    std::shared_ptr<Repository> GetRepository(const std::shared_ptr<Glocale>& l) const
    {
        const auto it = localeRepositoryMap.find(l.get());
        return it == localeRepositoryMap.end() ? nullptr : it->second.repository;
    }
    std::shared_ptr<Repository> ObtainRepository(const std::shared_ptr<Glocale>& l)
    {
        auto& slot = localeRepositoryMap[l.get()];
        if (!slot.repository) {
            slot = Slot{l, std::make_shared<Repository>()};
        }
        return slot.repository;
    }

    // A repeated key throws at that key; the records before it stay.
    void Add(const ILocalizationBundleT<T>& bundle, const std::shared_ptr<Glocale>& l)
    {
        const auto repository = ObtainRepository(l);
        for (const auto& record : bundle.Localizations()) {
            repository->Add(record);
        }
    }
    void Remove(const ILocalizationBundleT<T>& bundle, const std::shared_ptr<Glocale>& l)
    {
        const auto repository = GetRepository(l);
        if (!repository) {
            throw ArgumentException("Impossible to remove Localization Bundle " + bundle.Name() +
                                    ": no repository found for " + (l ? l->CultureName() : "") + " locale");
        }
        for (const auto& record : bundle.Localizations()) {
            repository->Remove(record->Key());
        }
    }
    void AddNonGeneric(const ILocalizationBundle& bundle, const std::shared_ptr<Glocale>& l) override
    {
        Add(Cast(bundle), l);
    }
    void RemoveNonGeneric(const ILocalizationBundle& bundle, const std::shared_ptr<Glocale>& l) override
    {
        Remove(Cast(bundle), l);
    }

    // The keys of the first repository found from the UI locale's, then along the
    // asked locale's chain: once a UI locale is set, its keys whichever is asked.
    std::vector<std::string> GetKeys(const std::shared_ptr<Glocale>& asked) override
    {
        const Repository* candidate = localeRepository.get();
        for (const Glocale* l = asked.get(); l != nullptr && candidate == nullptr; l = l->BaseLocale().get()) {
            candidate = RepositoryOf(l);
        }
        if (!candidate) {
            throw ArgumentException(FullTypeName(*this) + "Impossible to get keys: no repository found for " +
                                    (asked ? asked->CultureName() : "") + " locale");
        }
        return candidate->Keys();
    }

    const std::shared_ptr<Glocale>& Locale() const { return locale; }
    const std::shared_ptr<Glocale>& LocaleUI() const { return localeUI; }

private:
    // The repository to look in for a locale of a chain: the one at hand for the UI
    // locale, else the stored one (none for a locale never loaded).
    const Repository* RepositoryOf(const Glocale* l) const
    {
        return l == localeUI.get() ? localeRepository.get() : StoredRepository(l);
    }
    const Repository* StoredRepository(const Glocale* l) const
    {
        const auto it = localeRepositoryMap.find(l);
        return it == localeRepositoryMap.end() ? nullptr : it->second.repository.get();
    }

    const ILocalizationT<T>* Find(const std::string& key, const std::shared_ptr<Glocale>& asked) const
    {
        for (const Glocale* l = asked.get(); l != nullptr; l = l->BaseLocale().get()) {
            if (const Repository* repository = RepositoryOf(l)) {
                if (const ILocalizationT<T>* found = repository->Find(key)) {
                    return found;
                }
            }
        }
        return nullptr;
    }

    static const ILocalizationBundleT<T>& Cast(const ILocalizationBundle& bundle)
    {
        const auto* typed = dynamic_cast<const ILocalizationBundleT<T>*>(&bundle);
        if (!typed) {
            throw InvalidCastException("The bundle " + bundle.Name() + " of type " +
                                       bundle.LocalizationType().ShortName() + " cannot be handled by the " +
                                       LocalizationTypeInfo::Of<T>().ShortName() + " manager");
        }
        return *typed;
    }

    std::shared_ptr<Glocale> locale;
    std::shared_ptr<Glocale> localeUI;
    std::shared_ptr<Repository> localeRepository;
    // Keyed by identity; each slot keeps its locale alive, so that an address is
    // never reused for another locale while its repository is kept.
    struct Slot {
        std::shared_ptr<Glocale> locale;
        std::shared_ptr<Repository> repository;
    };
    std::unordered_map<const Glocale*, Slot> localeRepositoryMap;
};

} // namespace HLDN::Zezireduzoziz::Plugin
