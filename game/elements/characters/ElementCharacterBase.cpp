/*
 * Lays out a character's face from body, eye and pupil pictures, steps its behaviour and draws it,
 * either among the elements or on the HUD. The pictures have to be loaded before Init or InitHUD,
 * because their pixel sizes set the scale and the rectangles. Layout runs body, eye, pupil, each
 * step reading what the one before stored. Drawing keeps the same order on one shared GUI matrix,
 * so the scale of one part carries over to the next, and Draw restores the matrix at the end.
 */
#include "game/elements/characters/ElementCharacterBase.h"

#include "game/elements/ElementBase.h"
#include "game/elements/characters/behaviour/CharacterBehaviourStateIdle.h"
#include "game/elements/characters/behaviour/CharacterBehaviourStateInteract.h"
#include "game/elements/characters/behaviour/CharacterBehaviourStateJumpToPos.h"
#include "game/elements/characters/behaviour/CharacterBehaviourStateJumpWin.h"
#include "game/elements/characters/behaviour/CharacterBehaviourStateSleep.h"
#include "game/elements/characters/behaviour/MainTimeline.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/elements/shapes/ElementShapeBase.h"
#include "game/foundation/actions/ActionInterpolateVec.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/utilities/GUIUtility.h"

#include "platform/core/Log.h"
#include "platform/gui/GUI.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

#include <cmath>
#include <numbers>

