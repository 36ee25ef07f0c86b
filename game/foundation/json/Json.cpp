#include "game/foundation/json/Json.h"

#include "game/foundation/json/NumberText.h"
#include "platform/core/Log.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <system_error>
#include <vector>

namespace Mirabon::Zovudedu::Json {

namespace {

// An offending number as an error quotes it: a hostile file's megabyte of digits
// shows as its first few and its length.
std::string NumberExcerpt(std::string_view text)
{
    constexpr std::size_t kShown = 32;
    if (text.size() <= kShown) {
        return std::string(text);
    }
    return std::string(text.substr(0, kShown)) + "... (" + std::to_string(text.size()) + " characters)";
}

bool IsWhitespace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsNumberChar(char c)
{
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Eight bytes at a time: a high bit in each byte of the word that is below
// `n`, or equal to `c` (exact for the first such byte; a word with none gives 0).
constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighs = 0x8080808080808080ull;
std::uint64_t BytesBelow(std::uint64_t word, unsigned n)
{
    return (word - kOnes * n) & ~word & kHighs;
}
std::uint64_t BytesEqual(std::uint64_t word, unsigned c)
{
    return BytesBelow(word ^ (kOnes * c), 1);
}
std::uint64_t LoadWord(const char* p)
{
    std::uint64_t word = 0;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// A high bit in each byte of the word that a string cannot hold as it is in
// JSON (exact for the first such byte): below 0x20, the quote, the backslash,
// DEL and every byte beyond ASCII.
std::uint64_t SpecialBytes(std::uint64_t word)
{
    return BytesBelow(word, 0x20) | BytesEqual(word, '"') | BytesEqual(word, '\\') | BytesEqual(word, 0x7F) |
           (word & kHighs);
}

bool IsPlain(unsigned char c)
{
    return c >= 0x20 && c <= 0x7E && c != '"' && c != '\\';
}

// The length of the leading run of a string's text up to its closing quote or
// an escape, and whether the run holds bytes beyond ASCII.
std::size_t RawRun(const char* text, std::size_t n, bool& wide)
{
    std::size_t i = 0;
    std::uint64_t highs = 0;
    for (; i + 8 <= n; i += 8) {
        const std::uint64_t word = LoadWord(text + i);
        if (const std::uint64_t stops = BytesEqual(word, '"') | BytesEqual(word, '\\'); stops != 0) {
            const int before = std::countr_zero(stops) / 8;
            highs |= before == 0 ? 0 : word & (~std::uint64_t{0} >> (64 - 8 * before));
            wide = (highs & kHighs) != 0;
            return i + static_cast<std::size_t>(before);
        }
        highs |= word;
    }
    while (i < n && text[i] != '"' && text[i] != '\\') {
        highs |= static_cast<unsigned char>(text[i]);
        ++i;
    }
    wide = (highs & kHighs) != 0;
    return i;
}

// Whether all eight bytes of the word are ASCII digits, and their value read as
// one number (the first byte the most significant).
bool EightDigits(std::uint64_t word)
{
    return (((word & 0xF0F0F0F0F0F0F0F0ull) | (((word + 0x0606060606060606ull) & 0xF0F0F0F0F0F0F0F0ull) >> 4)) ==
            0x3333333333333333ull);
}
std::uint64_t EightDigitsValue(std::uint64_t word)
{
    word -= 0x3030303030303030ull;
    word = word * 10 + (word >> 8);
    return (((word & 0x000000FF000000FFull) * (100 + (1000000ull << 32))) +
            (((word >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32)))) >>
           32;
}

using Platform::Core::AppendUtf8;
using Platform::Core::DecodeUtf8;
constexpr std::uint32_t kReplacement = Platform::Core::kReplacementCharacter;

// Raw text of a string: malformed UTF-8 becomes U+FFFD here, as the writer writes
// it, so that two keys that differ only in bad bytes are one key from the first
// read on and a read-write-read round trip keeps the members in their order.
void AppendValidUtf8(std::string& out, std::string_view raw)
{
    std::size_t i = 0;
    while (i < raw.size()) {
        std::size_t ascii = i;
        while (ascii < raw.size() && static_cast<unsigned char>(raw[ascii]) < 0x80) {
            ++ascii;
        }
        out.append(raw.data() + i, ascii - i);
        i = ascii;
        while (i < raw.size() && static_cast<unsigned char>(raw[i]) >= 0x80) {
            AppendUtf8(out, DecodeUtf8(raw, i));
        }
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Reader

class Json::Reader {
public:
    explicit Reader(std::string_view text) : m_Text(text) {}

    // False on a syntax error; ErrorIndex() then tells where.
    bool ParseValue(JsonValue& out)
    {
        const std::size_t before = m_Index;
        EatWhitespace();
        if (m_Index >= m_Text.size()) {
            return Fail(before);
        }
        switch (m_Text[m_Index]) {
        case '{':
            return ParseObject(out);
        case '[':
            return ParseArray(out);
        case '"':
            return ParseString(out.Get().emplace<std::string>());
        case '-':
        case '0':
        case '1':
        case '2':
        case '3':
        case '4':
        case '5':
        case '6':
        case '7':
        case '8':
        case '9':
            ParseNumber(out);
            return true;
        case 't':
            if (Word("true")) {
                out.Get().emplace<bool>(true);
                return true;
            }
            break;
        case 'f':
            if (Word("false")) {
                out.Get().emplace<bool>(false);
                return true;
            }
            break;
        case 'n':
            if (Word("null")) {
                out.Get().emplace<std::monostate>();
                return true;
            }
            break;
        default:
            break;
        }
        return Fail(before);
    }

    std::size_t ErrorIndex() const { return m_ErrorIndex; }

private:
    bool Fail(std::size_t index)
    {
        m_ErrorIndex = index;
        return false;
    }

    void EatWhitespace()
    {
        while (m_Index < m_Text.size() && IsWhitespace(m_Text[m_Index])) {
            ++m_Index;
        }
    }

    bool Word(std::string_view word)
    {
        if (m_Text.compare(m_Index, word.size(), word) == 0) {
            m_Index += word.size();
            return true;
        }
        return false;
    }

    bool Enter()
    {
        if (++m_Depth > MAX_DEPTH) {
            return Fail(m_Index);
        }
        return true;
    }

    // Members and elements gather on one stack per reader and move into a vector
    // of the exact size at the closing bracket: one allocation per container.
    bool ParseObject(JsonValue& out)
    {
        if (!Enter()) {
            return false;
        }
        ++m_Index; // the opening brace
        const std::size_t base = m_Members.size();
        for (;;) {
            std::size_t before = m_Index;
            EatWhitespace();
            if (m_Index >= m_Text.size()) {
                return Fail(before);
            }
            const char c = m_Text[m_Index];
            if (c == ',') { // commas are optional, and may repeat or trail
                ++m_Index;
                continue;
            }
            if (c == '}') {
                ++m_Index;
                break;
            }
            if (c != '"') {
                return Fail(before);
            }
            // The member is read in its place on the stack; only a nested
            // container, whose own members may move the stack, goes by a copy.
            const std::size_t at = m_Members.size();
            if (!ParseString(m_Members.emplace_back().first)) {
                return false;
            }
            before = m_Index;
            EatWhitespace();
            if (m_Index >= m_Text.size() || m_Text[m_Index] != ':') {
                return Fail(before);
            }
            ++m_Index;
            if (!ParseMember(m_Members[at].second, [this, at]() -> JsonValue& { return m_Members[at].second; })) {
                return false;
            }
        }
        JsonObject& object = out.Get().emplace<JsonObject>();
        object.Append(m_Members.begin() + static_cast<std::ptrdiff_t>(base), m_Members.end());
        m_Members.resize(base);
        --m_Depth;
        return true;
    }

    bool ParseArray(JsonValue& out)
    {
        if (!Enter()) {
            return false;
        }
        ++m_Index; // the opening bracket
        const std::size_t base = m_Elements.size();
        for (;;) {
            const std::size_t before = m_Index;
            EatWhitespace();
            if (m_Index >= m_Text.size()) {
                return Fail(before);
            }
            const char c = m_Text[m_Index];
            if (c == ',') {
                ++m_Index;
                continue;
            }
            if (c == ']') {
                ++m_Index;
                break;
            }
            const std::size_t at = m_Elements.size();
            if (!ParseMember(m_Elements.emplace_back(), [this, at]() -> JsonValue& { return m_Elements[at]; })) {
                return false;
            }
        }
        out.Get().emplace<JsonArray>(std::make_move_iterator(m_Elements.begin() + static_cast<std::ptrdiff_t>(base)),
                                     std::make_move_iterator(m_Elements.end()));
        m_Elements.resize(base);
        --m_Depth;
        return true;
    }

    // A member's or element's value into `slot`, a place on one of the stacks:
    // scalars straight there, containers into a value of their own that then
    // moves to the place `again` finds once the stack may have moved.
    template <class Again>
    bool ParseMember(JsonValue& slot, Again again)
    {
        EatWhitespace();
        if (m_Index < m_Text.size() && (m_Text[m_Index] == '{' || m_Text[m_Index] == '[')) {
            JsonValue nested;
            if (!ParseValue(nested)) {
                return false;
            }
            again() = std::move(nested);
            return true;
        }
        return ParseValue(slot);
    }

    // At the opening quote.
    bool ParseString(std::string& out)
    {
        ++m_Index;
        const std::size_t n = m_Text.size();
        for (;;) {
            bool wide = false;
            const std::size_t run = m_Index + RawRun(m_Text.data() + m_Index, n - m_Index, wide);
            if (wide) {
                AppendValidUtf8(out, m_Text.substr(m_Index, run - m_Index));
            } else {
                out.append(m_Text.data() + m_Index, run - m_Index);
            }
            m_Index = run;
            if (m_Index >= n) {
                return Fail(m_Index); // unterminated
            }
            if (m_Text[m_Index] == '"') {
                ++m_Index;
                return true;
            }
            ++m_Index; // the backslash
            if (m_Index >= n) {
                return Fail(m_Index);
            }
            const char e = m_Text[m_Index++];
            switch (e) {
            case '"':
            case '\\':
            case '/':
                out += e;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                int unit = 0;
                if (!HexUnit(m_Index, unit)) {
                    return Fail(m_Index);
                }
                m_Index += 4;
                std::uint32_t cp = static_cast<std::uint32_t>(unit);
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    int low = 0;
                    if (m_Index + 6 <= n && m_Text[m_Index] == '\\' && m_Text[m_Index + 1] == 'u' &&
                        HexUnit(m_Index + 2, low) && low >= 0xDC00 && low <= 0xDFFF) {
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (static_cast<std::uint32_t>(low) - 0xDC00);
                        m_Index += 6;
                    } else {
                        cp = kReplacement;
                    }
                } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                    cp = kReplacement;
                }
                AppendUtf8(out, cp);
                break;
            }
            default:
                break; // an unknown escape is dropped with its backslash
            }
        }
    }

    bool HexUnit(std::size_t at, int& unit) const
    {
        if (at + 4 > m_Text.size()) {
            return false;
        }
        unit = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const int h = HexValue(m_Text[at + k]);
            if (h < 0) {
                return false;
            }
            unit = unit * 16 + h;
        }
        return true;
    }

    // At a "-" or digit. Throws on a malformed number.
    void ParseNumber(JsonValue& out)
    {
        if (ParseSimpleNumber(out)) {
            return;
        }
        const std::size_t start = m_Index;
        bool decimal = false;
        while (m_Index < m_Text.size() && IsNumberChar(m_Text[m_Index])) {
            const char c = m_Text[m_Index];
            decimal = decimal || c == '.' || c == 'e' || c == 'E';
            ++m_Index;
        }
        const std::string_view text = m_Text.substr(start, m_Index - start);
        if (!decimal) {
            // optional "-", digits: a 32-bit int when it fits
            std::size_t i = text[0] == '-' ? 1 : 0;
            if (i == text.size()) {
                m_ErrorIndex = start;
                throw JsonFormatException("Invalid number: " + NumberExcerpt(text));
            }
            std::uint64_t magnitude = 0;
            for (; i < text.size(); ++i) {
                const char c = text[i];
                if (c < '0' || c > '9') {
                    m_ErrorIndex = start;
                    throw JsonFormatException("Invalid number: " + NumberExcerpt(text));
                }
                if (magnitude <= (std::uint64_t{1} << 32)) {
                    magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
                }
            }
            const bool negative = text[0] == '-';
            if (!negative && magnitude <= 2147483647ull) {
                out.Get().emplace<std::int32_t>(static_cast<std::int32_t>(magnitude));
                return;
            }
            if (negative && magnitude <= 2147483648ull) {
                out.Get().emplace<std::int32_t>(static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude)));
                return;
            }
            // beyond 32 bits: read as a double, as the writer writes such doubles
        }
        double value = 0.0;
        const auto fast = std::from_chars(text.data(), text.data() + text.size(), value);
        if (fast.ec == std::errc() && fast.ptr == text.data() + text.size()) {
            out.Get().emplace<double>(value);
            return;
        }
        switch (NumberText::ParseDouble(text, value)) {
        case NumberText::Status::Ok:
            out.Get().emplace<double>(value);
            return;
        case NumberText::Status::Overflow:
            m_ErrorIndex = start;
            throw JsonOverflowException("Number out of range: " + NumberExcerpt(text));
        case NumberText::Status::Malformed:
            break;
        }
        m_ErrorIndex = start;
        throw JsonFormatException("Invalid number: " + NumberExcerpt(text));
    }

