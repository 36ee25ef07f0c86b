/*
 * Builds the tower map from the first book's chapters and the playing profile's progress, then
 * runs it frame by frame. InternalStart makes the floors and markers, then either starts the
 * cut-scene and stops there or goes on to icons, spectators and the party. Icon states pass along
 * the path, from one floor into the next, so floors are handled from the lowest up. Update then
 * steps fades, unlocking, the back button and the pointer. The class-wide GoToChapter and
 * JustFinishChapter carry a request across a scene change, and Update clears them once it has
 * acted on them.
 */
#include "game/scenes/worldmap/ScWorldMap.h"

#include "game/foundation/actions/ActionDelegate.h"
#include "game/foundation/audio/AudioAmbientManager.h"
#include "game/foundation/actions/ActionInterpolate.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/foundation/json/Json.h"
#include "game/foundation/json/JsonValue.h"
#include "game/levels/records/Book.h"
#include "game/levels/banks/BookBank.h"
#include "game/levels/records/Chapter.h"
#include "game/levels/banks/ChapterBank.h"
#include "game/levels/progress/ChapterStatus.h"
#include "game/levels/banks/LevelManager.h"
#include "game/levels/progress/LevelStatus.h"
#include "game/levels/progress/PlayerStatus.h"
#include "game/levels/progress/ProgressionStatusManager.h"
#include "game/levels/badges/Redoriz.h"
#include "game/scenes/AppStatusManager.h"
#include "game/scenes/GOLoader.h"
#include "game/scenes/ProfileContext.h"
#include "game/scenes/worldmap/ChapterSelect.h"
#include "game/scenes/worldmap/cinematic/BT_LaunchVideoIntro.h"
#include "game/scenes/worldmap/cinematic/BT_SkipCinematic.h"
#include "game/scenes/worldmap/cinematic/Cinematic_Intro.h"
#include "game/scenes/worldmap/cinematic/Shoots.h"
#include "game/scenes/worldmap/decorations/BossScript.h"
#include "game/scenes/worldmap/decorations/CloudScript.h"
#include "game/scenes/worldmap/decorations/FX_WinPoint.h"
#include "game/scenes/worldmap/decorations/FondQuenna.h"
#include "game/scenes/worldmap/decorations/HSVEffect.h"
#include "game/scenes/worldmap/decorations/MiniShape.h"
#include "game/scenes/worldmap/decorations/ParallaxItem.h"
#include "game/scenes/worldmap/decorations/ScrollUV.h"
#include "game/scenes/worldmap/decorations/VolcanScript.h"
#include "game/scenes/worldmap/decorations/WorldMapLinks.h"
#include "game/scenes/worldmap/party/PartyGame.h"
#include "game/scenes/worldmap/party/PartyStage.h"
#include "game/foundation/display/GUIAnchor.h"
#include "game/foundation/input/DragFinger.h"
#include "game/foundation/input/MouseFinger.h"

#include "libs/persistence/IFullDataStorage.h"

#include "platform/core/Log.h"
#include "platform/core/StateReset.h"
#include "platform/core/Time.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"

#include "profiles/profiles/IProfile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <string>

namespace Mirabon::Zovudedu::Scenes {

namespace {

using Platform::Core::Color;
using Platform::Core::Vector2;
using Platform::Core::Vector3;
using Platform::Engine::GameObject;
using Platform::Engine::World;
using GameObjectPtr = std::shared_ptr<GameObject>;
namespace Render = Platform::Render;

constexpr float kFloorWidth = 93.6f;
// Also the icon's scale, so children of an icon divide their size by it to come out in world
// units.
constexpr float kIconSize = 9.0f;
constexpr const char* kTintedShader = "WorldMap/Tinted";
const Color kNeutralTint{0.5f, 0.5f, 0.5f, 0.5f};
const Color kDarkTint{0.05f, 0.05f, 0.05f, 0.5f};
const Color kCinematicSky{0.08f, 0.07f, 0.16f, 1.0f};
// The cut-scene's shots, in the order they play.
constexpr float kTitleSeconds = 1.5f;
constexpr float kCloudSeconds = 1.0f;
constexpr float kTravellingSeconds = 1.5f;
constexpr float kBossSeconds = 1.0f;
constexpr float kEyeSeconds = 1.0f;
// The skip button's width, in cut-scene camera sizes.
constexpr float kSkipWidth = 0.25f;

float FloorCentre(int c)
{
    // Floors are stacked from y = 0 and counted from 0: floor 0 has its centre half a floor up,
    // floor 2 two and a half floors up.
    return static_cast<float>(c) * ScWorldMap::kFloorHeight + ScWorldMap::kFloorHeight / 2.0f;
}

void RegisterTintedShader()
{
    // Called from both BuildScene and InternalStart, so a second call must find the shader and
    // leave it.
    if (Render::Shader::Find(kTintedShader)) {
        return;
    }
    // Twice the tint (0.5 grey is neutral) times the picture, alpha-blended: a
    // dark tint darkens a floor, the tint's alpha fades an icon.
    Render::ShaderDefinition def;
    def.name = kTintedShader;
    def.fragmentSource = "uniform vec4 _TintColor;\nuniform sampler2D _MainTex;\n"
                         "void main() { o_Color = 2.0 * v_Color * _TintColor * texture(_MainTex, v_UV); }\n";
    def.blend = Render::BlendMode::Alpha;
    def.renderQueue = 3000;
    def.colors["_TintColor"] = kNeutralTint;
    def.textures["_MainTex"] = "white";
    Render::Shader::Register(std::move(def));
}

// A picture quad of that size, drawn in that order among the map's pictures.
GameObjectPtr Picture(const std::string& name, Platform::Engine::Transform* parent, Vector3 at, Vector2 size,
                      std::shared_ptr<Render::Material> material, int order)
{
    auto object = GameObject::Create(name, parent);
    // The position is in world units even under a parent, while the scale below is local: a child
    // of a scaled parent grows with it.
    object->transform().SetPosition(at);
    object->transform().SetLocalScale({size.x, size.y, 1.0f});
    object->AddComponent<Render::MeshFilter>()->SetMesh(Render::Mesh::Quad());
    auto renderer = object->AddComponent<Render::MeshRenderer>();
    // May be null: level icons are made without a material and get theirs from UpdateState.
    renderer->SetMaterial(std::move(material));
    renderer->SetSortingOrder(order);
    return object;
}

std::shared_ptr<Render::Material> PictureMaterial(const std::string& texture, bool tinted)
{
    // A new material per call, so tinting or darkening one picture leaves the others alone.
    auto material = std::make_shared<Render::Material>(tinted ? kTintedShader : "Unlit/Transparent");
    material->SetMainTexture(Render::Texture::Load(texture));
    if (tinted) {
        material->SetColor("_TintColor", kNeutralTint);
    }
    return material;
}

GameObjectPtr Child(const GameObjectPtr& parent, const std::string& name)
{
    // A null parent is accepted so that lookups can be nested, as for the laser below a guardian's
    // pivot.
    if (!parent) {
        return nullptr;
    }
    auto* found = parent->transform().Find(name);
    return found != nullptr ? found->gameObject()->shared() : nullptr;
}

double Number(const Json::JsonValue& value)
{
    // A JSON number may be held in any of these four types; a value of another kind counts as 0.
    if (const auto* d = value.TryGet<double>()) {
        return *d;
    }
    if (const auto* f = value.TryGet<float>()) {
        return *f;
    }
    if (const auto* i = value.TryGet<std::int32_t>()) {
        return *i;
    }
    if (const auto* l = value.TryGet<std::int64_t>()) {
        return static_cast<double>(*l);
    }
    return 0.0;
}

// The order number before "#" in a marker's name; -1 when it has none.
int OrderNumber(const std::string& name)
{
    const auto hash = name.find('#');
    int n = -1;
    if (hash == std::string::npos || hash == 0) {
        return -1;
    }
    auto [p, ec] = std::from_chars(name.data(), name.data() + hash, n);
    // The whole text before the hash must be a number: "012#a" gives 12, while "12b#a" stops at
    // the b and gives -1.
    return ec == std::errc() && p == name.data() + hash ? n : -1;
}

std::string MarkerLevelId(const std::string& name)
{
    const auto hash = name.find('#');
    // "012#a" gives "a".
    return hash == std::string::npos ? std::string() : name.substr(hash + 1);
}

std::string Upper(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    return out;
}

Core::Progression::ProgressionStatusManager* Progress()
{
    auto* profile = ProfileContext::Current();
    // Null when no profile plays; callers have to test it, and Player() passes the same case on as
    // a null status.
    return profile != nullptr ? profile->progressionStatusManager.get() : nullptr;
}

std::shared_ptr<Core::Progression::PlayerStatus> Player()
{
    auto* progress = Progress();
    return progress != nullptr ? progress->Status() : nullptr;
}

void SetCollider(const GameObjectPtr& object, bool enabled)
{
    if (auto collider = object ? object->GetComponent<Platform::Engine::BoxCollider2D>() : nullptr) {
        collider->SetEnabled(enabled);
    }
}

bool ColliderOn(const GameObjectPtr& object)
{
    auto collider = object ? object->GetComponent<Platform::Engine::BoxCollider2D>() : nullptr;
    // Besides hit tests this serves as a state: the cover counts as raised while its collider is
    // on.
    return collider && collider->enabled();
}

bool Contains(const Platform::Core::Rect& r, Vector2 p)
{
    // The edges belong to the rectangle.
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

} // namespace

// [SECTION] Class-wide state and pure decisions

void ScWorldMap::ResetStatics()
{
    GoToChapter = -1;
    JustFinishChapter = false;
    CurrentChapterNumber = -1;
    EnableWorldMap = true;
    counter = 1;
    MActManager.reset();
    s_StatesProfile.clear();
    m_ChapMinHack = -1;
    // Finished, so that the first icon of the lowest floor finds a finished one before it and
    // opens.
    PreviousButtonState = LvState::Finished;
    LevelPositionsPath = "Images/WorldMap/LevelPosition";
    PartyGame::ResetStatics();
    MonsterSpawner::ResetStatics();
    BossHurt::isHurt = false;
}

bool ScWorldMap::IsTesterNickname(std::string_view nickname)
{
    // A shipped build would open the whole game to anyone who types the name.
    if (AppStatusManager::m_ProdVersion || nickname.empty()) {
        return false;
    }
    // Only the typed name is raised to capitals, so the entries of the list have to be in capitals
    // to match.
    const std::string upper = Upper(nickname);
    return std::find(TesterNicknames.begin(), TesterNicknames.end(), upper) != TesterNicknames.end();
}

ScWorldMap::LvState ScWorldMap::IconState(const IconFacts& facts)
{
    // chapMinHack finishes all floors up to its number: 2 covers floors 0, 1 and 2, and -1 covers
    // none, as floors count from 0.
    if (facts.doneInOtherDifficulty || facts.won || facts.tester || facts.chapMinHack >= facts.chapterNumber) {
        return LvState::Finished;
    }
    // Tested before the lock, so a finished icon opens the next one even if that level is marked
    // as locked.
    if (facts.previous == LvState::Finished) {
        return LvState::Open;
    }
    if (facts.locked) {
        return LvState::Closed;
    }
    // Reached when the icon before is not finished: the win of the level before it decides.
    return facts.previousLevelWon || facts.won ? LvState::Open : LvState::Closed;
}

// [SECTION] Construction and the scene

ScWorldMap::ScWorldMap() : ScBase("ScWorldMap")
{
    s_Instance = this;
}

ScWorldMap::~ScWorldMap()
{
    // A newer map may already have taken the pointer; clearing it then would leave that map
    // without an instance.
    if (s_Instance == this) {
        s_Instance = nullptr;
    }
}

void ScWorldMap::BuildScene(Platform::Engine::Scene& /*scene*/)
{
    RegisterTintedShader();
    auto cam = GameObject::Create("Main Camera");
    // The tag and the position matter to the controller created below: it hangs its buttons on the
    // main camera, relative to where it stands.
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0.0f, FloorCentre(0), -10.0f});
    auto camera = cam->AddComponent<Render::Camera>();
    // The orthographic size is half the view's height, so the view is exactly one floor high.
    camera->SetOrthographicSize(kFloorHeight / 2.0f);
    camera->SetBackgroundColor({0.16f, 0.2f, 0.3f, 1.0f});
    GameObject::Create(SceneName)->AddComponent<ScWorldMap>();
}

