#pragma once
// The build's product name and version numbers, fixed for the build.

namespace Mirabon::Tessella {

class Version {
public:
    static constexpr const char* productName = "Pravel";
    static constexpr const char* version = "1.1.6";
    static constexpr const char* buildNumber = "1.9.6.118";
    static constexpr const char* buildId = "26";
};

} // namespace Mirabon::Tessella
