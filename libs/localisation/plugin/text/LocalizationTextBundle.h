#pragma once
// Translated texts in file or authoring order. Made by the text parser at run time,
// or read from a bundle asset.

#include "libs/localisation/core/LocalizationBundle.h"
#include "libs/localisation/plugin/text/LocalizationText.h"

#include <string>

namespace HLDN::Zezireduzoziz::Plugin {

class LocalizationTextBundle : public LocalizationAssetBundle<TextKind, LocalizationText> {
public:
    // Appends a record; an existing key is not looked for.
    void AddText(std::string key, std::string text)
    {
        localizations.push_back(std::make_shared<LocalizationText>(std::move(key), std::move(text)));
    }
    bool ContainsKey(const std::string& key) const;
};

} // namespace HLDN::Zezireduzoziz::Plugin
