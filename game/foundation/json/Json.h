#pragma once
// The game's own JSON reader and writer. Every level, chapter, hint, element and
// editor file goes through it, so its text form is exact: the pretty layout puts
// one member or element per line with one tab per level and no space after ":",
// numbers are written culture-independent with 15 significant digits, and text as
// printable ASCII with \u escapes for everything else, which read back as the
// characters they stand for. Whatever the writer writes, the reader reads back.
//
// Reading is lenient about commas (left out, repeated or trailing) and strict about
// the rest: any syntax error fails the whole read (null result, LastDecodeSuccessful
// false). A number with neither "." nor exponent is a 32-bit int when it fits,
// every other number a double; a malformed number throws JsonFormatException, one
// beyond the double range JsonOverflowException.
//
// Working state is class-wide, as the error queries read the last call: main thread
// only, one read or write at a time.

#include "game/foundation/json/JsonExceptions.h"
#include "game/foundation/json/JsonValue.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Mirabon::Zovudedu::Json {

class Json {
public:
    // The reader's lexical tokens. NULL_ has its underscore because NULL is a macro.
    enum class TOKEN {
        NONE = 0,
        CURLY_OPEN = 1,
        CURLY_CLOSE = 2,
        SQUARED_OPEN = 3,
        SQUARED_CLOSE = 4,
        COLON = 5,
        COMMA = 6,
        STRING = 7,
        NUMBER = 8,
        TRUE = 9,
        FALSE = 10,
        NULL_ = 11,
    };

    static constexpr int BUILDER_CAPACITY = 2000;
    // Deeper nesting is refused by the reader and the writer, so hostile text
    // cannot exhaust the stack.
    static constexpr int MAX_DEPTH = 512;

    // One JSON value from the text; text after it is ignored. Null when the text
    // does not hold a value.
    static JsonValue Deserialize(std::string_view json);

    // The value's text, or none when some value in the tree cannot be written (a
    // vector or colour value, a non-finite number, nesting beyond MAX_DEPTH).
    static std::optional<std::string> Serialize(const JsonValue& value, bool pretty);

    static bool LastDecodeSuccessful() { return lastErrorIndex == -1; }
    static int GetLastErrorIndex() { return lastErrorIndex; }
    // Up to 21 characters of the last text around the failure point.
    static std::string GetLastErrorSnippet();

private:
    class Reader;
    class Writer;

    static inline bool m_Pretty = false;
    static inline int m_TabCount = 0;
    static inline int lastErrorIndex = -1;
    static inline std::string lastErrorSnippet;

    static void Failed(std::string_view json, std::size_t index);
};

} // namespace Mirabon::Zovudedu::Json
