/*
 * Builds the math card as a scene template and fills it for one shape. RegisterTemplate hands
 * BuildCard to the template registry; BuildCard lays out the back, the pictures and the texts and
 * stores them in the fields of the MathCard component. SetInfo then loads a record's pictures and
 * texts into those fields, skipping parts that are null. Positions and sizes are in card units,
 * measured from the card's centre.
 */
#include "game/levels/badges/MathCard.h"

#include "game/foundation/text/TextManager.h"
#include "game/levels/badges/Redoriz.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/os/TextCase.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Texture.h"

#include <string>

namespace Mirabon::Zovudedu::Core::Levels {

using Localization::TextManager;
using Platform::Core::Vector3;
using Platform::Engine::GameObject;
using Platform::Render::MeshRenderer;
using Platform::Render::TextMesh;
using Platform::Render::Texture;

namespace {

// The card, its parts and their quads each get this layer explicitly; a part added later needs the
// same call to be on the book's layer.
constexpr int kBookLayer = Redoriz::kBookLayer;
// A picture part of scale 1 spans this many card units, like a plane of the
// card template.
constexpr float kPlaneSize = 30.0f;

// The textured quad under a picture part: the part lies in its own x-z plane
// (its scale is (width, 1, height)), turned to face the book camera.
std::shared_ptr<MeshRenderer> PictureQuad(GameObject& part, float size)
{
    auto quad = GameObject::Create("Quad", &part.transform());
    quad->SetLayer(kBookLayer);
    // This quarter turn undoes the part's -90 degrees about x, so the quad faces the way the card
    // does. It also lays the quad's height along the part's z axis, which is why the part's z
    // scale sets the picture's height.
    quad->transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    quad->transform().SetLocalScale({size, size, 1.0f});
    quad->AddComponent<Platform::Render::MeshFilter>()->SetSharedMesh(Platform::Render::Mesh::Quad());
    auto renderer = quad->AddComponent<MeshRenderer>();
    renderer->SetMaterial(std::make_shared<Platform::Render::Material>("Unlit/Transparent"));
    return renderer;
}

// Makes a picture part that has no texture yet: SetPicture later finds the quad's renderer below
// the part and gives it one.
std::shared_ptr<GameObject> Picture(GameObject& card, const char* name, Vector3 at, float size)
{
    auto part = GameObject::Create(name, &card.transform());
    part->SetLayer(kBookLayer);
    part->transform().SetLocalPosition(at);
    part->transform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    PictureQuad(*part, size);
    return part;
}

std::shared_ptr<TextMesh> Text(GameObject& card, const char* name, Vector3 at, int fontSize,
                               Platform::Core::Color colour = Platform::Core::Color::black())
{
    auto go = GameObject::Create(name, &card.transform());
    go->SetLayer(kBookLayer);
    go->transform().SetLocalPosition(at);
    auto text = go->AddComponent<TextMesh>();
    text->SetFontSize(fontSize);
    text->SetCharacterSize(10.0f);
    text->SetColor(colour);
    // With this anchor the given position is the left end of the text, so texts of different
    // lengths start in the same column.
    text->SetAnchor(Platform::Render::TextAnchor::MiddleLeft);
    return text;
}

void SetPicture(const std::shared_ptr<GameObject>& part, const std::shared_ptr<Texture>& picture)
{
    if (!part) {
        return;
    }
    if (auto quad = part->GetComponentInChildren<MeshRenderer>(true)) {
        quad->material()->SetMainTexture(picture);
    }
}

void BuildCard(GameObject& card)
{
    auto math = card.AddComponent<MathCard>();
    card.SetLayer(kBookLayer);
    // The back lies behind everything (larger z is farther from the camera).
    math->m_Back = GameObject::Create("Back", &card.transform());
    math->m_Back->SetLayer(kBookLayer);
    math->m_Back->transform().SetLocalPosition({0.0f, 0.0f, 2.0f});
    // On a quad of one unit the card covers -500 to 500 in x and -320 to 320 in y, the range the
    // positions below have to stay in.
    math->m_Back->transform().SetLocalScale({1000.0f, 640.0f, 1.0f});
    math->m_Back->AddComponent<Platform::Render::MeshFilter>()->SetSharedMesh(Platform::Render::Mesh::Quad());
    auto back = math->m_Back->AddComponent<MeshRenderer>();
    back->SetMaterial(std::make_shared<Platform::Render::Material>("Unlit/Transparent"));
    back->material()->SetMainTexture(Texture::Load("Images/Redoriz/IDCard/Back"));

    // Pictures stand at z 1, between the back at 2 and the texts at 0.
    math->m_Char = Picture(card, "Char", {-320.0f, 60.0f, 1.0f}, kPlaneSize);
    math->m_Shape = Picture(card, "Shape", {-320.0f, -190.0f, 1.0f}, kPlaneSize);
    // SetInfo does not scale this part, so its size is settled here: 3 * 30 = 90 card units
    // square, whatever the picture's proportions.
    math->m_Point = Picture(card, "Point", {390.0f, -200.0f, 1.0f}, 3.0f * kPlaneSize);

    math->m_Family = Text(card, "Family", {-470.0f, 290.0f, 0.0f}, 24);
    math->m_Latin = Text(card, "Latin", {-120.0f, 270.0f, 0.0f}, 40);
    math->m_Math = Text(card, "Math", {-120.0f, 210.0f, 0.0f}, 28);
    math->m_Symbole = Text(card, "Symbole", {-470.0f, -60.0f, 0.0f}, 24);
    // Each label at x -120 shares its row height with its number at x 400.
    const float rows[] = {130.0f, 60.0f, -10.0f, -80.0f};
    math->m_EqualSide = Text(card, "EqualSide", {-120.0f, rows[0], 0.0f}, 28);
    math->m_AngleRight = Text(card, "AngleRight", {-120.0f, rows[1], 0.0f}, 28);
    math->m_ParraSide = Text(card, "ParraSide", {-120.0f, rows[2], 0.0f}, 28);
    math->m_EqualAngle = Text(card, "EqualAngle", {-120.0f, rows[3], 0.0f}, 28);
    math->m_NbrEqualSide = Text(card, "NbrEqualSide", {400.0f, rows[0], 0.0f}, 32);
    math->m_NbrAngleRight = Text(card, "NbrAngleRight", {400.0f, rows[1], 0.0f}, 32);
    math->m_NbrParraSide = Text(card, "NbrParraSide", {400.0f, rows[2], 0.0f}, 32);
    math->m_NbrEqualAngle = Text(card, "NbrEqualAngle", {400.0f, rows[3], 0.0f}, 32);
    math->m_PntFight = Text(card, "PntFight", {-120.0f, -200.0f, 0.0f}, 28);
}

void SetText(const std::shared_ptr<TextMesh>& mesh, std::string text)
{
    if (mesh) {
        mesh->SetText(std::move(text));
    }
}

} // namespace

void MathCard::RegisterTemplate()
{
    if (!Platform::Engine::ObjectTemplates::Exists(TemplatePath)) {
        Platform::Engine::ObjectTemplates::Register(TemplatePath, BuildCard);
    }
}

Vector3 MathCard::PictureScale(const std::shared_ptr<Texture>& picture, float size)
{
    if (!picture || picture->width() <= 0 || picture->height() <= 0) {
        return {size, 1.0f, size};
    }
    // The height stays fixed and the width follows: a 100 x 200 picture with size 7 gives {3.5, 1,
    // 7}, which on a quad of 30 units is 105 x 210 card units.
    return {size * static_cast<float>(picture->width()) / static_cast<float>(picture->height()), 1.0f, size};
}

// Each call overwrites the pictures, their scales and the texts, so a card can be filled again for
// another shape.
void MathCard::SetInfo(const Tutorials::TutorialBank::EvoInfo& info)
{
    const auto character = Texture::Load(info.m_CharTexPath);
    SetPicture(m_Char, character);
    if (m_Char) {
        m_Char->transform().SetLocalScale(PictureScale(character, 7.0f));
    }
    const auto symbol = Texture::Load(info.m_SymboleTexPath);
    SetPicture(m_Shape, symbol);
    if (m_Shape) {
        m_Shape->transform().SetLocalScale(PictureScale(symbol, 7.5f));
    }
    SetPicture(m_Point, Texture::Load(info.m_ShieldValuePath));

    // m_FamillyStr is shown as it stands, while m_Name and m_MathName are keys looked up in
    // TextManager.
    SetText(m_Family, TextManager::Get("Redoriz.Familly") + " : " + info.m_FamillyStr);
    // Upper-casing comes after the lookup, since the key has to reach TextManager unchanged.
    SetText(m_Latin, Platform::Os::ToUpperInvariant(TextManager::Get(info.m_Name)));
    SetText(m_Math, TextManager::Get(info.m_MathName));
    SetText(m_Symbole, Platform::Os::ToUpperInvariant(TextManager::Get("CardMath.Symbol")));
    SetText(m_EqualSide, TextManager::Get("CardMath.EqualSide"));
    SetText(m_AngleRight, TextManager::Get("CardMath.AngleRight"));
    SetText(m_ParraSide, TextManager::Get("CardMath.ParraSide"));
    SetText(m_EqualAngle, TextManager::Get("CardMath.EqualAngle"));
    SetText(m_PntFight, TextManager::Get("CardMath.PntFight"));
    SetText(m_NbrEqualSide, std::to_string(info.m_NbrEqualSide));
    SetText(m_NbrAngleRight, std::to_string(info.m_NbrAngleRight));
    SetText(m_NbrParraSide, std::to_string(info.m_NbrParraSide));
    SetText(m_NbrEqualAngle, std::to_string(info.m_NbrEqualAngle));
}

} // namespace Mirabon::Zovudedu::Core::Levels