void ScWorldMap::BuildFloors()
{
    const int n = ChapterCount();
    auto tower = GameObject::Create("Tower");
    m_ChapterSelect = tower->AddComponent<ChapterSelect>();
    for (int c = 0; c < n; ++c) {
        auto target = GameObject::Create("Target_" + std::to_string(c), &tower->transform());
        // Depth -10 is the camera's own: the camera takes over a target's whole position when it
        // snaps.
        target->transform().SetPosition({0.0f, FloorCentre(c), -10.0f});
        // Added from the lowest floor up, the order in which ChapterSelect reads its lower and
        // upper limits.
        m_ChapterSelect->LTarget.push_back(target);
    }
    GameObject::Create("Levels");
    GameObject::Create("Data");
    auto back = GameObject::Create("BackGround");
    auto fore = GameObject::Create("ForeGround");
    auto clouds = GameObject::Create("Clouds");
    // Clouds stand at twice their floor's height above the first floor, in a
    // layer squeezed by half: they land on their floor.
    clouds->transform().SetPosition({0.0f, FloorCentre(0), 0.0f});
    clouds->transform().SetLocalScale({1.0f, 0.5f, 1.0f});
    for (int c = 0; c < n; ++c) {
        // Object and picture names count floors from 1, while code indexes count from 0: floor 0
        // is "C1" with guardian "B1".
        const std::string id = std::to_string(c + 1);
        const float y = FloorCentre(c);
        Picture("C" + id, &back->transform(), {0.0f, y, 0.0f}, {kFloorWidth, kFloorHeight},
                PictureMaterial("Images/WorldMap/Floors/Stage" + id, true), 1);
        auto path = Picture("C" + id, &fore->transform(), {0.0f, y, 0.0f}, {kFloorWidth, kFloorHeight},
                            PictureMaterial("Images/WorldMap/Floors/Path" + id, false), 2);
        // A path stays hidden until ShowForeground finds its floor open.
        path->GetComponent<Render::MeshRenderer>()->SetEnabled(false);
        auto guardian = Picture("B" + id, nullptr, {38.0f, y - 22.0f, 0.0f}, {7.0f, 10.5f},
                                PictureMaterial("Images/WorldMap/Guardians/B" + id, true), 3);
        // Stored by floor index, but read through Guardian(), which counts from 1.
        m_Guardians.push_back(guardian);
        auto pivot = GameObject::Create("Cross_Pivot", &guardian->transform());
        pivot->transform().SetPosition({38.0f, y - 16.0f, 0.0f});
        auto laser = Picture("UltraLaser", &pivot->transform(), {38.0f, y - 8.0f, 0.0f}, {0.1f, 1.2f},
                             PictureMaterial("Images/WorldMap/Maelstrom", true), 4);
        // SetupMap switches it on for the guardian that unlocks a floor.
        laser->SetActive(false);
        auto spread = GameObject::Create("Spread_" + id);
        // The point on the floor's right edge that InitCloud hands to a fleeing cloud.
        spread->transform().SetPosition({kFloorWidth / 2.0f, y, 0.0f});
        if (c >= 1) {
            // Spectators of the floors below the first closed one.
            auto fans = Picture("Aficionado" + std::to_string(c), nullptr, {-36.0f, y - 24.0f, 0.0f}, {14.0f, 7.0f},
                                PictureMaterial("Images/WorldMap/Spectators/Aficionado" + std::to_string(c), false), 3);
            fans->SetActive(false);
            // The groups go in as 1 to n - 1, and the tower top's group n follows after the loop,
            // so Aficionado(k) finds group k at index k - 1.
            m_Aficionados.push_back(fans);
        }
    }
    // The tower top above the last floor: the storm and its boss, the flower once
    // the game is finished, and the last spectators.
    const float top = static_cast<float>(n) * kFloorHeight;
    m_Maelstrom = Picture("Maelstrom", nullptr, {0.0f, top + 22.0f, 0.0f}, {40.0f, 40.0f},
                          PictureMaterial("Images/WorldMap/Maelstrom", false), 1);
    BuildBoss(top);
    TopTowerWithFlower = Picture("TopTowerWithFlower", nullptr, {0.0f, top + 20.0f, 0.0f}, {36.0f, 36.0f},
                                 PictureMaterial("Images/WorldMap/TopTowerWithFlower", false), 2);
    TopTowerWithFlower->SetActive(false);
    auto lastFans = Picture("Aficionado" + std::to_string(n), nullptr, {-24.0f, top + 6.0f, 0.0f}, {14.0f, 7.0f},
                            PictureMaterial("Images/WorldMap/Spectators/Aficionado" + std::to_string(n), false), 3);
    lastFans->SetActive(false);
    m_Aficionados.push_back(lastFans);

    auto camera = Render::Camera::main();
    Platform::Engine::Transform* camTransform = camera ? &camera->transform() : nullptr;
    const Vector3 camAt = camera ? camera->transform().position() : Vector3{0.0f, FloorCentre(0), -10.0f};
    // Hung on the camera so that it follows every move. It has no picture; its collider alone says
    // whether input is covered, and it starts off.
    m_FakeScreen = GameObject::Create("FakeScreen", camTransform);
    m_FakeScreen->transform().SetPosition({camAt.x, camAt.y, 0.0f});
    m_FakeScreen->AddComponent<Platform::Engine::BoxCollider2D>()->SetEnabled(false);
    m_Back = Picture("BT_Back", camTransform, {camAt.x - 41.0f, camAt.y + 29.0f, 0.0f}, {8.0f, 8.0f},
                     PictureMaterial("Images/Buttons/Retour", false), 20);
    // The collider is both the tap area and the sign that the button is shown.
    m_Back->AddComponent<Platform::Engine::BoxCollider2D>();
}

// [SECTION] Decorations

void ScWorldMap::BuildBoss(float top)
{
    const Vector3 at{0.0f, top + 24.0f, 0.0f};
    constexpr Vector2 kBossSize{18.0f, 18.0f};
    m_Boss = GameObject::Create("Boss");
    m_Boss->transform().SetPosition(at);
    // Makes an empty node at its parent's origin that carries one movement. Nodes are nested, so
    // the eye and both arms move with the body and add their own effect to it.
    const auto part = [](const std::string& name, const GameObjectPtr& parent, BossScript::Effect effect) {
        auto node = GameObject::Create(name, &parent->transform());
        node->transform().SetLocalPosition({});
        node->AddComponent<BossScript>()->m = effect;
        return node;
    };
    // Every picture is drawn on the boss's own canvas: at rest they sit together.
    auto body = part("Body", m_Boss, BossScript::Effect::Body);
    // Drawing order puts the arms (2) behind the body (3) and the pupils (4) in front.
    Picture("BossBody", &body->transform(), at, kBossSize, PictureMaterial("Images/WorldMap/Boss", false), 3);
    auto eye = part("Eye", body, BossScript::Effect::Eye);
    Picture("BossPupils", &eye->transform(), at, kBossSize, PictureMaterial("Images/WorldMap/Decor/BossPupils", false),
            4);
    auto left = part("BrasG", body, BossScript::Effect::BrasG);
    Picture("BossArm", &left->transform(), at, kBossSize, PictureMaterial("Images/WorldMap/Decor/BossArmLeft", false),
            2);
    auto right = part("BrasD", body, BossScript::Effect::BrasD);
    Picture("BossArm", &right->transform(), at, kBossSize, PictureMaterial("Images/WorldMap/Decor/BossArmRight", false),
            2);
}

