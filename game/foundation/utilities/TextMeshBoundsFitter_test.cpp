/*
 * Tests that the fitter lowers a text's font size until it fits the box collider, then switches
 * itself and the collider off. A label is built with all three components, one loop step lets the
 * fitter run, and the font size and enabled flags are read back.
 */
#include "game/foundation/utilities/TextMeshBoundsFitter.h"

#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/render/TextMesh.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

namespace Mirabon::Zovudedu::Utilities {
namespace {

using Platform::Engine::BoxCollider2D;
using Platform::Engine::GameObject;
using Platform::Render::TextMesh;

// Holds the object with its components, so a test can change the text or box between steps.
struct Label {
    std::shared_ptr<GameObject> go;
    std::shared_ptr<TextMesh> text;
    std::shared_ptr<BoxCollider2D> box;
    std::shared_ptr<TextMeshBoundsFitter> fitter;
};

Label MakeLabel(const std::string& text, int fontSize, Platform::Core::Vector2 boxSize)
{
    Label l;
    l.go = GameObject::Create("Label");
    l.text = l.go->AddComponent<TextMesh>();
    l.text->SetText(text);
    l.text->SetFontSize(fontSize);
    l.box = l.go->AddComponent<BoxCollider2D>();
    l.box->SetSize(boxSize);
    // Added last because the fitter's Awake looks up the text and the box once and keeps null for
    // one not yet there.
    l.fitter = l.go->AddComponent<TextMeshBoundsFitter>();
    return l;
}

TEST(TextMeshBoundsFitter, FittingTextKeepsItsSizeAndTheFitterStops)
{
    Platform::Testing::TestLoop loop;
    const Label l = MakeLabel("Hi", 20, {1000, 1000});
    loop.Step(0.02);
    EXPECT_EQ(l.text->fontSize(), 20);
    EXPECT_FALSE(l.fitter->enabled());
    // The collider is on only from OnEnable until the end of Update.
    EXPECT_FALSE(l.box->enabled());
}

TEST(TextMeshBoundsFitter, ShrinksUntilTheTextFitsTheBox)
{
    Platform::Testing::TestLoop loop;
    Label l = MakeLabel("A longer title", 60, {1, 1});
    // Measured at size 60, before the first step can shrink the text; the 1 by 1 box was only a
    // placeholder until the width was known.
    const float fullWidth = l.text->bounds().size().x;
    // With a height of 1000 only the width limits the size.
    l.box->SetSize({fullWidth / 2.0f, 1000});
    loop.Step(0.02);
    EXPECT_LT(l.text->fontSize(), 60);
    EXPECT_GT(l.text->fontSize(), 1);
    EXPECT_LE(l.text->bounds().size().x, fullWidth / 2.0f);
    // The fitter goes down one size at a time and stops at the first that fits, so one size up
    // must be too wide.
    l.text->SetFontSize(l.text->fontSize() + 1);
    EXPECT_GT(l.text->bounds().size().x, fullWidth / 2.0f) << "the largest size that fits";
}

TEST(TextMeshBoundsFitter, ImpossibleBoxStopsAtSizeOneAndRunsAgainWhenEnabled)
{
    Platform::Testing::TestLoop loop;
    // No size fits this box, so only the fitter's lower limit of 1 ends its loop.
    Label l = MakeLabel("Cannot fit", 12, {0.0001f, 0.0001f});
    loop.Step(0.02);
    EXPECT_EQ(l.text->fontSize(), 1);

    l.text->SetFontSize(30);
    l.box->SetSize({1000, 1000});
    loop.Step(0.02);
    EXPECT_EQ(l.text->fontSize(), 30) << "disabled: no second run";
    l.box->SetSize({0.0001f, 0.0001f});
    l.fitter->SetEnabled(true);
    // Checked before the next step: enabling alone turns the collider back on, which gives Update
    // a box to measure.
    EXPECT_TRUE(l.box->enabled());
    loop.Step(0.02);
    EXPECT_EQ(l.text->fontSize(), 1);
}

TEST(TextMeshBoundsFitter, WithoutABoxItOnlySwitchesItselfOff)
{
    Platform::Testing::TestLoop loop;
    auto go = GameObject::Create("Bare");
    auto text = go->AddComponent<TextMesh>();
    text->SetText("text");
    auto fitter = go->AddComponent<TextMeshBoundsFitter>();
    loop.Step(0.02);
    // The size a TextMesh begins with, since nothing here sets one.
    EXPECT_EQ(text->fontSize(), 32);
    EXPECT_FALSE(fitter->enabled());
}

} // namespace
} // namespace Mirabon::Zovudedu::Utilities
