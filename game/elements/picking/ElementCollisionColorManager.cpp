/*
 * Paints pickable elements in flat identifying colours into an off-screen target, reads that back
 * into a texture and turns a pixel of it into an element again. Change requests gather in
 * m_ComputeCollision: Update adds zoom and pan, LateUpdate waits for the count to stand still and
 * raises m_GoComputeMap, and Draw then rebuilds. A picked colour goes through the register to an
 * id and through the graph to the element, with a tolerant scan of the caller's list as the
 * fallback. The target and two switches are shared by the managers; the read-back texture,
 * register, misses and counters belong to each one.
 */
#include "game/elements/picking/ElementCollisionColorManager.h"

#include "game/construction/display/drawing/ShapeManager.h"
#include "game/elements/ElementBase.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementKind.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/elements/shapes/ElementShapeBase.h"
#include "game/elements/skins/SkinEltBase.h"
#include "game/elements/skins/fx/SkinMeshEltBaseBehaviour.h"
#include "game/foundation/display/ScreenManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/scenes/GOLoader.h"

#include "platform/core/FreedMemory.h"
#include "platform/core/StateReset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/GUI.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace Mirabon::Zovudedu::Core::Elements {

using Platform::Engine::GameObject;
using Platform::Render::Material;
using Platform::Render::RenderTexture;
using Platform::Render::Texture;
using Utilities::GUIUtility;

// The graph is kept as a plain pointer, so it must outlive the manager's passes and lookups.
ElementCollisionColorManager::ElementCollisionColorManager(ElementGraphManager& graph) : elementGraphManager(&graph)
{
    Init();
}

void ElementCollisionColorManager::Init()
{
    // The first manager makes the shared target and later ones reuse it. A standard screen of 1024
    // x 768 and a factor of 2 give 512 x 384; the lower bound of 1 keeps the size valid. Point
    // filtering matters because a blend of two picking colours could pass for a third element's.
    if (!m_RendTex) {
        const Platform::Core::Rect standard = Zovudedu::Display::ScreenManager::ScreenStandard();
        const int width = static_cast<int>(std::nearbyint(standard.width / m_RendSizeFactor));
        const int height = static_cast<int>(std::nearbyint(standard.height / m_RendSizeFactor));
        m_RendTex =
            RenderTexture::Create(std::max(width, 1), std::max(height, 1), 0, Platform::Render::FilterMode::Point);
    }
    m_TexToBlit = Texture::Load("Std/Tex/Simple/Black64");
    // Has exactly the target's size, so the read-back fills it and PixelOf can index it without
    // another scale.
    m_TexCollision = Texture::Create(m_RendTex->width(), m_RendTex->height(), Platform::Render::FilterMode::Point);
    m_DEltIDCol.clear();
    // Taking the present zoom keeps the first Update from counting it as a change. The position is
    // not taken here, so the first Update may count a pan.
    m_LastZoom = GUIUtility::zoomFactor;
    m_Material = Material::Find("Std/Shader/ColorShadMat");
}

// Existing managers can no longer rebuild after this, since the target is gone; the next Init
// makes a new one.
void ElementCollisionColorManager::ResetStatics()
{
    m_PrintCollisionMode = false;
    m_ComputeMapCollision = true;
    m_RendTex.reset();
}

// --- scheduling -----------------------------------------------------------------

void ElementCollisionColorManager::Update()
{
    const bool zoomChanged = GUIUtility::zoomFactor != m_LastZoom;
    if (zoomChanged) {
        ++m_ComputeCollision;
        m_LastZoom = GUIUtility::zoomFactor;
    }
    // The squared distance of 1e-10 is a move of 0.00001. A smaller move leaves m_LastPos alone,
    // so a slow creep adds up until it counts. Zoom and pan in the same frame make two requests.
    if ((GUIUtility::zoomPosition - m_LastPos).sqrMagnitude() >= 1e-10f) {
        ++m_ComputeCollision;
        m_LastPos = GUIUtility::zoomPosition;
        m_ZoomMove = true;
    } else {
        // With the position at rest, a zoom change alone still counts as movement.
        m_ZoomMove = zoomChanged;
    }
}