    // The forms the writer makes (at most 15 significant digits, small exponents)
    // read in one pass; they are exact in double arithmetic, so one multiplication
    // or division rounds correctly. Anything else goes the general way.
    bool ParseSimpleNumber(JsonValue& out)
    {
        static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        const std::size_t n = m_Text.size();
        std::size_t i = m_Index;
        const bool negative = m_Text[i] == '-';
        if (negative) {
            ++i;
        }
        // Below 10^15 the mantissa holds at most 15 significant digits. Runs of
        // eight digits are read at once while the mantissa has room for them.
        constexpr std::uint64_t kMantissaLimit = 1'000'000'000'000'000ull;
        std::uint64_t mantissa = 0;
        int fraction = 0;
        bool any = false;
        bool point = false;
        while (i < n) {
            if (i + 8 <= n && mantissa < 10'000'000) {
                if (const std::uint64_t word = LoadWord(m_Text.data() + i); EightDigits(word)) {
                    mantissa = mantissa * 100'000'000 + EightDigitsValue(word);
                    if (mantissa >= kMantissaLimit) {
                        return false;
                    }
                    any = true;
                    fraction += point ? 8 : 0;
                    i += 8;
                    continue;
                }
            }
            const char c = m_Text[i];
            if (c >= '0' && c <= '9') {
                any = true;
                mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
                if (mantissa >= kMantissaLimit) {
                    return false;
                }
                fraction += point ? 1 : 0;
            } else if (c == '.' && !point) {
                point = true;
            } else {
                break;
            }
            ++i;
        }
        int exponent = 0;
        bool hasExponent = false;
        if (i < n && (m_Text[i] == 'e' || m_Text[i] == 'E')) {
            hasExponent = true;
            ++i;
            bool expNegative = false;
            if (i < n && (m_Text[i] == '-' || m_Text[i] == '+')) {
                expNegative = m_Text[i] == '-';
                ++i;
            }
            const std::size_t expStart = i;
            while (i < n && m_Text[i] >= '0' && m_Text[i] <= '9') {
                if (exponent > 1000) {
                    return false;
                }
                exponent = exponent * 10 + (m_Text[i] - '0');
                ++i;
            }
            if (i == expStart) {
                return false;
            }
            if (expNegative) {
                exponent = -exponent;
            }
        }
        if (!any || (i < n && IsNumberChar(m_Text[i]))) {
            return false; // malformed or unusual: the general path tells which
        }
        if (!point && !hasExponent) {
            // below 10^15 here, so the magnitude is exact
            const auto magnitude = static_cast<std::int64_t>(mantissa);
            const std::int64_t value = negative ? -magnitude : magnitude;
            if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
                return false;
            }
            out.Get().emplace<std::int32_t>(static_cast<std::int32_t>(value));
            m_Index = i;
            return true;
        }
        const int power = exponent - fraction;
        if (power < -22 || power > 22) {
            return false;
        }
        double value = static_cast<double>(mantissa);
        value = power < 0 ? value / kPow10[-power] : value * kPow10[power];
        out.Get().emplace<double>(negative ? -value : value);
        m_Index = i;
        return true;
    }

    std::string_view m_Text;
    std::size_t m_Index = 0;
    std::size_t m_ErrorIndex = 0;
    int m_Depth = 0;
    std::vector<JsonObject::Entry> m_Members;
    std::vector<JsonValue> m_Elements;
};