void ScWorldMap::PlaceBackdrop()
{
    // The tower's weather: the floors' and the sky's tint follow it.
    if (!Audio::AudioAmbientManager::Instance()) {
        GameObject::Create("Ambience")->AddComponent<Audio::AudioAmbientManager>();
    }
    const float height = static_cast<float>(ChapterCount()) * kFloorHeight;
    const float span = 2.0f * CloudScript::HalfWidth + 20.0f;
    // Centred at half the tower's height plus 30 and 160 higher than the tower, the sky reaches
    // from -50 to 110 above the top, beyond the clouds' range of -40 to 60 above it.
    auto sky = Picture("BG", nullptr, {0.0f, height / 2.0f + 30.0f, 0.0f}, {span, height + 160.0f},
                       PictureMaterial("Images/WorldMap/Decor/Sky", true), -6);
    sky->AddComponent<HSVEffect>()->FXType = HSVEffectTarget::BG;
    sky->AddComponent<FondQuenna>()->FullBlue = Render::Texture::Load("Images/WorldMap/Decor/SkyFullBlue");

    // Four layers, the farthest first: a layer follows the camera's climb
    // divided by its coefficient, so the far ones keep nearly still on screen.
    struct Layer {
        float coeff;
        int clouds;
        float width;
        float alpha;
        float drift;
    };
    constexpr std::array<Layer, 4> layers{{{1.25f, 8, 9.0f, 0.45f, 0.12f},
                                           {1.5f, 8, 12.0f, 0.6f, -0.18f},
                                           {2.0f, 7, 16.0f, 0.75f, 0.24f},
                                           {4.0f, 7, 22.0f, 0.9f, -0.3f}}};
    const float low = -40.0f;
    const float high = height + 60.0f;
    // The four layers take the orders -5 to -2: in front of the sky at -6 and behind the floors,
    // which start at 0.
    int order = -5;
    for (std::size_t k = 0; k < layers.size(); ++k) {
        const Layer& layer = layers[k];
        auto holder = GameObject::Create("Parallax_" + std::to_string(k + 1));
        holder->AddComponent<ParallaxItem>()->ParallaxCoeff = layer.coeff;
        // One material for the whole layer, as its clouds share the same alpha.
        auto material = std::make_shared<Render::Material>("Anims/Shader/ActionShowTextureBlend");
        material->SetMainTexture(Render::Texture::Load("Images/WorldMap/Decor/SmallCloud"));
        material->SetColor({1.0f, 1.0f, 1.0f, layer.alpha});
        // Clouds stand one equal step apart, starting at the band's left edge; the second and
        // fourth layers are moved by half a step so that columns do not line up.
        for (int i = 0; i < layer.clouds; ++i) {
            // Spread evenly across the drift band, staggered in height layer by layer.
            const float x =
                -CloudScript::HalfWidth + (static_cast<float>(i) + 0.5f * static_cast<float>(k % 2)) *
                                              (2.0f * CloudScript::HalfWidth / static_cast<float>(layer.clouds));
            // fmod keeps the fraction in 0 to 1, so a cloud stays within the height range: cloud 3
            // of the first layer gets 1.1459, which becomes 0.1459 of the way up.
            const float t = std::fmod(static_cast<float>(i) * 0.381966f + static_cast<float>(k) * 0.137f, 1.0f);
            auto cloud = Picture("DriftCloud", &holder->transform(), {x, low + t * (high - low), 0.0f},
                                 {layer.width, layer.width / 2.0f}, material, order);
            cloud->AddComponent<CloudScript>()->Delta = {layer.drift, 0.0f, 0.0f};
        }
        ++order;
    }
}

void ScWorldMap::PlaceDecorations()
{
    auto back = World::Find("BackGround");
    const int n = ChapterCount();
    for (int c = 0; c < n; ++c) {
        const std::string id = std::to_string(c + 1);
        // Closed floors turn dark instead: they switch their tint off.
        if (auto stage = Child(back, "C" + id)) {
            // Has to be in place before SetupMap runs, because ForceChapterToBlack looks for this
            // effect to switch it off.
            stage->AddComponent<HSVEffect>()->FXType = HSVEffectTarget::Tower;
        }
        static const std::array<const char*, 3> kShapes{"Triangle", "Square", "Circle"};
        auto hopper = GameObject::Create("MiniShape_" + id);
        hopper->transform().SetPosition({20.0f, FloorCentre(c) - 27.0f, 0.0f});
        hopper->AddComponent<MiniShape>();
        // The three shapes repeat: floor 3 gets the triangle of floor 0 again.
        const auto shape =
            std::string("Images/WorldMap/Decor/Shape") + kShapes[static_cast<std::size_t>(c) % kShapes.size()];
        Picture("Shape", &hopper->transform(), hopper->transform().position(), {2.6f, 2.6f},
                PictureMaterial(shape, false), 3);
    }
    // The rain over the view: the ambience finds it when it starts and shows it
    // only while it rains. Its streaks scroll down and to the left.
    if (auto camera = Render::Camera::main()) {
        const Vector3 at = camera->transform().position();
        // A child of the camera, so it covers the view on whichever floor is shown, in front of
        // the icons and clouds.
        auto rain = Picture("Rain", &camera->transform(), {at.x, at.y, 0.0f}, {kFloorWidth * 1.5f, kFloorHeight},
                            PictureMaterial("Images/WorldMap/Decor/Rain", true), 15);
        if (auto streaks = rain->GetComponent<Render::MeshRenderer>()->material()->mainTexture()) {
            // The streaks are moved by shifting texture coordinates, which leave the 0 to 1 range;
            // without repeating, the picture would run out.
            streaks->SetWrapMode(Render::TextureWrapMode::Repeat);
        }
        rain->AddComponent<ScrollUV>();
        rain->AddComponent<HSVEffect>()->FXType = HSVEffectTarget::Rain;
    }
    // The storm turns slowly and glows behind, both gone with it once the game is finished.
    auto storm = m_Maelstrom->GetComponent<Render::MeshRenderer>()->material();
    if (auto texture = storm->mainTexture()) {
        texture->SetWrapMode(Render::TextureWrapMode::Repeat);
    }
    auto scroll = m_Maelstrom->AddComponent<ScrollUV>();
    scroll->horizontalScrollSpeed = 0.05f;
    scroll->verticalScrollSpeed = 0.02f;
    // The size is relative to the storm's 40 units, so the glow is 56 wide, and order 0 puts it
    // behind the storm. As a child it is hidden together with it.
    auto glow = Picture("StormGlow", &m_Maelstrom->transform(), m_Maelstrom->transform().position(), {1.4f, 1.4f},
                        PictureMaterial("Images/WorldMap/Decor/Glow", true), 0);
    glow->GetComponent<Render::MeshRenderer>()->material()->SetColor("_TintColor", {0.6f, 0.35f, 0.7f, 1.0f});
    glow->AddComponent<VolcanScript>();
}

void ScWorldMap::PlaceScoreTexts(const std::map<std::string, LvState, std::less<>>& before)
{
    // The states shown before belong to the profile that saw them: another
    // profile's wins are not news to this one.
    auto* context = ProfileContext::Current();
    const std::string profile = context != nullptr && context->Profile() ? context->Profile()->Id() : std::string();
    const bool sameProfile = profile == s_StatesProfile;
    // Stored before the early return, so that the next visit of the same profile can compare its
    // states.
    s_StatesProfile = profile;
    if (!sameProfile) {
        return;
    }
    for (const auto& icon : LAllMapLevel) {
        // Only a win in this book earns the point: the map also finishes levels
        // never won here (won in another difficulty, a tester's, before a finished
        // one), which a play scene started without the map counts open.
        if (!icon || !icon->m_LvlStat || !icon->gameObject() || icon->gameObject()->IsDestroyed() ||
            icon->m_State != LvState::Finished || !icon->m_LvlStat->isWon) {
            continue;
        }
        // A level the map had not shown before, or had shown as closed or finished, earns no text:
        // only the step from open to finished does.
        const auto shown = before.find(icon->m_LvlStat->id);
        if (shown == before.end() || shown->second != LvState::Open) {
            continue;
        }
        // Won since the map last showed it: the point rises from the icon's top.
        const Vector3 at = icon->transform().position();
        auto score = GameObject::Create("FX_WinPoint");
        // Half the icon's 9 units plus 1: the text starts 5.5 above the centre.
        score->transform().SetPosition({at.x, at.y + kIconSize / 2.0f + 1.0f, at.z});
        auto text = score->AddComponent<Render::TextMesh>();
        text->SetText("+1");
        text->SetAnchor(Render::TextAnchor::MiddleCenter);
        text->SetFontSize(32);
        text->SetCharacterSize(1.1f);
        text->SetColor(Color::white());
        text->SetSortingOrder(8);
        score->AddComponent<FX_WinPoint>();
    }
}

// [SECTION] The intro cut-scene

void ScWorldMap::BuildCinematic()
{
    // Runs on every start of a filled map, also when the cut-scene does not play, because the
    // launch button is made here as well. InternalStart then switches the holder off.
    const int n = ChapterCount();
    const float top = static_cast<float>(n) * kFloorHeight;
    auto holder = GameObject::Create("Cinematic_Intro");
    m_Cinematic = holder->AddComponent<Cinematic_Intro>();
    Cinematic_Intro::Instance = m_Cinematic.get();

    // The second camera draws over the map's while the cut-scene plays.
    auto cam = GameObject::Create("CinematicCamera");
    cam->transform().SetPosition({0.0f, top, -10.0f});
    m_CinematicCamera = cam->AddComponent<Render::Camera>();
    m_CinematicCamera->SetDepth(1.0f);
    m_CinematicCamera->SetOrthographicSize(15.0f);
    m_CinematicCamera->SetBackgroundColor(kCinematicSky);
    // Stays off until InternalStart decides to play; a camera of greater depth would otherwise
    // cover the map.
    m_CinematicCamera->SetEnabled(false);
    m_Cinematic->m_Camera = m_CinematicCamera;

    auto blank = std::make_shared<Render::Material>(kTintedShader);
    blank->SetMainTexture(Render::Texture::White());
    blank->SetColor("_TintColor", {0.5f, 0.5f, 0.5f, 0.0f});
    // Starts with alpha 0, so it is invisible until a shot fades it. Its order of 30 lies over the
    // pictures, but below the window at 31 and the skip button at 32.
    Picture("Fade", &cam->transform(), {0.0f, top, -9.0f}, {400.0f, 300.0f}, blank, 30);

    // Each shot moves the camera from its "Pos1" to its "Pos2".
    const auto shot = [](const std::shared_ptr<Cinematic_Shoot>& kind, Vector3 from, Vector3 to, float seconds,
                         float size) {
        kind->m_Duration = seconds;
        kind->OrthoSize = size;
        // The two points are children of the shot under fixed names, and they hold world
        // positions.
        auto* at = &kind->transform();
        GameObject::Create("Pos1", at)->transform().SetPosition(from);
        GameObject::Create("Pos2", at)->transform().SetPosition(to);
        return kind;
    };
    const float storm = top + 22.0f;
    auto title = shot(GameObject::Create("Shoot_Title", &holder->transform())->AddComponent<Shoot_Title>(),
                      {0.0f, top + 25.0f, -10.0f}, {0.0f, top + 24.5f, -10.0f}, kTitleSeconds, 14.0f);
    auto cloud = shot(GameObject::Create("Shoot_Cloud", &holder->transform())->AddComponent<Shoot_Cloud>(),
                      {-20.0f, storm, -10.0f}, {20.0f, storm, -10.0f}, kCloudSeconds, 20.0f);
    auto down =
        shot(GameObject::Create("Shoot_TravellingDown", &holder->transform())->AddComponent<Shoot_TravellingDown>(),
             {0.0f, top, -10.0f}, {0.0f, FloorCentre(0), -10.0f}, kTravellingSeconds, kFloorHeight / 2.0f);
    // Kept in its own variable, since the helper returns the base type and the fog can be set only
    // through Shoot_Boss. The eye shot below needs the same for its window.
    auto bossShot = GameObject::Create("Shoot_Boss", &holder->transform())->AddComponent<Shoot_Boss>();
    shot(bossShot, {0.0f, top + 20.0f, -10.0f}, {0.0f, top + 24.0f, -10.0f}, kBossSeconds, 14.0f);
    bossShot->Fog = Picture("Fog", nullptr, {0.0f, top + 24.0f, 0.0f}, {30.0f, 20.0f},
                            PictureMaterial("Images/WorldMap/Cloud", true), 5);
    // Alpha 0 hides the fog at the start without switching its object off.
    bossShot->Fog->GetComponent<Render::MeshRenderer>()->material()->SetColor("_TintColor", {0.5f, 0.5f, 0.5f, 0.0f});
    auto eye = GameObject::Create("Shoot_Eye", &holder->transform())->AddComponent<Shoot_Eye>();
    shot(eye, {0.0f, top + 24.0f, -10.0f}, {0.0f, top + 25.0f, -10.0f}, kEyeSeconds, 6.0f);
    eye->Window = Picture("Window", &cam->transform(), {0.0f, top, -8.0f}, {12.0f, 8.0f},
                          PictureMaterial("Images/WorldMap/Cinematic/Window", false), 31);
    eye->Window->SetActive(false);
    // The title leads: InternalStart appends the later shots to its series in the order of the
    // list below, which is therefore the order they play in.
    m_Cinematic->m_CamSettings = title;
    m_LaterShots = {cloud, down, bossShot, eye};

    // The skip button, anchored to the cut-scene camera's view.
    m_Skip = Picture("BT_SkipCinematic", nullptr, {0.0f, top, 0.0f}, {4.0f, 2.0f},
                     PictureMaterial("Images/WorldMap/Cinematic/Skip", false), 32);
    m_Skip->AddComponent<Platform::Engine::BoxCollider2D>();
    auto anchor = m_Skip->AddComponent<Display::GUIAnchor>();
    // Tied to the cut-scene's camera, which also has to be used for testing taps on it.
    anchor->m_Cam = m_CinematicCamera;
    anchor->m_ViewportPosition = {0.9f, 0.07f, 1.0f};
    m_Skip->AddComponent<BT_SkipCinematic>();

    // The button that asks for the cut-scene again, beside the back button.
    auto camera = Render::Camera::main();
    Platform::Engine::Transform* camTransform = camera ? &camera->transform() : nullptr;
    const Vector3 camAt = camera ? camera->transform().position() : Vector3{0.0f, FloorCentre(0), -10.0f};
    // Mirrors the back button: 41 units to the right of the view's centre where that one is 41 to
    // the left.
    m_Launch = Picture("BT_LaunchVideoIntro", camTransform, {camAt.x + 41.0f, camAt.y + 29.0f, 0.0f}, {8.0f, 8.0f},
                       PictureMaterial("Images/WorldMap/Cinematic/Launch", false), 20);
    m_Launch->AddComponent<Platform::Engine::BoxCollider2D>();
    m_Launch->AddComponent<BT_LaunchVideoIntro>();
}