// Waits until the request count is the same on two calls running. With one request, the first call
// sees 1 against 0 and stores 1; the second sees 1 against 1 and lets the rebuild go.
void ElementCollisionColorManager::LateUpdate()
{
    if (m_ComputeCollision == 0) {
        return;
    }
    if (m_ComputeCollision != m_LastComputeCount) {
        m_LastComputeCount = m_ComputeCollision;
        return;
    }
    // Requests that arrive while a rebuild is still due keep their count and lead to a further
    // rebuild once Draw has lowered the flag.
    if (!m_GoComputeMap && !m_ZoomMove) {
        m_ComputeCollision = 0;
        // Has to return to zero with the count. If it stayed at 1, the next single request would
        // look settled at once and skip its waiting frame.
        m_LastComputeCount = 0;
        m_GoComputeMap = true;
    }
}

void ElementCollisionColorManager::Draw()
{
    // Leaves the flag raised, so the rebuild takes place in the first Draw after loading ends.
    if (Scenes::GOLoader::m_IsLoading) {
        return;
    }
    if (m_GoComputeMap) {
        ComputeCollisionTexture();
        // Lowered even when ComputeCollisionTexture returned early because rebuilding is switched
        // off; that request is then spent and the old copy stays.
        m_GoComputeMap = false;
        // Picking reads the copy: the target is drawn again only at the next
        // rebuild, which a settled board may never need.
        if (m_RendTex && m_RendTex->Discard()) {
            Platform::Core::ReturnFreedMemory();
        }
    }
    if (m_PrintCollisionMode && m_TexCollision) {
        const Platform::Core::Rect standard = Zovudedu::Display::ScreenManager::ScreenStandard();
        Platform::Gui::GUI::DrawTexture(GUIUtility::AdaptToScreenR(standard, false), m_TexCollision);
    }
}

// --- rebuild --------------------------------------------------------------------

void ElementCollisionColorManager::ComputeCollisionTexture()
{
    if (!m_ComputeMapCollision || !m_RendTex) {
        return;
    }
    // Length ribbons and angle marks, the shape faces over them, the ribbons again
    // over the faces, then the direction markers: a face's tap area is a square
    // about its incircle that can reach over its own sides, and a tap on a length
    // there must take the length, while an angle mark reaching into a face keeps
    // under it. The picking camera clears to black itself on its first pass and
    // paints over the faces without clearing on its second.
    Platform::Render::Graphics::Blit(m_TexToBlit ? m_TexToBlit : Texture::Black(), m_RendTex);
    DrawMeshOnCollisionMap(m_RendTex, {Kind::Length, Kind::Angle});
    DrawGUIEltOnCollisionMap(m_RendTex, {Kind::Shape});
    const auto& cam = Display::ShapeManager::m_CollisionCam;
    const bool camera = cam && !cam->IsDestroyed() && cam->gameObject() && !cam->gameObject()->IsDestroyed();
    if (camera) {
        // The mode is put back after the pass because the next rebuild's first pass relies on it.
        // Without the switch to Nothing, the second ribbon pass would wipe the faces just painted.
        const auto clear = cam->clearFlags();
        cam->SetClearFlags(Platform::Render::CameraClearFlags::Nothing);
        DrawMeshOnCollisionMap(m_RendTex, {Kind::Length});
        cam->SetClearFlags(clear);
    }
    // Painted last, so a direction marker wins wherever it overlaps something else.
    DrawGUIEltOnCollisionMap(m_RendTex, {Kind::Macaron});

    // The GUI pass may be drawing into a target of its own: give it back.
    const std::shared_ptr<RenderTexture> previous = RenderTexture::active();
    // ReadPixels takes no target as an argument, so the one to copy must be made active first.
    RenderTexture::SetActive(m_RendTex);
    m_TexCollision->ReadPixels(
        {0.0f, 0.0f, static_cast<float>(m_RendTex->width()), static_cast<float>(m_RendTex->height())}, 0, 0);
    m_TexCollision->Apply();
    RenderTexture::SetActive(previous);
    // Misses were learnt from the old picture and must not answer for the new one.
    ForgetMisses();
}

