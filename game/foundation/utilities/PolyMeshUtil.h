#pragma once
// Flat polygon meshes on scene objects, triangulated by ear clipping.

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Engine {
class GameObject;
}

namespace Mirabon::Zovudedu::Utilities {

class PolyMeshUtil {
public:
    using UVs = std::optional<std::vector<Platform::Core::Vector2>>;

    // A new object with a mesh and a mesh renderer. Without texture coordinates a
    // triangle and a quadrilateral get fixed ones, other polygons none.
    static std::shared_ptr<Platform::Engine::GameObject> CreateMesh(const std::vector<Platform::Core::Vector3>& _lPnt,
                                                                    const std::string& _name, const UVs& _lUV = {});
    // Fills the object's mesh from the polygon; without texture coordinates they
    // are spread over the polygon's bounding box.
    static void BuildMesh(Platform::Engine::GameObject& _go, const std::vector<Platform::Core::Vector3>& _lPnt,
                          const UVs& _lUV = {});

private:
    static std::vector<Platform::Core::Vector2> CalculateUV(const std::vector<Platform::Core::Vector3>& _lpnt);
};

} // namespace Mirabon::Zovudedu::Utilities