JsonValue Json::Deserialize(std::string_view json)
{
    Reader reader(json);
    JsonValue result;
    bool ok = false;
    try {
        ok = reader.ParseValue(result);
    } catch (...) {
        Failed(json, reader.ErrorIndex());
        throw;
    }
    if (!ok) {
        Failed(json, reader.ErrorIndex());
        return JsonValue();
    }
    lastErrorIndex = -1;
    lastErrorSnippet.clear();
    return result;
}

// Only the text around the failure is kept: a read that succeeds copies nothing.
void Json::Failed(std::string_view json, std::size_t index)
{
    lastErrorIndex = static_cast<int>(index);
    const long length = static_cast<long>(json.size());
    const long from = std::max(static_cast<long>(lastErrorIndex) - 5, 0L);
    const long to = std::min(static_cast<long>(lastErrorIndex) + 15, length - 1);
    if (to < from) {
        lastErrorSnippet.clear();
        return;
    }
    lastErrorSnippet.assign(json.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from + 1)));
}

std::string Json::GetLastErrorSnippet()
{
    if (lastErrorIndex == -1) {
        return {};
    }
    return lastErrorSnippet;
}

// ---------------------------------------------------------------------------
// Writer

class Json::Writer {
public:
    // The text goes into `out` through a cursor over its whole length, so that
    // most writes are a store without a size check each; Finish() trims it.
    explicit Writer(std::string& out) : m_Out(out)
    {
        m_Out.resize(m_Out.capacity());
        m_At = m_Out.data();
        m_End = m_At + m_Out.size();
    }

