// A dialog scene drawn for real: a button opens a dialog that fades in through
// its canvas group, its overlay closes it, a toggle stays in step with it and a
// spinner turns while two requesters hold it. Pixels are read back.
#include "libs/views/View.h"
#include "libs/views/ViewOverlay.h"
#include "libs/views/ViewToggler.h"
#include "libs/views/spinners/CanvasGroupViewAnimator.h"
#include "libs/views/spinners/Spinner.h"
#include "libs/views/spinners/SpinnerView.h"

#include "platform/engine/GameObject.h"
#include "platform/gui/GUI.h"
#include "platform/input/Input.h"
#include "platform/input/InputInjector.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"
#include "platform/testing/TestLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Platform::Ui;
using hldn::ViewSystem::View;
using hldn::ViewSystem::ViewOverlay;
using hldn::ViewSystem::ViewToggler;
using Mirabon::Views::Spinners::CanvasGroupViewAnimator;
using Mirabon::Views::Spinners::Spinner;
using Mirabon::Views::Spinners::SpinnerView;
using Platform::Core::Color;
using Platform::Core::Color32;
using Platform::Core::Vector2;
using Platform::Engine::GameObject;
using Platform::Render::RenderTexture;

namespace {

constexpr int kSize = 64;

// Screen 64 x 64, y down:
//   "Open" button, blue, at (0, 56) 8 x 8; toggle, white, at (56, 56) 8 x 8;
//   dialog over the whole screen: overlay, dark grey, then a red panel at (16, 16) 32 x 32;
//   spinner, three yellow items on slots at (0, 0), (8, 0), (16, 0), 8 x 8 each.
struct DialogScene : ::testing::Test {
    Platform::Testing::TestLoop loop;
    Platform::Input::InputInjector input;
    std::shared_ptr<RenderTexture> target = RenderTexture::Create(kSize, kSize, 0, Platform::Render::FilterMode::Point);
    std::shared_ptr<GameObject> canvas = GameObject::Create("Canvas");
    std::shared_ptr<View> dialog;
    std::shared_ptr<Toggle> toggle;
    std::shared_ptr<SpinnerView> spinnerView;
    std::vector<std::shared_ptr<RectTransform>> items;
    std::shared_ptr<Spinner> spinner;

    static std::shared_ptr<GameObject> Rect(const std::string& name, GameObject& parent, float x, float y, float w,
                                            float h)
    {
        auto go = GameObject::Create(name, &parent.transform());
        go->AddComponent<RectTransform>()->Set({0, 1}, {0, 1}, {x, -y}, {w, h}, {0, 1});
        return go;
    }
    static void Paint(GameObject& go, Color c) { go.AddComponent<Image>()->SetColor(c); }

    DialogScene()
    {
        Platform::Screen::Screen::SetSize(kSize, kSize);
        Platform::Gui::GUI::Reset();
        Platform::Input::Input::Reset();
        Canvas::Reset();
        canvas->SetActive(false);
        canvas->AddComponent<Canvas>();

        auto open = Rect("Open", *canvas, 0, 56, 8, 8);
        Paint(*open, Color::blue());
        auto openButton = open->AddComponent<Button>();

        // The dialog is set up inactive, as scene data arrives, and starts hidden.
        auto dialogObject = Rect("Dialog", *canvas, 0, 0, 64, 56);
        dialogObject->AddComponent<Canvas>();
        dialogObject->AddComponent<CanvasGroup>();
        dialogObject->AddComponent<CanvasGroupViewAnimator>();
        dialog = dialogObject->AddComponent<View>();
        dialog->SetInvisibleOnStart(true);
        auto overlay = Rect("Overlay", *dialogObject, 0, 0, 64, 56);
        Paint(*overlay, Color(0.25f, 0.25f, 0.25f, 1.0f));
        dialogObject->AddComponent<ViewOverlay>()->SetOverlay(overlay->AddComponent<Button>());
        Paint(*Rect("Panel", *dialogObject, 16, 16, 32, 32), Color::red());

        auto switchObject = Rect("Switch", *canvas, 56, 56, 8, 8);
        Paint(*switchObject, Color::white());
        toggle = switchObject->AddComponent<Toggle>();
        toggle->SetIsOnWithoutNotify(false);
        auto toggler = switchObject->AddComponent<ViewToggler>();
        toggler->SetTarget(dialog);
        toggler->SetToggle(toggle);

        // Drawn last, the spinner sits in front of the dialog.
        auto spinnerObject = Rect("Spinner", *canvas, 0, 0, 24, 8);
        spinnerView = spinnerObject->AddComponent<SpinnerView>();
        spinnerView->SetInvisibleOnStart(true);
        auto ring = Rect("Ring", *spinnerObject, 0, 0, 24, 8);
        for (int i = 0; i < 3; ++i) {
            auto item = GameObject::Create("Item", &ring->transform());
            auto rect = item->AddComponent<RectTransform>();
            rect->Set({i / 3.0f, 0}, {(i + 1) / 3.0f, 1}, {0, 0}, {0, 0});
            Paint(*item, Color(1, 1, 0, 1));
            items.push_back(rect);
        }
        spinner = ring->AddComponent<Spinner>();
        spinner->items = items;
        spinner->ease = Platform::Core::AnimationCurve::EaseInOut(0, 0, 1, 1);

        openButton->onClick().Add([this] { dialog->SetVisible(true); });
        canvas->SetActive(true);
        RenderTexture::SetActive(target);
    }
    ~DialogScene() override
    {
        RenderTexture::SetActive(nullptr);
        Platform::Gui::GUI::Reset();
        Platform::Input::Input::Reset();
        Canvas::Reset();
        Platform::Screen::Screen::Reset();
    }

