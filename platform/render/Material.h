#pragma once
// A material: a shader name plus named parameters (colours, floats, textures).
// Unset parameters read as the shader's defaults. Materials are shared by
// reference; Instantiate makes an independent copy. Materials are also found by
// resource path: registered in code, or a JSON text asset of the form
//   {"shader": "Flat/Color", "colors": {"_Color": [1, 0, 0, 1]}, "floats": {...},
//    "textures": {"_MainTex": "Std/Tex/Simple/White64"}, "renderQueue": 3000}

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Platform::Render {

class Texture;
class Shader;

class Material {
public:
    explicit Material(std::string shaderName = "Flat/Color") : m_ShaderName(std::move(shaderName)) {}

    // The material of a resource path, shared: callers that change it Instantiate
    // first. None (and the log line "Material not found: <path>") when missing.
    static std::shared_ptr<Material> Find(const std::string& resourcePath);
    // Makes a material findable under a resource path.
    static void Register(const std::string& resourcePath, std::shared_ptr<Material> material);
    static void ClearRegistry();

    const std::string& shaderName() const { return m_ShaderName; }
    // The registered shader of the name, or none.
    std::shared_ptr<Shader> shader() const;
    void SetShaderName(std::string name) { m_ShaderName = std::move(name); }
    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    // "_Color" is the main colour.
    Core::Color color() const { return GetColor("_Color"); }
    void SetColor(Core::Color c) { SetColor("_Color", c); }

    void SetColor(const std::string& param, Core::Color c) { m_Colors[param] = c; }
    Core::Color GetColor(const std::string& param) const;
    bool HasColor(const std::string& param) const { return m_Colors.count(param) != 0; }

    void SetFloat(const std::string& param, float v) { m_Floats[param] = v; }
    float GetFloat(const std::string& param) const;
    bool HasFloat(const std::string& param) const { return m_Floats.count(param) != 0; }

    void SetTexture(const std::string& param, std::shared_ptr<Texture> t) { m_Textures[param] = std::move(t); }
    std::shared_ptr<Texture> GetTexture(const std::string& param) const;
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
    // A texture's offset in UV units, (0, 0) unless set: the drawing moves the
    // texture coordinates by the main texture's offset.
    void SetTextureOffset(const std::string& param, Core::Vector2 offset) { m_TextureOffsets[param] = offset; }
    Core::Vector2 GetTextureOffset(const std::string& param) const
    {
        const auto found = m_TextureOffsets.find(param);
        return found != m_TextureOffsets.end() ? found->second : Core::Vector2{};
    }
    Core::Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(Core::Vector2 offset) { SetTextureOffset("_MainTex", offset); }

    // The shader's queue unless set (2000 opaque, 3000 transparent; lower first).
    int renderQueue() const;
    void SetRenderQueue(int q) { m_RenderQueue = q; }

    // An independent copy with the same shader and parameters.
    std::shared_ptr<Material> Instantiate() const { return std::make_shared<Material>(*this); }

    const std::map<std::string, Core::Color>& colors() const { return m_Colors; }
    const std::map<std::string, float>& floats() const { return m_Floats; }
    const std::map<std::string, std::shared_ptr<Texture>>& textures() const { return m_Textures; }

private:
    std::string m_ShaderName;
    std::string m_Name;
    std::map<std::string, Core::Color> m_Colors;
    std::map<std::string, float> m_Floats;
    std::map<std::string, std::shared_ptr<Texture>> m_Textures;
    std::map<std::string, Core::Vector2> m_TextureOffsets;
    int m_RenderQueue = -1; // -1: the shader's
};

} // namespace Platform::Render
