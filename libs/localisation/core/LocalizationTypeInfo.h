#pragma once
// The localization type of a kind of localised value: one object per kind, compared
// by identity, with a short name ("String" for texts) and a full name. A kind is a
// small tag type that names its value type and its names:
//
//   struct TextKind { using Value = std::string;
//                     static constexpr std::string_view ShortName = "String"; ... };

#include <string>
#include <string_view>

namespace HLDN::Zezireduzoziz {

class LocalizationTypeInfo {
public:
    LocalizationTypeInfo(const LocalizationTypeInfo&) = delete;
    LocalizationTypeInfo& operator=(const LocalizationTypeInfo&) = delete;

    const std::string& ShortName() const { return m_ShortName; }
    const std::string& FullName() const { return m_FullName; }

    template <class Kind>
    static const LocalizationTypeInfo& Of()
    {
        static const LocalizationTypeInfo& type = Declare(Kind::ShortName, Kind::FullName);
        return type;
    }

    // The first declared kind (a kind is declared when first used) whose short name
    // equals the name exactly; none when there is none.
    static const LocalizationTypeInfo* Find(std::string_view shortName);

private:
    LocalizationTypeInfo(std::string shortName, std::string fullName)
        : m_ShortName(std::move(shortName)), m_FullName(std::move(fullName))
    {
    }
    static const LocalizationTypeInfo& Declare(std::string_view shortName, std::string_view fullName);

    std::string m_ShortName;
    std::string m_FullName;
};

} // namespace HLDN::Zezireduzoziz
