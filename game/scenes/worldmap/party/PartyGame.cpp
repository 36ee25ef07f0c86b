/*
 * Runs a party through frame-by-frame checks and queued actions. StartGame records the stage's
 * colours, darkens it and sets m_Timestart; Update then waits for the map to stop scrolling,
 * raises the pillars and, once m_RockReady is set, brings out the gauge, characters and eyes. An
 * emptied gauge or the loss of the last character leads to EndGame, which waits for m_RockHide
 * before RestoreStage brings the colours back. Gauge, ColumnController and PartyGame each step
 * their own ActionManager from their own Update, while the hand demonstration is played on
 * PartyGame's manager.
 */
#include "game/scenes/worldmap/party/PartyGame.h"

#include "game/foundation/actions/ActionDelegate.h"
#include "game/foundation/actions/ActionInterpolate.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionParallel.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/actions/ActionWait.h"
#include "game/foundation/audio/AudioAmbientManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/input/MouseFinger.h"
#include "game/scenes/worldmap/ChapterSelect.h"
#include "game/scenes/worldmap/ScWorldMap.h"
#include "game/scenes/worldmap/decorations/HSVEffect.h"

#include "platform/core/Time.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace Mirabon::Zovudedu::Scenes {

namespace {

using Platform::Core::Color;
using Platform::Core::Time;
using Platform::Core::Vector3;
using Platform::Engine::GameObject;
using Platform::Engine::World;
using GameObjectPtr = std::shared_ptr<GameObject>;
using Eq = Utilities::InterpolationUtility::Equations;
using namespace Actions;

// The sky fades to this colour in StartGame and back from it in RestoreStage, so both fades must
// share the one constant or the sky would jump when the party closes.
const Color kDarkSky{0.1f, 0.15f, 0.1f, 1.9f};
const Color kDarkFloor{0.1f, 0.1f, 0.1f, 1.0f};
const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

float Now()
{
    return Time::time();
}

std::shared_ptr<ActionBase> Wait(float seconds)
{
    return std::make_shared<ActionWait>(seconds);
}

// Wraps a plain function as a step, run from the action's start event, so that a series can set
// flags or switch objects between two tweens.
std::shared_ptr<ActionBase> Call(std::function<void()> f)
{
    auto a = std::make_shared<ActionDelegate>();
    a->StartActionEvent.Add(std::move(f));
    return a;
}

// Runs while the condition is false.
std::shared_ptr<ActionBase> Until(std::function<bool()> done)
{
    auto a = std::make_shared<ActionDelegate>();
    a->DoActionEvent.Add([done = std::move(done)] { return !done(); });
    return a;
}

// The step callback receives the interpolated value itself, not the elapsed share: from 0 to 5 it
// sees values between 0 and 5. Callers that want a share of the way pass 0 and 1.
std::shared_ptr<ActionBase> Tween(Eq eq, float from, float to, float seconds, std::function<void(float)> step)
{
    auto a = std::make_shared<ActionInterpolate>(eq, from, to, seconds);
    // The callback is stored inside the action it reads from. Capturing the shared pointer there
    // would make the action own itself and never be freed, hence the raw pointer, which is valid
    // as long as the action holding the callback.
    ActionInterpolate* raw = a.get();
    a->updateValueCallback.Add([raw, step = std::move(step)] { step(raw->GetValue()); });
    return a;
}

std::shared_ptr<ActionSerie> Serie(std::initializer_list<std::shared_ptr<ActionBase>> steps)
{
    auto s = std::make_shared<ActionSerie>();
    for (const auto& a : steps) {
        s->AddAction(a);
    }
    return s;
}

std::shared_ptr<ActionParallel> Together(std::initializer_list<std::shared_ptr<ActionBase>> steps)
{
    auto p = std::make_shared<ActionParallel>();
    for (const auto& a : steps) {
        p->AddAction(a);
    }
    return p;
}

// Blends each channel, alpha included, without clamping t: 0 gives a, 1 gives b, and a value
// outside that range goes past them.
Color Lerp(Color a, Color b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Null for a missing object or one without a MeshRenderer. The tint helpers rely on this, so
// callers can pass stage objects that were not found.
std::shared_ptr<Platform::Render::Material> MaterialOf(const GameObjectPtr& object)
{
    if (!object) {
        return nullptr;
    }
    auto r = object->GetComponent<Platform::Render::MeshRenderer>();
    return r ? r->sharedMaterial() : nullptr;
}

void SetTint(const GameObjectPtr& object, const std::string& param, Color c)
{
    if (auto m = MaterialOf(object)) {
        m->SetColor(param, c);
    }
}

// Without a material the answer is half grey at half alpha, the same value the party's saved
// colours start with, so a missing layer still yields a usable colour to fade from.
Color GetTint(const GameObjectPtr& object, const std::string& param)
{
    auto m = MaterialOf(object);
    return m ? m->GetColor(param) : Color{0.5f, 0.5f, 0.5f, 0.5f};
}

void ShowRenderer(const GameObjectPtr& object, bool on)
{
    if (object) {
        if (auto r = object->GetComponent<Platform::Render::MeshRenderer>()) {
            r->SetEnabled(on);
        }
    }
}

void ColourCycle(const GameObjectPtr& object, bool on)
{
    if (object) {
        if (auto cycle = object->GetComponent<HSVEffect>()) {
            cycle->SetEnabled(on);
        }
    }
}

void PlaySound(const std::string& name)
{
    Audio::AudioManager::PlayClip2D(name);
}

void Ambience(bool on)
{
    if (auto ambience = Audio::AudioAmbientManager::Instance()) {
        ambience->SetActive(on);
    }
}

} // namespace

// [SECTION] Gauge

void Gauge::Awake()
{
    mActManager = std::make_shared<ActionManager>();
    m_ActS = std::make_shared<ActionSerie>();
    if (m_TopJauge) {
        m_Color = GetTint(m_TopJauge, "_TintColor");
    }
}

void Gauge::Update()
{
    if (mActManager) {
        mActManager->Update();
    }
}

// Sets the maximum and the current value together, so the bar starts full. UpdateTuto takes any
// value below the maximum as the player's first success.
void Gauge::SetPoints(float points)
{
    m_JaugePointMax = points;
    m_ActualPointValue = points;
    RefreshBar();
}

void Gauge::RefreshBar()
{
    // The floor of 0.001 covers a zero maximum, an empty gauge and a value below zero, and keeps
    // the division by v below finite.
    const float v = std::max(m_JaugePointMax > 0.0f ? m_ActualPointValue / m_JaugePointMax : 0.0f, 0.001f);
    if (m_Controller) {
        Vector3 s = m_Controller->transform().localScale();
        s.y = v;
        m_Controller->transform().SetLocalScale(s);
    }
    // Takes the inverse of the bar's height so that the two y scales multiply to 1. With 5 of 7
    // points left the bar is at about 0.714 and this object at 1.4.
    if (m_Eclaboussure) {
        m_Eclaboussure->transform().SetLocalScale({1.0f, 1.0f / v, 1.0f});
    }
}

// Queues a 0.3 s drop of the bar and starts a red flash beside it. The value falls gradually, so
// m_ActualPointValue lags behind the hits until the queue has run out.
void Gauge::Decrement(float amount)
{
    if (!mActManager) {
        Awake();
    }
    // Each decrement counts from the value it finds when it first steps, so that
    // queued ones add up.
    auto base = std::make_shared<std::optional<float>>();
    // With 7 points and two quick decrements of 1, the first goes from 7 to 6 and the second finds
    // 6 and ends at 5. Had both read the value when called, they would each count from 7 and end
    // at 6.
    auto step = Tween(Eq::Linear, 0.0f, amount, 0.3f, [this, base](float v) {
        if (!*base) {
            *base = m_ActualPointValue;
        }
        m_ActualPointValue = **base - v;
        RefreshBar();
    });
    const auto& running = mActManager->actions();
    // The series counts as alive only while the manager still lists it; m_ActS alone can't tell,
    // since it keeps pointing at the last series after that has finished.
    const bool queued = m_ActS && std::find(running.begin(), running.end(), m_ActS) != running.end();
    if (!queued) {
        // A finished queue would replay its old decrements when started again.
        m_ActS = std::make_shared<ActionSerie>();
        m_ActS->AddAction(step);
        mActManager->Add(m_ActS);
    } else {
        m_ActS->AddAction(step);
    }
    // The flashes go straight to the manager rather than into m_ActS, so they show at once even
    // when earlier drops are still waiting their turn.
    for (const auto& part : {m_TopJauge, m_CorJaugeJauge, m_DownJaugeJauge}) {
        if (!part) {
            continue;
        }
        // Taken from the resting colour stored by Awake, not from the part's present tint. A hit
        // during a flash would otherwise keep a reddish colour as the one to return to. The three
        // parts share the colour read from m_TopJauge.
        const Color from = m_Color;
        mActManager->Add(Serie({Tween(Eq::Linear, 0.0f, 1.0f, 0.1f,
                                      [part, from](float t) { SetTint(part, "_TintColor", Lerp(from, kRed, t)); }),
                                Tween(Eq::Linear, 1.0f, 0.0f, 0.1f,
                                      [part, from](float t) { SetTint(part, "_TintColor", Lerp(from, kRed, t)); })}));
    }
}

// [SECTION] Pillars

void ColumnController::Awake()
{
    mActManager = std::make_shared<ActionManager>();
    transform().SetLocalPosition({4.0f, -49.0f, 17.0f});
    const auto height = [](const GameObjectPtr& p, float y) {
        if (p) {
            Vector3 at = p->transform().localPosition();
            at.y = y;
            p->transform().SetLocalPosition(at);
        }
    };
    height(m_PillierGauche, kLeftDown);
    height(m_PillierCentre, 3.0f);
    height(m_PillierDroite, kRightDown);
    m_RockReady = false;
    // Down, the pillars are out of sight: the stage has no foreground to hide them.
    ShowPillars(false);
}

void ColumnController::ShowPillars(bool shown)
{
    for (const auto& p : {m_PillierGauche, m_PillierDroite}) {
        if (p) {
            p->SetActive(shown);
        }
    }
}

void ColumnController::Update()
{
    mActManager->Update();
}

// Slides both side pillars at the same time, each over its own duration, and puts done behind the
// pair in the series. That is why m_RockReady and m_RockHide change after the movement and not
// when it is requested.
void ColumnController::Move(float leftFrom, float leftTo, float leftTime, float rightFrom, float rightTo,
                            float rightTime, std::function<void()> done)
{
    // Reads the position afresh on each step and replaces only y, so x and z keep whatever value
    // they have at that moment.
    const auto height = [](GameObjectPtr p) {
        return [p](float y) {
            if (p) {
                Vector3 at = p->transform().localPosition();
                at.y = y;
                p->transform().SetLocalPosition(at);
            }
        };
    };
    PlaySound("Sounds/Sound_EarthQuake");
    mActManager->Add(Serie({Together({Tween(Eq::Linear, leftFrom, leftTo, leftTime, height(m_PillierGauche)),
                                      Tween(Eq::Linear, rightFrom, rightTo, rightTime, height(m_PillierDroite))}),
                            Call(std::move(done))}));
}

// Clears m_RockHide here because StartDisappears does not: the closing sequence waits on that
// flag, and a leftover true would let it go on before the pillars had sunk.
void ColumnController::StartAppears()
{
    m_RockHide = false;
    ShowPillars(true);
    Move(kLeftDown, kLeftUp, 1.2f, kRightDown, kRightUp, 0.8f, [this] { m_RockReady = true; });
}

// m_RockReady drops at once, while m_RockHide rises only after the slide. In between both are
// false, which marks pillars on the move.
void ColumnController::StartDisappears()
{
    m_RockReady = false;
    Move(kLeftUp, kLeftDown, 1.3f, kRightUp, kRightDown, 0.9f, [this] {
        m_RockHide = true;
        ShowPillars(false);
    });
}

// [SECTION] Hand demonstration

void PartyGameTuto::Start()
{
    // ComputeTuto also calls Start before each demonstration. Without this guard a later call
    // would record the hand's scale and position as a previous run left them, possibly shrunk to
    // zero, as its starting pose.
    if (m_Started) {
        return;
    }
    m_Started = true;
    SetTexture(m_TexPoint);
    if (m_Hand) {
        m_Hand->SetActive(false);
        m_StartScale = m_Hand->transform().localScale();
        m_StartPos = m_Hand->transform().localPosition();
        m_StartPos.z = 70.0f;
    }
}

bool PartyGameTuto::HandShown() const
{
    return m_Hand && m_Hand->activeSelf();
}

void PartyGameTuto::SetTexture(const std::shared_ptr<Platform::Render::Texture>& texture)
{
    if (auto m = MaterialOf(m_Hand)) {
        m->SetMainTexture(texture);
    }
}

// Builds one demonstration and returns it for the caller to add to a manager; nothing moves until
// then. The steps take 0.5 + 0.3 + 0.3 + 1.0 + 0.5 = 2.6 s, which fits within the 3 s default
// repeat time in UpdateTuto.
std::shared_ptr<ActionBase> PartyGameTuto::ComputeTuto()
{
    Start();
    // A stopped demonstration's remaining steps leave the hand alone.
    auto token = std::make_shared<int>(0);
    // After this function returns, m_Token is the token's only owner. Resetting or replacing it
    // expires the weak pointer held by the older steps, which then do nothing.
    m_Token = token;
    // The expiry test is needed as well as the comparison: after Stop both sides are null and
    // would compare equal, so a stopped demonstration would still move the hand.
    const auto mine = [this, weak = std::weak_ptr<int>(token)] { return !weak.expired() && weak.lock() == m_Token; };
    const auto scale = [this, mine](float s) {
        if (m_Hand && mine()) {
            m_Hand->transform().SetLocalScale(m_StartScale * s);
        }
    };
    // The hand's drag: from the press point up and to the right, over 1 s.
    const auto drag = [this, mine](float t) {
        if (m_Hand && mine()) {
            m_Hand->transform().SetLocalPosition(m_StartPos + Vector3{6.0f * t, 14.0f * t, 0.0f});
        }
    };
    auto act = Serie({Call([this, mine] {
                          if (m_Hand && mine()) {
                              m_Hand->transform().SetLocalPosition(m_StartPos);
                              m_Hand->transform().SetLocalScale(m_StartScale * 0.0f);
                              m_Hand->SetActive(true);
                          }
                          SetTexture(m_TexPoint);
                      }),
                      Tween(Eq::BounceEaseOut, 0.0f, 1.0f, 0.5f, scale), Wait(0.3f), Call([this, mine] {
                          if (mine()) {
                              SetTexture(m_TexClick);
                          }
                      }),
                      Wait(0.3f), Call([this, mine] {
                          if (mine()) {
                              SetTexture(m_TexDrag);
                          }
                      }),
                      Tween(Eq::QuadEaseInOut, 0.0f, 1.0f, 1.0f, drag),
                      Tween(Eq::BounceEaseIn, 1.0f, 0.0f, 0.5f, scale), Call([this, mine] {
                          if (!mine()) {
                              return;
                          }
                          if (m_Hand) {
                              m_Hand->SetActive(false);
                          }
                          // Forgetting the finished action here keeps a later Stop from aborting
                          // it.
                          m_Act.reset();
                          m_Token.reset();
                      })});
    m_Act = act;
    return act;
}

// Can be called repeatedly or with nothing playing; UpdateTuto does so whenever it sees a press.
void PartyGameTuto::Stop()
{
    // The token goes first, so that a step still firing during or after the abort finds mine()
    // false. The local copy below keeps the action alive while m_Act is already cleared.
    m_Token.reset();
    if (m_Hand) {
        m_Hand->SetActive(false);
    }
    if (m_Act) {
        auto act = m_Act;
        m_Act.reset();
        act->Abort();
    }
}

// [SECTION] The party

PartyGame::~PartyGame()
{
    // A newer party may have registered itself in Instance before this one is destroyed; its
    // registration and running flag must survive.
    if (Instance == this) {
        Instance = nullptr;
        isRunning = false;
    }
}

// Parties are numbered from 1 and the table from 0. Party 1 gives 7 points and party 7 gives 20;
// numbers outside the table take the nearest end, so 0 gives 7 and 9 gives 20.
int PartyGame::GoalPointsFor(int k)
{
    const int i = std::clamp(k, 1, static_cast<int>(kGoalPoints.size())) - 1;
    return kGoalPoints[static_cast<std::size_t>(i)];
}

void PartyGame::Start()
{
    Instance = this;
    MonsterSpawner::ResetStatics();
    isRunning = false;
    m_LGoalPoint.assign(kGoalPoints.begin(), kGoalPoints.end());
    m_SelectedBP.reset();
    // An existing manager is kept, along with the actions queued in it. StartGame calls Start
    // itself when there is none yet.
    if (!mActManager) {
        mActManager = std::make_shared<ActionManager>();
    }
}

// Finds the child of a layer whose name ends in exactly this number. If several qualify the last
// one wins, and a missing layer or number gives null.
std::shared_ptr<GameObject> PartyGame::Stage(const char* layer, int n) const
{
    auto parent = World::Find(layer);
    if (!parent) {
        return nullptr;
    }
    const std::string digits = std::to_string(n);
    GameObjectPtr found;
    for (auto* child : parent->transform().children()) {
        const std::string& name = child->gameObject()->name();
        // Floor numbers are whole: "C1" must not stand for floor 11.
        const auto at = name.find(digits);
        // For floor 1, "C11" fails because the first 1 is not at the end, and "C21" fails because
        // a digit stands before it. The cast matters since isdigit is undefined for negative char
        // values.
        if (at != std::string::npos && at + digits.size() == name.size() &&
            (at == 0 || !std::isdigit(static_cast<unsigned char>(name[at - 1])))) {
            found = child->gameObject()->shared();
        }
    }
    return found;
}

void PartyGame::Fade(const GameObjectPtr& object, const std::string& param, Color from, Color to, float seconds)
{
    mActManager->Add(Tween(Eq::Linear, 0.0f, 1.0f, seconds,
                           [object, param, from, to](float t) { SetTint(object, param, Lerp(from, to, t)); }));
}

// Prepares the party without showing its actors; Update does that once the map has come to rest.
// The chapter number has to be stored first, because IsBossParty compares it.
void PartyGame::StartGame(int k)
{
    if (!mActManager) {
        Start();
    }
    m_ChapterToActive = k;
    m_Closing = false;
    if (m_PlaceStage) {
        m_PlaceStage(std::min(k, m_BossParty - 1));
    }
    m_AfficionadosAppeared = false;
    m_Uno = false;
    if (m_WorldMap) {
        if (ScWorldMap::MActManager) {
            ScWorldMap::MActManager->Add(
                ScWorldMap::ComputeLevelsFadeAction(m_WorldMap->GetLevelsWithout({k}), false, 1.0f, 0.0f, 0.5f));
        }
    }
    // Relative to the music volume, which the player applies itself.
    Audio::AudioManager::PlayMusic("Music/PartyGame", 0.4f);
    Ambience(false);
    if (m_BossCollider) {
        m_BossCollider->SetActive(IsBossParty());
    }
    if (IsBossParty() && m_PlaceBoss) {
        m_PlaceBoss(std::min(k, m_BossParty - 1));
    }
    m_StageBack = World::Find("BG");
    if (m_StageBack) {
        // HSVEffect stays off while the party's own fades set the tint. RestoreStage switches it
        // on again after the colour is back.
        ColourCycle(m_StageBack, false);
        OriginalColorOfBG = GetTint(m_StageBack, "_TintColor");
        Fade(m_StageBack, "_TintColor", OriginalColorOfBG, kDarkSky, 1.5f);
    }
    // The boss party has no floor of its own and shares the one before it. With m_BossParty at 7,
    // parties 6 and 7 both give s = 6, so their layers are numbers 6 and 7.
    const int s = std::min(k, m_BossParty - 1);
    m_PrevStageBack = Stage("BackGround", s);
    m_ActualStageBack = Stage("BackGround", s + 1);
    m_PrevStageFore = Stage("ForeGround", s);
    m_ActualStageFore = Stage("ForeGround", s + 1);
    ShowRenderer(m_PrevStageFore, false);
    if (m_PrevStageBack) {
        ColourCycle(m_PrevStageBack, false);
        m_OriginalColorOfPreviousChapter = GetTint(m_PrevStageBack, "_TintColor");
        Fade(m_PrevStageBack, "_TintColor", m_OriginalColorOfPreviousChapter, kDarkFloor, 1.5f);
    }
    if (m_Laser) {
        m_Laser->SetActive(true);
    }
    m_LEyeSpawner.clear();
    m_LPatatoesSpawner.clear();
    // Zero means "not started" to IsStarted, so a party begun at time 0 needs a tiny positive
    // value to count as started.
    m_Timestart = std::max(Now(), 1e-6f);
    if (IsBossParty()) {
        m_StartDuration = 0.0f;
    }
    m_GoalPoint = GoalPointsFor(k);
    if (gauge) {
        gauge->SetPoints(static_cast<float>(m_GoalPoint));
    }
    if (TXT_YourTurn) {
        TXT_YourTurn->SetActive(true);
    }
    if (m_WorldMap) {
        if (auto crowd = m_WorldMap->Aficionado(s)) {
            // Remembered because the resident crowd may already have been hidden; RestoreStage
            // puts back this state instead of simply showing it.
            m_CurrentAficionnadosLastState = crowd->activeSelf();
            crowd->SetActive(false);
        }
    }
}

void PartyGame::AficionadosAppears()
{
    auto first = World::Find("PotatoesPosition1");
    auto third = World::Find("PotatoesPosition3");
    if (m_Tuto && first) {
        m_Tuto->transform().SetPosition(first->transform().position() + Vector3{0.0f, 0.0f, 10.0f});
    }
    // The kinds of the floor's resident crowd, when it is made of characters;
    // otherwise the shapes in their usual order.
    std::vector<PotatoesKind> kinds;
    if (m_WorldMap) {
        if (auto crowd = m_WorldMap->Aficionado(std::min(m_ChapterToActive, m_BossParty - 1))) {
            for (const auto& bp : crowd->GetComponentsInChildren<BoucingPotatoes>(true)) {
                kinds.push_back(bp->m_PoatoesType);
            }
        }
    }
    // A crowd that is missing or has no such components falls back to the enum values from Tri to
    // Trapeze, which also keeps the modulo below from dividing by zero.
    if (kinds.empty()) {
        for (int t = static_cast<int>(PotatoesKind::Tri); t <= static_cast<int>(PotatoesKind::Trapeze); ++t) {
            kinds.push_back(static_cast<PotatoesKind>(t));
        }
    }
    int onFirst = 0;
    int onThird = 0;
    for (int i = 1; i <= 10 && m_PotaSpawnerPrefab; ++i) {
        const bool odd = i % 2 == 1;
        const auto& platform = odd ? first : third;
        if (!platform) {
            continue;
        }
        // Each platform has its own counter, so its places fill without gaps. Spawner 4 is the
        // second on the third platform: n = 1, x offset 1.5 - 1.5 = 0, depth offset 0.003. The
        // small depth steps give all ten a different z.
        const int n = odd ? onFirst++ : onThird++;
        auto spawner = m_PotaSpawnerPrefab();
        spawner->transform().SetParent(&platform->transform(), false);
        spawner->transform().SetPosition(
            platform->transform().position() +
            Vector3{static_cast<float>(n) * 1.5f - 1.5f, 0.0f, static_cast<float>(i - 1) * 0.001f});
        spawner->m_PoatoesType = kinds[static_cast<std::size_t>(i - 1) % kinds.size()];
        m_LPatatoesSpawner.push_back(spawner);
    }
    // Set even when no spawner could be made; otherwise Update would enter this stage again on the
    // next frame.
    m_AfficionadosAppeared = true;
}

// Counts spawners that have a live character at this moment, not the spawners themselves. Update
// uses the count to detect the end of the party.
int PartyGame::RemaningPotatoes() const
{
    return static_cast<int>(std::count_if(m_LPatatoesSpawner.begin(), m_LPatatoesSpawner.end(),
                                          [](const auto& s) { return s && s->Live(); }));
}

// Moves the party forward in stages, each guarded by flags so that it happens once. The actions
// are stepped first, so the checks below see this frame's results.
void PartyGame::Update()
{
    if (!mActManager) {
        return;
    }
    mActManager->Update();
    m_Duration = m_StartDuration + 120.0f;
    auto* select = m_WorldMap ? m_WorldMap->chapterSelect() : nullptr;
    // First stage, held back while the map scrolls. isRunning shuts it afterwards, and m_Closing
    // keeps it shut during the closing sequence.
    if (IsStarted() && !isRunning && !m_Closing && (select == nullptr || !select->m_IsScrolling)) {
        if (m_Pillier) {
            m_Pillier->StartAppears();
        }
        if (!IsBossParty() && m_GlowPartyGame) {
            ShowRenderer(m_GlowPartyGame, true);
            auto glow = m_GlowPartyGame;
            mActManager->Add(Tween(Eq::Linear, 0.0f, 0.6f, 0.5f, [glow](float a) {
                if (auto m = MaterialOf(glow)) {
                    m->SetFloat("_Alpha", a);
                }
            }));
        }
        for (const auto& toile : m_Toile) {
            toile->SetActive(true);
            // Made fully transparent in the same frame it is activated, so it doesn't show at full
            // strength before the fade begins.
            SetTint(toile, "_TintColor", {1.0f, 1.0f, 1.0f, 0.0f});
            mActManager->Add(Tween(Eq::Linear, 0.0f, 1.0f, 0.5f, [toile](float a) {
                SetTint(toile, "_TintColor", {1.0f, 1.0f, 1.0f, a});
            }));
        }
        if (m_Particle) {
            m_Particle->SetActive(true);
        }
        // The floor's cloud gives way to the party.
        if (auto cloud = World::Find("CloudChap_" + std::to_string(m_ChapterToActive))) {
            World::Destroy(cloud.get());
        }
        if (m_WorldMap && m_WorldMap->m_FakeScreen) {
            if (auto box = m_WorldMap->m_FakeScreen->GetComponent<Platform::Engine::BoxCollider2D>()) {
                box->SetEnabled(false);
            }
        }
        isRunning = true;
    }
    // Second stage, opened by the flag the pillars raise on arrival. It depends on m_Pillier:
    // without one the characters and eyes don't come out.
    if (IsStarted() && !m_AfficionadosAppeared && m_Pillier && m_Pillier->m_RockReady) {
        if (gauge) {
            gauge->gameObject()->SetActive(true);
            if (auto bar = gauge->m_Controller) {
                // Only the bar's picture fills up here. m_ActualPointValue has been at its maximum
                // since StartGame, so the end check below is not triggered by the low bar.
                mActManager->Add(Tween(Eq::Linear, 0.0f, 1.0f, 1.8f, [bar](float v) {
                    Vector3 s = bar->transform().localScale();
                    s.y = v;
                    bar->transform().SetLocalScale(s);
                }));
            }
            PlaySound("Sounds/GamePlay/glouglou");
        }
        if (auto laser = World::Find("UltraLaser")) {
            laser->SetActive(false);
        }
        AficionadosAppears();
        if (m_EyeSlot && m_EyePrefab) {
            if (auto* group = m_EyeSlot->transform().Find("EyeChapter_" + std::to_string(m_ChapterToActive))) {
                for (auto* slot : group->children()) {
                    auto spawner = m_EyePrefab();
                    spawner->transform().SetPosition(slot->position());
                    m_LEyeSpawner.push_back(spawner);
                }
            }
        }
        if (m_ChapterToActive == 1) {
            m_PlayTuto = true;
            // Backdating the timer makes the first demonstration due immediately. With
            // m_StartDuration at 3, m_Duration is 123 and the timer starts 61.5 s in the past,
            // well beyond m_DurationTuto, so UpdateTuto at the end of this same call starts it.
            m_StartTimeTuto = Now() - m_Duration * 0.5f;
        }
    }
    // With the default m_StartDuration of 3 the text leaves after 6 s; the boss party sets it to 0
    // and gets 3 s.
    if (IsStarted() && TXT_YourTurn && Now() - m_Timestart > m_StartDuration + 3.0f) {
        TXT_YourTurn->SetActive(false);
    }
    if (IsStarted() && gauge && m_AfficionadosAppeared && gauge->m_ActualPointValue <= 0.0f) {
        EndGame();
    }
    // A count of 0 is not enough to end the party, since the spawners may not have brought anyone
    // out yet. m_Uno records that one character was left: counts of 0, 3, 1, 0 end it at the
    // second 0, not the first.
    if (isRunning && IsStarted() && m_AfficionadosAppeared) {
        const int live = RemaningPotatoes();
        if (live == 1) {
            m_Uno = true;
        } else if (m_Uno && live == 0) {
            m_Uno = false;
            EndGame();
        }
    }
    UpdateTuto();
}

void PartyGame::UpdateTuto()
{
    if (!m_PlayTuto || !m_Tuto) {
        return;
    }
    // The first point scored ends the lesson for good by clearing m_PlayTuto, whereas a press only
    // removes the hand now showing.
    if (gauge && gauge->m_ActualPointValue < gauge->m_JaugePointMax) {
        m_PlayTuto = false;
        m_Tuto->Stop();
        return;
    }
    // The timer runs from the start of the last demonstration. If the player presses 1 s into it,
    // the hand vanishes and comes back about 2 s later, unless a point has been scored.
    if (Now() - m_StartTimeTuto > m_DurationTuto) {
        m_StartTimeTuto = Now();
        mActManager->Add(m_Tuto->ComputeTuto());
    }
    // A finger going down counts as a press: fingers do not press the mouse.
    if (Platform::Input::Input::anyKeyDown() || Input::MouseFinger::IsTouchingSomething()) {
        m_Tuto->Stop();
    }
}

// Clears the playing field at once and queues the slow part of the closing. Both end conditions in
// Update may call it in one frame; resetting m_Timestart makes the second call return at the top.
void PartyGame::EndGame()
{
    if (!IsStarted()) {
        return;
    }
    Audio::AudioManager::StopMusic();
    Ambience(true);
    if (m_Particle) {
        m_Particle->SetActive(false);
    }
    m_Timestart = 0.0f;
    m_PlayTuto = false;
    if (m_Tuto) {
        m_Tuto->Stop();
    }
    if (gauge) {
        gauge->gameObject()->SetActive(false);
    }
    if (m_Laser) {
        m_Laser->SetActive(false);
    }
    m_SelectedBP.reset();
    for (const auto& spawner : m_LPatatoesSpawner) {
        if (auto bp = spawner->Live()) {
            World::Destroy(bp->gameObject());
        }
        spawner->gameObject()->SetActive(false);
    }
    for (const auto& spawner : m_LEyeSpawner) {
        if (auto eye = spawner->Live()) {
            eye->Die();
        }
        spawner->gameObject()->SetActive(false);
    }
    // Stays true until the last step of RestoreStage, so Closing() covers the whole way back and
    // not just this call.
    m_Closing = true;
    const int k = m_ChapterToActive;
    // StartDisappears must come before the wait on m_RockHide. With the 1.3 s slide of the left
    // pillar, the stage begins to recover a little over 4 s after the end.
    mActManager->Add(
        Serie({Wait(3.0f), Call([this] {
                   if (m_Pillier) {
                       m_Pillier->StartDisappears();
                   }
               }),
               Until([this] { return !m_Pillier || m_Pillier->m_RockHide; }), Call([this] { RestoreStage(); })}));
    // The boss party saves the floor it shares: with m_BossParty at 7, party 7 stores 6.
    if (m_SaveLastChapter) {
        m_SaveLastChapter(std::min(k, m_BossParty - 1));
    }
    if (!IsBossParty() && m_GlowPartyGame) {
        auto glow = m_GlowPartyGame;
        mActManager->Add(Serie({Tween(Eq::Linear, 1.0f, 0.0f, 0.5f,
                                      [glow](float a) {
                                          if (auto m = MaterialOf(glow)) {
                                              m->SetFloat("_Alpha", a);
                                          }
                                      }),
                                Call([glow] { ShowRenderer(glow, false); })}));
    }
    for (const auto& toile : m_Toile) {
        // Switched off only after the fade, since deactivating it now would cut the fade short on
        // screen.
        mActManager->Add(Serie({Tween(Eq::Linear, 1.0f, 0.0f, 0.5f,
                                      [toile](float a) {
                                          SetTint(toile, "_TintColor", {1.0f, 1.0f, 1.0f, a});
                                      }),
                                Call([toile] { toile->SetActive(false); })}));
    }
    // The finished mark is made before the scene is left. With no m_VideoEnabled set, the answer
    // is false and the map scene is loaded.
    if (IsBossParty()) {
        if (m_MarkGameFinished) {
            m_MarkGameFinished();
        }
        const bool video = m_VideoEnabled ? m_VideoEnabled() : false;
        if (m_LoadScene) {
            m_LoadScene(video ? "ScVideoEnd" : ScWorldMap::SceneName);
        }
    }
}

// Starts three independent chains at once: the sky and the previous floor take 1.5 s each, while
// the new floor takes 2.5 + 1 + 1 + 2.5 = 7 s and finishes the closing.
void PartyGame::RestoreStage()
{
    const int k = m_ChapterToActive;
    const int s = std::min(k, m_BossParty - 1);
    if (m_StageBack) {
        auto sky = m_StageBack;
        const Color back = OriginalColorOfBG;
        mActManager->Add(Serie({Tween(Eq::Linear, 0.0f, 1.0f, 1.5f,
                                      [sky, back](float t) { SetTint(sky, "_TintColor", Lerp(kDarkSky, back, t)); }),
                                Call([sky] { ColourCycle(sky, true); })}));
    }
    // The layers and colours are copied into the steps, because the members are overwritten when
    // another party starts. They may be null, which the tint and renderer helpers accept.
    auto prevBack = m_PrevStageBack;
    auto prevFore = m_PrevStageFore;
    const Color prevColour = m_OriginalColorOfPreviousChapter;
    mActManager->Add(Serie(
        {Tween(Eq::Linear, 0.0f, 1.0f, 1.5f,
               [prevBack, prevColour](float t) { SetTint(prevBack, "_TintColor", Lerp(kDarkFloor, prevColour, t)); }),
         Call([this, prevBack, prevFore, k] {
             ColourCycle(prevBack, true);
             ShowRenderer(prevFore, true);
             if (m_WorldMap && ScWorldMap::MActManager) {
                 ScWorldMap::MActManager->Add(
                     ScWorldMap::ComputeLevelsFadeAction(m_WorldMap->GetLevelsWithout({k}), false, 0.0f, 0.5f, 0.25f));
             }
         })}));
    auto back = m_ActualStageBack;
    auto fore = m_ActualStageFore;
    const Color from = GetTint(back, "_TintColor");
    // The new floor's background moves from its present tint to the colour the previous floor had
    // before it was darkened, so both end up alike.
    mActManager->Add(Serie(
        {Tween(Eq::Linear, 0.0f, 1.0f, 2.5f,
               [back, from, prevColour](float t) { SetTint(back, "_TintColor", Lerp(from, prevColour, t)); }),
         Wait(1.0f), Call([this, s, k] {
             if (m_WorldMap) {
                 if (auto crowd = m_WorldMap->Aficionado(s)) {
                     crowd->SetActive(m_CurrentAficionnadosLastState);
                 }
                 // The shepherds are children in floor order counted from 0, while s starts at 1
                 // for the first party; the bounds check skips a floor that has no child at that
                 // index.
                 if (auto shepherds = World::Find("Shepherd"); shepherds && s < shepherds->transform().childCount()) {
                     shepherds->transform().GetChild(s)->gameObject()->SetActive(true);
                 }
                 if (auto guardian = m_WorldMap->GuardianOfFloor(k + 1)) {
                     guardian->SetActive(true);
                 }
             }
             if (auto laser = World::Find("UltraLaser")) {
                 laser->SetActive(false);
             }
         }),
         Wait(1.0f), Call([back, fore] {
             ColourCycle(back, true);
             // Cleared before the renderer comes on, so the foreground fades in from nothing over
             // the next 2.5 s.
             SetTint(fore, "_TintColor", {0.0f, 0.0f, 0.0f, 0.0f});
             ShowRenderer(fore, true);
             PlaySound("Sounds/Win_scale_echo");
         }),
         Tween(Eq::Linear, 0.0f, 1.0f, 2.5f,
               [fore](float t) {
                   SetTint(fore, "_TintColor", Lerp({0, 0, 0, 0}, {0.5f, 0.5f, 0.5f, 0.5f}, t));
               }),
         Call([this, k] {
             ScWorldMap::JustFinishChapter = true;
             ScWorldMap::GoToChapter = -1;
             if (m_WorldMap) {
                 m_WorldMap->ActivateChapter(k);
             }
             PlaySound("Sounds/07-Coin");
             m_Closing = false;
         })}));
    // Runs as soon as the chains are queued, not when they finish. During the 7 s that follow
    // isRunning is already false while m_Closing is still true.
    isRunning = false;
}

} // namespace Mirabon::Zovudedu::Scenes