    void Finish() { m_Out.resize(static_cast<std::size_t>(m_At - m_Out.data())); }

    bool SerializeValue(const JsonValue& value)
    {
        using Kind = JsonValue::Kind;
        const auto& v = value.Get();
        switch (value.GetKind()) {
        case Kind::Null:
            Put("null");
            return true;
        case Kind::String:
            SerializeString(std::get<std::string>(v));
            return true;
        case Kind::Char: {
            const char c = std::get<char>(v);
            Platform::Core::Log(std::string("Serialize Char ") + c);
            SerializeString(std::string_view(&c, 1));
            return true;
        }
        case Kind::Object:
            return SerializeObject(std::get<JsonObject>(v));
        case Kind::Array:
            return SerializeArray(std::get<JsonArray>(v));
        case Kind::Bool:
            Put(std::get<bool>(v) ? "true" : "false");
            return true;
        case Kind::Int:
            return SerializeInteger(std::get<std::int32_t>(v));
        case Kind::Double:
            return SerializeNumber(std::get<double>(v));
        case Kind::Float:
            return SerializeNumber(std::get<float>(v));
        case Kind::SByte:
            return SerializeInteger(std::get<std::int8_t>(v));
        case Kind::Int16:
            return SerializeInteger(std::get<std::int16_t>(v));
        case Kind::Int64:
            return SerializeNumber(static_cast<double>(std::get<std::int64_t>(v)));
        case Kind::Byte:
            return SerializeInteger(std::get<std::uint8_t>(v));
        case Kind::UInt16:
            return SerializeInteger(std::get<std::uint16_t>(v));
        case Kind::UInt32:
            return SerializeInteger(std::get<std::uint32_t>(v));
        case Kind::UInt64:
            return SerializeNumber(static_cast<double>(std::get<std::uint64_t>(v)));
        case Kind::Vector2:
        case Kind::Vector3:
        case Kind::Color:
            return false; // structures have no JSON form here
        }
        return false;
    }

private:
    bool Enter() { return ++m_Depth <= MAX_DEPTH; }

