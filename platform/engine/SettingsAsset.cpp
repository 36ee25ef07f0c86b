/*
 * Turns JSON text into records that share one parsed document. Load fetches a resource's text and
 * passes it to Parse, which wraps the root object in a Node; List makes further records pointing
 * into the same document. Text and List treat a missing or wrongly typed field as empty.
 */
#include "platform/engine/SettingsAsset.h"

#include "platform/core/Log.h"
#include "platform/engine/Resources.h"

#include <nlohmann/json.hpp>

namespace Platform::Engine {

struct SettingsAsset::Node {
    // The document the node belongs to stays alive as long as any record of it.
    std::shared_ptr<const nlohmann::json> document;
    const nlohmann::json* value;
};

std::optional<SettingsAsset> SettingsAsset::Parse(const std::string& name, const std::string& json)
{
    // With exceptions turned off by the last argument, broken text gives a discarded value, which
    // the next test catches.
    auto document = std::make_shared<const nlohmann::json>(nlohmann::json::parse(json, nullptr, false));
    if (document->is_discarded() || !document->is_object()) {
        return std::nullopt;
    }
    // Must be read before the next line, which moves document away.
    const nlohmann::json* root = document.get();
    return SettingsAsset(name, std::make_shared<const Node>(Node{std::move(document), root}));
}

std::optional<SettingsAsset> SettingsAsset::Load(const std::string& resourcePath)
{
    const auto text = Resources::LoadText(resourcePath);
    if (!text) {
        return std::nullopt;
    }
    auto asset = Parse(text->name, text->text);
    if (!asset) {
        Core::LogError("Resource " + resourcePath + " is not a settings asset");
    }
    return asset;
}

std::optional<std::string> SettingsAsset::Text(const std::string& field) const
{
    const auto it = m_Node->value->find(field);
    if (it == m_Node->value->end() || !it->is_string()) {
        return std::nullopt;
    }
    return it->get<std::string>();
}

std::vector<SettingsAsset> SettingsAsset::List(const std::string& field) const
{
    std::vector<SettingsAsset> out;
    const auto it = m_Node->value->find(field);
    if (it == m_Node->value->end() || !it->is_array()) {
        return out;
    }
    for (const nlohmann::json& entry : *it) {
        if (entry.is_object()) {
            // The entry's address stays valid because the new Node shares ownership of the const
            // document. Listed records have an empty name.
            out.push_back(SettingsAsset(std::string(), std::make_shared<const Node>(Node{m_Node->document, &entry})));
        }
    }
    return out;
}

} // namespace Platform::Engine