// One matching kind is enough, and an empty list matches nothing. The switch has no default, so
// the compiler can warn when Kind gains a value that is not handled.
bool ElementCollisionColorManager::IsOfKind(const ElementBase& elt, const std::vector<Kind>& kinds)
{
    for (const Kind kind : kinds) {
        switch (kind) {
        case Kind::Length:
            if (ElementKind::Is(elt, EltKind::Length)) {
                return true;
            }
            break;
        case Kind::Angle:
            if (ElementKind::Is(elt, EltKind::Angle)) {
                return true;
            }
            break;
        case Kind::Shape:
            if (ElementKind::Is(elt, EltKind::Shape)) {
                return true;
            }
            break;
        case Kind::Macaron:
            if (ElementKind::Is(elt, EltKind::Macaron)) {
                return true;
            }
            break;
        }
    }
    return false;
}

// Follows the first child at each level and ignores its siblings. A childless node is its own end,
// and null gives null.
GameObject* ElementCollisionColorManager::GetEndOfBranch(GameObject* node)
{
    while (node && node->transform().childCount() > 0) {
        node = node->transform().GetChild(0)->gameObject();
    }
    return node;
}

// Borrows the live board for one render: wanted leaves get their element's picking material, the
// others change layer, the camera draws, and then both are put back. Nothing may return between
// the swap and the restore, or the board would stay in picking colours on screen.
void ElementCollisionColorManager::DrawMeshOnCollisionMap(const std::shared_ptr<RenderTexture>& target,
                                                          const std::vector<Kind>& atype)
{
    if (atype.empty()) {
        return;
    }
    auto& shapes = Display::ShapeManager::Instance();
    const std::shared_ptr<GameObject> root = shapes.m_ObjRoot;
    if (!root || root->IsDestroyed() || !root->activeInHierarchy()) {
        return;
    }
    // What one leaf looked like before the pass. The renderer is set only for leaves whose
    // material was swapped, which is how the restore tells the two cases apart.
    struct Saved {
        GameObject* leaf = nullptr;
        int layer = 0;
        std::shared_ptr<Platform::Render::Renderer> renderer;
        std::shared_ptr<Material> material;
        bool owned = false;
    };
    std::vector<Saved> saved;
    // A copy: the walk must not follow changes of the child list.
    const std::vector<Platform::Engine::Transform*> children = root->transform().children();
    saved.reserve(children.size());
    for (Platform::Engine::Transform* child : children) {
        Saved s;
        s.leaf = GetEndOfBranch(child->gameObject());
        if (!s.leaf) {
            continue;
        }
        s.layer = s.leaf->layer();
        ElementBase* elt = nullptr;
        if (auto mesh = s.leaf->GetComponent<Skins::Fx::SkinMeshEltBaseBehaviour>(); mesh && mesh->m_SkinLB) {
            elt = mesh->m_SkinLB->element;
        }
        auto renderer = s.leaf->GetComponent<Platform::Render::Renderer>();
        // A leaf without a skin or an element behind it falls to the other branch, as does one
        // that is switched off for picking or of another kind.
        if (elt && renderer && elt->m_DrawCollision && IsOfKind(*elt, atype)) {
            // Made on first use and kept on the element, so later passes reuse it.
            if (!elt->m_CollisionMaterial) {
                elt->ComputeCollisionMaterial();
                // Lengths take the plain flat material; their picking colour goes on it here.
                if (elt->m_CollisionMaterial && !dynamic_cast<ElementAngleBase*>(elt)) {
                    elt->m_CollisionMaterial->SetColor("_Color", elt->GetColorID());
                }
            }
            s.renderer = renderer;
            s.material = renderer->sharedMaterial();
            // Asked before the swap, because afterwards the renderer holds the element's picking
            // material and the answer would no longer describe the old one.
            s.owned = renderer->ownsMaterial();
            renderer->SetSharedMaterial(elt->m_CollisionMaterial);
        } else {
            // Leaves that are not to be painted move to layer 0 while painted ones keep theirs, so
            // the layer is what sets them apart for the render.
            s.leaf->SetLayer(0);
        }
        saved.push_back(std::move(s));
    }
    const auto& cam = Display::ShapeManager::m_CollisionCam;
    // Without a usable camera nothing is drawn, yet the loop below still runs and undoes the
    // swaps.
    if (cam && !cam->IsDestroyed() && cam->gameObject() && !cam->gameObject()->IsDestroyed()) {
        shapes.DrawCollisionCam(target);
    }
    for (const Saved& s : saved) {
        if (s.renderer) {
            // The material goes back by the route that matches its ownership, so an owned one is
            // owned again and a shared one stays shared.
            if (s.owned) {
                s.renderer->SetMaterial(s.material);
            } else {
                s.renderer->SetSharedMaterial(s.material);
            }
        }
        s.leaf->SetLayer(s.layer);
    }
}

