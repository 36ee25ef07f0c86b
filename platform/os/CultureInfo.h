#pragma once
// The platform's culture catalogue: a culture by name ("fr", "fr-FR", "zh-Hant-TW")
// with its canonical name and its display name, and the lists of the catalogue's
// specific cultures (language and region) and neutral cultures (language only).
// Display names are in English, whatever the machine's language, so that they are
// the same on every device.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Os {

class CultureNotFoundException : public std::runtime_error {
public:
    explicit CultureNotFoundException(const std::string& name)
        : std::runtime_error("Culture is not supported: '" + name + "' is an invalid culture identifier."), m_Name(name)
    {
    }
    const std::string& InvalidCultureName() const { return m_Name; }

private:
    std::string m_Name;
};

enum class CultureTypes { NeutralCultures = 1, SpecificCultures = 2, AllCultures = 3 };

class CultureInfo {
public:
    // The culture of a name made of a language code, optionally a script and a
    // region, joined by "-" (letter case is free, the name comes back canonical:
    // "FR-fr" gives "fr-FR"). The empty name is the invariant culture. An unknown
    // language or region throws CultureNotFoundException.
    explicit CultureInfo(std::string_view name);
    static CultureInfo GetCultureInfo(std::string_view name) { return CultureInfo(name); }
    static const CultureInfo& InvariantCulture();

    // The catalogue's cultures of the given types: specific ones sorted by name,
    // neutral ones in the catalogue's order. Built once.
    static const std::vector<CultureInfo>& GetCultures(CultureTypes types);

    const std::string& Name() const { return m_Name; }
    // "French (France)", "French"; "Invariant Language (Invariant Country)" for the
    // invariant culture.
    const std::string& DisplayName() const { return m_DisplayName; }
    // "fr" for "fr-FR"; "iv" for the invariant culture.
    const std::string& TwoLetterISOLanguageName() const { return m_TwoLetterISOLanguageName; }
    bool IsNeutralCulture() const { return m_IsNeutral; }

    friend bool operator==(const CultureInfo& a, const CultureInfo& b) { return a.m_Name == b.m_Name; }
    std::string ToString() const { return m_Name; }

private:
    CultureInfo() = default;
    std::string m_Name;
    std::string m_DisplayName;
    std::string m_TwoLetterISOLanguageName;
    bool m_IsNeutral = false;
};

} // namespace Platform::Os
