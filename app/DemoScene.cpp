/*
 * Puts together a scene of separate game objects: a camera, a textured quad, a star, a ribbon, a
 * line, a text and a GUI component. The shapes are built once, from points computed here;
 * afterwards only two things run per frame, the turning of the quad and the star and the GUI
 * drawing. World positions are centred on the screen with y upwards, whereas the GUI counts pixels
 * from the top left corner with y downwards.
 */
#include "DemoScene.h"
#include "CrashIcon.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/GUI.h"
#include "platform/render/Camera.h"
#include "platform/render/Font.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Demo {

namespace {

using Platform::Core::Color;
using Platform::Core::Rect;
using Platform::Core::Vector2;
using Platform::Core::Vector3;
using Platform::Engine::GameObject;
using namespace Platform::Render;
namespace Gui = Platform::Gui;

// The colour property's name depends on the shader: the flat shader takes the default, while the
// additive one used for the line needs "_TintColor".
std::shared_ptr<Material> MakeMaterial(const std::string& shader, Color color, const std::string& param = "_Color")
{
    auto m = std::make_shared<Material>(shader);
    m->SetColor(param, color);
    return m;
}

// Turns its object about the view axis.
struct Spin : Platform::Engine::Component {
    float degreesPerSecond = 20.0f;
    void Update() override
    {
        auto& t = transform();
        // Scaling by the frame time makes the speed independent of the frame rate: at 20 degrees
        // per second, a frame of 0.05 s turns the object by 1 degree.
        t.SetLocalEulerAngles(t.localEulerAngles() +
                              Vector3{0, 0, degreesPerSecond * Platform::Core::Time::deltaTime()});
    }
};

// The GUI pass of the demo: a title, a tinted and a turned texture, a box and a button.
struct DemoGui : Platform::Engine::Component {
    // Loaded once with the component, because OnGUI runs again and again.
    std::shared_ptr<Texture> picture = Texture::Load("Std/Texture/Demo");
    Gui::GUIStyle title;
    Gui::GUIStyle caption;
    int clicks = 0;

    DemoGui()
    {
        title.font = Font::Load("Images/SplashScreen/slappyinline");
        title.fontSize = 56;
        title.alignment = Gui::TextAnchor::UpperCenter;
        title.normal.textColor = {1.0f, 0.96f, 0.85f, 1.0f};
        caption.fontSize = 20;
        caption.wordWrap = true;
        caption.alignment = Gui::TextAnchor::UpperLeft;
    }

    // Reads the screen size at each call, so the layout follows a resized window. Positions are
    // fractions of the screen, while the cards and the button keep fixed pixel sizes.
    void OnGUI() override
    {
        const float w = static_cast<float>(Platform::Screen::Screen::width());
        const float h = static_cast<float>(Platform::Screen::Screen::height());
        Gui::GUI::Label(Rect(0, h * 0.03f, w, 80), "Zovudedu", title);

        // Colour and matrix are shared by all GUI drawing, so both are kept here to be put back
        // after the second card.
        const Color saved = Gui::GUI::color();
        const auto matrix = Gui::GUI::matrix();
        const Rect card(w * 0.06f, h * 0.62f, 160, 160);
        Gui::GUI::DrawTexture(card, picture, Gui::ScaleMode::ScaleToFit);
        Gui::GUI::SetColor({0.6f, 0.9f, 1.0f, 0.85f});
        // Set 190 to the right of the first card: its width of 160 and a gap of 30.
        const Rect turned(w * 0.06f + 190, h * 0.62f, 160, 160);
        Gui::GUI::RotateAroundPivot(15.0f, turned.center());
        Gui::GUI::DrawTexture(turned, picture, Gui::ScaleMode::ScaleToFit);
        // Without these two resets the box, the caption and the button would be turned and tinted
        // as well.
        Gui::GUI::SetMatrix(matrix);
        Gui::GUI::SetColor(saved);

        Gui::GUI::Box(Rect(w * 0.62f, h * 0.62f, w * 0.32f, 120), "");
        // Inset by 10 on the left, right and top; the height of 110 then ends level with the
        // bottom of the box, which is 120 high.
        Gui::GUI::Label(Rect(w * 0.62f + 10, h * 0.62f + 10, w * 0.32f - 20, 110),
                        "Meshes through a camera above, the GUI pass down here: textures, text and a button.", caption);
        // Drawing the button and testing it are one call, which returns true when a click
        // completes. The count is raised before it is logged, so the first press reports 1.
        if (Gui::GUI::Button(Rect(w * 0.62f, h * 0.62f + 135, 160, 44), "Play")) {
            ++clicks;
            Platform::Core::Log("Play pressed " + std::to_string(clicks) + " times");
        }
    }
};

} // namespace

