/*
 * Assembles the party's scene content in code and wires it into one PartyGame. Build hangs what
 * travels between floors under a single root, while the eye positions and the boss's hit zone stay
 * outside it at world positions. For what happens later the party receives callbacks: making
 * spawners, moving the root to a floor and bringing the boss into view. Floor indices count from 0
 * and party numbers from 1, so the two must not be mixed. The party is started last, once its
 * members are set.
 */
#include "game/scenes/worldmap/party/PartyStage.h"

#include "game/foundation/actions/ActionManager.h"
#include "game/scenes/worldmap/ScWorldMap.h"
#include "game/scenes/worldmap/party/PartyGame.h"

#include "platform/core/Time.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rigidbody2D.h"
#include "platform/engine/World.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Texture.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Scenes {

namespace {

using Platform::Core::Color;
using Platform::Core::Vector2;
using Platform::Core::Vector3;
using Platform::Engine::GameObject;
using Platform::Engine::World;
using GameObjectPtr = std::shared_ptr<GameObject>;
namespace Render = Platform::Render;

// Picture falls back to a plain transparent shader when this one is not found.
constexpr const char* kTinted = "WorldMap/Tinted";
constexpr const char* kPictures = "Images/WorldMap/Party/";
const Color kNeutral{0.5f, 0.5f, 0.5f, 0.5f};
// How far under a floor view's top edge the boss's centre stands in its fight:
// its half height (9) and a little more.
constexpr float kBossReach = 11.0f;

// Floors are stacked upwards from y 0, so index 0 is centred half a floor height up and index 2
// two and a half.
float FloorCentre(int c)
{
    return static_cast<float>(c) * ScWorldMap::kFloorHeight + ScWorldMap::kFloorHeight / 2.0f;
}

// The position is a world position even under a parent, so callers that mean a place relative to
// the parent set the local position afterwards. An empty texture name gives a plain white quad. A
// fresh material per call keeps a later tint change to this one picture.
GameObjectPtr Picture(const std::string& name, Platform::Engine::Transform* parent, Vector3 at, Vector2 size,
                      const std::string& texture, int order, Color tint = kNeutral)
{
    auto object = GameObject::Create(name, parent);
    object->transform().SetPosition(at);
    object->transform().SetLocalScale({size.x, size.y, 1.0f});
    object->AddComponent<Render::MeshFilter>()->SetMesh(Render::Mesh::Quad());
    auto renderer = object->AddComponent<Render::MeshRenderer>();
    auto material = std::make_shared<Render::Material>(Render::Shader::Find(kTinted) ? kTinted : "Unlit/Transparent");
    material->SetMainTexture(texture.empty() ? Render::Texture::White() : Render::Texture::Load(kPictures + texture));
    material->SetColor("_TintColor", tint);
    renderer->SetMaterial(material);
    renderer->SetSortingOrder(order);
    return object;
}

// A flash that grows and fades where a character appears or goes, or an eye dies.
class PartyBurst : public Platform::Engine::Component {
public:
    float born = 0.0f;
    Color colour;
    void Start() override { born = Platform::Core::Time::time(); }
    void Update() override
    {
        // Age as a share of the 0.4 s life: after 0.2 s t is 0.5, the scale 4 and the alpha half
        // of the given one.
        const float t = (Platform::Core::Time::time() - born) / 0.4f;
        if (t >= 1.0f) {
            // Leaving here keeps t below 1 further down, so the alpha never turns negative.
            World::Destroy(gameObject());
            return;
        }
        // Grows from 2 to 6 units, replacing the size Burst gave the picture.
        transform().SetLocalScale(Vector3{4.0f, 4.0f, 1.0f} * (0.5f + t));
        if (auto r = GetComponent<Render::MeshRenderer>(); r && r->sharedMaterial()) {
            r->sharedMaterial()->SetColor("_TintColor", {colour.r, colour.g, colour.b, colour.a * (1.0f - t)});
        }
    }
};

// Returns a maker holding its own copy of the colour, so it can be called long after this function
// has ended. The component needs the colour too, because its Update rewrites the whole tint from
// it.
BurstTemplate Burst(Color colour)
{
    return [colour](Vector3 at) {
        auto burst = Picture("Burst", nullptr, at, {2.0f, 2.0f}, "Burst", 14, colour);
        burst->AddComponent<PartyBurst>()->colour = colour;
    };
}

std::shared_ptr<BoucingPotatoes> MakePotato()
{
    // The name tells the eyes and the boss that a thrown character hit them.
    auto object = GameObject::Create("Potatoes");
    // The picture is a child so that its scale of 3 does not act on the collider: the root keeps
    // scale 1 and the box size below is in world units.
    auto picture =
        Picture("Picture", &object->transform(), {}, {PartyStage::kPotatoSize, PartyStage::kPotatoSize}, "", 12);
    auto box = object->AddComponent<Platform::Engine::BoxCollider2D>();
    box->SetSize({PartyStage::kPotatoSize, PartyStage::kPotatoSize});
    // Kinematic while it stands in the crowd; a throw turns this off so that the velocity carries
    // it.
    object->AddComponent<Platform::Engine::Rigidbody2D>()->isKinematic = true;
    auto bp = object->AddComponent<BoucingPotatoes>();
    bp->m_Picture = picture->GetComponent<Render::MeshRenderer>();
    bp->m_FXOnDestroy = Burst({1.0f, 1.0f, 0.8f, 1.0f});
    return bp;
}

// The kind selects both the object's name and its picture, so kind 2 loads "Eye2". Kind 3 alone
// gets isDoingJustCircle.
std::shared_ptr<MonsterEyes> MakeEye(int kind)
{
    auto object = GameObject::Create("Eye" + std::to_string(kind));
    Picture("Glow", &object->transform(), {}, {PartyStage::kEyeSize * 1.6f, PartyStage::kEyeSize * 1.6f}, "EyeGlow", 9);
    Picture("Quad", &object->transform(), {}, {PartyStage::kEyeSize, PartyStage::kEyeSize},
            "Eye" + std::to_string(kind), 10);
    auto box = object->AddComponent<Platform::Engine::BoxCollider2D>();
    box->SetSize({PartyStage::kEyeSize, PartyStage::kEyeSize});
    // A trigger reports the overlap with a character without pushing it back.
    box->SetIsTrigger(true);
    auto eye = object->AddComponent<MonsterEyes>();
    eye->isDoingJustCircle = kind == 3;
    eye->GreenParticle = Burst({0.3f, 1.0f, 0.3f, 1.0f});
    return eye;
}

} // namespace

