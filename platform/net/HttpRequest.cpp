#include "platform/net/HttpRequest.h"

#include <algorithm>
#include <cctype>

namespace Platform::Net {

namespace {

bool SameName(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

void HttpRequest::SetRequestHeader(const std::string& name, const std::string& value)
{
    // A line break would start a header of the caller's value's choosing.
    const auto unsafe = [](char c) { return c == '\r' || c == '\n' || c == '\0'; };
    if (name.empty() || std::any_of(name.begin(), name.end(), unsafe) ||
        std::any_of(value.begin(), value.end(), unsafe) || name.find(':') != std::string::npos) {
        throw std::invalid_argument("Invalid HTTP header '" + name + "'");
    }
    for (auto& header : m_Headers) {
        if (SameName(header.first, name)) {
            header.second = value;
            return;
        }
    }
    m_Headers.emplace_back(name, value);
}

std::string HttpRequest::GetRequestHeader(const std::string& name) const
{
    for (const auto& header : m_Headers) {
        if (SameName(header.first, name)) {
            return header.second;
        }
    }
    return {};
}

} // namespace Platform::Net
