/*
 * Turns skins into mesh objects under one long-lived root node and renders them on demand through
 * two inactive cameras. The instance is made on first use; the cameras are class-wide and appear
 * with InitScene, so both draw calls do nothing before it or after Kill. The two mesh builders
 * share one path: make sure the root lives, refresh its zoom transform, build the object, bind the
 * skin, attach it and start a fade where one is due. Update then moves the root once, and the
 * hanging meshes follow without being rebuilt.
 */
#include "game/construction/display/drawing/ShapeManager.h"

#include "game/construction/display/drawing/MeshTemplates.h"
#include "game/elements/ElementBase.h"
#include "game/elements/skins/SkinLineBase.h"
#include "game/elements/skins/fx/SkinFxMeshBehaviour.h"
#include "game/elements/skins/fx/SkinMeshEltBaseBehaviour.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/display/ScreenManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/foundation/utilities/PolyMeshUtil.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/effects/highlights/ActionDecreaseEltOpacity.h"

#include "platform/core/Log.h"
#include "platform/core/Quaternion.h"
#include "platform/core/StateReset.h"
#include "platform/core/Vector3.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"

namespace Mirabon::Zovudedu::Core::Display {

using Platform::Core::Vector3;
using Platform::Engine::GameObject;
using Platform::Engine::ObjectTemplates;
using Platform::Engine::World;
using Platform::Render::Camera;
using Utilities::GUIUtility;

namespace {

// A held pointer is no proof of life: the world can destroy an object while this class still
// shares ownership of it, so both overloads ask the object itself.
bool Alive(const std::shared_ptr<GameObject>& object)
{
    return object && !object->IsDestroyed();
}

bool Alive(const std::shared_ptr<Camera>& camera)
{
    return camera && !camera->IsDestroyed() && camera->gameObject() != nullptr && !camera->gameObject()->IsDestroyed();
}

// By name, inactive objects included: the cameras are kept inactive.
std::shared_ptr<GameObject> FindAnyByName(const std::string& name)
{
    for (const auto& object : World::Instance().Objects()) {
        // The first match wins, so the camera names have to stay unique among live objects. An
        // object due to be destroyed later in the frame can still match, which is why Kill blanks
        // the name.
        if (!object->IsDestroyed() && object->name() == name) {
            return object;
        }
    }
    return nullptr;
}

std::shared_ptr<Camera> MakeCamera(const std::string& name)
{
    auto object = ObjectTemplates::Instantiate(ShapeManager::CamPrefabPath);
    if (!object) {
        return nullptr;
    }
    object->SetName(name);
    object->SetActive(false);
    return object->GetComponent<Camera>();
}

} // namespace

ShapeManager& ShapeManager::Instance()
{
    // m_Inst stays null while the constructor runs, so nothing reached from the constructor may
    // call Instance: it would build a second manager, and so on without end.
    if (!m_Inst) {
        m_Inst.reset(new ShapeManager());
    }
    return *m_Inst;
}

void ShapeManager::ResetInstance()
{
    m_Inst.reset();
    m_MeshCam.reset();
    m_CollisionCam.reset();
    m_DebugDrawMesh = true;
}

ShapeManager::ShapeManager()
{
    // Templates have to be registered before the Exists test below, or the ribbon template would
    // look absent.
    MeshTemplates::RegisterAll();
    if (ObjectTemplates::Exists(TrailPrefabPath)) {
        m_TrailPrefab = TrailPrefabPath;
    } else {
        Platform::Core::LogWarning(std::string("Resource not found: ") + TrailPrefabPath);
    }
    InitObjRoot();
}

void ShapeManager::InitObjRoot()
{
    m_ObjRoot = GameObject::Create("Shapes");
    m_ObjRoot->transform().SetLocalPosition(Vector3::zero());
    m_ObjRoot->transform().SetLocalRotation(Platform::Core::Quaternion::identity());
    World::DontDestroyOnLoad(m_ObjRoot.get());
}

void ShapeManager::EnsureRoot()
{
    if (!Alive(m_ObjRoot)) {
        InitObjRoot();
    }
}

void ShapeManager::UpdateObjRoot()
{
    if (!Alive(m_ObjRoot)) {
        return;
    }
    const float z = GUIUtility::zoomFactor;
    const Vector2 c = ScreenManagerCentre();
    const Vector2 p = GUIUtility::zoomPosition;
    // The difference of two converted points is a shift in scene units, free of whatever constant
    // offset V2ToV3 adds. With the centre and zoomPosition both at (512, 384) the shift is zero at
    // zoom 2, and the scale of 2 alone moves a point shown at x 612 out to 712.
    const Vector2 position = GUIUtility::V2ToV3(c * z) - GUIUtility::V2ToV3(p * z);
    m_ObjRoot->transform().SetLocalPosition({position.x, position.y, 0.0f});
    m_ObjRoot->transform().SetLocalScale({z, z, 1.0f});
}

Platform::Core::Vector2 ShapeManager::ScreenManagerCentre()
{
    return Zovudedu::Display::ScreenManager::ScreenStandard().center();
}

void ShapeManager::InitScene()
{
    // A collision camera that is gone is made anew; for a live one the lookup by name gives back
    // the same camera, so a repeated call adds none.
    if (!Alive(m_CollisionCam)) {
        m_CollisionCam = MakeCamera("CamCollision");
    } else if (auto found = FindAnyByName("CamCollision")) {
        m_CollisionCam = found->GetComponent<Camera>();
    }
    if (m_CollisionCam) {
        // The picking map is read on black: black is "no element".
        m_CollisionCam->SetClearFlags(Platform::Render::CameraClearFlags::SolidColor);
        m_CollisionCam->SetBackgroundColor({0.0f, 0.0f, 0.0f, 1.0f});
    }
    if (auto found = FindAnyByName("CamMesh(Clone)")) {
        m_MeshCam = found->GetComponent<Camera>();
    } else {
        m_MeshCam = MakeCamera("CamMesh(Clone)");
    }
}

void ShapeManager::Update()
{
    UpdateObjRoot();
}

void ShapeManager::AttachToRoot(GameObject& object)
{
    // Needs a live root, so callers run EnsureRoot first. The local position is zeroed after
    // parenting, so an offset has to be set after this call.
    Platform::Engine::Transform& root = m_ObjRoot->transform();
    object.transform().SetParent(&root, false);
    object.transform().SetLocalPosition(Vector3::zero());
}

void ShapeManager::FadeIfNew(const Skins::SkinEltBase& skin)
{
    Elements::ElementBase* element = skin.element;
    if (element == nullptr || element->GetState() != Elements::ElementBase::State::Constructed ||
        !skin.m_DoDecreaseOpacity) {
        return;
    }
    Levels::LevelController* level = Levels::LevelController::instance;
    // The action takes a shared pointer, so the element must already be owned by one. For an
    // element on the stack or still inside its constructor, lock gives null and no fade is added.
    auto shared = element->weak_from_this().lock();
    if (level == nullptr || !level->actionManager || !shared) {
        return;
    }
    level->actionManager->Add(std::make_shared<Actions::ActionDecreaseEltOpacity>(shared));
}

std::shared_ptr<GameObject> ShapeManager::CreateRibbonMeshFromSkin(const std::shared_ptr<Skins::SkinLineBase>& skin)
{
    if (!skin) {
        return nullptr;
    }
    EnsureRoot();
    UpdateObjRoot();
    auto object = ObjectTemplates::Instantiate(m_TrailPrefab.empty() ? TrailPrefabPath : m_TrailPrefab);
    if (!object) {
        return nullptr;
    }
    object->transform().SetLocalPosition(Vector3::zero());
    object->transform().SetLocalRotation(Platform::Core::Quaternion::identity());
    object->SetLayer(kMeshLayer);
    if (auto ribbon = object->GetComponent<Skins::Fx::SkinFxMeshBehaviour>()) {
        ribbon->SetSkin(skin);
    }
    if (skin->element != nullptr) {
        object->SetName(skin->element->m_ID);
    }
    AttachToRoot(*object);
    FadeIfNew(*skin);
    return object;
}

std::shared_ptr<GameObject> ShapeManager::CreateShapeMeshFromSkin(const std::shared_ptr<Skins::SkinEltBase>& skin,
                                                                  const std::vector<Vector2>& outline,
                                                                  const std::vector<Vector2>& uvs, Vector2 reference)
{
    EnsureRoot();
    UpdateObjRoot();
    // Vertices are stored relative to the reference point, which becomes the object's local
    // position below. A corner at the reference is (0, 0, 0) in the mesh, so scaling the object
    // pivots there.
    const Vector2 origin = GUIUtility::V2ToV3(reference);
    std::vector<Vector3> vertices;
    vertices.reserve(outline.size());
    for (Vector2 q : outline) {
        const Vector2 v = GUIUtility::V2ToV3(q) - origin;
        vertices.emplace_back(v.x, v.y, 0.0f);
    }
    if (!skin || skin->element == nullptr) {
        return nullptr;
    }
    const std::string name = skin->element->m_ID;
    const Utilities::PolyMeshUtil::UVs coordinates =
        uvs.empty() ? Utilities::PolyMeshUtil::UVs{} : Utilities::PolyMeshUtil::UVs{uvs};
    auto object = Utilities::PolyMeshUtil::CreateMesh(vertices, name, coordinates);
    if (!object) {
        return nullptr;
    }
    object->SetLayer(kMeshLayer);
    // The skin's material at once, so the mesh reads its colour before its first frame.
    if (auto renderer = object->GetComponent<Platform::Render::MeshRenderer>()) {
        renderer->SetSharedMaterial(skin->GetMaterial());
    }
    if (!object->GetComponent<Skins::Fx::SkinMeshEltBaseBehaviour>()) {
        object->AddComponent<Skins::Fx::SkinMeshEltBaseBehaviour>()->SetSkin(skin);
    }
    AttachToRoot(*object);
    // After AttachToRoot, which zeroes the position. On the 320 pixel wide screen of the tests, a
    // reference x of 612 gives 31.25.
    object->transform().SetLocalPosition({origin.x, origin.y, 0.0f});
    FadeIfNew(*skin);
    object->SetName(name);
    return object;
}

void ShapeManager::Draw()
{
    if (Alive(m_MeshCam)) {
        m_MeshCam->Render();
    }
}

void ShapeManager::DrawCollisionCam(const std::shared_ptr<Platform::Render::RenderTexture>& texture)
{
    if (!Alive(m_CollisionCam)) {
        return;
    }
    // The target is borrowed for one render. Left set, it would send a later render of this camera
    // into the same texture.
    m_CollisionCam->SetTargetTexture(texture);
    m_CollisionCam->Render();
    m_CollisionCam->SetTargetTexture(nullptr);
}

void ShapeManager::ClearObjRoot()
{
    if (!m_Inst || !Alive(m_Inst->m_ObjRoot)) {
        return;
    }
    // Destruction takes effect at the end of the frame, so the child list does not shrink under
    // this loop, and the children still count until then.
    for (Platform::Engine::Transform* child : m_Inst->m_ObjRoot->transform().children()) {
        World::Destroy(child->gameObject());
    }
}

void ShapeManager::Kill()
{
    for (const auto& camera : {m_MeshCam, m_CollisionCam}) {
        if (Alive(camera)) {
            // Destruction waits for the end of the frame; without its name a dying
            // camera is not taken again by an InitScene in the same frame.
            camera->gameObject()->SetName("");
            World::Destroy(camera->gameObject());
        }
    }
    m_MeshCam.reset();
    m_CollisionCam.reset();
}

void ShapeManager::DebugDrawMesh()
{
    if (!m_Inst || !Alive(m_Inst->m_ObjRoot)) {
        return;
    }
    m_DebugDrawMesh = !m_DebugDrawMesh;
    m_Inst->m_ObjRoot->SetActive(m_DebugDrawMesh);
}

} // namespace Mirabon::Zovudedu::Core::Display

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Core::Display::ShapeManager", Platform::Core::StateReset::Stage::Game,
    [] { Mirabon::Zovudedu::Core::Display::ShapeManager::ResetInstance(); });
} // namespace
