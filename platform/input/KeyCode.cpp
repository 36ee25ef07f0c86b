/*
 * Gives the display name of a key by using its numeric value as an index into a fixed table.
 */
#include "platform/input/KeyCode.h"

#include <array>

namespace Platform::Input {

std::string_view KeyCodeName(KeyCode key)
{
    // Entries follow the enum order: KeyCode::A is 17, so names[17] must be "A". A key added
    // midway needs its name at the same place.
    static constexpr std::array<std::string_view, kKeyCodeCount> names = {
        "None",   "Backspace", "Tab",    "Return",      "Escape",    "Space",      "Delete",      "Alpha0",
        "Alpha1", "Alpha2",    "Alpha3", "Alpha4",      "Alpha5",    "Alpha6",     "Alpha7",      "Alpha8",
        "Alpha9", "A",         "B",      "C",           "D",         "E",          "F",           "G",
        "H",      "I",         "J",      "K",           "L",         "M",          "N",           "O",
        "P",      "Q",         "R",      "S",           "T",         "U",          "V",           "W",
        "X",      "Y",         "Z",      "KeypadEnter", "UpArrow",   "DownArrow",  "RightArrow",  "LeftArrow",
        "Home",   "End",       "PageUp", "PageDown",    "LeftShift", "RightShift", "LeftControl", "RightControl",
    };
    const int i = static_cast<int>(key);
    // Count itself (56) and values outside the enum give "None".
    return i >= 0 && i < kKeyCodeCount ? names[static_cast<std::size_t>(i)] : std::string_view("None");
}

} // namespace Platform::Input
