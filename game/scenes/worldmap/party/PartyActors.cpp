/*
 * Runs the throwing game frame by frame: spawners call templates to make characters and eyes, set
 * them up, and keep a weak pointer to the latest one. A character hops on its own clock until a
 * pointer grabs it, follows that pointer, and on release is handed to its physics body. Trigger
 * contacts with an eye or the boss's hit zone then burst the character and can lower the gauge.
 * PartyGame::Instance holds the selected character and the gauge, while the statics
 * MonsterSpawner::m_MonsterCount and BossHurt::isHurt carry state between objects. Spawners must
 * fill an object's fields before its Start runs, because Start derives positions and the first
 * move from them.
 */
#include "game/scenes/worldmap/party/PartyActors.h"

#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/input/DragFinger.h"
#include "game/foundation/input/MouseFinger.h"
#include "game/scenes/worldmap/party/PartyGame.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Rigidbody2D.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Mirabon::Zovudedu::Scenes {

namespace {

using Platform::Core::Color;
using Platform::Core::Time;
using Platform::Core::Vector2;
using Platform::Core::Vector3;
using Platform::Engine::GameObject;
using Platform::Engine::World;
using Platform::Input::Touch;
using Platform::Input::TouchPhase;
using Eq = Utilities::InterpolationUtility::Equations;
using In = Platform::Input::Input;
using Utilities::InterpolationUtility;

constexpr float kPi = std::numbers::pi_v<float>;
const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

float Now()
{
    return Time::time();
}

// A weak pointer can still lock after World::Destroy while something else holds the component, so
// both the component and its object are asked whether they are destroyed.
bool Alive(const Platform::Engine::Component* c)
{
    return c != nullptr && !c->IsDestroyed() && c->gameObject() && !c->gameObject()->IsDestroyed();
}

void PlaySound(const std::string& name, float volume = 1.0f)
{
    Audio::AudioManager::PlayClip2D(name, volume);
}

// Can be null when no party exists, so callers test the result before using it.
PartyGame* Party()
{
    return PartyGame::Instance;
}

// Blends all four channels, alpha included; t is not clamped, so callers keep it between 0 and 1.
Color Lerp(Color a, Color b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void Tint(const std::shared_ptr<GameObject>& object, const std::string& param, Color c)
{
    if (!object) {
        return;
    }
    if (auto r = object->GetComponent<Platform::Render::MeshRenderer>(); r && r->sharedMaterial()) {
        r->sharedMaterial()->SetColor(param, c);
    }
}

// Reads the colour that a later flash must return to; white stands in when the object, its
// renderer or its material is absent.
Color TintOf(const std::shared_ptr<GameObject>& object, const std::string& param)
{
    if (object) {
        if (auto r = object->GetComponent<Platform::Render::MeshRenderer>(); r && r->sharedMaterial()) {
            return r->sharedMaterial()->GetColor(param);
        }
    }
    return Color::white();
}

// The test goes by object name alone, so whatever the character templates make must keep
// "Potatoes" in its name for hits to count.
bool Thrown(const Platform::Engine::BoxCollider2D& other)
{
    return other.gameObject() != nullptr && other.gameObject()->name().find("Potatoes") != std::string::npos;
}

// Callers must have passed Thrown first, which rules out a null object. Going through Explode
// gives the burst and frees the party's selection; an object without the component is simply
// destroyed.
void ExplodeCharacter(Platform::Engine::BoxCollider2D& other)
{
    if (auto bp = other.gameObject()->GetComponent<BoucingPotatoes>()) {
        bp->Explode();
    } else {
        World::Destroy(other.gameObject());
    }
}

// A screen point's point in the main camera's world plane (pointer rows run downwards).
Vector2 PartyWorldPoint(Vector2 screen)
{
    auto camera = Platform::Render::Camera::main();
    if (!camera) {
        return {};
    }
    // Flips the row: on a screen 1080 high, y = 100 becomes 980. The depth passed below is the
    // camera's z negated, so a camera at z = -10 facing along z gives a point 10 away, on the
    // plane z = 0.
    const float up = static_cast<float>(Platform::Screen::Screen::height()) - screen.y;
    const Vector3 world = camera->ScreenToWorldPoint({screen.x, up, -camera->transform().position().z});
    return {world.x, world.y};
}

} // namespace

Vector2 PartyPointerWorld()
{
    return PartyWorldPoint(In::mousePosition());
}

// [SECTION] Characters

void BoucingPotatoes::Start()
{
    // A spawner sets itself as the root beforehand; a character made without one is placed
    // relative to its own position.
    if (m_RootKeeper == nullptr) {
        m_RootKeeper = gameObject();
    }
    // Init must come before StartAct, which takes the first hop's origin from the position Init
    // sets.
    UpdateState(m_PoatoesType);
    Init();
    StartAct();
    if (m_Picture && m_Picture->sharedMaterial()) {
        m_Picture->sharedMaterial()->SetFloat("_DecalHue", Platform::Core::Random::Range(0.0f, 2.0f * kPi));
    }
}

void BoucingPotatoes::UpdateState(PotatoesKind kind)
{
    m_PoatoesType = kind;
    if (m_Picture && m_Picture->sharedMaterial()) {
        m_Picture->sharedMaterial()->SetMainTexture(
            Platform::Render::Texture::Load(Core::Proofs::ComboGoalManager::ImageNameFromType(kind, "inZeGame", 1)));
    }
}

// Scatters the character around its root, up to 6 units left and 3 right with m_RandCoef at 1. The
// spawner sets the coefficient and m_RootDecal to zero, so its characters start exactly on it.
void BoucingPotatoes::Init()
{
    const Vector3 root = m_RootKeeper->transform().position();
    const float x = root.x + Platform::Core::Random::Range(-6.0f * m_RandCoef, 3.0f * m_RandCoef) + m_RootDecal.x;
    m_StartPos = {x, root.y + m_RootDecal.y, m_ZPos + m_RootDecal.z};
    transform().SetPosition(m_StartPos);
}

void BoucingPotatoes::StartAct()
{
    m_StartAnimTime = Now();
    const Vector3 p = transform().position();
    m_StartPosAct = {p.x, p.y};
    // Drawing between the square roots and squaring favours low hops: for heights 0.3 to 1.4 the
    // middle draw is about 0.87, giving a height near 0.75 rather than 0.85.
    const float r = Platform::Core::Random::Range(std::sqrt(m_JumpHeightMin), std::sqrt(m_JumpHeightMax));
    m_JumpHeight = r * r;
    const float w = Platform::Core::Random::Range(-m_JumpWidthMax, m_JumpWidthMax);
    // A small push back towards m_StartPos.x, so that successive random hops do not wander off the
    // platform.
    const float drift = p.x > m_StartPos.x ? -0.2f : 0.2f;
    // Width shrinks with height, so a low hop is also a short one. Duration grows with the square
    // root of the height, as in a real fall: height 1 takes 0.25 s, height 4 takes 0.5 s.
    m_JumpWidth = w * m_JumpHeight / m_JumpHeightMax + drift;
    m_JumpDuration = std::sqrt(m_JumpHeight) * 0.25f * m_JumpDurationCoef;
    m_IsStarted = true;
}

void BoucingPotatoes::Updateanim()
{
    const float t = Now() - m_StartAnimTime;
    const float z = transform().position().z;
    if (t < m_JumpDuration) {
        const float half = m_JumpDuration / 2.0f;
        // Rises from 0 to half the duration and falls back, so one ease-out serves both halves of
        // the hop. With a 0.25 s hop, t = 0.125 gives the full height and t = 0.2 gives a tent of
        // 0.05 on the way down.
        const float tent = half - std::fabs(t - half);
        const float dy = InterpolationUtility::QuadEaseOut(tent, 0.0f, m_JumpHeight, half);
        const float dx = InterpolationUtility::QuadEaseInOut(t, 0.0f, m_JumpWidth, m_JumpDuration);
        transform().SetPosition({m_StartPosAct.x + dx, m_StartPosAct.y + dy, z});
        return;
    }
    // Lands on the exact end point before StartAct reads the position, so a late frame leaves no
    // error in height for the next hop to start from.
    transform().SetPosition({m_StartPosAct.x + m_JumpWidth, m_StartPosAct.y, z});
    StartAct();
}

// Works on the collider's bounds, edges included; without an enabled collider the character cannot
// be grabbed.
bool BoucingPotatoes::Over(Vector2 p) const
{
    auto box = GetComponent<Platform::Engine::BoxCollider2D>();
    if (!box || !box->enabled()) {
        return false;
    }
    const auto r = box->bounds();
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

int BoucingPotatoes::FingerOver() const
{
    for (const Touch& t : In::touches()) {
        // Lifted and cancelled touches are passed over, since grabbing with one would let go at
        // once.
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled && Over(PartyWorldPoint(t.position))) {
            return t.fingerId;
        }
    }
    return -1;
}

Vector2 BoucingPotatoes::PointerWorld() const
{
    if (!Input::MouseFinger::m_IsMultiTouch) {
        return PartyPointerWorld();
    }
    // A finger no longer reported stays where it was last seen.
    const auto finger = Input::DragFinger::Find(m_Finger);
    return finger ? PartyWorldPoint(finger->position) : LastPos;
}

// m_IsFlying is raised at the grab and stays up after a throw, so a thrown character cannot be
// caught again. The party's selection limits the hold to one character at a time.
void BoucingPotatoes::BecomeHold(int fingerId)
{
    auto* party = Party();
    if (party == nullptr || party->SelectedBP() || m_IsFlying || !m_CanFly) {
        return;
    }
    m_MouseDown = true;
    // Must be set before PointerWorld is called below, which looks the finger up by this id.
    m_Finger = fingerId;
    m_StartTime = Now();
    m_GrabFrame = Time::frameCount();
    m_IsFlying = true;
    m_FlyDir = {};
    LastPos = PointerWorld();
    // From here on m_StartPos is the grab point: it gives the z kept during the hold, the origin
    // of the distance limit in Update, and the place later hops drift back to.
    m_StartPos = transform().position();
    party->SetSelectedBP(std::static_pointer_cast<BoucingPotatoes>(shared_from_this()));
}

void BoucingPotatoes::UpdateHold()
{
    // In mouse mode a button that is simply not down also counts as a release, which covers a
    // button-up event that was missed.
    const bool letGo = Input::MouseFinger::m_IsMultiTouch ? Input::DragFinger::LetGo(m_Finger)
                                                          : (In::GetMouseButtonUp(0) || !In::GetMouseButton(0));
    if (letGo) {
        // Update calls this in the same frame as the grab, before any movement has been measured;
        // a release then has no throw speed and falls to the other branch.
        if (Time::frameCount() != m_GrabFrame && Now() > m_StartTime) {
            if (auto body = GetComponent<Platform::Engine::Rigidbody2D>()) {
                // Hands the character over to physics. m_IsFlying stays true, which keeps
                // Updateanim from overwriting the position that the body now drives.
                body->isKinematic = false;
                body->gravityScale = 1.0f;
                body->mass = kThrowMass;
                // m_FlyDir is a distance per frame, so dividing by the frame time makes it a
                // speed: 0.5 units in a 0.02 s frame gives 25 units per second. The floor keeps a
                // zero frame time from dividing by zero.
                const float dt = std::max(Time::deltaTime(), 1e-4f);
                body->velocity = m_FlyDir / dt;
            }
            PlaySound("Sounds/" + m_NameSnds[static_cast<std::size_t>(Platform::Core::Random::Range(0, 4))],
                      kThrowVolume);
        } else {
            // Not thrown: back on its feet, hopping where it was let go.
            m_IsFlying = false;
            StartAct();
        }
        // Thrown or not, the selection is given up, otherwise BecomeHold would refuse the next
        // character.
        if (auto* party = Party()) {
            party->SetSelectedBP(nullptr);
        }
        m_MouseDown = false;
        m_Finger = -1;
        return;
    }
    const Vector2 finger = PointerWorld();
    transform().SetPosition({finger.x, finger.y, m_StartPos.z});
    // Averages the newest step with the earlier ones, halving the weight of older steps each
    // frame, so one jerky frame does not decide the throw. A steady step of 1 gives 0.5, 0.75,
    // 0.875 and so on towards 1.
    m_FlyDir = (finger - LastPos + m_FlyDir) * 0.5f;
    LastPos = finger;
}

void BoucingPotatoes::Update()
{
    // New grabs need a running party; a hold already begun goes on through UpdateHold whatever
    // that flag says.
    if (!m_MouseDown && !m_IsFlying && m_CanFly && PartyGame::isRunning) {
        if (!Input::MouseFinger::m_IsMultiTouch) {
            // The held button counts as well as the press, so a pointer pressed elsewhere picks up
            // a character when it slides onto it.
            if ((In::GetMouseButtonDown(0) || In::GetMouseButton(0)) && Over(PartyPointerWorld())) {
                BecomeHold();
            }
        } else if (const int finger = FingerOver(); finger >= 0) {
            BecomeHold(finger);
        }
    }
    // Tested after the grab, so a character grabbed this frame is already moved by the hold and
    // does not hop once more.
    if (m_MouseDown) {
        UpdateHold();
    } else if (m_IsStarted && !m_IsFlying) {
        Updateanim();
    }
    const Vector3 p = transform().position();
    const float dx = p.x - m_StartPos.x;
    const float dy = p.y - m_StartPos.y;
    const float dz = p.z - m_StartPos.z;
    // Clears away throws that hit nothing, 300 units from the grab point. This path shows no
    // burst.
    if (std::sqrt(dx * dx + dy * dy + dz * dz) > kMaxDistance) {
        World::Destroy(gameObject());
    }
}

// Despite its name it also serves as the appearing burst: PotatoesSpawner::Spawn calls it on a new
// character. Nothing happens when no burst template is set.
void BoucingPotatoes::FXOnDestroy(bool /*showpoint*/)
{
    if (m_FXOnDestroy) {
        m_FXOnDestroy(transform().position() + Vector3{0.0f, 0.0f, 2.0f});
    }
}

void BoucingPotatoes::Explode()
{
    FXOnDestroy(true);
    // The selection is a shared pointer, so it must be dropped here; left in place it would keep
    // this character alive and block further grabs.
    if (auto* party = Party(); party != nullptr && party->SelectedBP().get() == this) {
        party->SetSelectedBP(nullptr);
    }
    World::Destroy(gameObject());
}

// [SECTION] Character spawners

float PotatoesSpawner::GetDurationFromType(PotatoesKind kind)
{
    // Seconds a spawner waits before bringing out the next character of this kind. Zero still
    // means a later frame, because Update asks for strictly more than the delay.
    switch (kind) {
    case PotatoesKind::Tri:
        return 1.0f;
    case PotatoesKind::TriEquil:
        return 4.0f;
    case PotatoesKind::TriIso:
        return 2.0f;
    case PotatoesKind::TriRect:
        return 4.0f;
    case PotatoesKind::Quad:
        return 1.5f;
    case PotatoesKind::Paralg:
        return 3.0f;
    case PotatoesKind::Diamond:
        return 4.0f;
    case PotatoesKind::Rectangle:
        return 4.0f;
    case PotatoesKind::Square:
        return 5.0f;
    case PotatoesKind::Parallel:
        return 0.0f;
    case PotatoesKind::Trapeze:
        return 2.5f;
    default:
        return 0.0f;
    }
}

// Gives the tracked character, or null once it is destroyed. After a new Spawn the earlier throw
// may still be in the air but is no longer tracked.
std::shared_ptr<BoucingPotatoes> PotatoesSpawner::Live() const
{
    auto bp = m_Pota.lock();
    return bp && Alive(bp.get()) ? bp : nullptr;
}

void PotatoesSpawner::Start()
{
    // The spawner's own mesh is hidden at run time; its position, scale and rotation serve to
    // place the characters.
    if (auto r = GetComponent<Platform::Render::MeshRenderer>()) {
        r->SetEnabled(false);
    }
    m_Duration = GetDurationFromType(m_PoatoesType);
    Spawn();
}

void PotatoesSpawner::Spawn()
{
    if (!m_PotatoesPrefab) {
        return;
    }
    auto bp = m_PotatoesPrefab();
    if (!bp) {
        return;
    }
    // These fields replace the defaults before the character's Start uses them: hops become lower,
    // scatter is switched off and grabbing is allowed. When the template gives nothing, the
    // previous pointer is kept.
    m_Pota = bp;
    bp->m_PoatoesType = m_PoatoesType;
    bp->m_RootKeeper = gameObject();
    bp->m_RootDecal = {};
    bp->m_JumpHeightMin = 0.3f;
    bp->m_JumpHeightMax = 1.4f;
    bp->m_JumpWidthMax = 1.3f;
    bp->m_JumpDurationCoef = 1.0f;
    bp->transform().SetLocalScale(transform().localScale());
    bp->transform().SetLocalRotation(transform().rotation());
    bp->m_RandCoef = 0.0f;
    bp->m_CanFly = true;
    const Vector3 at = transform().position();
    bp->m_ZPos = at.z;
    bp->transform().SetPosition(at + Vector3{0.0f, 0.0f, 1.0f});
    // Comes after the position is set, since the burst appears relative to where the character
    // stands.
    bp->FXOnDestroy(true);
}

void PotatoesSpawner::Update()
{
    if (auto bp = Live()) {
        // The delay runs from the throw: a character held in the hand does not
        // bring the next one out.
        if (bp->IsFlying() && !bp->IsHeld() && !m_SpwanActive) {
            // A thrown character gets a 5 by 2 collider in place of the one it was grabbed by.
            if (auto box = bp->GetComponent<Platform::Engine::BoxCollider2D>()) {
                box->SetSize({5.0f, 2.0f});
            }
            m_SpwanActive = true;
            m_StartTime = Now();
        } else if (!bp->IsFlying()) {
            const Vector3 at = transform().position();
            // Exactly zero means that no offset has been recorded yet. The value is kept when a
            // new character replaces the old one.
            if (Offset == Vector3{}) {
                Offset = bp->transform().position() - at;
            } else {
                bp->transform().SetPosition(at + Offset);
            }
        }
    } else if (!m_SpwanActive) {
        // Reached when the character vanished without a throw having started the delay. If a throw
        // did start it, the flag is already up and the clock is not restarted.
        m_SpwanActive = true;
        m_StartTime = Now();
    }
    if (m_SpwanActive && Now() - m_StartTime > m_Duration) {
        m_SpwanActive = false;
        Spawn();
    }
}

// [SECTION] Eyes

void MonsterEyes::Start()
{
    // The resting place: moves are computed as offsets from RefPos, so the spawner must have
    // positioned the eye before this runs.
    RefPos = transform().position();
    m_StartScale = transform().localScale();
    m_StartAnimTime = Now();
    if (auto box = GetComponent<Platform::Engine::BoxCollider2D>()) {
        box->SetEnabled(true);
    }
    // An object name containing 3 selects a round path of radius 25; other eyes follow an ellipse
    // of radius 10 stretched twofold in x, reaching 20 units to either side.
    const bool three = gameObject()->name().find('3') != std::string::npos;
    if (three) {
        m_circle = {1.0f, 1.0f, 25.0f, RefPos + Vector3{0.0f, 50.0f, 0.0f}};
    } else {
        m_circle = {2.0f, 1.0f, 10.0f, RefPos - Vector3{0.0f, 10.0f, 0.0f}};
    }
    if (auto* glow = transform().Find("Glow")) {
        m_Glow = glow->gameObject()->shared();
        if (auto r = m_Glow->GetComponent<Platform::Render::MeshRenderer>()) {
            r->SetEnabled(true);
        }
        m_GlowScale = m_Glow->transform().localScale();
        // The untouched colours are kept because the hit flash blends from them and must end on
        // them.
        m_GlowColour = TintOf(m_Glow, "_Color");
    }
    if (auto* quad = transform().Find("Quad")) {
        m_Quad = quad->gameObject()->shared();
        m_QuadColour = TintOf(m_Quad, "_TintColor");
    }
    m_GlowStart = Now();
    InitBehaviour(isDoingJustCircle ? MonsterState::SimpleCircle : MonsterState::GoesDown);
}

void MonsterEyes::initInterpolation(Vector3 start, Vector3 end, float duration, Eq eq)
{
    PosStart = start;
    PosEnd = end;
    Duration = duration;
    e = eq;
    TimeStart = Now();
}

// The added 90 degrees put angle 0 at the top of the circle: an eye with coeffOffset 0 and radius
// 25 starts 50 units above RefPos.
void MonsterEyes::initCircle(float angleStart, float angleEnd, float duration, Eq eq)
{
    m_AngleStart = (angleStart + 90.0f) * kPi / 180.0f;
    m_AngleEnd = (angleEnd + 90.0f) * kPi / 180.0f;
    Duration = duration;
    e = eq;
    TimeStart = Now();
}

void MonsterEyes::SetCircle(float from, float to, float duration, Eq eq)
{
    // The routes are written as the angles the eye runs through.
    initCircle(from * 180.0f / kPi - 90.0f, to * 180.0f / kPi - 90.0f, duration, eq);
}

// Sets the state together with its path and clock. The arcs join end to end: 3pi/2 is RefPos
// itself, 2pi is the right end and pi the left end, so with radius 10 and x factor 2 Left runs
// from (0, 0) to (20, 10), and Right swings from there through the bottom to (-20, 10).
void MonsterEyes::InitBehaviour(MonsterState state)
{
    m_MonsterState = state;
    const auto spread = [] { return 3.0f + Platform::Core::Random::Range(0.0f, 1.5f); };
    switch (state) {
    case MonsterState::GoesDown:
        initInterpolation(UpPos, CenterPos, 2.0f, Eq::BounceEaseOut);
        break;
    case MonsterState::Left:
        SetCircle(3.0f * kPi / 2.0f, 2.0f * kPi, 1.5f, Eq::QuadEaseInOut);
        break;
    case MonsterState::Right:
        SetCircle(2.0f * kPi, kPi, spread(), Eq::QuadEaseInOut);
        break;
    case MonsterState::Center:
        SetCircle(kPi, 3.0f * kPi / 2.0f, 1.5f, Eq::QuadEaseInOut);
        break;
    case MonsterState::DoItAgain:
        SetCircle(kPi, 2.0f * kPi, spread(), Eq::QuadEaseInOut);
        break;
    case MonsterState::GoesUp:
        initInterpolation(CenterPos, UpPos, 2.0f, Eq::QuadEaseInOut);
        break;
    case MonsterState::Stay:
        initInterpolation(CenterPos, CenterPos, 4.0f + static_cast<float>(Platform::Core::Random::Range(0, 4)),
                          Eq::QuadEaseInOut);
        break;
    case MonsterState::SimpleCircle:
        initCircle(coeffOffset, coeffOffset + 360.0f, 6.0f, Eq::Linear);
        break;
    case MonsterState::Die:
        TimeStart = Now();
        break;
    }
}

void MonsterEyes::EndBehaviour(MonsterState state)
{
    switch (state) {
    case MonsterState::GoesDown:
        InitBehaviour(isDoingLeftRight ? MonsterState::Left : MonsterState::Stay);
        break;
    case MonsterState::Left:
    case MonsterState::DoItAgain:
        InitBehaviour(MonsterState::Right);
        break;
    case MonsterState::Right:
        // With the initial 3, the eye makes three Right swings with two DoItAgain swings between
        // them: the counter goes to 2, 1, then 0, which leads to Center and then up.
        --halfcircleleft;
        InitBehaviour(halfcircleleft > 0 ? MonsterState::DoItAgain : MonsterState::Center);
        break;
    case MonsterState::Center:
    case MonsterState::Stay:
        InitBehaviour(MonsterState::GoesUp);
        break;
    case MonsterState::GoesUp:
        // Gone up without being hit: the gauge keeps its points.
        --MonsterSpawner::m_MonsterCount;
        // Raised along with the count going down, so that a hit arriving before the object is gone
        // cannot lower the count a second time through Die.
        m_Dead = true;
        World::Destroy(gameObject());
        break;
    case MonsterState::SimpleCircle:
        InitBehaviour(MonsterState::SimpleCircle);
        break;
    case MonsterState::Die:
        break;
    }
}

void MonsterEyes::UpdateBehaviour()
{
    if (m_MonsterState == MonsterState::Die || m_Dead) {
        return;
    }
    // These states move in a straight line between two offsets; the others run along the circle.
    const bool offset = m_MonsterState == MonsterState::GoesDown || m_MonsterState == MonsterState::GoesUp ||
                        m_MonsterState == MonsterState::Stay;
    if (offset && (TimeStart == 0.0f || Duration == 0.0f)) {
        return;
    }
    const float p = Duration > 0.0f ? (Now() - TimeStart) / Duration : 1.0f;
    // The frame that ends a move sets no position; the next move starts where this one was
    // heading.
    if (p >= 1.0f) {
        EndBehaviour(m_MonsterState);
        return;
    }
    if (offset) {
        // Progress is already a fraction, so the easing gets a duration of 1 and the change, not
        // the end value, as its range.
        currentOffset = {InterpolationUtility::Interpol(e, p, PosStart.x, PosEnd.x - PosStart.x, 1.0f),
                         InterpolationUtility::Interpol(e, p, PosStart.y, PosEnd.y - PosStart.y, 1.0f),
                         InterpolationUtility::Interpol(e, p, PosStart.z, PosEnd.z - PosStart.z, 1.0f)};
    } else {
        const float angle = InterpolationUtility::Interpol(e, p, m_AngleStart, m_AngleEnd - m_AngleStart, 1.0f);
        const float r = m_circle.Radius;
        // Adding the radius lifts the circle so that its lowest point is at RefPos, where the
        // straight moves also end; this keeps the change from falling to swinging free of a jump.
        currentOffset = {std::cos(angle) * m_circle.coeffX * r, r + r * std::sin(angle) * m_circle.coeffY, 0.0f};
    }
    transform().SetPosition(RefPos + currentOffset);
}

// Stretches x while squeezing z, and back, over twice m_AnimDuration. With the defaults v runs
// from 0 to 0.1 and back in 1 s, so x goes from 1.1 to 1.2 times the start scale while z goes from
// 1.1 to 1.0.
void MonsterEyes::Breathe()
{
    const float period = 2.0f * m_AnimDuration;
    const float t = std::fmod(Now() - m_StartAnimTime, period);
    const float tent = m_AnimDuration - std::fabs(t - m_AnimDuration);
    const float v = InterpolationUtility::QuadEaseInOut(tent, 0.0f, m_MaxDanceScale - 1.0f, m_AnimDuration);
    transform().SetLocalScale({m_StartScale.x * (v + m_GrowScale), m_StartScale.y, m_StartScale.z * (m_GrowScale - v)});
}

void MonsterEyes::StepGlowAndFlash()
{
    if (m_Glow) {
        // 1 to 0.75 in 0.5 s, to 1.25 in 1 s, back to 1 in 0.5 s, again and again.
        const float t = std::fmod(Now() - m_GlowStart, 2.0f);
        float s = 1.0f;
        if (t < 0.5f) {
            s = 1.0f - 0.25f * (t / 0.5f);
        } else if (t < 1.5f) {
            s = 0.75f + 0.5f * (t - 0.5f);
        } else {
            s = 1.25f - 0.25f * ((t - 1.5f) / 0.5f);
        }
        m_Glow->transform().SetLocalScale(m_GlowScale * s);
    }
    if (m_FlashStart >= 0.0f) {
        const float t = Now() - m_FlashStart;
        // Full red at 0.15 s and back at 0.3 s; at 0.225 s the blend is half. The clamp to zero
        // makes the last frame restore the stored colours before the flash is switched off.
        const float k = t < 0.15f ? t / 0.15f : std::max(0.0f, 1.0f - (t - 0.15f) / 0.15f);
        Tint(m_Quad, "_TintColor", Lerp(m_QuadColour, kRed, k));
        Tint(m_Glow, "_Color", Lerp(m_GlowColour, kRed, k));
        if (t >= 0.3f) {
            m_FlashStart = -1.0f;
        }
    }
}

void MonsterEyes::Update()
{
    UpdateBehaviour();
    // UpdateBehaviour may just have ended the upward move and destroyed the object, so the rest of
    // the frame is skipped.
    if (m_Dead) {
        return;
    }
    Breathe();
    StepGlowAndFlash();
}

void MonsterEyes::OnTriggerEnter2D(Platform::Engine::BoxCollider2D& other)
{
    if (!Thrown(other)) {
        return;
    }
    m_FlashStart = Now();
    if (m_Dead) {
        return;
    }
    PlaySound("Sounds/Gameplay/Sound_Enemy1_Hit_Die");
    ExplodeCharacter(other);
    // A hit uses up one PV and one character, but the gauge drops just once, with the hit that
    // kills the eye. It is lowered here because Die does not touch it.
    if (--PV <= 0) {
        if (auto* party = Party(); party != nullptr && party->gauge) {
            party->gauge->Decrement(static_cast<float>(BoucingPotatoes::GetPointByType()));
        }
        Die();
    }
}

// The m_Dead guard makes the count fall once per eye, matching the single increment in
// MonsterSpawner::Spawn.
void MonsterEyes::Die()
{
    if (m_Dead) {
        return;
    }
    if (GreenParticle) {
        GreenParticle(transform().position() + Vector3{0.0f, 0.0f, -10.0f});
    }
    --MonsterSpawner::m_MonsterCount;
    m_Dead = true;
    m_MonsterState = MonsterState::Die;
    World::Destroy(gameObject());
}

// [SECTION] Eye spawners

std::shared_ptr<MonsterEyes> MonsterSpawner::Live() const
{
    // An eye marked dead counts as gone at once, even if its object has not yet been cleared away.
    auto eye = m_Spawned.lock();
    return eye && Alive(eye.get()) && !eye->IsDead() ? eye : nullptr;
}

void MonsterSpawner::Start()
{
    if (auto r = GetComponent<Platform::Render::MeshRenderer>()) {
        r->SetEnabled(false);
    }
}

void MonsterSpawner::Update()
{
    auto* party = Party();
    const bool boss = party != nullptr && party->IsBossParty();
    auto eye = Live();
    if (!eye) {
        // The draw is made per frame: about 0.5 percent, which at 60 frames a second is one eye in
        // some 3.3 s for an empty spawner. The boss party skips the draw but still respects the
        // shared maximum.
        if (m_MonsterCount < m_MonsterMax && (Platform::Core::Random::value() > kSpawnChance || boss)) {
            Spawn(transform().position());
        }
        if (m_Line) {
            m_Line->SetEnabled(false);
        }
        return;
    }
    if (m_Line) {
        m_Line->SetEnabled(true);
        const std::string& name = eye->gameObject()->name();
        const Vector3 at = eye->transform().position();
        // The line's lower end follows the eye, attached 8 units higher for names with a 2. Point
        // 1 exists because Spawn made sure of two points for these eyes.
        if (name.find('1') != std::string::npos) {
            m_Line->SetPosition(1, at + Vector3{0.0f, 0.0f, -10.0f});
        } else if (name.find('2') != std::string::npos) {
            m_Line->SetPosition(1, at + Vector3{0.0f, 8.0f, -10.0f});
        }
    }
}

void MonsterSpawner::Spawn(Vector3 position)
{
    auto* party = Party();
    const bool boss = party != nullptr && party->IsBossParty();
    if (boss) {
        if (spawnedonce) {
            return;
        }
    }
    // Set before the template is tried, so in the boss party a spawner whose template gives
    // nothing does not try again.
    spawnedonce = true;
    std::shared_ptr<MonsterEyes> eye;
    if (boss) {
        if (!m_Monster3Prefab || !(eye = m_Monster3Prefab())) {
            return;
        }
        int slots = 0;
        if (party->m_EyeSlot) {
            if (auto* group =
                    party->m_EyeSlot->transform().Find("EyeChapter_" + std::to_string(party->PartyNumber()))) {
                slots = group->childCount();
            }
        }
        // The number of eyes already out serves as this one's index, spreading them round the
        // circle: with 4 slots they start at 0, 90, 180 and 270 degrees. Without slots the angle
        // is 0, which avoids dividing by zero.
        eye->coeffOffset = slots > 0 ? static_cast<float>(m_MonsterCount) / static_cast<float>(slots) * 360.0f : 0.0f;
    } else {
        // An even draw between the eye that swings left and right and the one that drops, stays
        // and goes back up.
        const bool second = Platform::Core::Random::value() >= 0.5f;
        const EyeTemplate& make = second ? m_Monster2Prefab : m_Monster1Prefab;
        if (!make || !(eye = make())) {
            return;
        }
        eye->isDoingLeftRight = second;
        if (m_Line) {
            if (m_Line->positionCount() < 2) {
                m_Line->SetPositionCount(2);
            }
            // The line's upper end stays fixed at the height the eye drops from; Update moves the
            // other end.
            m_Line->SetPosition(0, transform().position() + eye->UpPos + Vector3{0.0f, 0.0f, -10.0f});
        }
    }
    eye->transform().SetPosition(position);
    // Counted after the templates have succeeded, so a failed spawn takes no place under the
    // maximum. It also has to follow the angle above, which uses the old count.
    ++m_MonsterCount;
    m_Spawned = eye;
}

// [SECTION] The boss

void BossCollider::OnTriggerEnter2D(Platform::Engine::BoxCollider2D& other)
{
    if (!Thrown(other)) {
        return;
    }
    ExplodeCharacter(other);
    if (auto* party = Party(); party != nullptr && party->gauge) {
        party->gauge->Decrement(1.0f);
    }
    // Leaves a note for BossHurt::Update, which clears it; several hits before that update give a
    // single reaction, though each one lowers the gauge.
    BossHurt::isHurt = true;
    // Three hits in four play the third tching sound, the rest a random one from tab; the size
    // checks make a shortened list silent instead of reading past its end.
    if (Platform::Core::Random::value() < 0.75f) {
        if (tching.size() >= 3) {
            PlaySound(tching[2]);
        }
    } else if (!tab.empty()) {
        PlaySound(tab[static_cast<std::size_t>(Platform::Core::Random::Range(0, static_cast<int>(tab.size())))]);
    }
}

void BossHurt::Start()
{
    m_OriScale = transform().localScale();
    // The flag is static and could still be set from an earlier boss, which would make this one
    // flinch on its first frame.
    isHurt = false;
    RendererTab = gameObject()->GetComponentsInChildren<Platform::Render::MeshRenderer>(true);
}

void BossHurt::Update()
{
    const Color neutral{0.5f, 0.5f, 0.5f, 0.5f};
    if (isHurt) {
        isHurt = false;
        CommunColor = {1.0f, 0.5f, 0.5f, 0.5f};
        // Scales from the original size, not the current one, so rapid hits do not shrink the boss
        // further and further.
        transform().SetLocalScale(m_OriScale * 0.85f);
    } else {
        const Vector3 s = transform().localScale();
        // Closes a sixth of the remaining gap per frame: after a hit the scale goes 0.85, 0.875,
        // about 0.896 and so on. The step ignores the frame time, so recovery is quicker at higher
        // frame rates; the colour returns in the same way.
        transform().SetLocalScale((s * 5.0f + m_OriScale) / 6.0f);
        CommunColor = {(5.0f * CommunColor.r + neutral.r) / 6.0f, (5.0f * CommunColor.g + neutral.g) / 6.0f,
                       (5.0f * CommunColor.b + neutral.b) / 6.0f, (5.0f * CommunColor.a + neutral.a) / 6.0f};
    }
    for (const auto& r : RendererTab) {
        if (r && r->sharedMaterial()) {
            r->sharedMaterial()->SetColor("_TintColor", CommunColor);
        }
    }
}

} // namespace Mirabon::Zovudedu::Scenes
