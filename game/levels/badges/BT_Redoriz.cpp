/*
 * Puts the badge book's button into the play scene, ties it to the current board's book and turns
 * taps into clicks on that book. The button looks for a live book every frame and after each scene
 * load, and holds it weakly, so a book that goes away can be replaced by the next board's. A tap
 * that passes the collider's checks reaches the button, which stops the pop and lets an active
 * book react. StartTime carries the pop: zero means at rest, otherwise it is the moment from which
 * the size is worked out each frame.
 */
#include "game/levels/badges/BT_Redoriz.h"

#include "game/foundation/input/MouseController.h"
#include "game/foundation/utilities/InterpolationUtility.h"
#include "game/levels/play/LevelController.h"
#include "game/levels/badges/MathCard.h"
#include "game/levels/badges/Redoriz.h"
#include "game/levels/badges/RedorizTemplates.h"

#include "platform/core/StateReset.h"
#include "platform/core/Time.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"

namespace Mirabon::Zovudedu::Core::Levels {

using Platform::Core::Time;
using Platform::Core::Vector2;
using Platform::Core::Vector3;
using Platform::Engine::GameObject;

// [SECTION] The scene's button

std::shared_ptr<GameObject> BT_Redoriz::CreateInScene(Vector3 at)
{
    auto root = GameObject::Create("RedorizButton");
    root->transform().SetPosition(at);
    root->transform().SetLocalScale({96.0f, 96.0f, 1.0f});
    auto button = root->AddComponent<BT_Redoriz>();
    button->m_TexBookOpen = Platform::Render::Texture::Load("Images/Redoriz/BookOpen");
    button->m_TexBookClose = Platform::Render::Texture::Load("Images/Redoriz/BookClose");
    MathCard::RegisterTemplate();
    RedorizTemplates::RegisterAll();
    button->m_IDCardPrefab = MathCard::TemplatePath;

    // The collider's first child is the picture: a hidden picture takes no taps.
    auto collider = GameObject::Create("Collider", &root->transform());
    collider->AddComponent<Platform::Engine::BoxCollider2D>();
    collider->AddComponent<BT_RedorizCollider>()->m_BtPoly = button;
    auto picture = GameObject::Create("Picture", &collider->transform());
    picture->AddComponent<Platform::Render::MeshFilter>()->SetSharedMesh(Platform::Render::Mesh::Quad());
    auto renderer = picture->AddComponent<Platform::Render::MeshRenderer>();
    renderer->SetMaterial(std::make_shared<Platform::Render::Material>("Unlit/Transparent"));
    // Must follow SetMaterial above: SetTexture finds the renderer among the children and writes
    // the picture into that renderer's material.
    button->SetCloseTexture();
    // The board is drawn in the GUI pass over what the main camera renders: the
    // book camera, which renders after the board, shows the button.
    Redoriz::ChangeLayerRecurs(*root, Redoriz::kBookLayer);
    return root;
}

// Clears Instance only when it still points here. If another button has started since, the pointer
// belongs to that one and must outlive this one.
BT_Redoriz::~BT_Redoriz()
{
    if (Instance == this) {
        Instance = nullptr;
    }
}

// The token doubles as a flag: zero means nothing is subscribed, so a button that never started,
// or a second call, removes nothing.
void BT_Redoriz::OnDestroy()
{
    if (m_SceneLoaded != 0) {
        Platform::Engine::SceneManager::sceneLoaded().Remove(m_SceneLoaded);
        m_SceneLoaded = 0;
    }
    if (Instance == this) {
        Instance = nullptr;
    }
}

// [SECTION] Frame and pop

void BT_Redoriz::Start()
{
    Instance = this;
    // Read before a pop can change the scale. Update multiplies from this stored size, not from
    // the current one, so repeated pops do not add up.
    OriScale = transform().localScale();
    // Weak: a button freed without being destroyed leaves a handler that does nothing.
    m_SceneLoaded = Platform::Engine::SceneManager::sceneLoaded().Add(
        [weak = weak_from_this()](Platform::Engine::Scene&, Platform::Engine::LoadSceneMode) {
            if (auto self = std::static_pointer_cast<BT_Redoriz>(weak.lock())) {
                self->InitRedoriz();
            }
        });
}

// Runs the first half of a bounce curve forwards, then backwards. Halving t maps the 2 s onto 0 to
// 1, and values above 0.5 are mirrored: t = 0.5 gives u = 0.25, and t = 1.5 gives u = 0.75, folded
// back to 0.25, so both have the same size.
float BT_Redoriz::PopFactor(float t)
{
    const float u = t * 0.5f;
    return Utilities::InterpolationUtility::BounceEaseInOut(u > 0.5f ? 1.0f - u : u, 1.0f, 0.5f, 1.0f);
}

void BT_Redoriz::Update()
{
    InitRedoriz();
    if (StartTime == 0.0f) {
        transform().SetLocalScale(OriScale);
        return;
    }
    const float elapsed = Time::time() - StartTime;
    // Past 2 s the pop is marked as over, yet this frame still takes its size from the curve; the
    // next Update puts back exactly OriScale.
    if (elapsed * 0.5f > 1.0f) {
        StartTime = 0.0f;
    }
    transform().SetLocalScale(OriScale * PopFactor(elapsed));
}

// Returns at once while the held book is alive, so it can be called every frame. A board may exist
// before its book does; then nothing is stored and a later call tries again.
void BT_Redoriz::InitRedoriz()
{
    if (!m_Redoriz.expired()) {
        return;
    }
    auto* board = LevelController::instance;
    if (board == nullptr || !board->redoriz) {
        return;
    }
    m_Redoriz = board->redoriz;
    board->redoriz->SetRedorizButton(std::static_pointer_cast<BT_Redoriz>(shared_from_this()));
}

void BT_Redoriz::Pop()
{
    StartTime = Time::time();
}

void BT_Redoriz::UnPop()
{
    StartTime = 0.0f;
}

void BT_Redoriz::Click()
{
    UnPop();
    InitRedoriz();
    const auto book = m_Redoriz.lock();
    if (book && book->m_IsActive) {
        book->OnClickBtRedoriz();
    }
}

void BT_Redoriz::SetOpenTexture()
{
    SetTexture(m_TexBookOpen);
}

void BT_Redoriz::SetCloseTexture()
{
    SetTexture(m_TexBookClose);
}

void BT_Redoriz::SetTexture(const TexturePtr& texture)
{
    if (gameObject() == nullptr) {
        return;
    }
    if (auto renderer = gameObject()->GetComponentInChildren<Platform::Render::MeshRenderer>(true)) {
        renderer->material()->SetMainTexture(texture);
    }
}

// [SECTION] The collider

bool BT_RedorizCollider::Over(const Platform::Engine::BoxCollider2D& collider, Vector2 pixel) const
{
    const auto camera = Platform::Render::Camera::main();
    if (!camera) {
        return false;
    }
    const auto box = collider.bounds();
    // Two opposite corners are projected and then ordered with min and max, so it does not matter
    // which comes out smaller. The upper limits are exclusive: a box from 100 to 196 takes x = 100
    // but not x = 196.
    const Vector3 low = camera->WorldToScreenPoint({box.x, box.y, 0.0f});
    const Vector3 high = camera->WorldToScreenPoint({box.x + box.width, box.y + box.height, 0.0f});
    // Screen points count y upwards, the pointer downwards.
    const float y = static_cast<float>(Platform::Screen::Screen::height()) - pixel.y;
    return pixel.x >= std::min(low.x, high.x) && pixel.x < std::max(low.x, high.x) && y >= std::min(low.y, high.y) &&
           y < std::max(low.y, high.y);
}

void BT_RedorizCollider::Update()
{
    auto collider = GetComponent<Platform::Engine::BoxCollider2D>();
    if (!collider) {
        return;
    }
    const auto& children = transform().children();
    // Brought up to date before the click is looked at, so a picture hidden since the last frame
    // already blocks this frame's tap.
    collider->SetEnabled(!children.empty() && children.front()->gameObject()->activeInHierarchy());
    auto* pointer = Input::MouseController::Instance();
    if (!collider->enabled() || pointer == nullptr || !pointer->m_DoEmit ||
        pointer->m_CurrentEvt.m_Type != Input::MouseController::Type::ClicUp) {
        return;
    }
    const auto& evt = pointer->m_CurrentEvt;
    // Both ends of the gesture must lie on the button: sliding off before the release, or onto it
    // from elsewhere, does nothing.
    if (Over(*collider, evt.m_MouseStartPos) && Over(*collider, evt.m_MousePos)) {
        if (const auto button = m_BtPoly.lock()) {
            button->Click();
        }
    }
}

} // namespace Mirabon::Zovudedu::Core::Levels

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Core::Levels::BT_Redoriz", Platform::Core::StateReset::Stage::Game,
    [] { Mirabon::Zovudedu::Core::Levels::BT_Redoriz::ResetStatics(); });
} // namespace
