/*
 * Edits one line of text for whichever field holds the focus. The focus is one weak pointer shared
 * by all fields, so giving it to one takes it from another, and a destroyed field no longer counts
 * as focused. In each frame the focused field's Update appends the typed input, applies Backspace
 * and hands the result to SetText, which filters and cuts it, stores it, refreshes label and
 * placeholder and raises the event last.
 */
#include "platform/ui/InputField.h"

#include "platform/core/Utf8.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

namespace Platform::Ui {

namespace {

std::weak_ptr<InputField> s_Focused;

// Byte offsets of the code points of a UTF-8 text, with the text's length at the end.
std::vector<std::size_t> CodePointStarts(const std::string& text)
{
    // A letter of one byte followed by one of two bytes gives 0, 1, 3; an empty text gives just 0.
    // The character count is therefore the size less one.
    std::vector<std::size_t> starts;
    std::size_t i = 0;
    while (i < text.size()) {
        starts.push_back(i);
        Core::DecodeUtf8(text, i);
    }
    starts.push_back(text.size());
    return starts;
}

} // namespace

std::string InputField::Limited(std::string text) const
{
    // A line of text: control characters never enter it.
    std::string clean;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::uint32_t cp = Core::DecodeUtf8(text, i);
        if (cp >= 0x20 && cp != 0x7F) {
            Core::AppendUtf8(clean, cp);
        }
    }
    if (m_CharacterLimit > 0) {
        const auto starts = CodePointStarts(clean);
        if (static_cast<int>(starts.size()) - 1 > m_CharacterLimit) {
            // The entry at the limit is the byte just past the last character kept, so no
            // multi-byte character is split.
            clean.resize(starts[static_cast<std::size_t>(m_CharacterLimit)]);
        }
    }
    return clean;
}

void InputField::SetText(std::string text)
{
    text = Limited(std::move(text));
    // Compared after filtering, so input of nothing but control characters raises no event, and
    // Update can call this every frame.
    if (text == m_Text) {
        return;
    }
    m_Text = std::move(text);
    Show();
    m_OnValueChanged.Invoke(m_Text);
}

void InputField::SetTextComponent(std::shared_ptr<Label> label)
{
    m_TextComponent = std::move(label);
    Show();
}

void InputField::SetPlaceholder(std::shared_ptr<Graphic> placeholder)
{
    m_Placeholder = std::move(placeholder);
    Show();
}

void InputField::Show() const
{
    if (m_TextComponent) {
        m_TextComponent->SetText(m_Text);
    }
    if (m_Placeholder) {
        m_Placeholder->SetEnabled(m_Text.empty());
    }
}

bool InputField::isFocused() const
{
    return s_Focused.lock().get() == this;
}

void InputField::ActivateInputField()
{
    if (IsInteractable()) {
        s_Focused = std::static_pointer_cast<InputField>(shared_from_this());
    }
}

void InputField::DeactivateInputField()
{
    if (isFocused()) {
        s_Focused.reset();
    }
}

void InputField::OnPointerClick()
{
    ActivateInputField();
}

void InputField::Update()
{
    if (!isFocused()) {
        return;
    }
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    using Input::Input;
    const std::optional<Core::Vector2> pressedAt = Canvas::PressedThisFrame();
    // A press on the field itself keeps the focus; after a press elsewhere, text typed in the same
    // frame is not added.
    if (pressedAt && Canvas::ClickTargetAt(*pressedAt) != this) {
        DeactivateInputField();
        return;
    }
    std::string next = m_Text + Input::inputString();
    // Comes after the append, so Backspace can take away a character typed in the same frame.
    if (Input::GetKeyDown(Platform::Input::KeyCode::Backspace) && !next.empty()) {
        const auto starts = CodePointStarts(next);
        // The last entry is the text's length, so the one before it is where the last character
        // begins; a text that is not empty has both.
        next.resize(starts[starts.size() - 2]);
    }
    SetText(std::move(next));
}

void InputField::Reset()
{
    s_Focused.reset();
}

} // namespace Platform::Ui
