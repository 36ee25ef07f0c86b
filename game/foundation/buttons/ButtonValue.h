#pragma once
// A button that holds one value and shows it: a text field for numbers and
// texts, a button labelled with the value for flags, enumerations and other
// types, or an image chosen by the value. Clicks toggle flags and step
// enumerations; typing edits numbers and texts; with the drag switch on, holding
// the button and moving sideways changes a number continuously.
//
// Nothing is told when the value changes: owners read it in their own click
// handlers (which run after the value button's own) or at every step.
//
// A number field keeps what is being typed while it has the keyboard and the
// entry is a number still being written ("-", "1.", "" ...), so that negative
// and fractional numbers can be typed a character at a time; once the field
// lets go of the keyboard it shows the value again.

#include "game/foundation/buttons/Button.h"
#include "game/foundation/json/JsonRequest.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Mirabon::Zovudedu::Display::Buttons {

// The members of an enumeration shown by value buttons, as (value, name) pairs;
// by default the game JSON's names. Specialise it for an enumeration without them.
template <class E>
struct ButtonEnumNames {
    static std::vector<std::pair<E, std::string>> Members()
    {
        std::vector<std::pair<E, std::string>> out;
        for (const auto& [value, valueName] : Json::JsonEnumNames<E>::values) {
            out.emplace_back(value, std::string(valueName));
        }
        return out;
    }
};

// The kind name of a value type that is neither a number, a text, a flag nor an
// enumeration; specialise it for such a type.
template <class T>
struct ButtonValueTypeName {
    static constexpr std::string_view name = "object";
};

namespace ValueKinds {

enum class Kind { Boolean, Whole, Fractional, Text, Enum, Other };

template <class T>
constexpr Kind KindOf()
{
    if constexpr (std::is_same_v<T, bool>) {
        return Kind::Boolean;
    } else if constexpr (std::is_enum_v<T>) {
        return Kind::Enum;
    } else if constexpr (std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::int32_t> ||
                         std::is_same_v<T, std::int64_t>) {
        return Kind::Whole;
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        return Kind::Fractional;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Kind::Text;
    } else {
        return Kind::Other;
    }
}

template <class T>
std::string TypeName()
{
    if constexpr (std::is_same_v<T, bool>) {
        return "bool";
    } else if constexpr (std::is_enum_v<T>) {
        return "Enum";
    } else if constexpr (std::is_same_v<T, std::int16_t>) {
        return "int16";
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return "int32";
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return "int64";
    } else if constexpr (std::is_same_v<T, float>) {
        return "float";
    } else if constexpr (std::is_same_v<T, double>) {
        return "double";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "string";
    } else {
        return std::string(ButtonValueTypeName<T>::name);
    }
}

// Culture-independent forms. A parse takes the whole text, spaces around it and
// a leading '+' allowed.
std::string FormatFloat(float value);
std::string FormatDouble(double value);
bool ParseInt32(std::string_view text, std::int32_t& out);
bool ParseFloat(std::string_view text, float& out);
// The entry may still become a number by typing more ("", "-", "1.", "2e").
bool IsWholeInProgress(std::string_view text);
bool IsFractionalInProgress(std::string_view text);
// The pointer's position in device pixels, and whether a press or a drag ended
// this step anywhere on the screen.
Vector2 PointerPosition();
bool PressEndedAnywhere();
// The GUI controls that show a value.
std::string DrawTextField(Rect screenRect, const std::string& text);
bool HasKeyboardFocus(Rect screenRect);
void DrawLabelButton(Rect screenRect, const std::string& text);
void DrawImage(Rect screenRect, const TexturePtr& image);

// The members of E in ascending value order.
template <class E>
std::vector<std::pair<E, std::string>> SortedMembers()
{
    auto members = ButtonEnumNames<E>::Members();
    std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
        using U = std::underlying_type_t<E>;
        return static_cast<U>(a.first) < static_cast<U>(b.first);
    });
    return members;
}

