/*
 * Turns analytics calls into lines of text and passes them to Core::Log. Property lists and single
 * integer or boolean properties share AnalyticsValueText, so a value reads the same in both. Init
 * and the setters in the header only set flags, and no logging call here looks at them.
 */
#include "platform/os/AmplitudeSdk.h"

#include "platform/core/Log.h"

#include <charconv>

namespace Platform::Os {

namespace {

template <class T>
std::string NumberText(T value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    // std::to_chars writes no closing NUL, so result.ptr marks the end. A 64-bit integer takes at
    // most 20 characters and the shortest form of a double at most 24, so the buffer is large
    // enough.
    return std::string(buffer, result.ptr);
}

} // namespace

std::string AnalyticsValueText(const AnalyticsValue& value)
{
    struct Visitor {
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(int v) const { return NumberText(v); }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        // float has its own overload because widening would show its rounding: 0.1f gives 0.1, but
        // as a double 0.10000000149011612.
        std::string operator()(float v) const { return NumberText(v); }
        std::string operator()(double v) const { return NumberText(v); }
        std::string operator()(std::int64_t v) const { return NumberText(v); }
        std::string operator()(const AnalyticsEnumValue& v) const { return v.name; }
        std::string operator()(std::nullptr_t) const { return {}; }
    };
    return std::visit(Visitor{}, value);
}

std::string AnalyticsPropertiesText(const AnalyticsProperties& properties)
{
    std::string text;
    for (const auto& [key, value] : properties) {
        // Each entry starts with "[", so only the first finds the text empty. Entries a = 1 and b
        // = true give "[a] = 1, [b] = True".
        if (!text.empty()) {
            text += ", ";
        }
        text += "[" + key + "] = " + AnalyticsValueText(value);
    }
    return text;
}

AmplitudeSdk& AmplitudeSdk::Instance()
{
    static AmplitudeSdk instance;
    return instance;
}

void AmplitudeSdk::Init(const std::string& /*apiKey*/)
{
    // The key is a credential: it is never written to the log.
    m_Initialised = true;
}

void AmplitudeSdk::LogEvent(const std::string& eventName)
{
    Core::Log("Analytics Event: " + eventName);
}

void AmplitudeSdk::LogEvent(const std::string& eventName, const AnalyticsProperties& properties)
{
    Core::Log("Analytics Event: " + eventName + " with properties " + AnalyticsPropertiesText(properties));
}

void AmplitudeSdk::SetUserProperty(const std::string& name, const std::string& value)
{
    Core::Log("User property: " + name + " = " + value);
}

void AmplitudeSdk::SetUserProperty(const std::string& name, int value)
{
    Core::Log("User property: " + name + " = " + AnalyticsValueText(value));
}

void AmplitudeSdk::SetUserProperty(const std::string& name, bool value)
{
    Core::Log("User property: " + name + " = " + AnalyticsValueText(value));
}

void AmplitudeSdk::SetUserProperties(const AnalyticsProperties& properties)
{
    // One line for each entry in key order: an empty map logs nothing, and a nullptr value leaves
    // the text after the equals sign empty.
    for (const auto& [name, value] : properties) {
        Core::Log("User property: " + name + " = " + AnalyticsValueText(value));
    }
}

void AmplitudeSdk::SetUserId(const std::string& userId)
{
    Core::Log("Set user ID : " + userId);
}

} // namespace Platform::Os
