/*
 * Builds two kinds of form body as raw bytes. Both forms collect their entries in order and leave
 * the work to Encode, which changes nothing and can be called again with the same result. The
 * multipart boundary is drawn once in the constructor, so a body and its ContentType must come
 * from the same object to agree.
 */
#include "platform/net/MultipartForm.h"

#include <random>
#include <stdexcept>

namespace Platform::Net {

namespace {

// Names and file names go into a quoted header parameter: a quote or a line
// break there would end it early.
std::string Quoted(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        if (c == '"') {
            out += "%22";
        } else if (c == '\r') {
            out += "%0D";
        } else if (c == '\n') {
            out += "%0A";
        } else {
            out += c;
        }
    }
    return out;
}

void Append(std::vector<std::uint8_t>& out, const std::string& text)
{
    out.insert(out.end(), text.begin(), text.end());
}

} // namespace

MultipartForm::MultipartForm()
{
    static constexpr char kChars[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::random_device device;
    // sizeof counts the closing NUL: 63 minus 2 gives 61, the index of the last letter, and the
    // distribution includes both ends.
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof(kChars)) - 2);
    m_Boundary.reserve(40);
    for (int i = 0; i < 40; ++i) {
        m_Boundary += kChars[pick(device)];
    }
}

void MultipartForm::AddField(const std::string& name, const std::string& value)
{
    // With isFile false, Encode writes no filename and a fixed text type, so the two empty members
    // are not read.
    m_Parts.push_back({name, std::vector<std::uint8_t>(value.begin(), value.end()), {}, {}, false});
}

void MultipartForm::AddBinaryData(const std::string& name, std::vector<std::uint8_t> bytes, const std::string& fileName,
                                  const std::string& mimeType)
{
    m_Parts.push_back({name, std::move(bytes), fileName, mimeType, true});
}

std::vector<std::uint8_t> MultipartForm::Encode() const
{
    std::vector<std::uint8_t> out;
    for (const Part& part : m_Parts) {
        Append(out, "--" + m_Boundary + "\r\n");
        std::string disposition = "Content-Disposition: form-data; name=\"" + Quoted(part.name) + "\"";
        if (part.isFile) {
            disposition += "; filename=\"" + Quoted(part.fileName) + "\"";
        }
        Append(out, disposition + "\r\n");
        if (part.isFile) {
            Append(out, "Content-Type: " + part.mimeType + "\r\n");
        } else {
            Append(out, "Content-Type: text/plain; charset=utf-8\r\n");
        }
        // The empty line ends the part's headers. The content follows byte for byte, and the line
        // break after it belongs to the next boundary, not to the content.
        Append(out, "\r\n");
        out.insert(out.end(), part.bytes.begin(), part.bytes.end());
        Append(out, "\r\n");
    }
    // The closing boundary has two more dashes; a form without parts encodes to this line alone.
    Append(out, "--" + m_Boundary + "--\r\n");
    return out;
}

std::string MultipartForm::ContentType() const
{
    return "multipart/form-data; boundary=" + m_Boundary;
}

void UrlEncodedForm::AddField(const std::string& name, const std::string& value)
{
    m_Fields.emplace_back(name, value);
}

std::vector<std::uint8_t> UrlEncodedForm::Encode() const
{
    std::string text;
    for (const auto& [name, value] : m_Fields) {
        // Each pair adds at least "=", so the text is empty only before the first one.
        if (!text.empty()) {
            text += '&';
        }
        text += Escape(name) + "=" + Escape(value);
    }
    return {text.begin(), text.end()};
}

std::string UrlEncodedForm::Escape(const std::string& text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' || u == '_' ||
            u == '.' || u == '~') {
            out += c;
        } else {
            // One escape per byte: 0xE9 gives kHex[14] and kHex[9], so "%E9", and a space becomes
            // "%20", not "+". The unsigned copy keeps bytes from 0x80 up from giving a negative
            // index.
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 15];
        }
    }
    return out;
}

} // namespace Platform::Net
