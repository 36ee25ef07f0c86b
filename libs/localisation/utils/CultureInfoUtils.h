#pragma once
// The cultures of the platform's culture catalogue as text lists, built once when
// first used: specific cultures' names and display names sorted by name, and the
// neutral cultures' names in the catalogue's order.

#include <string>
#include <vector>

namespace HLDN::Zezireduzoziz {

class CultureInfoUtils {
public:
    static const std::vector<std::string>& AvailableSpecificCultureNames();
    static const std::vector<std::string>& AvailableSpecificCultureDisplayNames();
    static const std::vector<std::string>& AvailableNeutralCultureNames();
};

} // namespace HLDN::Zezireduzoziz