    void Frame(double seconds = 0.1)
    {
        Platform::Render::Graphics::Blit(Platform::Render::Texture::Black(), target);
        RenderTexture::SetActive(target);
        loop.Step(seconds);
        input.EndFrame();
    }
    void Click(Vector2 at)
    {
        input.PressMouseButton(0, at);
        Frame();
        input.ReleaseMouseButton(0, at);
        Frame();
    }
    Color32 At(int x, int y) const { return target->GetPixel32(x, kSize - 1 - y); }
};

// Blended colours over black, with a tolerance of 3 for the 8-bit rounding.
void ExpectNear(Color32 actual, Color32 expected, const std::string& what)
{
    EXPECT_LE(std::abs(actual.r - expected.r), 3) << what << ": r " << int(actual.r) << " not " << int(expected.r);
    EXPECT_LE(std::abs(actual.g - expected.g), 3) << what << ": g " << int(actual.g) << " not " << int(expected.g);
    EXPECT_LE(std::abs(actual.b - expected.b), 3) << what << ": b " << int(actual.b) << " not " << int(expected.b);
}

} // namespace

TEST_F(DialogScene, TheDialogFadesInClosesFromItsOverlayAndKeepsTheToggleInStep)
{
    Frame();
    ExpectNear(At(32, 32), {0, 0, 0, 255}, "hidden at start");
    ExpectNear(At(4, 60), {0, 0, 255, 255}, "the open button");

    // Press and release "Open": the dialog shows and fades in from alpha 0 over 0.4 s.
    input.PressMouseButton(0, Vector2{4, 60});
    Frame();
    input.ReleaseMouseButton(0, Vector2{4, 60});
    Frame();
    EXPECT_TRUE(dialog->Visible());
    EXPECT_TRUE(toggle->isOn()) << "the toggle follows the dialog";
    // The fade starts in the next frame, after the view's own step.
    std::vector<int> reds;
    for (int i = 0; i < 5; ++i) {
        Frame();
        reds.push_back(At(32, 32).r);
    }
    // The whole dialog fades: the panel at alpha a over the overlay's grey (0.25) at a.
    const float alphas[] = {0.25f, 0.5f, 0.75f, 1.0f, 1.0f};
    for (size_t i = 0; i < reds.size(); ++i) {
        const float a = alphas[i];
        const float expected = 255.0f * a + (1.0f - a) * 63.75f * a;
        EXPECT_LE(std::abs(reds[i] - expected), 3.0f) << "frame " << i << " of the fade in: " << reds[i];
    }
    ExpectNear(At(2, 2), {64, 64, 64, 255}, "the overlay around the panel");

    // A press on the panel does nothing; a press on the overlay closes the dialog.
    Click({32, 32});
    EXPECT_TRUE(dialog->Visible());
    Click({60, 4});
    EXPECT_FALSE(dialog->Visible());
    EXPECT_FALSE(toggle->isOn());
    for (int i = 0; i < 6; ++i) {
        Frame();
    }
    ExpectNear(At(32, 32), {0, 0, 0, 255}, "faded out");
    EXPECT_FALSE(dialog->gameObject()->GetComponent<Canvas>()->enabled()) << "its canvas is off";

    // The toggle opens it again.
    Click({60, 60});
    EXPECT_TRUE(dialog->Visible());
    for (int i = 0; i < 6; ++i) {
        Frame();
    }
    ExpectNear(At(32, 32), {255, 0, 0, 255}, "shown through the toggle");
}

TEST_F(DialogScene, TheSpinnerShowsWhileHeldAndTurnsItsRing)
{
    Frame();
    EXPECT_FALSE(spinnerView->gameObject()->activeSelf()) << "hidden at start";
    ExpectNear(At(4, 4), {0, 0, 0, 255}, "no spinner");
    int signIn = 0;
    int upload = 0;
    // The ring turned once while the scene was set up active, before its view hid it.
    const int offset = spinner->iteration();
    spinnerView->SetVisible(true, &signIn);
    spinnerView->SetVisible(true, &upload);
    Frame();
    ExpectNear(At(4, 4), {255, 255, 0, 255}, "item 0 on slot 0");
    ExpectNear(At(20, 4), {255, 255, 0, 255}, "item 2 on slot 2");

    // A move takes 0.5 s and the next cycle starts 0.6 s after the first: in
    // between every item sits one slot further on.
    for (int i = 0; i < 4; ++i) {
        Frame();
    }
    Frame(0.05);
    EXPECT_NEAR(items[0]->anchorMin().x, ((1 + offset) % 3) / 3.0f, 1e-4f);
    EXPECT_NEAR(items[2]->anchorMin().x, ((3 + offset) % 3) / 3.0f, 1e-4f);
    for (int x : {4, 12, 20}) {
        ExpectNear(At(x, 4), {255, 255, 0, 255}, "every slot holds an item");
    }

    spinnerView->SetVisible(false, &signIn);
    Frame();
    EXPECT_TRUE(spinnerView->gameObject()->activeSelf()) << "the upload still holds it";
    spinnerView->SetVisible(false, &upload);
    Frame();
    ExpectNear(At(4, 4), {0, 0, 0, 255}, "released by both, hidden");
    const float stoppedAt = items[0]->anchorMin().x;
    Frame();
    EXPECT_EQ(items[0]->anchorMin().x, stoppedAt) << "a hidden spinner stops turning";
}
