#pragma once
// The single owner of the board's element meshes and of the two cameras that draw
// them: the mesh camera onto the screen, and the picking camera, on demand, into
// the picking texture. Every mesh hangs under the root "Shapes", which follows
// the board's zoom and offset, so meshes built in board units line up with the
// board drawn in the GUI pass.

#include "platform/core/Vector2.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform::Engine {
class GameObject;
}

namespace Platform::Render {
class Camera;
class RenderTexture;
}

namespace Mirabon::Zovudedu::Skins {
class SkinEltBase;
class SkinLineBase;
}

namespace Mirabon::Zovudedu::Core::Display {

class ShapeManager {
public:
    using GameObject = Platform::Engine::GameObject;
    using Vector2 = Platform::Core::Vector2;

    // The scene layer of every element mesh.
    static constexpr int kMeshLayer = 11;
    static constexpr const char* TrailPrefabPath = "Std/Fx/TrailMesh";
    static constexpr const char* CamPrefabPath = "Prefabs/CamMesh";

    static ShapeManager& Instance();
    // For tests: forgets the instance and both cameras, and shows meshes again.
    static void ResetInstance();

    // Finds or makes the two cameras.
    void InitScene();
    // Re-applies the root's zoom transform; once per frame.
    void Update();

    // The ribbon mesh object of a line skin, bound to the skin and built at once.
    std::shared_ptr<GameObject> CreateRibbonMeshFromSkin(const std::shared_ptr<Skins::SkinLineBase>& skin);
    // A polygon mesh of the outline (board units) under the root, placed at the
    // reference point and named by the element's id, on the element mesh layer;
    // none when the skin or its element is none.
    std::shared_ptr<GameObject> CreateShapeMeshFromSkin(const std::shared_ptr<Skins::SkinEltBase>& skin,
                                                        const std::vector<Vector2>& outline,
                                                        const std::vector<Vector2>& uvs, Vector2 reference);

    // Renders the mesh camera, when there is one.
    void Draw();
    // Renders the picking camera into the texture, then points it at the screen again.
    void DrawCollisionCam(const std::shared_ptr<Platform::Render::RenderTexture>& texture);
    // Destroys everything hung under the root, which outlives scenes; without a
    // manager or a root there is nothing to destroy and nothing is made.
    static void ClearObjRoot();
    // Destroys both cameras' objects and forgets them; an InitScene in the same
    // frame makes new ones.
    void Kill();
    // Hides or shows every mesh again; nothing before the root exists.
    static void DebugDrawMesh();

    static inline bool m_DebugDrawMesh = true;
    // The ribbon template's path, once it is known to exist.
    static inline std::string m_TrailPrefab;
    static inline std::shared_ptr<Platform::Render::Camera> m_MeshCam;
    static inline std::shared_ptr<Platform::Render::Camera> m_CollisionCam;
    // The root node of the element meshes and the pens' strokes.
    std::shared_ptr<GameObject> m_ObjRoot;

private:
    ShapeManager();
    void InitObjRoot();
    void EnsureRoot();
    void UpdateObjRoot();
    // Parents a mesh object at the root's local origin without the root's scale.
    void AttachToRoot(GameObject& object);
    static void FadeIfNew(const Skins::SkinEltBase& skin);
    static Vector2 ScreenManagerCentre();

    static inline std::unique_ptr<ShapeManager> m_Inst;
};

} // namespace Mirabon::Zovudedu::Core::Display
