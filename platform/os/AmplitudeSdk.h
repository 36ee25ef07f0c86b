#pragma once
// The stand-in for the analytics vendor's mobile SDK on this machine: it sends
// nothing and writes each call as the log-only back-end's line, so that the
// game's events can be followed in the log.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace Platform::Os {

// A value of an enumeration, known by its name: the analytics kinds have no
// enumeration of their own, so it travels as that text.
struct AnalyticsEnumValue {
    std::string name;
    bool operator==(const AnalyticsEnumValue&) const = default;
};

// An analytics property: text, integer, boolean, floating-point number, a 64-bit
// integer, an enumeration value, or none (nullptr).
using AnalyticsValue =
    std::variant<std::string, int, bool, float, double, std::int64_t, AnalyticsEnumValue, std::nullptr_t>;
using AnalyticsProperties = std::map<std::string, AnalyticsValue>;

// The value's usual text form: booleans as "True" or "False", numbers in the
// shortest culture-independent form, an enumeration value by its name, none as
// empty text.
std::string AnalyticsValueText(const AnalyticsValue& value);
// Every entry as "[key] = value", joined by ", ", in the map's order.
std::string AnalyticsPropertiesText(const AnalyticsProperties& properties);

class AmplitudeSdk {
public:
    // The process-wide instance.
    static AmplitudeSdk& Instance();

    void SetLogging(bool on) { m_Logging = on; }
    void EnableCoppaControl() { m_Coppa = true; }
    void Init(const std::string& apiKey);
    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName, const AnalyticsProperties& properties);
    void SetUserProperty(const std::string& name, const std::string& value);
    void SetUserProperty(const std::string& name, int value);
    void SetUserProperty(const std::string& name, bool value);
    void SetUserProperties(const AnalyticsProperties& properties);
    void SetUserId(const std::string& userId);

    bool Logging() const { return m_Logging; }
    bool CoppaControl() const { return m_Coppa; }
    bool Initialised() const { return m_Initialised; }

private:
    bool m_Logging = false;
    bool m_Coppa = false;
    bool m_Initialised = false;
};

} // namespace Platform::Os