bool ScWorldMap::FirstLevelDone() const
{
    auto player = Player();
    if (!player || m_Chapters.empty()) {
        return false;
    }
    // The false asks for existing records only, so looking does not create progress.
    auto status = player->GetOrCreateChapter(*m_Chapters.front(), false);
    if (!status || status->levels.empty() || !status->levels.front()) {
        return false;
    }
    const auto& first = *status->levels.front();
    const auto& others = levelManager->levelsCompletedInAnotherDifficultyLevel;
    // The list of other difficulties holds level roots, so the id has to be cut down in the same
    // way before it is compared.
    const std::string root = Core::Levels::LevelManager::GetLevelRoot(first.id);
    return first.isWon || std::find(others.begin(), others.end(), root) != others.end();
}

void ScWorldMap::LinkDecorations()
{
    // The links look the map up when they are called and capture nothing, so they may outlive a
    // map; without one they answer with no value.
    WorldMapLinks::TargetFloorsBelowTop = []() -> std::optional<int> {
        auto* map = Instance();
        if (map == nullptr || !map->m_ChapterSelect || map->m_ChapterSelect->LTarget.empty()) {
            return std::nullopt;
        }
        // With 8 floors and target 5 the answer is 2; on the top floor it is 0.
        return static_cast<int>(map->m_ChapterSelect->LTarget.size()) - 1 - map->m_ChapterSelect->Target;
    };
    WorldMapLinks::FirstChapterTarget = []() -> std::optional<Vector3> {
        auto* map = Instance();
        if (map == nullptr || !map->m_ChapterSelect || map->m_ChapterSelect->LTarget.empty()) {
            return std::nullopt;
        }
        return map->m_ChapterSelect->LTarget.front()->transform().position();
    };
    WorldMapLinks::JustFinishChapter = [] { return JustFinishChapter; };
    WorldMapLinks::PartyGameRunning = [] { return PartyGame::isRunning; };
    WorldMapLinks::EndPartyGame = [] {
        if (auto* map = Instance(); map != nullptr && map->m_Party) {
            map->m_Party->EndGame();
        }
    };
}

bool ScWorldMap::TapsButton(const GameObjectPtr& button, const std::shared_ptr<Render::Camera>& camera, Vector2 screen)
{
    // A hidden button has its collider off and so cannot be tapped.
    if (!button || !camera || !ColliderOn(button)) {
        return false;
    }
    const float up = static_cast<float>(Platform::Screen::Screen::height()) - screen.y;
    // The caller passes the camera that shows the button: the skip button and the map's buttons
    // belong to different ones, and the same pixel is another point in each.
    const Vector3 world = camera->ScreenToWorldPoint({screen.x, up, -camera->transform().position().z});
    return Contains(button->GetComponent<Platform::Engine::BoxCollider2D>()->bounds(), {world.x, world.y});
}

// [SECTION] Start

void ScWorldMap::InternalStart()
{
    RegisterTintedShader();
    s_Instance = this;
    m_ActLevels = std::make_shared<Actions::ActionSerie>();
    // A new manager drops the actions of an earlier map, since this member is shared class-wide.
    MActManager = std::make_shared<Actions::ActionManager>();
    if (levelManager == nullptr) {
        levelManager = Core::Levels::LevelManager::Instance();
    }
    if (chapterBank == nullptr) {
        chapterBank = Core::Levels::ChapterBank::Instance();
    }
    m_SceneToLoadBackOnReturn = SceneName;
    m_TexTuto = Render::Texture::Load("Images/Badges/Badge");
    // The return leaves m_ChapterSelect unset, which Update tests before it touches the floor
    // objects.
    if (levelManager == nullptr || chapterBank == nullptr) {
        Platform::Core::LogError("ScWorldMap: no level manager or chapter bank: the map stays empty");
        return;
    }
    // Goes before LoadBook(0), because it loads other books and leaves one of them current.
    ComputeLevelsDoneInOtherDifficulty();
    // The map always shows the game's first book.
    levelManager->LoadBook(0);
    if (levelManager->currentBook) {
        for (const auto& name : levelManager->currentBook->chapterNames) {
            // A chapter the bank does not know is left out, and those after it move down one
            // floor.
            if (auto chapter = chapterBank->GetChapter(name)) {
                m_Chapters.push_back(chapter);
            }
        }
    }
    if (JustFinishChapter && GoToChapter == -1) {
        // A chapter's end that names no floor has none to move on from: the map
        // would wait for it behind its cover for good.
        Platform::Core::LogWarning("ScWorldMap: a chapter was finished on no floor: the map opens as it is");
        JustFinishChapter = false;
    }
    // Needs the chapter list, and must come before the cover and the icons are decided, as it may
    // raise JustFinishChapter itself.
    ResumeUnfinishedParty();
    BuildFloors();
    if (JustFinishChapter) {
        auto camera = Render::Camera::main();
        const float size = camera ? camera->orthographicSize() : kFloorHeight / 2.0f;
        const float aspect = static_cast<float>(Platform::Screen::Screen::width()) /
                             static_cast<float>(std::max(1, Platform::Screen::Screen::height()));
        m_FakeScreen->transform().SetLocalScale({aspect * size * 0.2f, 1.0f, size * 0.2f});
        // Input is blocked from the first frame on, through the delay before the unlocking starts.
        SetCollider(m_FakeScreen, true);
    }
    // Creates the marker objects by chapter; SetupMap skips a floor that has none, so this has to
    // run first.
    LoadLevelPositions();
    LinkDecorations();
    PlaceBackdrop();
    m_ChapterSelect->m_InputBlocked = [this] { return IsInputBlocked(); };
    BuildCinematic();
    if (Cinematic_Intro::ShouldPlay(IsTester(), m_ChapMinHack != -1, FirstLevelDone())) {
        // The map is not built while the cut-scene plays: its skip reloads the map.
        m_CinematicCamera->SetEnabled(true);
        m_Cinematic->Init();
        for (const auto& shot : m_LaterShots) {
            shot->cinematic = m_Cinematic.get();
            shot->Init();
            // Joined to the title's series, the shots run one after another as a single chain.
            m_Cinematic->m_CamSettings->m_ActionSerie->AddAction(shot->m_ActionSerie);
        }
        return;
    }
    m_Cinematic->gameObject()->SetActive(false);

    EnableWorldMap = true;
    PlaceDecorations();
    // Copied first, because SetupMap clears and refills the states; PlaceScoreTexts needs the old
    // ones to find new wins.
    const auto shownBefore = BT_Level::m_DLevelState;
    SetupMap();
    PlaceScoreTexts(shownBefore);
    // Reads the closed floors that SetupMap has just noted.
    ComputeAficionados();
    if (auto book = redoriz()) {
        book->Init();
    }
    // Update counts the unlock delay from here, after the building work.
    m_SceneStartTime = Platform::Core::Time::time();

    // Overrides the floor SetupMap chose from the last chapter played. GoToChapter itself stays
    // set for Update.
    if (GoToChapter != -1) {
        m_ChapterSelect->Target = GoToChapter;
        m_ChapterSelect->SnapCamera();
    }
    if (auto ambience = Audio::AudioAmbientManager::Instance()) {
        ambience->OnStartTower(m_ChapterSelect->Target);
    }
    auto player = Player();
    // With a party still to come the storm and boss stay, even for a finished game.
    if (player && player->IsGameFinished() && !JustFinishChapter) {
        m_Boss->SetActive(false);
        m_Maelstrom->SetActive(false);
        TopTowerWithFlower->SetActive(true);
    }
    m_ChapterSelect->m_ActStartScrolling = [this] { StartScrolling(); };
    m_ChapterSelect->m_ActEndScrolling = [this] { EndScrolling(); };
    m_ChapterSelect->m_OnFloorChanged = [](int floor) {
        if (auto ambience = Audio::AudioAmbientManager::Instance()) {
            ambience->OnFloorChanged(floor);
        }
    };
    // Reads Target, so it follows the last change to it above.
    InitLevelsFade();
    BuildParty();
}

