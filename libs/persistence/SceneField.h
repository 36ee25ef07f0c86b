#pragma once
// A serialisable reference to a scene. The editor keeps the scene asset in it; the
// running program only uses the scene's name. Two references are equal when
// their names are (exactly); a reference is never equal to a plain text.

#include "platform/engine/Scene.h"
#include "platform/io/serialization/Serializable.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace HLDN {

class SceneField : public Platform::Io::Serializable {
public:
    SceneField() = default;
    explicit SceneField(std::string sceneName_) : sceneName(std::move(sceneName_)) {}

    const std::string& SceneName() const { return sceneName; }
    // The loaded scene with that name, or none.
    Platform::Engine::Scene* Scene() const;

    explicit operator std::string() const { return sceneName; }
    // An absent reference converts to an absent text.
    static std::optional<std::string> ToName(const SceneField* field)
    {
        return field != nullptr ? std::optional<std::string>(field->sceneName) : std::nullopt;
    }

    std::shared_ptr<SceneField> Clone() const { return std::make_shared<SceneField>(*this); }

    bool Equals(const SceneField* other) const;
    bool Equals(const Platform::Io::Serializable* other) const;
    bool operator==(const SceneField& other) const { return Equals(&other); }
    std::size_t GetHashCode() const { return std::hash<std::string>{}(sceneName); }

    void VisitFields(Platform::Io::FieldVisitor& fields) override;
    std::string ToString() const override { return sceneName; }

    static const Platform::Core::TypeInfo& Type();

    // The editor's scene asset; opaque to the running program.
    std::shared_ptr<const void> sceneAsset;

private:
    std::string sceneName;
};

} // namespace HLDN

template <>
struct std::hash<HLDN::SceneField> {
    std::size_t operator()(const HLDN::SceneField& field) const { return field.GetHashCode(); }
};
