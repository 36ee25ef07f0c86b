#pragma once
// The badge book's button: a 3D object of the play scene that opens and closes
// the book, shows the book open or closed, and pops (bounces up to 1.25 times its
// size and back over 2 s) when the scene asks it to. Its collider child forwards
// taps to it. It holds the math card template that the book creates cards from.

#include "platform/core/Event.h"
#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"

#include <memory>
#include <string>

namespace Platform::Render {
class Texture;
}

namespace Platform::Engine {
class BoxCollider2D;
}

namespace Mirabon::Zovudedu::Core::Levels {

class Redoriz;

class BT_Redoriz : public Platform::Engine::Component {
public:
    using TexturePtr = std::shared_ptr<Platform::Render::Texture>;

    // The last started book button.
    static inline BT_Redoriz* Instance = nullptr;
    static void ResetStatics() { Instance = nullptr; }

    // Builds the play scene's book button: the object "RedorizButton" with its
    // picture and a collider child, standing at the given world position.
    static std::shared_ptr<Platform::Engine::GameObject> CreateInScene(Platform::Core::Vector3 at);

    ~BT_Redoriz() override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Takes the current board's book when none is held yet and registers with it.
    void InitRedoriz();
    void Pop();
    void UnPop();
    void Click();
    void SetOpenTexture();
    void SetCloseTexture();
    // The pop's size factor t seconds after it started: 1.25 at 1 s, 1 at 0 and 2 s.
    static float PopFactor(float t);
    std::shared_ptr<Redoriz> GetRedoriz() const { return m_Redoriz.lock(); }

    TexturePtr m_TexBookOpen;
    TexturePtr m_TexBookClose;
    std::weak_ptr<Redoriz> m_Redoriz;
    Platform::Core::Vector3 OriScale{0.0f, 0.0f, 0.0f};
    float StartTime = 0.0f;
    std::string m_IDCardPrefab;

private:
    void SetTexture(const TexturePtr& texture);
    Platform::Core::EventToken m_SceneLoaded{};
};

// Forwards a press released over its collider to the book button; the collider
// takes taps only while its first child object is shown.
class BT_RedorizCollider : public Platform::Engine::Component {
public:
    void Update() override;

    std::weak_ptr<BT_Redoriz> m_BtPoly;

private:
    bool Over(const Platform::Engine::BoxCollider2D& collider, Platform::Core::Vector2 pixel) const;
};

} // namespace Mirabon::Zovudedu::Core::Levels