template <class T>
std::string ToText(const T& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_enum_v<T>) {
        for (const auto& [member, memberName] : SortedMembers<T>()) {
            if (member == value) {
                return memberName;
            }
        }
        return std::to_string(static_cast<long long>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return FormatFloat(value);
    } else if constexpr (std::is_same_v<T, double>) {
        return FormatDouble(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (requires {
                             {
                                 value.ToString()
                                 } -> std::convertible_to<std::string>;
                         }) {
        return value.ToString();
    } else {
        return TypeName<T>();
    }
}

} // namespace ValueKinds

template <class T>
class ButtonValue : public Button {
public:
    using TexMap = std::map<T, TexturePtr>;
    using Kind = ValueKinds::Kind;
    static constexpr Kind kKind = ValueKinds::KindOf<T>();

    // option turns on the sideways drag editing of numbers.
    ButtonValue(T defaultValue, std::string name_, Vector2 position, Vector2 size, bool writeEnabled = true,
                bool option = false)
        : Button(std::move(name_), position, size), m_Value(std::move(defaultValue))
    {
        m_WriteEnabled = writeEnabled;
        Init(option);
    }
    // rect: its x and y are the centre, in standard units.
    ButtonValue(T defaultValue, std::string name_, Rect rect, bool writeEnabled = true, bool option = false)
        : ButtonValue(std::move(defaultValue), std::move(name_), PixelToPctgScreen({rect.x, rect.y}), rect.size(),
                      writeEnabled, option)
    {
    }

    T m_Value;
    std::string m_VType;
    std::vector<std::string> m_EnumValue;
    float m_Increment = 0.0f;
    float m_speed = 1.0f;
    float m_step = 0.25f;
    bool m_drag = false;
    bool m_WriteEnabled = true;
    std::shared_ptr<TexMap> m_DTex;
    bool m_DrawBoth = false;

    const T& GetValue() const { return m_Value; }
    void SetValue(T value) { m_Value = std::move(value); }

    void AddTex(const T& value, TexturePtr image)
    {
        if (!m_DTex) {
            m_DTex = std::make_shared<TexMap>();
        }
        (*m_DTex)[value] = std::move(image);
    }
    void AddTex(const TexMap* map)
    {
        if (map) {
            for (const auto& [value, image] : *map) {
                AddTex(value, image);
            }
        }
    }
    void AddTex(const std::shared_ptr<TexMap>& map) { AddTex(map.get()); }
    // Shares the map: later changes to it show here.
    void SetDTex(std::shared_ptr<TexMap> map) { m_DTex = std::move(map); }
    void RemoveTex(const T& value)
    {
        if (m_DTex) {
            m_DTex->erase(value);
        }
    }

    // Draws the current value's image over the screen rect when it has one.
    bool DrawDico()
    {
        if constexpr (std::totally_ordered<T>) {
            if (m_DTex) {
                const auto it = m_DTex->find(m_Value);
                if (it != m_DTex->end() && it->second) {
                    ValueKinds::DrawImage(GetScreenRect(), it->second);
                    return true;
                }
            }
        }
        return false;
    }

    // A produced value as T.
    template <class U>
    static T Encode(const U& produced)
    {
        if constexpr (std::is_same_v<U, T>) {
            return produced;
        } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            return static_cast<T>(produced);
        } else {
            return T(produced);
        }
    }

    // The value of a drag's running sum: half away from zero to a whole number,
    // kept inside T's range, or to three decimals.
    static T RoundIncrement(float increment)
    {
        if constexpr (kKind == Kind::Whole) {
            const double lo = static_cast<double>(std::numeric_limits<T>::min());
            const double hi = static_cast<double>(std::numeric_limits<T>::max());
            const double r = std::round(static_cast<double>(increment));
            if (!(r >= lo)) { // NaN too
                return r > hi ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
            }
            return r >= hi ? std::numeric_limits<T>::max() : static_cast<T>(r);
        } else if constexpr (kKind == Kind::Fractional) {
            return static_cast<T>(std::round(static_cast<double>(increment) * 1000.0) / 1000.0);
        } else {
            return T{};
        }
    }

    std::string ValueText() const { return ValueKinds::ToText(m_Value); }

    void Draw() override
    {
        if (DrawDico() && !m_DrawBoth) {
            return;
        }
        const Rect screen = GetScreenRect();
        if constexpr (kKind == Kind::Whole || kKind == Kind::Fractional) {
            DrawNumberField(screen);
        } else if constexpr (kKind == Kind::Text) {
            const std::string typed = ValueKinds::DrawTextField(screen, m_Value);
            if (m_WriteEnabled) {
                m_Value = typed;
            }
        } else {
            ValueKinds::DrawLabelButton(screen, ValueText());
        }
    }

private:
    void Init(bool option)
    {
        m_VType = ValueKinds::TypeName<T>();
        if constexpr (kKind == Kind::Enum) {
            for (const auto& member : ValueKinds::SortedMembers<T>()) {
                m_EnumValue.push_back(member.second);
            }
        }
        // Handlers on the button's own events die with it.
        if constexpr (kKind == Kind::Boolean) {
            if (m_WriteEnabled) {
                InputUp.Add([this] { m_Value = Encode(ValueText() != "True"); });
            }
        } else if constexpr (kKind == Kind::Whole || kKind == Kind::Fractional) {
            if (option && m_WriteEnabled) {
                AttachDragEditing();
            }
        } else if constexpr (kKind == Kind::Enum) {
            if (m_WriteEnabled) {
                InputUp.Add([this] { StepEnum(); });
            }
        }
    }

    void AttachDragEditing()
    {
        InputDown.Add([this] {
            float readBack = 0.0f;
            if constexpr (kKind == Kind::Whole) {
                std::int32_t whole = 0;
                if (ValueKinds::ParseInt32(ValueText(), whole)) {
                    readBack = static_cast<float>(whole);
                } else {
                    readBack = static_cast<float>(m_Value);
                }
            } else if (!ValueKinds::ParseFloat(ValueText(), readBack)) {
                readBack = static_cast<float>(m_Value);
            }
            m_Increment = readBack;
        });
        Input.Add([this] { m_drag = true; });
        onUpdate.Add([this] { StepDrag(); });
        InputUp.Add([this] { m_drag = false; });
    }

    void StepDrag()
    {
        if (!m_drag) {
            return;
        }
        const float x = ValueKinds::PointerPosition().x;
        const Rect screen = GetScreenRect();
        const float c = screen.center().x;
        // Grows with the distance from the centre, unbounded outside the button.
        m_speed = screen.width > 0.0f ? std::abs(x - c) / screen.width : 0.0f;
        if (x < c || x > c) {
            m_Increment += (x < c ? -1.0f : 1.0f) * m_step * m_speed;
            m_Value = RoundIncrement(m_Increment);
        }
        if (ValueKinds::PressEndedAnywhere()) {
            m_drag = false;
        }
    }

    void StepEnum()
    {
        if constexpr (kKind == Kind::Enum) {
            const std::string current = ValueText();
            std::string next;
            bool found = false;
            for (size_t i = 0; i + 1 < m_EnumValue.size(); ++i) {
                if (m_EnumValue[i] == current) {
                    next = m_EnumValue[i + 1];
                    found = true;
                    break;
                }
            }
            if (!found && !m_EnumValue.empty()) {
                next = m_EnumValue.front();
            }
            for (const auto& [member, memberName] : ValueKinds::SortedMembers<T>()) {
                if (memberName == next) {
                    m_Value = member;
                    return;
                }
            }
        }
    }

    void DrawNumberField(Rect screen)
    {
        const bool keepEntry = m_HasEntry && m_EntryValue == m_Value;
        const std::string typed = ValueKinds::DrawTextField(screen, keepEntry ? m_Entry : ValueText());
        if (!m_WriteEnabled) {
            m_HasEntry = false;
            return;
        }
        const std::string entry = typed.empty() ? "0" : typed;
        bool inProgress = false;
        if constexpr (kKind == Kind::Whole) {
            std::int32_t parsed = 0;
            if (ValueKinds::ParseInt32(entry, parsed)) {
                m_Value = Encode(parsed);
            }
            inProgress = ValueKinds::IsWholeInProgress(typed);
        } else {
            float parsed = 0.0f;
            if (ValueKinds::ParseFloat(entry, parsed)) {
                m_Value = Encode(parsed);
            }
            inProgress = ValueKinds::IsFractionalInProgress(typed);
        }
        m_HasEntry = inProgress && ValueKinds::HasKeyboardFocus(screen);
        m_Entry = typed;
        m_EntryValue = m_Value;
    }

    // The text being typed into a number field, and the value it left.
    bool m_HasEntry = false;
    std::string m_Entry;
    std::conditional_t<kKind == Kind::Whole || kKind == Kind::Fractional, T, int> m_EntryValue{};
};

} // namespace Mirabon::Zovudedu::Display::Buttons