void ScWorldMap::ComputeLevelsDoneInOtherDifficulty()
{
    std::vector<std::string> ids;
    auto player = Player();
    // The number of books the game has; checked before LoadBook is given an index.
    const std::size_t shipped = levelManager->bookBank() ? levelManager->bookBank()->Books().size() : 0;
    // The other difficulties' books (the third, and the second unless the player
    // plays the easy one); a book the game does not ship adds nothing.
    const auto addFrom = [&](std::size_t index) {
        if (!player || index >= shipped) {
            return;
        }
        levelManager->LoadBook(static_cast<int>(index));
        if (!levelManager->currentBook) {
            return;
        }
        const auto names = levelManager->currentBook->chapterNames;
        for (std::size_t i = 0; i < names.size(); ++i) {
            auto chapter = chapterBank->GetChapter(names[i]);
            // Read only: a book never played gets no progress records from the map.
            auto status = chapter ? player->GetOrCreateChapter(*chapter, false) : nullptr;
            if (!status) {
                continue;
            }
            for (const auto& level : status->levels) {
                // Chapters below m_ChapMinHack count as won: 2 takes the levels of chapters 0 and
                // 1, and -1 takes none beyond the real wins.
                const bool take = level && (level->isWon || static_cast<int>(i) < m_ChapMinHack);
                if (take && std::find(ids.begin(), ids.end(), level->id) == ids.end()) {
                    ids.push_back(level->id);
                }
            }
        }
    };
    addFrom(2);
    // For the easy difficulty the index is 2 again, and the duplicate test makes that second pass
    // add nothing.
    addFrom(player && player->Difficulty() == Core::Progression::Difficulty::Easy ? 2 : 1);
    for (auto& id : ids) {
        // Cut to the root, the part that can be compared between the books of different
        // difficulties.
        id = Core::Levels::LevelManager::GetLevelRoot(id);
    }
    levelManager->levelsCompletedInAnotherDifficultyLevel = std::move(ids);
}

void ScWorldMap::LoadLevelPositions()
{
    auto data = World::Find("Data");
    auto positions = GameObject::Create("LevelPosition", data ? &data->transform() : nullptr);
    const auto text = Platform::Engine::Resources::LoadText(LevelPositionsPath);
    if (!text) {
        Platform::Core::LogError("ScWorldMap: no level positions: every icon is placed by its neighbours");
        return;
    }
    const Json::JsonValue root = Json::Json::Deserialize(text->text);
    const auto* chapters = root.AsObject();
    if (chapters == nullptr) {
        Platform::Core::LogError("ScWorldMap: the level positions are not a JSON object");
        return;
    }
    // The JSON holds one list per chapter, with entries of the form [marker name, x, y]. The keys
    // become object names, and floors look for "Chapter_0", "Chapter_1" and so on.
    for (const auto& [name, markers] : *chapters) {
        auto chapter = GameObject::Create(name, &positions->transform());
        const auto* list = markers.AsArray();
        if (list == nullptr) {
            // The chapter's object exists by now, so its floor is still built and places its icons
            // by other means.
            continue;
        }
        for (const auto& marker : *list) {
            const auto* fields = marker.AsArray();
            // An entry that is too short or has no text as its name is skipped, and the rest of
            // the list still counts.
            if (fields == nullptr || fields->size() < 3 || (*fields)[0].AsText() == nullptr) {
                continue;
            }
            auto point = GameObject::Create(*(*fields)[0].AsText(), &chapter->transform());
            point->transform().SetPosition(
                {static_cast<float>(Number((*fields)[1])), static_cast<float>(Number((*fields)[2])), 0.0f});
        }
    }
}

bool ScWorldMap::IsTester() const
{
    auto* profile = ProfileContext::Current();
    return profile != nullptr && profile->Profile() && IsTesterNickname(profile->Profile()->Nickname());
}

// [SECTION] Building the floors

std::shared_ptr<Core::Progression::ChapterStatus>
ScWorldMap::GetChapterStatus(int index, const std::vector<std::shared_ptr<Core::Levels::Chapter>>& chapters)
{
    auto player = Player();
    if (!player || index < 0 || index >= static_cast<int>(chapters.size())) {
        return nullptr;
    }
    // Unlike the lookups with false elsewhere, this one creates missing records: the map's own
    // book is meant to have them.
    auto status = player->GetOrCreateChapterStatus(*chapters[static_cast<std::size_t>(index)]);
    if (m_ChapterSelect && index < static_cast<int>(m_ChapterSelect->LTarget.size())) {
        const std::string name = "ChapterPlane_" + std::to_string(index);
        // ActivateChapter comes here again for a floor that already has its plane, so the plane is
        // made once.
        if (!World::Find(name)) {
            auto material = Render::Material::Find("Images/WorldMap/Materials/chap_" + std::to_string(index + 1));
            Picture(name, nullptr, {0.0f, static_cast<float>(index) * kFloorHeight + kFloorHeight / 2.0f, 0.0f},
                    {kFloorWidth, kFloorHeight}, material, 0);
        }
    }
    return status;
}

void ScWorldMap::SetupMap()
{
    const int n = ChapterCount();
    const int targets = static_cast<int>(m_ChapterSelect->LTarget.size());
    auto player = Player();
    // Floors that are skipped below keep false and so do not count as closed for the spectators.
    m_ShowAficionados.assign(static_cast<std::size_t>(n), false);
    // Every state is rebuilt from the progress of the profile that plays now:
    // none of an earlier profile's may reach the badge book.
    ForgetLevelStates();
    int q = 0;
    for (int c = 0; c < n; ++c) {
        // Numbering starts at 1 on each floor.
        counter = 1;
        auto status = GetChapterStatus(c, m_Chapters);
        // Assumed closed until ComputeAllLevelOfChapter meets an icon that is not.
        m_ShowCloud = true;
        m_Spread = false;
        if (!status || !World::Find("Chapter_" + std::to_string(c))) {
            continue;
        }
        // Must go floor by floor upwards: the last icon's state is kept and decides whether the
        // first one of the next floor opens.
        ComputeAllLevelOfChapter(status, c);
        m_ShowAficionados[static_cast<std::size_t>(c)] = m_ShowCloud;
        bool open = !m_ShowCloud;
        if (open) {
            // The start floor comes from the last chapter played, held to the top floor, and is
            // set once a floor is open; without an open floor it stays 0.
            q = std::min(player ? player->LastChapterPlayed() : 0, n - 1);
        } else {
            ForceChapterToBlack(c);
        }
        if (targets >= c) {
            // Guardian counts from 1, so this is the one standing on the floor below c: it fires
            // the laser that unlocks c.
            if (auto guardian = Guardian(c)) {
                auto laser = Child(Child(guardian, "Cross_Pivot"), "UltraLaser");
                // After chapter 2 is finished the floor being unlocked is 3. The second case
                // covers the end of the last chapter, which has no floor after it, and takes the
                // last floor itself.
                const bool unlocking = GoToChapter != -1 && JustFinishChapter &&
                                       (GoToChapter + 1 == c || (GoToChapter == n - 1 && c == n - 1));
                if (laser) {
                    laser->SetActive(unlocking);
                }
                if (unlocking) {
                    // The finished chapter may already have opened this floor's first icon; the
                    // floor is shown closed all the same until its party is over.
                    m_ShowCloud = true;
                    m_Spread = true;
                    ForceChapterToBlack(c);
                    open = false;
                }
            }
        }
        if (c == n - 1) {
            // The last floor goes without a cloud, even when it is closed.
            m_ShowCloud = false;
        }
        InitCloud(c, m_ShowCloud);
        if (open) {
            ShowForeground(c);
        } else {
            // Takes the icons off a closed floor. They stay in LAllMapLevel as destroyed objects,
            // so loops over that list have to test for it.
            for (const auto& object : Lgo) {
                World::DestroyImmediate(object.get());
            }
        }
    }
    // A finished icon finishes every icon before it on the path; the very first
    // keeps its state.
    bool finishedAfter = false;
    // Walks backwards and stops after index 1. From open, open, finished, open, the last stays
    // open, index 1 becomes finished and index 0 stays open.
    for (std::size_t i = LAllMapLevel.size(); i-- > 1;) {
        const auto& icon = LAllMapLevel[i];
        if (!icon || !icon->gameObject() || icon->gameObject()->IsDestroyed()) {
            continue;
        }
        if (icon->m_State == LvState::Finished) {
            finishedAfter = true;
        }
        if (finishedAfter) {
            icon->UpdateState(LvState::Finished, false, icon->m_minimized);
        }
    }
    m_ChapterSelect->Target = q;
    // The camera jumps to the start floor, so the map does not open with a glide.
    m_ChapterSelect->SnapCamera();
}

void ScWorldMap::ComputeAllLevelOfChapter(const std::shared_ptr<Core::Progression::ChapterStatus>& status, int c)
{
    // Icons count this up as they are made; it is put back at the end, so the caller finds its own
    // value.
    const int kept = counter;
    const int targets = static_cast<int>(m_ChapterSelect->LTarget.size());
    if (auto markers = World::Find("Chapter_" + std::to_string(c))) {
        // Collected first and destroyed afterwards, since destroying a child during the walk could
        // change the list being walked.
        std::vector<GameObject*> stale;
        for (auto* child : markers->transform().children()) {
            const std::string& name = child->gameObject()->name();
            if (name.find('#') == std::string::npos) {
                continue;
            }
            const std::string id = MarkerLevelId(name);
            const bool listed = std::any_of(status->levels.begin(), status->levels.end(),
                                            [&](const auto& level) { return level && level->id == id; });
            // Markers of levels the chapter does not list would mislead the search for neighbours,
            // and a floor without a target loses all of its markers.
            if (!listed || c >= targets) {
                stale.push_back(child->gameObject());
            }
        }
        for (auto* object : stale) {
            World::DestroyImmediate(object);
        }
    }
    // Holds the icons of one floor at a time, for SetupMap to remove if the floor turns out
    // closed.
    Lgo.clear();
    const auto& chapter = m_Chapters[static_cast<std::size_t>(c)];
    for (std::size_t i = 0; i < status->levels.size() && c < targets; ++i) {
        const auto& level = status->levels[i];
        if (!level) {
            continue;
        }
        bool found = false;
        Vector2 at = FindLevelPosition(c, level->id, found);
        if (!found) {
            at = ComputeLevelPosition(*status, c, static_cast<int>(i));
        }
        // m_Lastlevelisfinish still describes the level before this one; it is updated at the end
        // of the pass.
        auto icon = CreateLevelIcon(at, level, chapter, status, m_Lastlevelisfinish, c);
        // Passed on to the next icon, which may be the first of the next floor: a finished icon
        // opens its successor.
        PreviousButtonState = icon->m_State;
        LAllMapLevel.push_back(icon);
        Lgo.push_back(icon->gameObject()->shared());
        if (icon->m_State != LvState::Closed) {
            // One icon that is open or finished is enough to open the floor.
            m_ShowCloud = false;
        }
        m_Lastlevelisfinish = level->isWon;
    }
    // All icons are closed: the cloud takes their place.
    if (m_ShowCloud) {
        for (const auto& object : Lgo) {
            World::DestroyImmediate(object.get());
        }
    }
    counter = kept;
}