// Lets the elements paint themselves in list order into the given target, with the shared flat
// material and their own colour. The target is not cleared, so this adds to what earlier passes
// left, and the caller's active target is put back at the end.
void ElementCollisionColorManager::DrawGUIEltOnCollisionMap(const std::shared_ptr<RenderTexture>& target,
                                                            const std::vector<Kind>& atype)
{
    if (atype.empty() || !elementGraphManager) {
        return;
    }
    const std::shared_ptr<RenderTexture> previous = RenderTexture::active();
    RenderTexture::SetActive(target);
    // A copy: drawing may ask the graph for its shared full list again.
    const ElementList all = elementGraphManager->GetFullElements(true);
    for (const ElementPtr& elt : all) {
        if (elt && elt->m_DrawCollision && IsOfKind(*elt, atype)) {
            elt->DrawCollision(m_Material, elt->GetColorID());
        }
    }
    RenderTexture::SetActive(previous);
}

// --- lookups --------------------------------------------------------------------

ElementCollisionColorManager::Color ElementCollisionColorManager::GenerateColorFromID(const ElementBase& elt)
{
    const Color color = elt.GetColorID();
    // Does nothing when the colour is already held, so the first element registered for it keeps
    // it.
    m_DEltIDCol.try_emplace(color, elt.m_ID);
    return color;
}

// Keeps the colour leading to the current id when an element is renumbered. If its colour was
// stored for "A" and it is now "B", a call with previousId "A" turns the entry's text into "B".
void ElementCollisionColorManager::RegisterElt(const ElementBase& elt, std::string_view previousId)
{
    // One hash: a new colour is added; a held one is renamed only when it named
    // the element under its previous id, and otherwise keeps its first holder.
    const auto [entry, added] = m_DEltIDCol.try_emplace(elt.GetColorID(), elt.m_ID);
    // The end test comes before the text is read: a colour with a NaN channel is refused and
    // yields no entry to look into.
    if (!added && entry != m_DEltIDCol.end() && entry->second == previousId) {
        m_DEltIDCol.rename(entry, elt.m_ID);
    }
    ForgetMisses();
}

void ElementCollisionColorManager::DropElt(const ElementBase& elt)
{
    // The colour alone is not enough, since the entry may name another element that registered it
    // first; that one must keep it.
    if (const auto* entry = m_DEltIDCol.find(elt.GetColorID()); entry != nullptr && entry->second == elt.m_ID) {
        m_DEltIDCol.erase(entry);
    }
    ForgetMisses();
}

void ElementCollisionColorManager::ClearRegister()
{
    m_DEltIDCol.clear();
    ForgetMisses();
}

// Dropping the list's address and size as well makes the next lookup with a filled list start a
// fresh set.
void ElementCollisionColorManager::ForgetMisses()
{
    m_Misses.clear();
    m_MissList = nullptr;
    m_MissListSize = 0;
}

