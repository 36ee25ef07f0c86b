#pragma once
// A multipart/form-data body (RFC 7578): text fields and file parts in the order
// they were added, encoded to bytes with a fresh random boundary.

#include <cstdint>
#include <string>
#include <vector>

namespace Platform::Net {

class MultipartForm {
public:
    MultipartForm();

    void AddField(const std::string& name, const std::string& value);
    void AddBinaryData(const std::string& name, std::vector<std::uint8_t> bytes, const std::string& fileName,
                       const std::string& mimeType = "application/octet-stream");

    std::vector<std::uint8_t> Encode() const;
    // "multipart/form-data; boundary=..."
    std::string ContentType() const;
    const std::string& Boundary() const { return m_Boundary; }

private:
    struct Part {
        std::string name;
        std::vector<std::uint8_t> bytes;
        std::string fileName;
        std::string mimeType;
        bool isFile = false;
    };
    std::string m_Boundary;
    std::vector<Part> m_Parts;
};

// An application/x-www-form-urlencoded body: name=value pairs joined by "&",
// each percent-encoded.
class UrlEncodedForm {
public:
    void AddField(const std::string& name, const std::string& value);
    std::vector<std::uint8_t> Encode() const;
    static std::string Escape(const std::string& text);

private:
    std::vector<std::pair<std::string, std::string>> m_Fields;
};

} // namespace Platform::Net