Vector2 ScWorldMap::FindLevelPosition(int c, const std::string& levelId, bool& found) const
{
    // The flag is needed because the origin returned for a miss is also a possible position.
    found = false;
    auto markers = World::Find("Chapter_" + std::to_string(c));
    if (!markers) {
        return {};
    }
    for (auto* child : markers->transform().children()) {
        if (!child->gameObject()->IsDestroyed() && MarkerLevelId(child->gameObject()->name()) == levelId) {
            found = true;
            const auto p = child->position();
            return {p.x, p.y};
        }
    }
    return {};
}

Vector2 ScWorldMap::ComputeLevelPosition(const Core::Progression::ChapterStatus& status, int c, int i)
{
    const auto& levels = status.levels;
    const int count = static_cast<int>(levels.size());
    const std::string& id = levels[static_cast<std::size_t>(i)]->id;
    Platform::Core::Log("Merci de placer le niveau " + id + "(chap : " + std::to_string(c + 1) + ")");
    auto markers = World::Find("Chapter_" + std::to_string(c));
    if (!markers) {
        return {};
    }
    // Finds the marker of the level at that index and gives its place and order number; false when
    // the index is outside the chapter or the level has no marker.
    const auto marker = [&](int index, Vector2& at, int& order) {
        if (index < 0 || index >= count || !levels[static_cast<std::size_t>(index)]) {
            return false;
        }
        for (auto* child : markers->transform().children()) {
            const std::string& name = child->gameObject()->name();
            if (!child->gameObject()->IsDestroyed() &&
                MarkerLevelId(name) == levels[static_cast<std::size_t>(index)]->id) {
                at = {child->position().x, child->position().y};
                order = OrderNumber(name);
                return true;
            }
        }
        return false;
    };
    Vector2 at;
    int order = 0;
    if (count == 1) {
        // No neighbour to stand beside: the middle of the floor.
        Platform::Core::LogWarning("ScWorldMap: the only level " + id + " of chapter " + std::to_string(c + 1) +
                                   " has no marker: placed at the floor's centre");
        at = {0.0f, FloorCentre(c)};
    } else if (i == 0) {
        // The first level stands 10 units to the left of the second, one number before it. If the
        // neighbour has no marker, the origin is returned and no marker is made.
        if (!marker(1, at, order)) {
            return {};
        }
        at.x -= 10.0f;
        order -= 1;
    } else if (i == count - 1) {
        // The level before may owe its marker to an earlier call of this method, as levels are
        // handled in order.
        if (!marker(i - 1, at, order)) {
            return {};
        }
        at.x -= 10.0f;
        order += 1;
    } else {
        Vector2 before;
        Vector2 after;
        int orderBefore = 0;
        int orderAfter = 0;
        if (!marker(i - 1, before, orderBefore) || !marker(i + 1, after, orderAfter)) {
            return {};
        }
        // Halfway between both neighbours: (0, 10) with order 4 and (20, 30) with order 6 give
        // (10, 20) and 5. Integer division rounds down, so orders 4 and 5 give 4.
        at = {(before.x + after.x) / 2.0f, (before.y + after.y) / 2.0f};
        order = (orderBefore + orderAfter) / 2;
    }
    char digits[16];
    // At least three digits, the markers' naming pattern: 7 becomes "007", and an order below 0
    // becomes "000".
    std::snprintf(digits, sizeof digits, "%03d", std::max(order, 0));
    // Kept as a marker, so that the next lookup finds it and the next level can use it as its
    // neighbour.
    auto created = GameObject::Create(std::string(digits) + "#" + id, &markers->transform());
    created->transform().SetPosition({at.x, at.y, 0.0f});
    return at;
}

// Makes one icon with its badge, number and pop effect and works out its state from the facts
// gathered here. The order matters: renderer, label and Counter are set before UpdateState, which
// writes to them. The caller stores the icon and passes its state on.
std::shared_ptr<BT_Level>
ScWorldMap::CreateLevelIcon(Vector2 at, const std::shared_ptr<Core::Progression::LevelStatus>& level,
                            const std::shared_ptr<Core::Levels::Chapter>& chapter,
                            const std::shared_ptr<Core::Progression::ChapterStatus>& chapterStatus, bool lockAll,
                            int chapterNumber)
{
    auto levels = World::Find("Levels");
    // Drawn at order 5, over floor, path and guardian; the badge at 6 and the number at 7 come on
    // top.
    auto object = Picture("BT_Level", levels ? &levels->transform() : nullptr, {at.x, at.y, 0.0f},
                          {kIconSize, kIconSize}, nullptr, 5);
    object->AddComponent<Platform::Engine::BoxCollider2D>();
    auto icon = object->AddComponent<BT_Level>();
    icon->m_Renderer = object->GetComponent<Render::MeshRenderer>();
    icon->m_ChapStatus = chapterStatus;
    icon->m_ChapStat = chapter;
    icon->m_LvlStat = level;
    icon->m_CurrentChapterNumber = chapterNumber;

    // A badge 3 units wide on the icon's upper right rim: the icon's own scale
    // would make it three icons wide over its neighbours.
    constexpr float kTutoSize = 3.0f / kIconSize;
    auto tuto = Picture("PictoTuto", &object->transform(), {at.x + 3.2f, at.y + 3.2f, 0.0f}, {kTutoSize, kTutoSize},
                        std::make_shared<Render::Material>(kTintedShader), 6);
    auto tutoRenderer = tuto->GetComponent<Render::MeshRenderer>();
    if (chapter && chapter->HasLevelTutorial(level->id)) {
        tutoRenderer->sharedMaterial()->SetMainTexture(m_TexTuto);
        tutoRenderer->sharedMaterial()->SetColor("_TintColor", kNeutralTint);
    } else {
        // The badge exists on every icon and is only switched off, so the fade code needs no
        // special case.
        tutoRenderer->SetEnabled(false);
    }
    icon->m_PicTuto = tutoRenderer;
    auto label = GameObject::Create("Label", &object->transform());
    label->transform().SetPosition({at.x, at.y, 0.0f});
    // Cancels the icon's scale of 9, so the character size below is in world units.
    label->transform().SetLocalScale({1.0f / kIconSize, 1.0f / kIconSize, 1.0f});
    auto text = label->AddComponent<Render::TextMesh>();
    text->SetAnchor(Render::TextAnchor::MiddleCenter);
    text->SetFontSize(32);
    text->SetCharacterSize(1.1f);
    text->SetColor(Color::white());
    text->SetSortingOrder(7);
    icon->m_PicName = text;

    // UpdateState copies this text to the label, and leaves the label empty on a closed icon.
    icon->Counter = std::to_string(counter);
    IconFacts facts;
    facts.doneInOtherDifficulty = levelManager->LevelIsDoneWithOtherDifficulty(level->id);
    facts.won = level->isWon;
    facts.tester = IsTester();
    facts.chapMinHack = m_ChapMinHack;
    facts.chapterNumber = chapterNumber;
    facts.previous = PreviousButtonState;
    facts.locked = level->locked;
    // Despite the parameter's name, true here means the level before was won, which helps this one
    // open.
    facts.previousLevelWon = lockAll;
    icon->UpdateState(IconState(facts), false, false);

    // Added once the icon has its full scale, because its Awake keeps that scale and shrinks the
    // icon.
    auto popping = object->AddComponent<BT_Level_Popping>();
    // InternalStart clears this combination, so it comes from ActivateChapter: the icons then grow
    // one after another, the third 0.3 s after the call. In the other case they appear together in
    // the next frame.
    if (JustFinishChapter && GoToChapter == -1) {
        popping->Pop(true, counter);
    } else {
        popping->Pop(false, 0);
    }
    ++counter;
    return icon;
}

void ScWorldMap::InitCloud(int c, bool showCloud)
{
    if (!showCloud || c >= static_cast<int>(m_ChapterSelect->LTarget.size())) {
        return;
    }
    auto clouds = World::Find("Clouds");
    const Vector3 t = m_ChapterSelect->LTarget[static_cast<std::size_t>(c)]->transform().position();
    const float y0 = m_ChapterSelect->LTarget.front()->transform().position().y;
    auto cloud = GameObject::Create("CloudChap_" + std::to_string(c), clouds ? &clouds->transform() : nullptr);
    // The layer halves heights: floor 3 lies three floors above the first, gets six here and lands
    // on three. Its depth is one unit behind the target's.
    cloud->transform().SetLocalPosition({t.x, 2.0f * (t.y - y0), t.z + 1.0f});
    auto piece =
        Picture("Cloud", &cloud->transform(), {}, {82.0f, 120.0f}, PictureMaterial("Images/WorldMap/Cloud", false), 10);
    piece->transform().SetLocalPosition({0.0f, 4.0f, 0.0f});
    // The height is halved by the layer as well: 112 becomes 56 units. These local values replace
    // the ones Picture set.
    piece->transform().SetLocalScale({82.0f, 112.0f, 1.0f});
    // The floor's cloud stays until its floor is unlocked, then flees the floor's side.
    auto drift = piece->AddComponent<CloudScript>();
    // Without a dispersion point the cloud has nothing to flee from; m_Spread is set just for the
    // floor being unlocked.
    if (m_Spread) {
        if (auto spread = World::Find("Spread_" + std::to_string(c + 1))) {
            const Vector3 from = spread->transform().position();
            drift->Dispersion = {from.x, from.y, piece->transform().position().z};
        }
    }
}

void ScWorldMap::ForceChapterToBlack(int c)
{
    const std::string id = std::to_string(c + 1);
    if (auto stage = Child(World::Find("BackGround"), "C" + id)) {
        if (auto weather = stage->GetComponent<HSVEffect>()) {
            // The weather effect writes the floor's tint itself, so it is stopped before the dark
            // one is set.
            weather->SetEnabled(false);
        }
        if (auto renderer = stage->GetComponent<Render::MeshRenderer>(); renderer && renderer->sharedMaterial()) {
            renderer->sharedMaterial()->SetColor("_TintColor", kDarkTint);
        }
    }
    // Counted from 1, this is the guardian on the closed floor itself; the one on the floor below
    // stays to unlock it.
    if (auto guardian = Guardian(c + 1)) {
        guardian->SetActive(false);
    }
}

void ScWorldMap::ShowForeground(int c)
{
    if (auto path = Child(World::Find("ForeGround"), "C" + std::to_string(c + 1))) {
        if (auto renderer = path->GetComponent<Render::MeshRenderer>()) {
            renderer->SetEnabled(true);
        }
    }
}

