#pragma once
// Reading the parameters of a redirect that came back to the app as a deep link.

#include <string>

namespace Quillet::OAuth {

class DeepLinkListener {
public:
    // The value of the query parameter named exactly `name`, percent-decoded ("+"
    // is a blank), from the first such parameter of the query (between "?" and
    // "#"); empty when there is none. A name that only ends in `name` (such as
    // "error_code" for "code") does not match.
    static std::string GetParameterValueFromUrl(const std::string& url, const std::string& name);
};

} // namespace Quillet::OAuth
