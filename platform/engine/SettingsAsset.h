#pragma once
// A settings asset stored as a JSON text resource: an object whose "type" names the
// asset's class by its full name and whose other fields hold the stored values
// (texts, nested records, lists of records). The asset's name is its file name.
//
//   {"type": "HLDN.Zezireduzoziz.Plugin.LocalizationAudioClipBundle",
//    "localizations": [{"key": "Hello", "resource": "Locales/fr/Hello"}]}

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Engine {

class SettingsAsset {
public:
    // The asset at a resource path, or none when no text resource serves the path
    // (the resource loader's log line) or the text is not a JSON object (a log line
    // naming the path).
    static std::optional<SettingsAsset> Load(const std::string& resourcePath);
    // The same from JSON text; none when it is not an object.
    static std::optional<SettingsAsset> Parse(const std::string& name, const std::string& json);

    const std::string& Name() const { return m_Name; }
    // The "type" field, empty when there is none.
    std::string Type() const { return Text("type").value_or(std::string()); }

    // A text field; none when it is absent or not a text.
    std::optional<std::string> Text(const std::string& field) const;
    // A list of records; empty when the field is absent or not a list. Entries
    // that are not objects are left out.
    std::vector<SettingsAsset> List(const std::string& field) const;

private:
    struct Node;
    SettingsAsset(std::string name, std::shared_ptr<const Node> node) : m_Name(std::move(name)), m_Node(std::move(node)) {}
    std::string m_Name;
    std::shared_ptr<const Node> m_Node;
};

} // namespace Platform::Engine
