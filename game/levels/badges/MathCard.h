#pragma once
// The math card of a shape on the badge book's Evolution page: a 3D card seen by
// the book camera with the shape's character and symbol, its mathematical name
// and its numbers of equal sides, right angles, parallel sides and equal angles.
// Its parts are set by the card template.

#include "game/tutorials/TutorialBank.h"

#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"

#include <memory>
#include <string>

namespace Platform::Engine {
class GameObject;
}

namespace Platform::Render {
class TextMesh;
class Texture;
}

namespace Mirabon::Zovudedu::Core::Levels {

class MathCard : public Platform::Engine::Component {
public:
    // The template the book creates its cards from.
    static constexpr const char* TemplatePath = "Prefabs/Redoriz/IDCard";
    // Builds the card template (its back, pictures and texts) unless it exists.
    static void RegisterTemplate();

    void SetInfo(const Tutorials::TutorialBank::EvoInfo& info);

    // The scale of a picture part: its width over height times the part's depth
    // scale, with the picture's proportions; a missing or empty picture keeps
    // the part square rather than taking an infinite or NaN scale.
    static Platform::Core::Vector3 PictureScale(const std::shared_ptr<Platform::Render::Texture>& picture, float size);

    std::shared_ptr<Platform::Engine::GameObject> m_Back;
    std::shared_ptr<Platform::Engine::GameObject> m_Shape;
    std::shared_ptr<Platform::Engine::GameObject> m_Point;
    std::shared_ptr<Platform::Engine::GameObject> m_Char;
    std::shared_ptr<Platform::Render::TextMesh> m_Family;
    std::shared_ptr<Platform::Render::TextMesh> m_Latin;
    std::shared_ptr<Platform::Render::TextMesh> m_Math;
    std::shared_ptr<Platform::Render::TextMesh> m_Symbole;
    std::shared_ptr<Platform::Render::TextMesh> m_NbrEqualSide;
    std::shared_ptr<Platform::Render::TextMesh> m_NbrAngleRight;
    std::shared_ptr<Platform::Render::TextMesh> m_NbrParraSide;
    std::shared_ptr<Platform::Render::TextMesh> m_NbrEqualAngle;
    std::shared_ptr<Platform::Render::TextMesh> m_EqualSide;
    std::shared_ptr<Platform::Render::TextMesh> m_AngleRight;
    std::shared_ptr<Platform::Render::TextMesh> m_ParraSide;
    std::shared_ptr<Platform::Render::TextMesh> m_EqualAngle;
    std::shared_ptr<Platform::Render::TextMesh> m_PntFight;
};

} // namespace Mirabon::Zovudedu::Core::Levels
