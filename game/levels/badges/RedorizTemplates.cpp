#include "game/levels/badges/RedorizTemplates.h"

#include "game/levels/badges/BadgeView.h"
#include "game/levels/badges/Redoriz.h"
#include "game/levels/badges/RedorizFlipButton.h"

#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Texture.h"

namespace Mirabon::Zovudedu::Core::Levels {

using Platform::Engine::GameObject;

namespace {

// A 10 by 10 plane lying in x and z, facing up: a card face that the card's
// quarter turn about x shows to the camera.
std::shared_ptr<Platform::Render::Mesh> Plane()
{
    static const auto plane = [] {
        auto mesh = std::make_shared<Platform::Render::Mesh>();
        mesh->SetVertices({{-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}, {-5.0f, 0.0f, 5.0f}});
        mesh->SetUV({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        mesh->SetTriangles({0, 2, 1, 0, 3, 2});
        mesh->SetName("Plane");
        return mesh;
    }();
    return plane;
}

std::shared_ptr<GameObject> Child(GameObject& parent, const std::string& name, Platform::Core::Vector3 localPos)
{
    auto child = GameObject::Create(name, &parent.transform());
    child->SetLayer(parent.layer());
    child->transform().SetLocalPosition(localPos);
    return child;
}

void AddPicture(GameObject& object, const std::shared_ptr<Platform::Render::Mesh>& mesh)
{
    object.AddComponent<Platform::Render::MeshFilter>()->SetSharedMesh(mesh);
    object.AddComponent<Platform::Render::MeshRenderer>()->SetSharedMaterial(
        std::make_shared<Platform::Render::Material>("Unlit/Transparent"));
}

void AddText(GameObject& object, int fontSize, Platform::Core::Color colour)
{
    auto text = object.AddComponent<Platform::Render::TextMesh>();
    text->SetFontSize(fontSize);
    text->SetCharacterSize(0.5f);
    text->SetColor(colour);
    text->SetAnchor(Platform::Render::TextAnchor::MiddleCenter);
}

// One face of the card; the verso is the same face turned half round about the
// card's depth axis.
void BuildFace(GameObject& card, const std::string& name, float turn)
{
    auto face = Child(card, name, {0.0f, 0.0f, 0.0f});
    face->transform().SetLocalEulerAngles({0.0f, turn, 0.0f});
    auto back = Child(*face, "CardBack", {0.0f, -0.2f, 0.0f});
    AddPicture(*back, Plane());
    back->transform().SetLocalScale({14.0f, 1.0f, 20.0f});
    back->GetComponent<Platform::Render::MeshRenderer>()->material()->SetMainTexture(
        Platform::Render::Texture::Load("Images/Redoriz/CardBack"));
    auto picture = Child(*face, "CardPic", {0.0f, -0.4f, 30.0f});
    AddPicture(*picture, Plane());
    auto title = Child(*face, "CardName", {0.0f, -0.5f, -20.0f});
    title->transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    AddText(*title, 40, {0.25f, 0.15f, 0.05f, 1.0f});
    auto content = Child(*face, "CardContent", {0.0f, -0.5f, -60.0f});
    content->transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    AddText(*content, 28, {0.2f, 0.2f, 0.2f, 1.0f});
    auto flip = Child(*face, "FlipButton", Redoriz::m_FlipBtHiddenPos);
    AddPicture(*flip, Plane());
    flip->transform().SetLocalScale({4.0f, 1.0f, 4.0f});
    flip->GetComponent<Platform::Render::MeshRenderer>()->material()->SetMainTexture(
        Platform::Render::Texture::Load("Images/Redoriz/FlipButton"));
    flip->AddComponent<Platform::Engine::BoxCollider2D>()->SetSize({10.0f, 10.0f});
    flip->AddComponent<RedorizFlipButton>();
}

void BuildCard(GameObject& card)
{
    card.SetLayer(RedorizTemplates::BookLayer);
    card.transform().SetPosition({250.0f, 0.0f, 100.0f});
    card.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    BuildFace(card, "CardRecto", 0.0f);
    BuildFace(card, "CardVerso", 180.0f);
}

void BuildBadge(GameObject& badge)
{
    auto quad = Platform::Render::Mesh::Quad();
    auto view = badge.AddComponent<BadgeView>();
    view->shadow = Child(badge, "Shadow", {2.0f, -2.0f, 1.0f});
    view->background = Child(badge, "Background", {0.0f, 0.0f, 0.0f});
    view->foreground = Child(badge, "Foreground", {0.0f, 0.0f, -1.0f});
    // Each part's picture sits on a child sized in world units, so that a part's
    // own scale (a Power badge's larger shadow) multiplies it.
    for (const auto& [part, size] :
         {std::pair{view->shadow, 44.0f}, std::pair{view->background, 40.0f}, std::pair{view->foreground, 32.0f}}) {
        auto picture = Child(*part, "Picture", {0.0f, 0.0f, 0.0f});
        AddPicture(*picture, quad);
        picture->transform().SetLocalScale({size, size, 1.0f});
    }
    view->shadow->GetComponentInChildren<Platform::Render::MeshRenderer>(true)->material()->SetMainTexture(
        Platform::Render::Texture::Load("Images/Redoriz/PieceOmbre"));
}

} // namespace

void RedorizTemplates::RegisterAll()
{
    using Platform::Engine::ObjectTemplates;
    if (!ObjectTemplates::Exists(Redoriz::CardPrefabPath)) {
        ObjectTemplates::Register(Redoriz::CardPrefabPath, BuildCard);
    }
    if (!ObjectTemplates::Exists(BadgeView::PrefabPath)) {
        ObjectTemplates::Register(BadgeView::PrefabPath, BuildBadge);
    }
}

} // namespace Mirabon::Zovudedu::Core::Levels
