#pragma once
// Random (version 4) GUIDs from the operating system's secure random source.

#include <string>

namespace Platform::Crypto {

// 36 lower-case characters: hexadecimal groups of 8, 4, 4, 4 and 12 digits
// joined by hyphens.
std::string NewGuid();

} // namespace Platform::Crypto