// With 5 chapters, parties 1 and 2 have 3 positions, parties 3 and 4 have 4 and the boss party has
// 5.
int PartyStage::EyeSlotCount(int k, int chapters)
{
    // The boss case comes first: in a book of two chapters party 2 gets 5 positions, not 3.
    if (k >= chapters) {
        return 5;
    }
    return k <= 2 ? 3 : 4;
}

// The positions are spread evenly around x 0: three stand at -20, 0 and 20, four at -19.5, -6.5,
// 6.5 and 19.5. The boss party's all share x 0.
float PartyStage::EyeSlotX(int k, int chapters, int slot)
{
    const int n = EyeSlotCount(k, chapters);
    if (k >= chapters) {
        return 0.0f;
    }
    const float span = n == 3 ? 20.0f : 13.0f;
    return (static_cast<float>(slot) - static_cast<float>(n - 1) / 2.0f) * span;
}

// The root is built at the origin and moved to a floor later, so its children are placed by local
// positions. The order matters at the hand-made Awake and Start calls: each follows the assignment
// of the members of its component.
std::shared_ptr<PartyGame> PartyStage::Build(ScWorldMap& map, int chapters)
{
    auto root = GameObject::Create("PartyGame");
    auto* at = &root->transform();
    auto party = root->AddComponent<PartyGame>();
    party->m_WorldMap = &map;
    party->m_BossParty = chapters;

    // The eye positions of party k stand on the floor it unlocks; the boss
    // party's eyes share one circle below the boss.
    auto slots = GameObject::Create("EyeSlot");
    // Kept outside the root, so moving the stage to a floor leaves these positions where they are.
    party->m_EyeSlot = slots;
    for (int k = 1; k <= chapters; ++k) {
        auto group = GameObject::Create("EyeChapter_" + std::to_string(k), &slots->transform());
        // With 5 chapters party 4 uses floor 4 and the boss party, number 5, uses floor 4 as well,
        // since no floor has index 5.
        const int floor = std::min(k, chapters - 1);
        for (int i = 0; i < EyeSlotCount(k, chapters); ++i) {
            auto slot = GameObject::Create("Slot" + std::to_string(i), &group->transform());
            slot->transform().SetPosition({EyeSlotX(k, chapters, i), FloorCentre(floor) + kEyeHeight, 0.0f});
        }
    }

    // Placed on the floor of each party when it starts (see PartyGame::StartGame).
    auto first = GameObject::Create("PotatoesPosition1", at);
    first->transform().SetLocalPosition({-kPlatformX, kLeftPlatformHeight, 0.0f});
    auto third = GameObject::Create("PotatoesPosition3", at);
    third->transform().SetLocalPosition({kPlatformX, kRightPlatformHeight, 0.0f});

    auto columns = GameObject::Create("Columns", at);
    columns->transform().SetLocalPosition({-4.0f, 27.0f, -17.0f});
    auto pillars = GameObject::Create("ColumnController", &columns->transform());
    // The parent is shifted by -4 in x, so local x -30, 4 and 34 put the pillars at -34, 0 and 30
    // from the root.
    const auto pillar = [&](const std::string& name, float x) {
        auto p = Picture(name, &pillars->transform(), {}, {12.0f, 20.0f}, "Pillar", 4);
        p->transform().SetLocalPosition({x, 0.0f, 0.0f});
        return p;
    };
    auto left = pillar("PillierGauche", -kPlatformX);
    auto centre = pillar("PillierCentre", 4.0f);
    centre->SetActive(false);
    auto right = pillar("PillierDroite", kPlatformX + 4.0f);
    auto controller = pillars->AddComponent<ColumnController>();
    controller->m_PillierGauche = left;
    controller->m_PillierCentre = centre;
    controller->m_PillierDroite = right;
    // Called by hand after the three pillars are assigned, so that they are there when it runs.
    controller->Awake();
    party->m_Pillier = controller;

    auto gaugeObject = GameObject::Create("Gauge", at);
    gaugeObject->transform().SetLocalPosition({42.0f, -18.0f, 0.0f});
    auto bar = GameObject::Create("Bar", &gaugeObject->transform());
    // The local position replaces the one passed to Picture. A fill 36 high centred at 18 has its
    // foot on the bar's origin, so scaling the bar in y keeps the foot in place.
    Picture("Fill", &bar->transform(), {42.0f, 0.0f, 0.0f}, {3.0f, 36.0f}, "GaugeFill", 16)
        ->transform()
        .SetLocalPosition({0.0f, 18.0f, 0.0f});
    auto top = Picture("Top", &gaugeObject->transform(), {}, {5.0f, 2.0f}, "GaugeFrame", 17);
    top->transform().SetLocalPosition({0.0f, 37.0f, 0.0f});
    // Spans 0 to 37, between the two caps, and is drawn behind the fill (order 15 against 16).
    auto middle = Picture("Middle", &gaugeObject->transform(), {}, {4.4f, 37.0f}, "GaugeFrame", 15);
    middle->transform().SetLocalPosition({0.0f, 18.5f, 0.0f});
    auto down = Picture("Down", &gaugeObject->transform(), {}, {5.0f, 2.0f}, "GaugeFrame", 17);
    down->transform().SetLocalPosition({0.0f, -0.5f, 0.0f});
    auto gauge = gaugeObject->AddComponent<Gauge>();
    gauge->m_Controller = bar;
    gauge->m_TopJauge = top;
    gauge->m_CorJaugeJauge = middle;
    gauge->m_DownJaugeJauge = down;
    gaugeObject->SetActive(false);
    party->gauge = gauge;

    auto tuto = GameObject::Create("PartyGameTuto", at);
    auto hand = Picture("Hand", &tuto->transform(), {}, {6.0f, 6.0f}, "HandPoint", 20);
    hand->transform().SetLocalPosition({1.0f, -2.0f, -5.0f});
    auto handTuto = tuto->AddComponent<PartyGameTuto>();
    handTuto->m_Hand = hand;
    handTuto->m_TexPoint = Render::Texture::Load(std::string(kPictures) + "HandPoint");
    handTuto->m_TexClick = Render::Texture::Load(std::string(kPictures) + "HandClick");
    handTuto->m_TexDrag = Render::Texture::Load(std::string(kPictures) + "HandDrag");
    // Started by hand once the hand and its three textures are set.
    handTuto->Start();
    party->m_Tuto = handTuto;

    auto glow = Picture("GlowPartyGame", at, {}, {90.0f, 30.0f}, "Glow", 3);
    glow->transform().SetLocalPosition({0.0f, kEyeHeight, 0.0f});
    // Only the renderer is switched off here; the object itself stays active, unlike the backdrop
    // and the laser below.
    glow->GetComponent<Render::MeshRenderer>()->SetEnabled(false);
    party->m_GlowPartyGame = glow;
    // Starts both inactive and with zero alpha, so activating it is not enough: its tint must be
    // raised too.
    auto backdrop = Picture("Toile", at, {}, {93.6f, 30.0f}, "Backdrop", 3, {1.0f, 1.0f, 1.0f, 0.0f});
    backdrop->transform().SetLocalPosition({0.0f, -20.0f, 0.0f});
    backdrop->SetActive(false);
    party->m_Toile = {backdrop};
    auto laser = Picture("PartyLaser", at, {}, {1.0f, 70.2f}, "Laser", 2);
    // Half of its 70.2 height below the root, so the beam's upper end lies at the root's origin
    // and it hangs down from there.
    laser->transform().SetLocalPosition({0.0f, -35.1f, 0.0f});
    laser->SetActive(false);
    party->m_Laser = laser;
    auto sparkles = Picture("PartyParticle", at, {}, {80.0f, 50.0f}, "Sparkles", 13);
    sparkles->SetActive(false);
    party->m_Particle = sparkles;
    auto yourTurn = GameObject::Create("TXT_YourTurn", at);
    yourTurn->transform().SetLocalPosition({0.0f, 8.0f, 0.0f});
    auto text = yourTurn->AddComponent<Render::TextMesh>();
    text->SetText("!");
    text->SetAnchor(Render::TextAnchor::MiddleCenter);
    text->SetFontSize(64);
    text->SetCharacterSize(0.3f);
    text->SetColor(Color::white());
    text->SetSortingOrder(21);
    yourTurn->SetActive(false);
    party->TXT_YourTurn = yourTurn;

    // The boss's hit zone and its hit reaction.
    if (map.m_Boss) {
        // A map without a boss skips this block, which leaves the party's hit zone and its boss
        // placing callback unset.
        const Vector3 boss = map.m_Boss->transform().position();
        auto zone = GameObject::Create("BossCollider");
        zone->transform().SetPosition(boss);
        auto box = zone->AddComponent<Platform::Engine::BoxCollider2D>();
        // As large as the boss's picture, whose half height is 9.
        box->SetSize({18.0f, 18.0f});
        box->SetIsTrigger(true);
        zone->AddComponent<BossCollider>();
        zone->SetActive(false);
        party->m_BossCollider = zone;
        map.m_Boss->AddComponent<BossHurt>();
        // The boss waits at the tower top, above the last floor's view, where the
        // characters thrown from that floor could not be seen to reach it: for
        // its fight it leans down into the view, just under the view's top edge.
        party->m_PlaceBoss = [boss = std::weak_ptr<GameObject>(map.m_Boss),
                              hitZone = std::weak_ptr<GameObject>(zone)](int floor) {
            // The centre lies 11 below the floor's top edge, so the boss's own top, 9 higher, ends
            // 2 units under that edge.
            const Vector3 at{0.0f, FloorCentre(floor) + ScWorldMap::kFloorHeight / 2.0f - kBossReach, 0.0f};
            // The callback holds weak pointers and does not keep either object alive; if one is
            // gone, the other is still moved.
            for (const auto& object : {boss.lock(), hitZone.lock()}) {
                if (object) {
                    object->transform().SetPosition(at);
                }
            }
        };
    }

    party->m_PotaSpawnerPrefab = [] {
        auto object = GameObject::Create("PotatoesSpawner");
        auto spawner = object->AddComponent<PotatoesSpawner>();
        // Passed as a function, so the spawner can make a new character whenever it needs one.
        spawner->m_PotatoesPrefab = MakePotato;
        return spawner;
    };
    party->m_EyePrefab = [] {
        auto object = GameObject::Create("MonsterSpawner");
        auto line = object->AddComponent<Render::LineRenderer>();
        // Two points make one straight segment; the line stays disabled until something enables
        // it.
        line->SetPositionCount(2);
        line->SetWidth(0.3f, 0.3f);
        line->SetStartColor({0.4f, 0.2f, 0.5f, 1.0f});
        line->SetEndColor({0.4f, 0.2f, 0.5f, 1.0f});
        line->SetEnabled(false);
        auto spawner = object->AddComponent<MonsterSpawner>();
        spawner->m_Line = line;
        spawner->m_Monster1Prefab = [] { return MakeEye(1); };
        spawner->m_Monster2Prefab = [] { return MakeEye(2); };
        spawner->m_Monster3Prefab = [] { return MakeEye(3); };
        return spawner;
    };
    // Moving the root carries the platforms, pillars, gauge and the rest along, as their places
    // are relative to it.
    party->m_PlaceStage = [root](int floor) { root->transform().SetPosition({0.0f, FloorCentre(floor), 0.0f}); };
    // Comes last because the members and callbacks set above must be in place before the party
    // starts.
    party->Start();
    return party;
}