namespace Mirabon::Zovudedu::Core::Elements::Characters {

using Platform::Gui::GUI;
using Utilities::GUIUtility;

namespace {

bool IsOne(Platform::Core::Vector2 v)
{
    // The tolerance is on the squared length, so a scale counts as one within a distance of about
    // 0.00001.
    const Platform::Core::Vector2 d = v - Platform::Core::Vector2{1.0f, 1.0f};
    return d.sqrMagnitude() < 1e-10f;
}

void DrawPicture(Platform::Core::Rect screen, const std::shared_ptr<Platform::Render::Texture>& picture,
                 const std::shared_ptr<Platform::Render::Material>& material)
{
    if (material) {
        // The source rectangle takes in the whole picture and the four borders are zero, so this
        // differs from the plain call below only in the material.
        GUI::DrawTexture(screen, picture, Platform::Core::Rect(0.0f, 0.0f, 1.0f, 1.0f), 0, 0, 0, 0,
                         Platform::Core::Color::white(), material);
    } else {
        GUI::DrawTexture(screen, picture);
    }
}

} // namespace

// Picks the body's material once. A shape or a macaron lends its own, so the face is drawn with
// the same material as its element; any other element, or one that has already expired, gets a
// material made from m_HSV.
ElementCharacterBase::ElementCharacterBase(std::weak_ptr<ElementBase> elt)
    : element(std::move(elt)), m_Behavior(std::make_shared<Behaviour::CharacterBehaviour>(this))
{
    const auto owner = element.lock();
    if (const auto* shape = dynamic_cast<const ElementShapeBase*>(owner.get())) {
        m_Material = shape->m_Material;
    } else if (const auto* marker = dynamic_cast<const ElementMacaron*>(owner.get())) {
        m_Material = marker->m_Material;
    } else {
        m_Material = m_HSV.CreateHSVMaterial();
    }
}

ElementCharacterBase::~ElementCharacterBase() = default;

std::shared_ptr<ElementCharacterBase> ElementCharacterBase::Clone()
{
    auto clone = std::make_shared<ElementCharacterBase>(element);
    clone->Copy(*this);
    return clone;
}

// Only the centre and the size are taken over. Init works out the rectangles again and starts this
// character's own behaviour, so no behaviour state is shared with the other one.
void ElementCharacterBase::Copy(const ElementCharacterBase& other)
{
    Init(other.m_Center, other.m_Size);
}

// A missing picture counts as zero wide, which ComputeBodyRect tests before it divides.
float ElementCharacterBase::PictureWidth(const TexturePtr& t)
{
    return t ? static_cast<float>(t->width()) : 0.0f;
}

float ElementCharacterBase::PictureHeight(const TexturePtr& t)
{
    return t ? static_cast<float>(t->height()) : 0.0f;
}

// --- layout ---------------------------------------------------------------------------

void ElementCharacterBase::ComputeBodyRect(Vector2 centre, float size)
{
    // The size is half the side: centre (100, 100) and size 50 give a square from (50, 50) to
    // (150, 150). With a body picture 200 pixels wide the ratio becomes 0.5, and the eye and pupil
    // are scaled by it too. Without a body picture the earlier ratio stays.
    m_RBody = Rect(centre.x - size, centre.y - size, 2.0f * size, 2.0f * size);
    const float w = PictureWidth(m_TexBody);
    if (w > 0.0f) {
        m_SizeRatio = 2.0f * size / w;
    }
}

void ElementCharacterBase::ComputeEyeRect(Vector2 point)
{
    const float w = m_SizeRatio * PictureWidth(m_TexEye);
    const float h = m_SizeRatio * PictureHeight(m_TexEye);
    // The eye ratio shifts the picture against the point: 0.5 centres it there, 1 puts its left or
    // top edge on the point, and 0 its right or bottom edge.
    m_REye = Rect(point.x - w * (1.0f - m_EyeRatioPos.x), point.y - h * (1.0f - m_EyeRatioPos.y), w, h);
    m_EyeCenter = m_REye.center();
    m_EyeRadius = m_SizeRatio * m_EyeWidth;
}

// Places the pupil relative to the eye's centre, in units of the eye radius, so ComputeEyeRect has
// to run first. The added 0.5 shifts the vertical origin: with a radius of 4, a pupil position of
// (0, 0) lies 2 below the eye's centre, and (0, -0.5) lies right on it.
void ElementCharacterBase::ComputePupilRect()
{
    const float w = m_SizeRatio * PictureWidth(m_TexPupil);
    const float h = m_SizeRatio * PictureHeight(m_TexPupil);
    const Vector2 c = m_REye.center();
    m_RPupil =
        Rect(c.x - w / 2.0f + m_PupilPos.x * m_EyeRadius, c.y - h / 2.0f + (m_PupilPos.y + 0.5f) * m_EyeRadius, w, h);
    m_PupilCenter = m_RPupil.center();
}

void ElementCharacterBase::ComputeGravityCenter()
{
    // This point lies 95% of the way down the body: for a top of 50 and a height of 100 it is at
    // 145. Scaling around it keeps the foot of the body nearly still.
    m_BodyGravity = {m_RBody.x + m_RBody.width / 2.0f, m_RBody.y + m_RBody.height / 2.0f + 0.45f * m_RBody.height};
}

void ElementCharacterBase::ShowDefaultPictures()
{
    SetDefaultTexBody();
    SetDefaultTexEye();
    SetDefaultTexPupil();
}

// Can be called again to lay the character out afresh, as Copy does. The behaviour starts last,
// when the rectangles, the default pictures and the flags are in place.
void ElementCharacterBase::Init(Vector2 centre, float size)
{
    m_Center = centre;
    m_Size = size;
    ComputeBodyRect(centre, size);
    ComputeEyeRect(centre);
    ComputePupilRect();
    ComputeGravityCenter();
    ShowDefaultPictures();
    m_IsHUD = false;
    m_IsInitialized = true;
    m_Behavior->Start();
}

// Takes the rectangle as given, even if it is not square, and derives the ratio from its width
// alone: 80 wide with a 160 pixel picture gives 0.5. The eye and pupil rectangles set at first are
// replaced by the compute calls further down.
void ElementCharacterBase::InitHUD(Rect rect)
{
    m_RBody = rect;
    m_REye = rect;
    m_RPupil = rect;
    m_Center = rect.center();
    m_Size = rect.width / 2.0f;
    const float w = PictureWidth(m_TexBody);
    if (w > 0.0f) {
        m_SizeRatio = rect.width / w;
    }
    ComputeEyeRect(m_Center);
    ComputePupilRect();
    ComputeGravityCenter();
    ShowDefaultPictures();
    m_IsHUD = true;
    m_IsInitialized = true;
    m_Behavior->Start();
}

// Moves the whole face without touching the current pictures or restarting the behaviour, which a
// new Init would do.
void ElementCharacterBase::SetPosition(Vector2 centre)
{
    m_Center = centre;
    ComputeBodyRect(centre, m_Size);
    ComputeEyeRect(centre);
    ComputePupilRect();
    ComputeGravityCenter();
}

void ElementCharacterBase::SetPupilPos(Vector2 v)
{
    m_PupilPos = v;
    ComputePupilRect();
}

// Eases the global scale from its current value to the target, or sets it at once when there is no
// timeline to run the tween.
void ElementCharacterBase::SetGlobalScale(Vector2 target)
{
    Actions::ActionManager* timeline = Behaviour::MainTimeline();
    if (timeline == nullptr) {
        m_GlobalScale = target;
        return;
    }
    auto tween = std::make_shared<Actions::ActionInterpolateVec>(Actions::ActionInterpolateVec::Equations::Linear,
                                                                 m_GlobalScale, target, 0.15f);
    // The tween may run on after its character is gone.
    tween->m_UpdateValue.Add([self = weak_from_this(), raw = tween.get()] {
        // The tween is captured as a raw pointer because it holds this callback itself; a shared
        // pointer here would form a cycle and the tween would never be freed.
        if (const auto character = self.lock()) {
            character->m_GlobalScale = raw->GetValue();
        }
    });
    timeline->Add(tween);
}

Platform::Core::Vector2 ElementCharacterBase::GetBodyPivot() const
{
    const Vector2 pivot = m_UseGravityPivot ? m_BodyGravity : m_RBody.center();
    // The pivot needs the same conversion as the rectangles it scales, or the face would drift
    // while it grows or shrinks.
    return m_IsHUD ? GUIUtility::AdaptToScreen(pivot, false) : GUIUtility::AdaptRealToScreen(pivot);
}

// --- stepping and drawing ---------------------------------------------------------------

bool ElementCharacterBase::Update()
{
    if (m_IsInitialized) {
        m_Behavior->Update();
    }
    return m_IsInitialized;
}

// A HUD face ignores the element's draw flags, so it can show while the element itself is hidden,
// but it still needs the element to be alive.
bool ElementCharacterBase::CanDraw() const
{
    const auto owner = element.lock();
    if (!m_IsInitialized || !owner) {
        return false;
    }
    return m_IsHUD || (owner->m_DrawElt && owner->m_DrawCharacter);
}

void ElementCharacterBase::Draw()
{
    if (!CanDraw()) {
        return;
    }
    if (!m_IsHUD) {
        // Runs before the global scale is applied, so that scale does not affect it.
        DrawBehind();
    }
    const auto saved = GUI::matrix();
    if (m_GlobalScale.sqrMagnitude() >= 1e-10f) {
        GUI::ScaleAroundPivot(m_GlobalScale, GetBodyPivot());
    }
    // Later parts lie on top of earlier ones and inherit their scales: a body scale of 1.2 and an
    // eye scale of 0.5 leave the pupil at 0.6 before its own scale.
    if (m_IsHUD) {
        DrawBodyHUD();
        DrawEyeHUD();
        DrawPupilHUD();
    } else {
        DrawBody();
        DrawEye();
        DrawPupil();
    }
    GUI::SetMatrix(saved);
}

void ElementCharacterBase::DrawBody()
{
    if (!m_CrtTexBody) {
        return;
    }
    const Vector2 pivot = GUIUtility::AdaptRealToScreen(m_RBody.center());
    // The body's scale carries over to the eye and pupil; its rotation does not.
    const auto before = GUI::matrix();
    if (m_Orientation != 0.0f) {
        GUI::RotateAroundPivot(m_Orientation, pivot);
    }
    GUI::ScaleAroundPivot(m_BodyScale, pivot);
    DrawPicture(GUIUtility::AdaptRealToScreen(m_RBody), m_CrtTexBody, m_Material);
    // Without a rotation the matrix already holds just the scale, so there is nothing to rebuild.
    if (m_Orientation != 0.0f) {
        GUI::SetMatrix(before);
        GUI::ScaleAroundPivot(m_BodyScale, pivot);
    }
}

void ElementCharacterBase::DrawEye()
{
    if (!m_CrtTexEye) {
        return;
    }
    GUI::ScaleAroundPivot(m_EyeScale, GUIUtility::AdaptRealToScreen(m_EyeCenter));
    // Drawn without the material, so a recoloured body leaves the eye as it is; the same goes for
    // the pupil.
    GUI::DrawTexture(GUIUtility::AdaptRealToScreen(m_REye), m_CrtTexEye);
}

void ElementCharacterBase::DrawPupil()
{
    if (!m_CrtTexPupil) {
        return;
    }
    if (!IsOne(m_PupilScale)) {
        GUI::ScaleAroundPivot(m_PupilScale, GUIUtility::AdaptRealToScreen(m_PupilCenter));
    }
    GUI::DrawTexture(GUIUtility::AdaptRealToScreen(m_RPupil), m_CrtTexPupil);
}

void ElementCharacterBase::DrawBodyHUD()
{
    if (!m_CrtTexBody) {
        return;
    }
    // A shape recoloured after its goal-bar face was made still matches it.
    const auto owner = element.lock();
    // The locked owner keeps the element alive while this pointer is in use. For anything but a
    // shape it is null, and the material chosen in the constructor is used.
    const auto* shape = dynamic_cast<const ElementShapeBase*>(owner.get());
    GUI::ScaleAroundPivot(m_BodyScale, GUIUtility::AdaptToScreen(m_RBody.center(), false));
    DrawPicture(GUIUtility::AdaptToScreenR(m_RBody, false), m_CrtTexBody, shape ? shape->m_Material : m_Material);
}

void ElementCharacterBase::DrawEyeHUD()
{
    if (!m_CrtTexEye) {
        return;
    }
    GUI::ScaleAroundPivot(m_EyeScale, GUIUtility::AdaptToScreen(m_EyeCenter, false));
    GUI::DrawTexture(GUIUtility::AdaptToScreenR(m_REye, false), m_CrtTexEye);
}

void ElementCharacterBase::DrawPupilHUD()
{
    if (!m_CrtTexPupil) {
        return;
    }
    if (!IsOne(m_PupilScale)) {
        GUI::ScaleAroundPivot(m_PupilScale, GUIUtility::AdaptToScreen(m_PupilCenter, false));
    }
    GUI::DrawTexture(GUIUtility::AdaptToScreenR(m_RPupil, false), m_CrtTexPupil);
}

void ElementCharacterBase::OnRemove()
{
    m_Behavior->Stop();
}

// Draws a level strip that starts at the first point and is centred on it vertically, then turns
// it around that point. From (0, 0) to (30, 40) the strip is 50 long and turned by about 53
// degrees. The matrix and colour are put back so that later drawing is not affected.
void ElementCharacterBase::DrawLine(Vector2 from, Vector2 to, float thickness, Platform::Core::Color colour,
                                    const TexturePtr& picture)
{
    if (!picture) {
        return;
    }
    const Vector2 d = to - from;
    const Rect screen =
        GUIUtility::AdaptRealToScreen(Rect(from.x, from.y - thickness / 2.0f, d.magnitude(), thickness));
    const float angle = std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>;
    const auto saved = GUI::matrix();
    const auto savedColour = GUI::color();
    if (angle != 0.0f) {
        GUI::RotateAroundPivot(angle, GUIUtility::AdaptRealToScreen(from));
    }
    GUI::SetColor(colour);
    GUI::DrawTexture(screen, picture);
    GUI::SetColor(savedColour);
    GUI::SetMatrix(saved);
}

void ElementCharacterBase::DrawRect(Rect rect, float angle, Platform::Core::Color colour, const TexturePtr& picture)
{
    if (!picture) {
        return;
    }
    const auto saved = GUI::matrix();
    const auto savedColour = GUI::color();
    if (angle != 0.0f) {
        // The turn is around the rectangle's centre, whereas DrawLine turns around its starting
        // point.
        GUI::RotateAroundPivot(angle, GUIUtility::AdaptRealToScreen(rect.center()));
    }
    GUI::SetColor(colour);
    GUI::DrawTexture(GUIUtility::AdaptRealToScreen(rect), picture);
    GUI::SetColor(savedColour);
    GUI::SetMatrix(saved);
}

// --- shape kinds ----------------------------------------------------------------------------

void ElementCharacterBase::SetUpShapeCharacter(const std::string& folder, bool checkPictures)
{
    // Measured in picture pixels; ComputeEyeRect multiplies it by the size ratio, so 8 becomes 4
    // at a ratio of 0.5.
    m_EyeWidth = 8.0f;
    m_AssetPath = folder;
    // The names are appended directly, so the folder has to end with its separator.
    m_TexBody = Platform::Render::Texture::Load(folder + "Body");
    m_TexEye = Platform::Render::Texture::Load(folder + "Eye");
    m_TexPupil = Platform::Render::Texture::Load(folder + "Pupil");
    // A picture that fails to load is only logged, and only on request; setup carries on without
    // it.
    if (checkPictures) {
        if (!m_TexBody) {
            Platform::Core::LogWarning("couldn't load body texture at " + folder + "Body");
        }
        if (!m_TexEye) {
            Platform::Core::LogWarning("couldn't load eye texture at " + folder + "Eye");
        }
        if (!m_TexPupil) {
            Platform::Core::LogWarning("couldn't load pupil texture at " + folder + "Pupil");
        }
    }
    using StateName = Behaviour::CharacterBehaviour::StateName;
    // Each character gets state objects of its own, and they are registered before GoToState asks
    // for one of them.
    m_Behavior->AddState(StateName::Sleeping, std::make_shared<Behaviour::CharacterBehaviourStateSleep>());
    m_Behavior->AddState(StateName::Idle, std::make_shared<Behaviour::CharacterBehaviourStateIdle>());
    m_Behavior->AddState(StateName::Interact, std::make_shared<Behaviour::CharacterBehaviourStateInteract>());
    m_Behavior->AddState(StateName::JumpToPos, std::make_shared<Behaviour::CharacterBehaviourStateJumpToPos>());
    m_Behavior->AddState(StateName::JumpWin, std::make_shared<Behaviour::CharacterBehaviourStateJumpWin>());
    m_Behavior->GoToState(StateName::Sleeping);
}

} // namespace Mirabon::Zovudedu::Core::Elements::Characters
