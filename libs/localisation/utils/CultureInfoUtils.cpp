/*
 * Builds three lists of culture names from the platform catalogue on first use and then hands out
 * references to them. All accessors go through Get(), so they share one set of lists that lives
 * until the program ends.
 */
#include "libs/localisation/utils/CultureInfoUtils.h"

#include "platform/os/CultureInfo.h"

#include <algorithm>

namespace HLDN::Zezireduzoziz {

namespace {

using Platform::Os::CultureInfo;
using Platform::Os::CultureTypes;

// specificNames and specificDisplayNames run in parallel: the same index means the same culture in
// both.
struct Lists {
    std::vector<std::string> specificNames;
    std::vector<std::string> specificDisplayNames;
    std::vector<std::string> neutralNames;
};

const Lists& Get()
{
    // Initialisation of a local static runs once, even when several threads make the first call
    // together.
    static const Lists lists = [] {
        Lists out;
        std::vector<CultureInfo> specific = CultureInfo::GetCultures(CultureTypes::SpecificCultures);
        // Sorting the cultures before splitting them keeps both lists aligned.
        std::stable_sort(specific.begin(), specific.end(),
                         [](const CultureInfo& a, const CultureInfo& b) { return a.Name() < b.Name(); });
        for (const CultureInfo& c : specific) {
            out.specificNames.push_back(c.Name());
            out.specificDisplayNames.push_back(c.DisplayName());
        }
        for (const CultureInfo& c : CultureInfo::GetCultures(CultureTypes::NeutralCultures)) {
            out.neutralNames.push_back(c.Name());
        }
        return out;
    }();
    return lists;
}

} // namespace

const std::vector<std::string>& CultureInfoUtils::AvailableSpecificCultureNames()
{
    return Get().specificNames;
}

const std::vector<std::string>& CultureInfoUtils::AvailableSpecificCultureDisplayNames()
{
    return Get().specificDisplayNames;
}

const std::vector<std::string>& CultureInfoUtils::AvailableNeutralCultureNames()
{
    return Get().neutralNames;
}

} // namespace HLDN::Zezireduzoziz