// Can be called again: the group is looked up by name and built only when absent. It switches
// shepherds on but never off.
void PartyStage::ShowShepherds(ScWorldMap& map, int chapters)
{
    auto shepherds = World::Find("Shepherd");
    if (!shepherds) {
        shepherds = GameObject::Create("Shepherd");
        // Children are created in floor order, which lets the loop below use the floor index as
        // child index.
        for (int c = 0; c < chapters; ++c) {
            auto s = Picture("Shepherd" + std::to_string(c), &shepherds->transform(),
                             {30.0f, FloorCentre(c) - 24.0f, 0.0f}, {5.0f, 8.0f}, "Shepherd", 3);
            s->SetActive(false);
        }
    }
    // Starts at 1, so the shepherd of floor 0 stays hidden here. The child count is checked as
    // well, because a group found by name may hold fewer children than the book has chapters.
    for (int c = 1; c < chapters && c < shepherds->transform().childCount(); ++c) {
        // Right after a chapter's end nothing is shown, even on floors that have levels; a later
        // call without that flag shows them.
        if (!map.GetLevels(c).empty() && !ScWorldMap::JustFinishChapter) {
            shepherds->transform().GetChild(c)->gameObject()->SetActive(true);
        }
    }
}

} // namespace Mirabon::Zovudedu::Scenes