void BuildIntroScene(Platform::Engine::Scene&)
{
    AddCrashNotification();
    // The orthographic size is half the visible height: a screen 768 high gives 384, and so one
    // unit per pixel. It is read once, so a later resize changes that scale.
    const float halfHeight = static_cast<float>(Platform::Screen::Screen::height()) * 0.5f;

    // One world unit is one pixel; the camera clears to the night-blue board.
    auto camObject = GameObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    camObject->transform().SetPosition({0, 0, -10});
    auto cam = camObject->AddComponent<Camera>();
    cam->SetOrthographicSize(halfHeight);
    cam->SetBackgroundColor({0.11f, 0.2f, 0.33f, 1.0f});

    // A textured quad.
    auto quad = GameObject::Create("Picture");
    quad->transform().SetPosition({-250, 60, 0});
    quad->transform().SetLocalScale({200, 200, 1});
    quad->AddComponent<MeshFilter>()->SetMesh(Mesh::Quad());
    auto quadMaterial = std::make_shared<Material>("Unlit/Transparent");
    quadMaterial->SetMainTexture(Texture::Load("Std/Texture/Demo"));
    quad->AddComponent<MeshRenderer>()->SetSharedMaterial(quadMaterial);
    // Negative, so the picture turns against the star, and more slowly: 30 seconds for a full turn
    // instead of 18.
    quad->AddComponent<Spin>()->degreesPerSecond = -12.0f;

    // A flat polygon: a five-pointed star, turning.
    std::vector<Vector2> star;
    // Ten corners 36 degrees apart, starting straight up, alternate between the outer radius 110
    // and the inner 45. Corner 0 is (0, 110), and corner 1, at 126 degrees, is about (-26, 36).
    for (int i = 0; i < 10; ++i) {
        const float a = 3.1415927f * 0.5f + static_cast<float>(i) * 3.1415927f / 5.0f;
        const float r = i % 2 == 0 ? 110.0f : 45.0f;
        star.push_back({r * std::cos(a), r * std::sin(a)});
    }
    auto starObject = GameObject::Create("Star");
    starObject->transform().SetPosition({40, 60, 0});
    starObject->AddComponent<MeshFilter>()->SetMesh(Mesh::Polygon(star));
    starObject->AddComponent<MeshRenderer>()->SetSharedMaterial(
        MakeMaterial("Flat/Color", {0.96f, 0.64f, 0.38f, 1.0f}));
    starObject->AddComponent<Spin>();

    // A ribbon along a wave, and a glowing line over it.
    std::vector<Vector2> wave;
    std::vector<Vector3> glow;
    // Gives 41 points with x from 180 to 460 and y within 50 of 60. The line repeats the wave 90
    // units lower, so its first point is (180, -30) where the ribbon's is (180, 60).
    for (int i = 0; i <= 40; ++i) {
        const float x = 180.0f + static_cast<float>(i) * 7.0f;
        const float y = 60.0f + 50.0f * std::sin(static_cast<float>(i) * 0.3f);
        wave.push_back({x, y});
        glow.push_back({x, y - 90.0f, 0});
    }
    // The object stays at the origin, so its points are already world positions; the star's points
    // are relative to its own centre.
    auto ribbon = GameObject::Create("Ribbon");
    ribbon->AddComponent<MeshFilter>()->SetMesh(Mesh::Ribbon(wave, 16.0f));
    ribbon->AddComponent<MeshRenderer>()->SetSharedMaterial(MakeMaterial("Flat/Color", {0.16f, 0.62f, 0.56f, 1.0f}));
    auto lineObject = GameObject::Create("UserShape");
    auto line = lineObject->AddComponent<LineRenderer>();
    line->SetPositions(glow);
    line->SetWidth(3.5f, 3.5f);
    line->SetSharedMaterial(MakeMaterial("Particles/Additive", {0.5f, 0.3f, 0.05f, 0.8f}, "_TintColor"));

    // Text on a scene object.
    auto label = GameObject::Create("Caption");
    label->transform().SetPosition({40, -55, 0});
    auto text = label->AddComponent<TextMesh>();
    text->SetText("meshes, a line and scene text");
    text->SetFontSize(26);
    text->SetCharacterSize(10.0f);
    text->SetAnchor(TextAnchor::MiddleCenter);
    text->SetColor({0.9f, 0.95f, 1.0f, 1.0f});

    GameObject::Create("GUI")->AddComponent<DemoGui>();
}

} // namespace Demo
