#pragma once
// Reads an archive back for tests: its entries in archive order, with their
// contents and whether they were deflated. Throws when the bytes are no zip.

#include <cstdint>
#include <string>
#include <vector>

namespace Platform::Testing {

struct ZipEntry {
    std::string name;
    std::string content;
    bool deflated = false;
};

std::vector<ZipEntry> ZipContents(const std::vector<std::uint8_t>& bytes);

} // namespace Platform::Testing
