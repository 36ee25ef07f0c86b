#pragma once
// Error messages quoted in log lines may come from cloud requests, which carry
// credentials: this takes out the query of every web address (a signed
// address's signature lives there), the value of an "Authorization" header, a
// bearer token and token- or secret-named values, and keeps the rest.

#include <string>
#include <string_view>

namespace Quillet::Synchronization {

std::string SafeErrorText(std::string_view message);

} // namespace Quillet::Synchronization