// On a 640 x 480 device, (320, 240) becomes (512, 384) in standard units and (256, 192) in picture
// pixels; counted from the bottom that is row 384 - 1 - 192 = 191.
void ElementCollisionColorManager::PixelOf(Vector2 position, int& column, int& row) const
{
    const Vector2 standard = GUIUtility::AdaptScreenToIpad(position, false);
    const int width = m_TexCollision ? m_TexCollision->width() : 0;
    const int height = m_TexCollision ? m_TexCollision->height() : 0;
    // The picture pixel that holds the point; rows count from the bottom.
    const int x = static_cast<int>(std::floor(standard.x / m_RendSizeFactor));
    const int y = static_cast<int>(std::floor(standard.y / m_RendSizeFactor));
    // std::clamp needs a lower bound no greater than the upper one, so the upper bound is held at
    // 0 when there is no texture and the width is 0.
    column = std::clamp(x, 0, std::max(width - 1, 0));
    row = std::clamp(height - 1 - y, 0, std::max(height - 1, 0));
}

// Positions outside the screen read the nearest border pixel. Without a texture the last colour
// read is returned, which is white before the first read.
ElementCollisionColorManager::Color ElementCollisionColorManager::GetMouseCollisionColor(Vector2 position)
{
    if (!m_TexCollision) {
        return m_ColClicked;
    }
    int column = 0;
    int row = 0;
    PixelOf(position, column, row);
    m_ColClicked = m_TexCollision->GetPixel(column, row);
    return m_ColClicked;
}

// Tries the register, then the remembered misses, then a scan of the list, in order of rising
// cost.
ElementCollisionColorManager::ElementPtr ElementCollisionColorManager::GetEltFromHashColor(Color color,
                                                                                           const ElementList& LElt)
{
    if (const auto* entry = m_DEltIDCol.find(color); entry != nullptr) {
        // A registered colour settles the matter: if the graph no longer knows the id the answer
        // is null, and the list is not scanned for another match.
        return elementGraphManager ? elementGraphManager->GetEltByID(entry->second) : nullptr;
    }
    // No element is near a colour with a channel that is no number; nor may it
    // join the misses, whose order it would break: it would stand for every
    // colour that agrees with it in the other channels.
    if (!ColorIdRegister::Holdable(color)) {
        return nullptr;
    }
    // The list is recognised by its address and size, not by its contents. Registering, dropping
    // and rebuilding forget the misses themselves, which covers changes that leave both alike.
    if (m_MissList != LElt.data() || m_MissListSize != LElt.size()) {
        m_Misses.clear();
        m_MissList = LElt.data();
        m_MissListSize = LElt.size();
    } else if (m_Misses.contains(color)) {
        return nullptr;
    }
    ++m_ScanCount;
    for (const ElementPtr& elt : LElt) {
        // The first element within tolerance wins, in list order, even if a later one is nearer.
        if (elt && CompareColorsWithTolerance(elt->GetColorID(), color)) {
            // Stored under the colour as read, not the element's own, so the next pick of the same
            // pixel colour ends at the register.
            m_DEltIDCol.try_emplace(color, elt->m_ID);
            return elt;
        }
    }
    m_Misses.insert(color);
    return nullptr;
}

bool ElementCollisionColorManager::CompareFloatColorsWithTolerance(float a, float b) const
{
    const float low = std::max(a - colorComparisonTolerance, 0.0f);
    const float high = std::min(a + colorComparisonTolerance, 1.0f);
    return b >= low && b <= high;
}

bool ElementCollisionColorManager::CompareColorsWithTolerance(Color color1, Color color2) const
{
    return CompareFloatColorsWithTolerance(color1.r, color2.r) && CompareFloatColorsWithTolerance(color1.g, color2.g) &&
           CompareFloatColorsWithTolerance(color1.b, color2.b) && CompareFloatColorsWithTolerance(color1.a, color2.a);
}

} // namespace Mirabon::Zovudedu::Core::Elements

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Core::Elements::ElementCollisionColorManager", Platform::Core::StateReset::Stage::Game,
    [] { Mirabon::Zovudedu::Core::Elements::ElementCollisionColorManager::ResetStatics(); });
} // namespace