void ScWorldMap::ComputeAficionados()
{
    const int n = ChapterCount();
    auto player = Player();
    const bool finished = player && player->IsGameFinished();
    const auto group = [this](int k) { return Aficionado(k); };
    // Floor spectators are groups 1 to n - 1; group n watches from the tower top.
    if (finished) {
        for (int k = 1; k < n; ++k) {
            if (auto g = group(k)) {
                g->SetActive(true);
            }
        }
        // The tower top's group waits while a party is still to be played.
        if (auto g = group(n); g && !JustFinishChapter) {
            g->SetActive(true);
        }
        return;
    }
    // The index of the first closed floor. If floors 0 and 1 are open and 2 is closed, f is 2 and
    // group 1 is shown, group 2 is not.
    const auto firstClosed = std::find(m_ShowAficionados.begin(), m_ShowAficionados.end(), true);
    const int f =
        firstClosed == m_ShowAficionados.end() ? -1 : static_cast<int>(firstClosed - m_ShowAficionados.begin());
    const bool tester = !JustFinishChapter && IsTester();
    for (int k = 1; k < n; ++k) {
        if (auto g = group(k)) {
            g->SetActive((f != -1 && k < f) || tester);
        }
    }
    // The group at the tower top belongs to a finished game; before that a tester alone sees it.
    if (auto g = group(n)) {
        g->SetActive(tester);
    }
}

std::shared_ptr<GameObject> ScWorldMap::Guardian(int n) const
{
    // Counted from 1; a number outside the range gives null, so callers can ask for a neighbour
    // that does not exist.
    return n >= 1 && n <= static_cast<int>(m_Guardians.size()) ? m_Guardians[static_cast<std::size_t>(n - 1)] : nullptr;
}

std::shared_ptr<GameObject> ScWorldMap::Aficionado(int k) const
{
    return k >= 1 && k <= static_cast<int>(m_Aficionados.size()) ? m_Aficionados[static_cast<std::size_t>(k - 1)]
                                                                 : nullptr;
}

void ScWorldMap::ActivateChapter(int c)
{
    if (c < 0 || c >= ChapterCount()) {
        return;
    }
    // Makes the floor's first level count as following a win, so it can open whatever icon was
    // made last.
    m_Lastlevelisfinish = true;
    auto status = GetChapterStatus(c, m_Chapters);
    if (!status) {
        return;
    }
    // Raised for this call alone: together with a GoToChapter of -1 it makes the new icons grow in
    // one by one.
    JustFinishChapter = true;
    ComputeAllLevelOfChapter(status, c);
    JustFinishChapter = false;
    ShowForeground(c);
}

// [SECTION] Icon fades

std::vector<std::shared_ptr<BT_Level>> ScWorldMap::GetLevels(int chapter) const
{
    std::vector<std::shared_ptr<BT_Level>> out;
    for (const auto& icon : LAllMapLevel) {
        // Closed icons are left out, so a fade neither touches them nor makes them clickable.
        if (icon && icon->gameObject() && !icon->gameObject()->IsDestroyed() && icon->m_State != LvState::Closed &&
            icon->m_CurrentChapterNumber == chapter) {
            out.push_back(icon);
        }
    }
    return out;
}

std::vector<std::shared_ptr<BT_Level>> ScWorldMap::GetLevelsWithout(const std::vector<int>& chapters) const
{
    std::vector<std::shared_ptr<BT_Level>> out;
    for (const auto& icon : LAllMapLevel) {
        // Closed and destroyed icons are still in the result, so users of this list have to test
        // them.
        if (icon && std::find(chapters.begin(), chapters.end(), icon->m_CurrentChapterNumber) == chapters.end()) {
            out.push_back(icon);
        }
    }
    return out;
}

std::shared_ptr<Actions::ActionBase>
ScWorldMap::ComputeLevelsFadeAction(const std::vector<std::shared_ptr<BT_Level>>& icons, bool clickable, float start,
                                    float end, float time)
{
    // Tested each time an action runs, because an icon's object can be destroyed between queueing
    // and playing.
    const auto alive = [](const std::shared_ptr<BT_Level>& icon) {
        return icon && icon->gameObject() && !icon->gameObject()->IsDestroyed();
    };
    auto serie = std::make_shared<Actions::ActionSerie>(2);
    auto gate = std::make_shared<Actions::ActionDelegate>();
    // Clickability changes when the action starts, not when it is built, so a queued fade does not
    // alter icons ahead of its turn.
    gate->StartActionEvent.Add([icons, clickable, alive] {
        for (const auto& icon : icons) {
            if (alive(icon)) {
                icon->m_Clickable = clickable;
            }
        }
    });
    auto fade =
        std::make_shared<Actions::ActionInterpolate>(Actions::ActionInterpolate::Equations::Linear, start, end, time);
    // A plain pointer, because the callback is stored inside the fade itself: a shared one would
    // make the fade own itself and never be freed.
    Actions::ActionInterpolate* raw = fade.get();
    fade->updateValueCallback.Add([icons, alive, raw] {
        for (const auto& icon : icons) {
            if (alive(icon)) {
                icon->SetAlpha(raw->GetValue());
            }
        }
    });
    // The gate comes first, so icons are locked before they begin to dim.
    serie->AddAction(gate);
    serie->AddAction(fade);
    return serie;
}

void ScWorldMap::QueueFade(const std::shared_ptr<Actions::ActionBase>& fade)
{
    if (!MActManager) {
        return;
    }
    const auto& running = MActManager->actions();
    // Fades go into one series and play one after another; a start and an end of scrolling close
    // together would otherwise set the same alpha at once.
    const bool queued = std::find(running.begin(), running.end(), m_ActLevels) != running.end();
    if (!queued) {
        // A finished queue would replay its old fades when started again.
        m_ActLevels = std::make_shared<Actions::ActionSerie>();
    }
    m_ActLevels->AddAction(fade);
    if (!queued) {
        MActManager->Add(m_ActLevels);
    }
}

void ScWorldMap::StartScrolling()
{
    // The floor is the target at this moment: its icons dim to half in a quarter of a second and
    // cannot be tapped meanwhile.
    QueueFade(ComputeLevelsFadeAction(GetLevels(m_ChapterSelect->Target), false, 1.0f, 0.5f, 0.25f));
}

void ScWorldMap::EndScrolling()
{
    // The reverse of StartScrolling for the floor reached, which may be another one; its icons
    // become clickable as the fade starts.
    QueueFade(ComputeLevelsFadeAction(GetLevels(m_ChapterSelect->Target), true, 0.5f, 1.0f, 0.25f));
}

void ScWorldMap::InitLevelsFade()
{
    // The floor the camera opens on stays playable. It is the last chapter played
    // unless a level sent the map to its own floor: the game's start picks its level
    // without the map, so that floor need not be the last one tapped.
    const int shown = m_ChapterSelect->Target;
    std::vector<std::shared_ptr<BT_Level>> others;
    for (const auto& icon : LAllMapLevel) {
        if (icon && icon->m_CurrentChapterNumber != shown) {
            others.push_back(icon);
        }
    }
    // Goes straight to the manager and not into the scroll queue, so it does not hold up the first
    // scroll fade.
    MActManager->Add(ComputeLevelsFadeAction(others, false, 1.0f, 0.5f, 0.25f));
}

// [SECTION] Frame step and input

bool ScWorldMap::IsInputBlocked() const
{
    // The cover blocks the time before an unlock, m_Unlocking the glide, and the last two the
    // party and the cut-scene.
    return ColliderOn(m_FakeScreen) || m_Unlocking || PartyBlocksInput() || BT_SkipCinematic::CinematicPlaying();
}

bool ScWorldMap::IsBackShown() const
{
    // Leaves out the cover's collider and tests JustFinishChapter instead, which stays set until
    // Update starts the party.
    return !m_Unlocking && !JustFinishChapter && !PartyBlocksInput() && !BT_SkipCinematic::CinematicPlaying();
}

void ScWorldMap::Update()
{
    if (MActManager) {
        MActManager->Update();
    }
    // Unset when the start found no level data: fades may still run, but the steps below need the
    // floor objects.
    if (!m_ChapterSelect) {
        return;
    }
    StepUnlockGlide();
    StepBackButton();
    // The back step may just have begun to leave the scene; a tap in the same frame must not start
    // a level too.
    if (!IsLeavingScene()) {
        StepPointer();
    }
    // The floor to go to waits for the map that the skip reloads.
    if (BT_SkipCinematic::CinematicPlaying()) {
        // The shots zoom; the skip button keeps its size on the screen.
        const float size = m_CinematicCamera->orthographicSize();
        // A camera size of 15 gives a button of 3.75 by 1.875, the same share of the view at every
        // zoom.
        m_Skip->transform().SetLocalScale({size * kSkipWidth, size * kSkipWidth / 2.0f, 1.0f});
        return;
    }
    if (GoToChapter == -1 || (JustFinishChapter && Platform::Core::Time::time() - m_SceneStartTime < kUnlockDelay)) {
        return;
    }
    // First onto the finished floor at once, so that the glide to the next one starts there.
    m_ChapterSelect->Target = GoToChapter;
    m_ChapterSelect->SnapCamera();
    // Larger is slower: 100 covers a hundredth of the remaining way per frame, and the 25 used for
    // unlocking covers a twenty-fifth.
    m_ChapterSelect->ScrollSpeed = 100.0f;
    if (JustFinishChapter) {
        // The glide up a floor opens the party that unlocks it.
        m_ChapterSelect->ScrollSpeed = 25.0f;
        m_ChapterSelect->Target = GoToChapter + 1;
        // After the last floor there is no next one, so the target falls back to the top floor,
        // while the party below still gets the higher number.
        m_ChapterSelect->ClampTarget();
        if (m_ChapterSelect->m_OnFloorChanged) {
            m_ChapterSelect->m_OnFloorChanged(m_ChapterSelect->Target);
        }
        SetCollider(m_FakeScreen, true);
        // Uses GoToChapter, so it has to run before the resets below.
        StartParty(GoToChapter + 1);
    }
    CurrentChapterNumber = -1;
    // The request is used up; left in place it would pull the camera back in each frame.
    GoToChapter = -1;
    JustFinishChapter = false;
}

