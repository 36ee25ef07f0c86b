#pragma once
// The tutorial book of a board: a full-screen page drawn over it while open, and
// the button that opens and closes it. The board draws the page every GUI pass;
// the button exists only once Init has made it, and nothing in play does so, so
// during play the page stays closed.

#include <memory>

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Display::Buttons {
class Button;
}

namespace Mirabon::Zovudedu::Core::Tutorials {

class TutoBookManager {
public:
    using TexturePtr = std::shared_ptr<Platform::Render::Texture>;

    TutoBookManager();

    // Makes the "BookButton" when the registry has none (else keeps the one there),
    // and closes the book.
    void Init();
    void SetBookState(bool value) { m_BookIsOpen = value; }
    void Draw();
    void Update() {}

    TexturePtr m_BookOpen;
    TexturePtr m_BookClose;
    TexturePtr m_TutoBk;
    bool m_BookIsOpen = false;
    std::shared_ptr<Zovudedu::Display::Buttons::Button> m_BookButton;

private:
    void OnRelease();
    void ShowState();

    // What the button's handler holds: it may outlive the book.
    std::shared_ptr<TutoBookManager*> m_Self = std::make_shared<TutoBookManager*>(this);
};

} // namespace Mirabon::Zovudedu::Core::Tutorials