    bool SerializeObject(const JsonObject& object)
    {
        if (!Enter()) {
            return false;
        }
        Put('{');
        PrettyIndentBlockStart();
        bool first = true;
        for (const auto& [key, value] : object) {
            if (!first) {
                Put(',');
                PrettyIndentBlockCurrent();
            }
            first = false;
            SerializeString(key);
            Put(':');
            if (!SerializeValue(value)) {
                return false;
            }
        }
        PrettyIndentBlockStop();
        Put('}');
        --m_Depth;
        return true;
    }

    bool SerializeArray(const JsonArray& array)
    {
        if (!Enter()) {
            return false;
        }
        Put('[');
        PrettyIndentBlockStart();
        bool first = true;
        for (const JsonValue& value : array) {
            if (!first) {
                Put(',');
                PrettyIndentBlockCurrent();
            }
            first = false;
            if (!SerializeValue(value)) {
                return false;
            }
        }
        PrettyIndentBlockStop();
        Put(']');
        --m_Depth;
        return true;
    }

    // Printable ASCII goes as it is; everything else as \u escapes of its UTF-16
    // units, so the text is plain ASCII whatever it holds. Plain text is copied
    // eight bytes at a time as it is tested; only the bytes that pass are kept.
    void SerializeString(std::string_view text)
    {
        const char* s = text.data();
        const std::size_t n = text.size();
        std::size_t i = 0;
        // Room for the rest as it is, both quotes and one word's overrun.
        char* p = Room(n + 10);
        *p++ = '"';
        for (;;) {
            for (; i + 8 <= n; i += 8, p += 8) {
                const std::uint64_t word = LoadWord(s + i);
                std::memcpy(p, &word, sizeof word);
                if (const std::uint64_t special = SpecialBytes(word); special != 0) {
                    const auto plain = static_cast<std::size_t>(std::countr_zero(special) / 8);
                    i += plain;
                    p += plain;
                    break;
                }
            }
            while (i < n && IsPlain(static_cast<unsigned char>(s[i]))) {
                *p++ = s[i++];
            }
            if (i >= n) {
                break;
            }
            m_At = p;
            PutSpecial(text, i);
            p = Room(n - i + 10);
        }
        *p++ = '"';
        m_At = p;
    }

