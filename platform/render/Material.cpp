/*
 * Reads JSON material descriptions and keeps the resulting materials in one process-wide map keyed
 * by resource path. A lookup tries that map first and only then loads and parses the text asset,
 * storing what it built so later lookups share the same object. Parameter reads go the other way:
 * the material's own value wins, then the shader's default. The shader is looked up by name at the
 * time of the read, so a material may be created before its shader is registered.
 */
#include "platform/render/Material.h"

#include "platform/core/Log.h"
#include "platform/engine/Resources.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

#include <nlohmann/json.hpp>

namespace Platform::Render {

namespace {

// A function-local static is built on first use, so code that registers materials during static
// initialisation still finds a constructed map.
std::map<std::string, std::shared_ptr<Material>>& Registry()
{
    static std::map<std::string, std::shared_ptr<Material>> registry;
    return registry;
}

std::shared_ptr<Material> Parse(const std::string& path, const std::string& text)
{
    // With exceptions turned off here, malformed text gives a discarded value. The checks run left
    // to right because a const json may only be indexed by a key that exists.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("shader") || !j["shader"].is_string()) {
        Core::LogError("Material " + path + " is not a material description");
        return nullptr;
    }
    auto m = std::make_shared<Material>(j["shader"].get<std::string>());
    m->SetName(path);
    if (auto c = j.find("colors"); c != j.end() && c->is_object()) {
        for (const auto& [name, v] : c->items()) {
            // Entries with fewer than three components are skipped, and [1, 0, 0] gets alpha 1. A
            // component that isn't a number makes get<float> throw, which Find catches.
            if (v.is_array() && v.size() >= 3) {
                m->SetColor(name, {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
                                   v.size() > 3 ? v[3].get<float>() : 1.0f});
            }
        }
    }
    if (auto f = j.find("floats"); f != j.end() && f->is_object()) {
        for (const auto& [name, v] : f->items()) {
            if (v.is_number()) {
                m->SetFloat(name, v.get<float>());
            }
        }
    }
    if (auto t = j.find("textures"); t != j.end() && t->is_object()) {
        for (const auto& [name, v] : t->items()) {
            if (v.is_string()) {
                m->SetTexture(name, Texture::Load(v.get<std::string>()));
            }
        }
    }
    if (auto q = j.find("renderQueue"); q != j.end() && q->is_number_integer()) {
        m->SetRenderQueue(q->get<int>());
    }
    return m;
}

} // namespace

std::shared_ptr<Material> Material::Find(const std::string& resourcePath)
{
    auto& r = Registry();
    if (auto it = r.find(resourcePath); it != r.end()) {
        return it->second;
    }
    const auto file = Engine::Resources::FindFile(resourcePath, Engine::AssetKind::Text);
    // Stays null on every failure below. Failures aren't stored, so the next call for the same
    // path tries the asset again.
    std::shared_ptr<Material> m;
    if (file) {
        if (auto text = Engine::Resources::LoadText(resourcePath)) {
            try {
                m = Parse(resourcePath, text->text);
            } catch (const nlohmann::json::exception& e) {
                Core::LogError("Material " + resourcePath + " is not a material description: " + e.what());
            }
        }
    } else {
        Core::LogWarning("Material not found: " + resourcePath);
    }
    if (m) {
        r[resourcePath] = m;
    }
    return m;
}

void Material::Register(const std::string& resourcePath, std::shared_ptr<Material> material)
{
    // Replaces an earlier entry of the same path; holders of the old pointer keep their material.
    Registry()[resourcePath] = std::move(material);
}

void Material::ClearRegistry()
{
    Registry().clear();
}

std::shared_ptr<Shader> Material::shader() const
{
    return Shader::Find(m_ShaderName);
}

int Material::renderQueue() const
{
    // Any negative value means unset, so a queue of 0 still counts as set.
    if (m_RenderQueue >= 0) {
        return m_RenderQueue;
    }
    const auto s = shader();
    return s ? s->renderQueue() : 2000;
}

Core::Color Material::GetColor(const std::string& param) const
{
    auto it = m_Colors.find(param);
    if (it != m_Colors.end()) {
        return it->second;
    }
    const auto s = shader();
    return s ? s->DefaultColor(param) : Core::Color::white();
}

float Material::GetFloat(const std::string& param) const
{
    auto it = m_Floats.find(param);
    if (it != m_Floats.end()) {
        return it->second;
    }
    const auto s = shader();
    return s ? s->DefaultFloat(param) : 0.0f;
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& param) const
{
    auto it = m_Textures.find(param);
    return it != m_Textures.end() ? it->second : nullptr;
}

} // namespace Platform::Render
