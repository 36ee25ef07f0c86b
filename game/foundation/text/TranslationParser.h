#pragma once
// The key=value form of the translation files: one pair per line, split at the
// first "=", nothing trimmed; lines starting with "#" or "//" are comments; the
// two characters backslash-n in a value become a line break. A leading UTF-8
// byte-order mark is dropped.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Mirabon::Zovudedu::Localization {

class TranslationParser {
public:
    static std::map<std::string, std::string> parse(std::string_view text);
    // At most two parts: before and after the first "=".
    static std::vector<std::string> SplitLine(std::string_view line);
};

} // namespace Mirabon::Zovudedu::Localization