    // The escape of the character at `i`, which it passes.
    void PutSpecial(std::string_view text, std::size_t& i)
    {
        const auto c = static_cast<unsigned char>(text[i]);
        switch (c) {
        case '"':
            Put("\\\"");
            ++i;
            return;
        case '\\':
            Put("\\\\");
            ++i;
            return;
        case '\b':
            Put("\\b");
            ++i;
            return;
        case '\f':
            Put("\\f");
            ++i;
            return;
        case '\n':
            Put("\\n");
            ++i;
            return;
        case '\r':
            Put("\\r");
            ++i;
            return;
        case '\t':
            Put("\\t");
            ++i;
            return;
        default:
            break;
        }
        std::uint32_t cp = c;
        if (c < 0x80) {
            ++i;
        } else {
            cp = DecodeUtf8(text, i);
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            AppendUnit(0xD800 + (cp >> 10));
            AppendUnit(0xDC00 + (cp & 0x3FF));
        } else {
            AppendUnit(cp);
        }
    }

    void AppendUnit(std::uint32_t unit)
    {
        static constexpr char kHex[] = "0123456789abcdef";
        char buf[6] = {
            '\\', 'u', kHex[(unit >> 12) & 0xF], kHex[(unit >> 8) & 0xF], kHex[(unit >> 4) & 0xF], kHex[unit & 0xF]};
        Put(std::string_view(buf, 6));
    }

