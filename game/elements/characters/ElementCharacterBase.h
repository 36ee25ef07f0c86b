#pragma once
// The cartoon face an element wears: a body picture with one eye and a pupil, laid
// out around a centre, scaled as a whole about its centre of gravity and part by
// part about their own centres, and animated by its behaviour state machine. A
// board character is laid out in board units and drawn through the board's zoom; a
// HUD character (the goal-bar form) in reference-screen units, above the board.

#include "game/elements/characters/behaviour/CharacterBehaviour.h"
#include "game/foundation/drawing/HSV.h"

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"

#include <memory>
#include <string>

namespace Platform::Render {
class Material;
class Texture;
}

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
}

namespace Mirabon::Zovudedu::Core::Elements::Characters {

class ElementCharacterBase : public std::enable_shared_from_this<ElementCharacterBase> {
public:
    using Vector2 = Platform::Core::Vector2;
    using Rect = Platform::Core::Rect;
    using Texture = Platform::Render::Texture;
    using TexturePtr = std::shared_ptr<Texture>;

    // The body is drawn with the shape's or the marker's material, else a
    // material of the character's colour.
    explicit ElementCharacterBase(std::weak_ptr<ElementBase> elt);
    virtual ~ElementCharacterBase();
    ElementCharacterBase(const ElementCharacterBase&) = delete;
    ElementCharacterBase& operator=(const ElementCharacterBase&) = delete;

    // Virtual operations, in order.
    virtual std::shared_ptr<ElementCharacterBase> Clone();
    virtual void Copy(const ElementCharacterBase& other);
    // Board layout about the centre; size is half the side of the body square.
    virtual void Init(Vector2 centre, float size);
    virtual void ComputeGravityCenter();
    virtual void DrawBehind() {}
    // Steps the behaviour once initialised; answers whether it is.
    virtual bool Update();

    // Goal-bar layout inside a reference-screen rectangle.
    void InitHUD(Rect rect);
    // Moves the body square, eye, pupil and centre of gravity to a new centre.
    void SetPosition(Vector2 centre);
    void ComputeBodyRect(Vector2 centre, float size);
    void ComputeEyeRect(Vector2 point);
    void ComputePupilRect();

    // Eases the global scale to the target in 0.15 s on the level's main timeline
    // (at once without a level); each call starts its own tween.
    void SetGlobalScale(Vector2 target);
    Vector2 GetGlobalScale() const { return m_GlobalScale; }
    void SetBodyScale(Vector2 v) { m_BodyScale = v; }
    void SetEyeScale(Vector2 v) { m_EyeScale = v; }
    void SetPupilScale(Vector2 v) { m_PupilScale = v; }
    void SetPupilPos(Vector2 v);
    void SetOrientation(float angle) { m_Orientation = angle; }
    void UseGravityPivot(bool flag) { m_UseGravityPivot = flag; }

    void SetCrtTexBody(TexturePtr t) { m_CrtTexBody = std::move(t); }
    void SetCrtTexEye(TexturePtr t) { m_CrtTexEye = std::move(t); }
    void SetCrtTexPupil(TexturePtr t) { m_CrtTexPupil = std::move(t); }
    const TexturePtr& GetCrtTexBody() const { return m_CrtTexBody; }
    const TexturePtr& GetCrtTexEye() const { return m_CrtTexEye; }
    const TexturePtr& GetCrtTexPupil() const { return m_CrtTexPupil; }
    void SetDefaultTexBody() { m_CrtTexBody = m_TexBody; }
    void SetDefaultTexEye() { m_CrtTexEye = m_TexEye; }
    void SetDefaultTexPupil() { m_CrtTexPupil = m_TexPupil; }

    Vector2 GetCenter() const { return m_Center; }
    float GetSize() const { return m_Size; }
    bool IsHUD() const { return m_IsHUD; }
    Behaviour::CharacterBehaviour* GetBehavior() const { return m_Behavior.get(); }
    std::shared_ptr<ElementBase> GetEltBase() const { return element.lock(); }
    const std::string& GetAssetPath() const { return m_AssetPath; }
    // The screen point about which the whole character scales.
    Vector2 GetBodyPivot() const;

    // Whether Draw shows anything: initialised, with its element, and on the board
    // only while the element and its character are drawn.
    bool CanDraw() const;
    void Draw();
    void DrawBody();
    void DrawEye();
    void DrawPupil();
    void DrawBodyHUD();
    void DrawEyeHUD();
    void DrawPupilHUD();
    void OnRemove();

    // A picture stretched along the segment, as high as the thickness, tinted
    // (the threads behind some faces).
    static void DrawLine(Vector2 from, Vector2 to, float thickness, Platform::Core::Color colour,
                         const TexturePtr& picture);
    // A picture into the rectangle, rotated by the angle (degrees) about its centre, tinted.
    static void DrawRect(Rect rect, float angle, Platform::Core::Color colour, const TexturePtr& picture);

    // The element owns its character; the character only refers to it.
    std::weak_ptr<ElementBase> element;
    TexturePtr m_TexBody;
    Rect m_RBody;
    TexturePtr m_TexEye;
    Rect m_REye;
    TexturePtr m_TexPupil;
    Rect m_RPupil;
    std::shared_ptr<Platform::Render::Material> m_Material;
    // The resource folder of the character's pictures; each kind sets its own.
    std::string m_AssetPath = "Skin/ShapesHead/inZeGame/";
    TexturePtr m_CrtTexBody;
    TexturePtr m_CrtTexEye;
    TexturePtr m_CrtTexPupil;
    Vector2 m_Center;
    float m_Size = 0.0f;
    float m_EyeWidth = 10.0f;
    float m_Orientation = 0.0f;
    float m_SizeRatio = 1.0f;
    float m_EyeRadius = 1.0f;
    bool m_IsHUD = false;
    bool m_IsInitialized = false;
    bool m_UseGravityPivot = true;
    Vector2 m_EyeRatioPos{0.5f, 0.5f};
    Vector2 m_BodyGravity;
    Vector2 m_EyeCenter;
    Vector2 m_PupilCenter;
    Vector2 m_GlobalScale{1.0f, 1.0f};
    Vector2 m_BodyScale{1.0f, 1.0f};
    Vector2 m_EyeScale{1.0f, 1.0f};
    Vector2 m_PupilScale{1.0f, 1.0f};
    Vector2 m_PupilPos;
    std::shared_ptr<Behaviour::CharacterBehaviour> m_Behavior;
    Utilities::HSV m_HSV;

protected:
    // What every shape's face shares: the pupil travel, the picture folder and its
    // "Body", "Eye" and "Pupil" pictures (with a warning for each one missing when
    // asked), and the states Sleeping, Idle, Interact, JumpToPos and JumpWin,
    // starting asleep.
    void SetUpShapeCharacter(const std::string& folder, bool checkPictures);

private:
    void ShowDefaultPictures();
    static float PictureWidth(const TexturePtr& t);
    static float PictureHeight(const TexturePtr& t);
};

} // namespace Mirabon::Zovudedu::Core::Elements::Characters
