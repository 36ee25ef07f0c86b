#pragma once
// A single-line text input: a click gives it the keyboard focus, typed text is
// added at the end and Backspace takes the last character away, a press anywhere
// else takes the focus away. Line breaks and other control characters are never
// added. Its text shows in its label; the placeholder graphic shows while the text
// is empty. Every change of the text raises the value-changed event.

#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

#include <memory>
#include <string>

namespace Platform::Ui {

class Graphic;
class Label;

class InputField : public Selectable {
public:
    const std::string& text() const { return m_Text; }
    // Cut to the character limit; raises the value-changed event on a change.
    void SetText(std::string text);
    // Characters (not bytes) the text may hold; 0 for no limit.
    int characterLimit() const { return m_CharacterLimit; }
    void SetCharacterLimit(int n) { m_CharacterLimit = n < 0 ? 0 : n; }
    Core::Event<const std::string&>& onValueChanged() { return m_OnValueChanged; }

    const std::shared_ptr<Label>& textComponent() const { return m_TextComponent; }
    void SetTextComponent(std::shared_ptr<Label> label);
    const std::shared_ptr<Graphic>& placeholder() const { return m_Placeholder; }
    void SetPlaceholder(std::shared_ptr<Graphic> placeholder);

    bool isFocused() const;
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick() override;
    void Update() override;
    void OnDisable() override { DeactivateInputField(); }

    // Forgets the focused field (tests).
    static void Reset();

private:
    std::string Limited(std::string text) const;
    void Show() const;

    std::string m_Text;
    int m_CharacterLimit = 0;
    std::shared_ptr<Label> m_TextComponent;
    std::shared_ptr<Graphic> m_Placeholder;
    Core::Event<const std::string&> m_OnValueChanged;
};

} // namespace Platform::Ui