    bool SerializeNumber(double value)
    {
        if (!std::isfinite(value)) {
            return false; // JSON has no text for it that the reader would take
        }
        m_At = NumberText::WriteGeneral(Room(NumberText::kGeneralRoom), value, 15);
        return true;
    }

    // Whole numbers of 32 bits or fewer: the general form of such a value is its
    // plain digits.
    template <class I>
    bool SerializeInteger(I value)
    {
        char* p = Room(12);
        m_At = std::to_chars(p, p + 12, static_cast<std::int64_t>(value)).ptr;
        return true;
    }

    char* Room(std::size_t n)
    {
        if (static_cast<std::size_t>(m_End - m_At) < n) {
            Grow(n);
        }
        return m_At;
    }
    void Grow(std::size_t n)
    {
        const auto used = static_cast<std::size_t>(m_At - m_Out.data());
        m_Out.resize(std::max(m_Out.size() * 2, used + n));
        m_At = m_Out.data() + used;
        m_End = m_Out.data() + m_Out.size();
    }
    void Put(char c)
    {
        *Room(1) = c;
        ++m_At;
    }
    // The writer's own short texts (words, escapes, line breaks) are copied with
    // moves of a fixed size rather than a call.
    void Put(std::string_view text)
    {
        const std::size_t n = text.size();
        const char* s = text.data();
        char* p = Room(std::max<std::size_t>(n, 16));
        if (n >= 8 && n <= 16) {
            std::memcpy(p, s, 8);
            std::memcpy(p + n - 8, s + n - 8, 8);
        } else if (n >= 4 && n < 8) {
            std::memcpy(p, s, 4);
            std::memcpy(p + n - 4, s + n - 4, 4);
        } else if (n < 4) {
            for (std::size_t k = 0; k < n; ++k) {
                p[k] = s[k];
            }
        } else {
            std::memcpy(p, s, n);
        }
        m_At += n;
    }

    void PrettyIndentBlockCurrent()
    {
        if (!m_Pretty) {
            return;
        }
        // One append for the usual depths.
        static constexpr char kBreak[] = "\n\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t";
        const auto tabs = static_cast<std::size_t>(std::max(m_TabCount, 0));
        if (tabs + 1 < sizeof kBreak) {
            Put(std::string_view(kBreak, tabs + 1));
            return;
        }
        char* p = Room(tabs + 1);
        *p = '\n';
        std::memset(p + 1, '\t', tabs);
        m_At += tabs + 1;
    }
    void PrettyIndentBlockStart()
    {
        if (!m_Pretty) {
            return;
        }
        ++m_TabCount;
        PrettyIndentBlockCurrent();
    }
    void PrettyIndentBlockStop()
    {
        if (!m_Pretty) {
            return;
        }
        --m_TabCount;
        PrettyIndentBlockCurrent();
    }

    std::string& m_Out;
    char* m_At = nullptr;
    char* m_End = nullptr;
    int m_Depth = 0;
};

std::optional<std::string> Json::Serialize(const JsonValue& value, bool pretty)
{
    m_Pretty = pretty;
    m_TabCount = 0;
    std::string out;
    out.reserve(BUILDER_CAPACITY);
    Writer writer(out);
    if (!writer.SerializeValue(value)) {
        return std::nullopt;
    }
    writer.Finish();
    return out;
}

} // namespace Mirabon::Zovudedu::Json
