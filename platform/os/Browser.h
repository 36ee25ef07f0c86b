#pragma once
// Opening a web address in the system browser. Only http, https and mailto
// addresses are handed on: anything else could start an arbitrary handler.

#include <functional>
#include <string>

namespace Platform::Os {

class Browser {
public:
    // Returns whether the address was handed to the system.
    static bool OpenUrl(const std::string& url);

    // Text escaped for use as one value of a query: every byte but the unreserved
    // letters, digits and "-._~" becomes %XX (upper-case hex of its UTF-8 byte).
    static std::string EscapeDataString(const std::string& text);

    // Whether the address may be opened at all.
    static bool IsOpenable(const std::string& url);

    // Tests replace the system call so that no browser ever opens; an empty
    // function restores it.
    using Opener = std::function<bool(const std::string& url)>;
    static void SetOpenerForTesting(Opener opener);
};

} // namespace Platform::Os
