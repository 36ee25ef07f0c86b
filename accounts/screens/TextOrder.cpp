/*
 * Compares texts with the collation of one locale, chosen on the first call and kept for the
 * process.
 */
#include "accounts/screens/TextOrder.h"

#include <locale>
#include <stdexcept>

namespace Mirabon::AccountServices::Profiles {

bool TextLess(const std::string& a, const std::string& b)
{
    static const std::locale locale = [] {
        try {
            // This constructor throws when the system lacks the requested locale.
            return std::locale("");
        } catch (const std::exception&) {
            return std::locale::classic();
        }
    }();
    const auto& collate = std::use_facet<std::collate<char>>(locale);
    // Equal texts give false, as sorting requires.
    return collate.compare(a.data(), a.data() + a.size(), b.data(), b.data() + b.size()) < 0;
}

} // namespace Mirabon::AccountServices::Profiles
