#pragma once
// The parents' corner's objects: buttons that answer a press and a release over
// their reference-screen rect (with a bounce of their size as feedback), the three
// tabs, and the links, mail and share buttons.

#include "game/scenes/parents/ParentsLinks.h"

#include "platform/core/Rect.h"
#include "platform/engine/Component.h"

#include <array>
#include <memory>
#include <string>

namespace Platform::Engine {
class GameObject;
}

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Utilities {
class FontManager;
}

namespace Mirabon::Zovudedu::Scenes {

class Windows;

// Press feedback: on release the object's scale factor goes 1 -> 1.3 -> 1 in two
// 0.3 s bounces, applied to its start scale.
class Bt_Effect : public Platform::Engine::Component {
public:
    static constexpr float Duration = 0.3f;
    static constexpr float Peak = 1.3f;

    void Start() override;
    void Update() override;
    void Play();
    // The factor at a time since the release (1 outside the feedback).
    static float FactorAt(float elapsed);

private:
    float m_StartScale = 1.0f;
    float m_Elapsed = -1.0f;
};

class PcButton : public Platform::Engine::Component {
public:
    void Update() override;
    void OnGUI() override;

    Platform::Core::Rect m_Rect;
    std::shared_ptr<Platform::Render::Texture> m_Texture;
    std::string m_Label;
    bool m_Visible = true;

protected:
    virtual void OnRelease() = 0;

private:
    bool m_Pressed = false;
};

class Bt_PCBack : public PcButton {
public:
    void Update() override;

protected:
    void OnRelease() override;
};

class Bt_PBHyperLien : public PcButton {
public:
    void Start() override;
    std::string m_Lien;

protected:
    void OnRelease() override;
};

// The buttons that open an address made from the build's settings.
class PcLinkButton : public PcButton {
public:
    void Start() override;
    ParentsLinks links;

protected:
    // Empty: the button hides.
    virtual std::string Address() const = 0;
    void OnRelease() override;
};

class Bt_PCFB : public PcLinkButton {
public:
    void Start() override;

protected:
    std::string Address() const override;
};

class Bt_PcMail : public PcLinkButton {
protected:
    std::string Address() const override;
};

class Bt_PcMailSupport : public PcLinkButton {
protected:
    std::string Address() const override;
};

class Bt_PcNewsletter : public PcLinkButton {
protected:
    std::string Address() const override;
};

class Bt_PcTweeter : public PcLinkButton {
public:
    void Start() override;

protected:
    std::string Address() const override;
};

// A tab: its label, underline and text; choosing it scrolls its text to the top.
class Bt_PCTab : public PcButton {
public:
    void OnGUI() override;
    void SetActiveTab(bool active);
    bool IsActiveTab() const { return m_Active; }
    // The label's size in standard pixels: the second fixed size, made smaller
    // while the label's longest word is wider than the width (the wrapping style
    // would break it between letters).
    static int LabelSize(const Utilities::FontManager& fonts, const std::string& text, float width);

    std::weak_ptr<Platform::Engine::GameObject> m_TextToActive;
    std::weak_ptr<Platform::Engine::GameObject> m_TextRoot;
    std::weak_ptr<Bt_PCTab> m_BtToLock1;
    std::weak_ptr<Bt_PCTab> m_BtToLock2;
    std::weak_ptr<Windows> m_Window;

protected:
    void OnRelease() override;

private:
    bool m_Active = false;
    // The label's size, found again when its translation changes.
    std::string m_SizedLabel;
    int m_LabelSize = 0;
};

} // namespace Mirabon::Zovudedu::Scenes