void ScWorldMap::StepUnlockGlide()
{
    if (!m_Unlocking) {
        return;
    }
    if (m_Party) {
        // The party lifts the cover once the glide has arrived, and the floor
        // is unlocked when its closing is over.
        m_Unlocking = PartyBlocksInput();
        return;
    }
    auto camera = Render::Camera::main();
    const auto& targets = m_ChapterSelect->LTarget;
    if (!camera || targets.empty()) {
        m_Unlocking = false;
        return;
    }
    const float to = targets[static_cast<std::size_t>(m_ChapterSelect->Target)]->transform().position().y;
    // Arrival without a party to wait for; the half unit matches the limit at which ChapterSelect
    // reports the end of a scroll.
    if (std::fabs(camera->transform().position().y - to) <= 0.5f) {
        m_Unlocking = false;
        SetCollider(m_FakeScreen, false);
    }
}

void ScWorldMap::StepBackButton()
{
    const bool shown = IsBackShown();
    if (auto renderer = m_Back->GetComponent<Render::MeshRenderer>()) {
        renderer->SetEnabled(shown);
    }
    // Collider and picture change together, so pointer tests on the collider fail while the button
    // is hidden.
    SetCollider(m_Back, shown);
    if (shown && IsUserTriggersBack()) {
        OnBack();
    }
}

void ScWorldMap::OnBack()
{
    // Reached from the back key and from a tap, so the conditions are tested again here; the
    // loading flag keeps a second request from starting another scene change.
    if (m_Unlocking || JustFinishChapter || PartyBlocksInput() || GOLoader::m_IsLoading) {
        return;
    }
    // Set before the base class handles the click, because it names the scene to go to.
    m_SceneToLoadBack = "Intro";
    OnButtonBackClicked(true);
}

Vector2 ScWorldMap::PointerWorld(Vector2 screen) const
{
    auto camera = Render::Camera::main();
    if (!camera) {
        return {};
    }
    // Pointer rows run downwards, the camera's upwards.
    const float up = static_cast<float>(Platform::Screen::Screen::height()) - screen.y;
    const Vector3 world = camera->ScreenToWorldPoint({screen.x, up, -camera->transform().position().z});
    return {world.x, world.y};
}

std::shared_ptr<BT_Level> ScWorldMap::IconUnder(Vector2 world) const
{
    auto levels = World::Find("Levels");
    if (!levels) {
        return nullptr;
    }
    for (auto* child : levels->transform().children()) {
        auto object = child->gameObject();
        auto collider = object->GetComponent<Platform::Engine::BoxCollider2D>();
        // Returns the first icon in child order whose box holds the point; where boxes overlap,
        // OnPointerUp later settles on the nearest.
        if (!object->IsDestroyed() && object->activeInHierarchy() && collider && Contains(collider->bounds(), world)) {
            return object->GetComponent<BT_Level>();
        }
    }
    return nullptr;
}

bool ScWorldMap::StepFinger(Vector2& screen, bool& down, bool& up)
{
    using Step = Input::FollowedFinger::Step;
    const Step step = m_Finger.Follow();
    screen = m_Finger.Position();
    down = step == Step::Down;
    // Only a lifted finger taps; a cancelled or lost one drops what it pressed.
    up = step == Step::Lifted;
    if (step == Step::Lost) {
        m_BackPressed = false;
        m_PressedIcon.reset();
    }
    // False tells StepPointer that there is nothing to handle in this frame.
    return step != Step::None && step != Step::Lost;
}

void ScWorldMap::StepPointer()
{
    using In = Platform::Input::Input;
    Vector2 screen = In::mousePosition();
    bool down = In::GetMouseButtonDown(0);
    bool up = In::GetMouseButtonUp(0);
    // In touch mode the finger's values replace the mouse's three; without a finger the frame ends
    // here.
    if (Input::MouseFinger::m_IsMultiTouch && !StepFinger(screen, down, up)) {
        return;
    }
    const Vector2 world = PointerWorld(screen);
    if (down) {
        m_PressScreen = screen;
        // A press on the back button wins over an icon beneath it, which is then not remembered.
        m_BackPressed =
            ColliderOn(m_Back) && Contains(m_Back->GetComponent<Platform::Engine::BoxCollider2D>()->bounds(), world);
        m_PressedIcon.reset();
        // Nothing is remembered while input is blocked, so a press made under the cover cannot
        // turn into a tap after it lifts.
        if (!m_BackPressed && !IsInputBlocked()) {
            if (auto icon = IconUnder(world)) {
                icon->OnPointerDown(screen);
                m_PressedIcon = icon;
            }
        }
    }
    if (!up) {
        return;
    }
    // Tested before the blocked state, because the cut-scene blocks all other input while this
    // button has to work.
    if (TapsButton(m_Skip, m_CinematicCamera, screen)) {
        m_Skip->GetComponent<BT_SkipCinematic>()->Press();
        return;
    }
    if (m_Launch && m_Launch->activeInHierarchy() && TapsButton(m_Launch, Render::Camera::main(), screen) &&
        !IsInputBlocked() && !IsLeavingScene()) {
        m_Launch->GetComponent<BT_LaunchVideoIntro>()->Press();
        return;
    }
    if (m_BackPressed) {
        m_BackPressed = false;
        // Both press and release have to be on the button; sliding off cancels it, and the release
        // is used up either way.
        if (ColliderOn(m_Back) && Contains(m_Back->GetComponent<Platform::Engine::BoxCollider2D>()->bounds(), world)) {
            OnBack();
        }
        return;
    }
    // Held weakly, so an icon destroyed between press and release gives null and the tap is
    // dropped.
    auto pressed = m_PressedIcon.lock();
    m_PressedIcon.reset();
    // The release has to be over the icon that was pressed, and input must not have become blocked
    // in between.
    if (pressed && !IsInputBlocked() && IconUnder(world) == pressed) {
        pressed->OnPointerUp(screen, world);
    }
}

} // namespace Mirabon::Zovudedu::Scenes

namespace Mirabon::Zovudedu::Scenes {

// [SECTION] The party that unlocks a floor

namespace {

// The highest party finished by the playing profile, kept in its own store.
constexpr const char* kPartyDoneKey = "WorldMapPartyDone";

int PartiesDone()
{
    auto* progress = Progress();
    if (progress == nullptr || !progress->dataStorage()) {
        return 0;
    }
    const std::string text = progress->dataStorage()->GetString(kPartyDoneKey, "0");
    int n = 0;
    // Text that is no number leaves n at 0, the same as no party done.
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}

} // namespace

void ScWorldMap::RecordPartyDone(int k)
{
    auto* progress = Progress();
    // The number only grows: playing party 2 again after party 4 leaves 4. The caller saves the
    // progress afterwards.
    if (progress != nullptr && progress->dataStorage() && k > PartiesDone()) {
        progress->dataStorage()->SetString(kPartyDoneKey, std::to_string(k));
    }
}

std::optional<int> ScWorldMap::ChapterAwaitingParty() const
{
    auto player = Player();
    const int n = ChapterCount();
    // Testers and maps with m_ChapMinHack have finished floors without playing them, so no party
    // is owed.
    if (!player || n == 0 || IsTester() || m_ChapMinHack != -1) {
        return std::nullopt;
    }
    const auto status = [&](int c) {
        // Read only, like the level lookup below: asking must not create records.
        return player->GetOrCreateChapter(*m_Chapters[static_cast<std::size_t>(c)], false);
    };
    // The book's last level decides, not the last record kept: a profile holds
    // records only for the levels it has reached.
    const auto ended = [&](int c) {
        const auto& ids = m_Chapters[static_cast<std::size_t>(c)]->levelIds;
        auto s = status(c);
        if (!s || ids.empty()) {
            return false;
        }
        const auto last = Core::Progression::PlayerStatus::GetOrCreateLevel(*s, ids.back(), false);
        return last && last->isWon;
    };
    // A win on the floor shows that it was already opened, so its party is not due again.
    const auto anyWon = [&](int c) {
        auto s = status(c);
        return s && std::any_of(s->levels.begin(), s->levels.end(), [](const auto& l) { return l && l->isWon; });
    };
    // Profiles of earlier versions kept no record of their parties: the last
    // chapter played, which a finished party moves onto its floor, stands for it.
    const int done = PartiesDone();
    for (int c = 1; c < n; ++c) {
        // A party is due when the chapter below is complete and nothing shows that floor c was
        // opened. With chapter 1 ended, no win on floor 2, one party done and 1 as the last
        // chapter, the answer is 2.
        if (ended(c - 1) && !anyWon(c) && done < c && player->LastChapterPlayed() < c) {
            return c;
        }
    }
    if (ended(n - 1) && !player->IsGameFinished()) {
        // One past the last floor index stands for the final party, owed until the game is marked
        // as finished.
        return n;
    }
    return std::nullopt;
}

void ScWorldMap::ResumeUnfinishedParty()
{
    // A chapter that has just ended brings its own party and must not be overwritten.
    if (JustFinishChapter) {
        return;
    }
    if (const auto c = ChapterAwaitingParty()) {
        // The floor stays closed and its party starts again, as after the chapter's end.
        GoToChapter = *c - 1;
        JustFinishChapter = true;
    }
}

void ScWorldMap::BuildParty()
{
    if (ChapterCount() == 0 || m_Party) {
        return;
    }
    m_Party = PartyStage::Build(*this, ChapterCount());
    m_Party->m_VideoEnabled = [] { return AppStatusManager::VideoFeatureEnabled(); };
    m_Party->m_SaveLastChapter = [this](int chapter) {
        // Recorded under the party's own number, with the chapter as a fallback, and ahead of Save
        // so that both values are stored together.
        RecordPartyDone(m_Party ? m_Party->PartyNumber() : chapter);
        if (auto* progress = Progress(); progress != nullptr && progress->Status()) {
            progress->Status()->SetLastChapterPlayed(chapter);
            progress->Save();
        }
    };
    m_Party->m_MarkGameFinished = [] {
        if (auto* progress = Progress(); progress != nullptr && progress->Status()) {
            progress->Status()->SetIsGameFinished(true);
            progress->Save();
        }
    };
    m_Party->m_LoadScene = [this](const std::string& scene) { LoadLevel(scene, true); };
    PartyStage::ShowShepherds(*this, ChapterCount());
}

void ScWorldMap::StartParty(int k)
{
    // Raised before the party starts, so input stays blocked; StepUnlockGlide lowers it again when
    // the party no longer blocks, or without a party when the glide arrives.
    m_Unlocking = true;
    if (m_Party) {
        m_Party->StartGame(k);
    }
}

bool ScWorldMap::PartyBlocksInput() const
{
    // Started, closing and running are tested separately, so the map stays locked from the party's
    // start until its closing is over.
    return m_Party && (m_Party->IsStarted() || m_Party->Closing() || PartyGame::isRunning);
}

} // namespace Mirabon::Zovudedu::Scenes

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp =
    Platform::Core::StateReset::SignUp("Mirabon::Zovudedu::Scenes::ScWorldMap", Platform::Core::StateReset::Stage::Game,
                                       [] { Mirabon::Zovudedu::Scenes::ScWorldMap::ResetStatics(); });
} // namespace
