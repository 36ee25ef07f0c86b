// The single-line text input: focus by click, typed text and Backspace, its
// limit, and its text drawn in its label.
#include "platform/ui/Label.h"
#include "platform/ui/UiTestPass.h"

#include <gtest/gtest.h>

using namespace Platform::Ui;
using Platform::Core::Color;
using Platform::Input::KeyCode;
using Platform::Ui::Testing::UiPass;

namespace {

// Sets up a field with a white label on a black background and a blue placeholder strip along its
// bottom, and records the text of every value-changed event.
struct Field : UiPass {
    std::shared_ptr<InputField> field;
    std::shared_ptr<Label> label;
    std::shared_ptr<Image> placeholder;
    std::vector<std::string> changes;
    Field()
    {
        auto background = Box("Field", *root, 0, 0, 64, 24, Color::black());
        field = background->gameObject()->AddComponent<InputField>();
        label = Rect("Text", *background->gameObject(), 0, 0, 64, 24)->AddComponent<Label>();
        label->SetColor(Color::white());
        label->SetFontSize(16);
        placeholder = Box("Placeholder", *background->gameObject(), 0, 20, 64, 4, Color::blue());
        field->SetTextComponent(label);
        field->SetPlaceholder(placeholder);
        field->onValueChanged().Add([this](const std::string& t) { changes.push_back(t); });
    }
    // Feeds the whole text before a single frame, so it reaches the field as one change.
    void Type(const std::string& text)
    {
        input.TypeText(text);
        Frame();
    }
    // Runs one frame with the key down and one with it up, so the key is no longer held for
    // whatever follows.
    void Key(KeyCode key)
    {
        input.PressKey(key);
        Frame();
        input.ReleaseKey(key);
        Frame();
    }
    // Counts bright pixels in the rows above the placeholder, which starts at row 20. The black
    // background has no red, so what counts here is the white text.
    int LitPixels()
    {
        int lit = 0;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 64; ++x) {
                lit += At(x, y).r > 128 ? 1 : 0;
            }
        }
        return lit;
    }
};

} // namespace

TEST_F(Field, TypingNeedsTheFocusAndBackspaceTakesWholeCharacters)
{
    Type("ignored");
    EXPECT_EQ(field->text(), "") << "no focus yet";
    EXPECT_EQ(LitPixels(), 0);
    EXPECT_EQ(At(10, 22), (Platform::Core::Color32{0, 0, 255, 255})) << "the placeholder shows while empty";

    Click({10, 10});
    EXPECT_TRUE(field->isFocused());
    // The newline and the tab are dropped, which leaves "Ann".
    Type("Ann\n\t");
    Type(" L\xC3\xA9");
    EXPECT_EQ(field->text(), "Ann L\xC3\xA9") << "control characters never enter the line";
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "Ann L") << "the two bytes of the accented letter go at once";
    EXPECT_EQ((changes.back()), "Ann L");
    // The three are the text after each of the two Type calls and the one after Backspace; the
    // text typed without focus and the frames without input add none.
    EXPECT_EQ(changes.size(), 3u) << "one change per frame that changed the text";
    EXPECT_EQ(label->text(), "Ann L");
    Frame();
    EXPECT_GT(LitPixels(), 20) << "the label draws the text";
    EXPECT_EQ(At(10, 22), (Platform::Core::Color32{0, 0, 0, 255})) << "no placeholder over a text";

    // Row 40 is below the field, which ends at row 24.
    input.PressMouseButton(0, Platform::Core::Vector2{10, 40});
    Frame();
    EXPECT_FALSE(field->isFocused()) << "a press elsewhere takes the focus away";
    Type("x");
    EXPECT_EQ(field->text(), "Ann L");
}

TEST_F(Field, TheLimitCountsCharactersAndAFieldRefusingInputTakesNoFocus)
{
    field->SetCharacterLimit(4);
    // Five characters in seven bytes. The first four take six bytes; a limit counted in bytes
    // would have ended inside the second accented letter.
    field->SetText("\xC3\xA9t\xC3\xA9s!");
    EXPECT_EQ(field->text(), "\xC3\xA9t\xC3\xA9s");
    // The click below lands inside the field, so it is the interactable state that keeps the focus
    // away.
    field->SetInteractable(false);
    Click({10, 10});
    EXPECT_FALSE(field->isFocused());
}

TEST_F(Field, AFingerPressElsewhereTakesTheFocusAwayAndOneOnTheFieldKeepsIt)
{
    // A frame follows both the touch and its end, so press and release fall in different frames.
    const auto tap = [this](Platform::Core::Vector2 at) {
        const int finger = input.BeginTouch(at);
        Frame();
        input.EndTouch(finger);
        Frame();
    };
    tap({10, 10});
    // The steps below mean nothing without the focus, so a failure here ends the test.
    ASSERT_TRUE(field->isFocused());
    Type("Ann");
    // A different point from the first tap, but still inside the 64 by 24 field.
    tap({30, 12});
    EXPECT_TRUE(field->isFocused()) << "a tap on the field itself";

    // The focus goes on the press, so it is checked before the finger is lifted.
    const int finger = input.BeginTouch({10, 40});
    Frame();
    EXPECT_FALSE(field->isFocused()) << "a finger pressing elsewhere takes the focus away";
    input.EndTouch(finger);
    Frame();
    Type("x");
    EXPECT_EQ(field->text(), "Ann");
}
