#include "game/levels/badges/RedorizTemplates.h"

#include "game/foundation/text/TextMeshLocalizer.h"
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

// The card's layout in its own units, one a pixel on the reference screen. The
// card's quarter turn about x shows a face's -y side to the camera and puts its
// -z edge at the top. The paper is tall enough to cover the flip buttons' hidden
// place (their centre 212 below the middle) and leave their slid-out place free.
constexpr float kPaperWidth = 280.0f;
constexpr float kPaperHeight = 480.0f;
// Nearer the camera the further towards -y: the flip buttons lie behind the paper.
constexpr float kPaperDepth = -2.0f;
constexpr float kPictureDepth = -2.2f;
constexpr float kTextDepth = -2.4f;
constexpr float kNameCentre = -190.0f;
constexpr float kDescriptionCentre = -75.0f;
constexpr float kPictureCentre = 110.0f;

// A 10 by 10 plane lying in x and z: a card face's picture, its texture's top
// towards the face's -z edge, so that it stands upright on the turned card.
std::shared_ptr<Platform::Render::Mesh> Plane()
{
    static const auto plane = [] {
        auto mesh = std::make_shared<Platform::Render::Mesh>();
        mesh->SetVertices({{-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}, {-5.0f, 0.0f, 5.0f}});
        mesh->SetUV({{0, 1}, {1, 1}, {1, 0}, {0, 0}});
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

// A text of the card, one font pixel a card unit, broken into lines that keep
// within the paper. The book sets the text, so the breaker looks up no key.
void AddText(GameObject& object, int fontSize, int maxCharsPerLine, Platform::Core::Color colour)
{
    // Turned so that the text's up is the face's -z: upright on the turned card.
    object.transform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    auto text = object.AddComponent<Platform::Render::TextMesh>();
    text->SetFontSize(fontSize);
    text->SetCharacterSize(10.0f);
    text->SetColor(colour);
    text->SetAnchor(Platform::Render::TextAnchor::MiddleCenter);
    text->SetAlignment(Platform::Render::TextAlignment::Center);
    auto breaker = object.AddComponent<Localization::TextMeshLocalizer>();
    breaker->NbrMaxCharPerLine = maxCharsPerLine;
    breaker->m_UseTextMgr = false;
}

// One face of the card; the verso is the same face turned half round about the
// card's depth axis, so that it shows on the card's other side when the card
// rests at that turn.
void BuildFace(GameObject& card, const std::string& name, float turn)
{
    auto face = Child(card, name, {0.0f, 0.0f, 0.0f});
    face->transform().SetLocalEulerAngles({0.0f, 0.0f, turn});
    auto back = Child(*face, "CardBack", {0.0f, kPaperDepth, 0.0f});
    AddPicture(*back, Plane());
    back->transform().SetLocalScale({kPaperWidth / 10.0f, 1.0f, kPaperHeight / 10.0f});
    back->GetComponent<Platform::Render::MeshRenderer>()->material()->SetMainTexture(
        Platform::Render::Texture::Load("Images/Redoriz/CardBack"));
    auto picture = Child(*face, "CardPic", {0.0f, kPictureDepth, kPictureCentre});
    AddPicture(*picture, Plane());
    auto title = Child(*face, "CardName", {0.0f, kTextDepth, kNameCentre});
    AddText(*title, 22, 16, {0.25f, 0.15f, 0.05f, 1.0f});
    auto content = Child(*face, "CardContent", {0.0f, kTextDepth, kDescriptionCentre});
    AddText(*content, 17, 24, {0.2f, 0.2f, 0.2f, 1.0f});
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
