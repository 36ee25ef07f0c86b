#pragma once
// The "DotProperties" text format: one key=value per line, cut at the first "=" with
// nothing trimmed; lines beginning with "#" or "//" are comments; "\n" in a value is
// a line break; the first occurrence of a key wins. A whole file wrapped in double
// quotes with inner quotes doubled (a spreadsheet export) reads as the unwrapped file.
// Text resources are UTF-8; a leading byte-order mark is dropped.

#include "libs/localisation/core/ILocalizationBundleParser.h"
#include "libs/localisation/plugin/LocalizationKinds.h"
#include "libs/localisation/plugin/text/LocalizationTextBundle.h"
#include "platform/di/DiContainer.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace HLDN::Zezireduzoziz::Plugin {

class LocalizationTextBundleDotPropertiesParser : public ILocalizationBundleParserT<TextKind> {
public:
    using Interfaces = Platform::Di::Interfaces<ILocalizationBundleParserT<TextKind>, ILocalizationBundleParser>;

    const LocalizationTypeInfo& LocalizationType() const override { return LocalizationTypeInfo::Of<TextKind>(); }
    std::string ExternalBundleType() const override { return "TextAsset"; }
    std::string ExternalBundleExtension() const override { return "txt"; }
    std::string ExternalBundleFormat() const override { return "DotProperties"; }

    // A missing resource, or one without text, is the error line "No text found for
    // resource: <path>" and an empty bundle.
    std::shared_ptr<ILocalizationBundle> Parse(const std::string& bundlePath) override;
    std::shared_ptr<ILocalizationBundleT<TextKind>> ParseGeneric(const std::string& bundlePath) override;

    // The bundle of a file's text, named `name`.
    static std::shared_ptr<LocalizationTextBundle> ParseText(std::string_view text, std::string name = {});

    // Whole-file unquoting: a text that starts with a double quote keeps what lies
    // between that quote and the last one; then every doubled quote becomes one.
    static std::string CleanXlsmFileContent(std::string_view fileContent);
    // The key before the first "=" and the value after it; none without "=".
    static std::optional<std::pair<std::string, std::string>> SplitLine(std::string_view line);
};

} // namespace HLDN::Zezireduzoziz::Plugin
