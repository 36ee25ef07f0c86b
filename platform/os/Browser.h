#pragma once
// Opening an address in the system browser. Only known schemes are handed on
// (http, https, mailto, sms and the app stores'); anything else, a local file say,
// could start an arbitrary handler.

#include <functional>
#include <string>
#include <vector>

namespace Platform::Os {

class Browser {
public:
    // Returns whether the address was handed to the system.
    static bool OpenUrl(const std::string& url);

    // Text escaped for use as one value of a query: every byte but the unreserved
    // letters, digits and "-._~" becomes %XX (upper-case hex of its UTF-8 byte).
    static std::string EscapeDataString(const std::string& text);

    // Lets a further scheme ("name", without the colon) through.
    static void AllowScheme(const std::string& scheme);

    // Whether the address may be opened at all.
    static bool IsOpenable(const std::string& url);

    // The browser stand-in of headless runs: every address that would be opened is
    // appended, one a line, to the file instead; an empty path opens them again.
    static void RecordInsteadOfOpening(const std::string& file);

    // Tests replace the system call so that no browser ever opens; an empty
    // function restores it.
    using Opener = std::function<bool(const std::string& url)>;
    static void SetOpenerForTesting(Opener opener);
    // Back to the system call and the known schemes only.
    static void ResetForTesting();
};

} // namespace Platform::Os
