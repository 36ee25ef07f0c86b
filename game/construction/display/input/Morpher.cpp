#include "game/construction/display/input/Morpher.h"

#include "game/construction/display/drawing/ShapeManager.h"
#include "game/construction/display/input/SwipeTrail.h"
#include "game/elements/ElementBase.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementKind.h"
#include "game/foundation/input/TouchPen.h"
#include "game/foundation/utilities/InterpolationUtility.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/ComboManager.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace Mirabon::Zovudedu::Core::Display {

using Platform::Engine::GameObject;

namespace {

bool Alive(const std::shared_ptr<GameObject>& go)
{
    return go && !go->IsDestroyed();
}

Morpher::Vector2 At(const Morpher::Points& list, int index)
{
    const int m = static_cast<int>(list.size());
    return list[static_cast<std::size_t>(((index % m) + m) % m)];
}

// The origin index nearest each outline corner, starting at corner k.
std::vector<int> Locks(const Morpher::Points& origin, const Morpher::Points& outline, int k)
{
    std::vector<int> list;
    const int m = static_cast<int>(outline.size());
    list.reserve(outline.size());
    for (int j = 0; j < m; ++j) {
        list.push_back(Morpher::GetClosestPointIndex(origin, At(outline, k + j)));
    }
    return list;
}

constexpr int kRotationsTried = 11;

} // namespace

void Morpher::HookPens()
{
    Input::TouchPen::m_GiveMorpher = [](Input::TouchPen& pen) {
        pen.m_Morpher = std::make_shared<Morpher>(&pen);
        pen.m_PenMorph = pen.m_Morpher;
    };
    Input::TouchPen::m_StrokeRoot = [] { return ShapeManager::Instance().m_ObjRoot; };
    Input::TouchPen::m_TrailPoints = &SwipeTrail::m_LPointHistory;
}

void Morpher::InitMorph(const Points& origin, const Points& destination,
                        std::shared_ptr<Elements::ElementBase> skinElement)
{
    if (const auto trail = SwipeTrail::m_GO.lock()) {
        Platform::Engine::World::Destroy(trail.get());
    }
    SwipeTrail::m_GO.reset();
    m_MorphOrigin = origin;
    m_MorphDestination = destination;
    m_ToAdd = std::move(skinElement);
    m_Graph.reset();
    if (const auto* level = Levels::LevelController::instance) {
        m_Graph = level->elementGraphManager;
    }
    counter = 0.0f;
    m_MorphDestination = GetPerfectShape(m_MorphOrigin, m_MorphDestination);
    isMorphing = true;
}

void Morpher::Clean()
{
    m_MorphOrigin.clear();
    m_MorphDestination.clear();
}

int Morpher::GetClosestPointIndex(const Points& list, Vector2 point)
{
    int best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const float d = (list[i] - point).sqrMagnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

bool Morpher::TestOrder(const std::vector<int>& list)
{
    for (std::size_t i = 1; i < list.size(); ++i) {
        if (list[i] < list[i - 1]) {
            return true;
        }
    }
    return false;
}

Morpher::Points Morpher::GetPerfectShape(const Points& origin, Points outline)
{
    const int n = static_cast<int>(origin.size());
    const int m = static_cast<int>(outline.size());
    if (n == 0 || m == 0) {
        return {};
    }

    // Corner locking: the first rotation whose corners meet the stroke in drawing
    // order, in the outline's sense, else in the reversed sense.
    int k = -1;
    std::vector<int> locked;
    for (int pass = 0; pass < 2 && k < 0; ++pass) {
        if (pass == 1) {
            std::reverse(outline.begin(), outline.end());
        }
        for (int r = 0; r < kRotationsTried; ++r) {
            auto list = Locks(origin, outline, r);
            if (!TestOrder(list)) {
                k = r;
                locked = std::move(list);
                break;
            }
        }
    }
    if (k < 0) {
        k = kRotationsTried;
        locked = Locks(origin, outline, k);
    }

    // The stroke starts on a corner and closes on the corner of rotation k.
    locked.front() = 0;
    locked.push_back(n - 1);
    std::sort(locked.begin(), locked.end());
    const std::size_t size = locked.size();
    if (size >= 3 && locked[size - 1] == locked[size - 2]) {
        locked[size - 2] = static_cast<int>(static_cast<float>(locked[size - 3] + locked[size - 1]) * 0.5f);
    }

    Points targets;
    targets.reserve(origin.size());
    std::size_t c = 0;
    for (int i = 0; i < n; ++i) {
        if (c < size && locked[c] == i) {
            // Two corners locked to one drawn point: it takes the later corner.
            Vector2 corner = At(outline, k + static_cast<int>(c));
            while (c < size && locked[c] == i) {
                corner = At(outline, k + static_cast<int>(c));
                ++c;
            }
            targets.push_back(corner);
            continue;
        }
        const int from = locked[c - 1];
        const int to = c < size ? locked[c] : n - 1;
        const float span = static_cast<float>(to - from);
        const float f = span > 0.0f ? std::clamp(static_cast<float>(i - from) / span, 0.0f, 1.0f) : 1.0f;
        const Vector2 a = At(outline, k + static_cast<int>(c) - 1);
        const Vector2 b = At(outline, k + static_cast<int>(c));
        targets.push_back(a + (b - a) * f);
    }
    return targets;
}

void Morpher::MorphUserShape()
{
    MorphUserShape(m_MorphOrigin, m_MorphDestination);
    Fade();
    // Without its stroke the morph can never end: a scene change clears the shapes
    // root under a running morph, and a faded one has nothing left to do. The
    // points go too, or the pen would draw the old stroke again on the next board.
    if (isMorphing && !ToKill && m_TouchPen != nullptr && !Alive(m_TouchPen->m_CurrentShapeDrawnByUser)) {
        m_TouchPen->m_LPointHistory.clear();
        m_TouchPen->m_LPointTime.clear();
        Clean();
        isMorphing = false;
    }
}

void Morpher::MorphUserShape(const Points& origin, const Points& destination)
{
    if (m_TouchPen == nullptr || !Alive(m_TouchPen->m_CurrentShapeDrawnByUser) || origin.empty() ||
        origin.size() != destination.size()) {
        return;
    }
    const float t = std::clamp(Utilities::InterpolationUtility::QuadEaseOut(counter, 0.0f, 1.0f, 1.0f), 0.0f, 1.0f);
    if (m_TouchPen->LRender) {
        std::vector<Platform::Core::Vector3> positions;
        positions.reserve(origin.size());
        for (std::size_t i = 0; i < origin.size(); ++i) {
            const Vector2 p = origin[i] + (destination[i] - origin[i]) * t;
            positions.push_back({p.x, p.y, 0.0f});
        }
        m_TouchPen->LRender->SetPositions(std::move(positions));
    }
    counter += Platform::Core::Time::deltaTime() * Speed;
    if (counter >= 1.0f) {
        Finish();
    }
}

void Morpher::Finish()
{
    if (ToKill) {
        return;
    }
    m_TouchPen->m_LPointHistory.clear();
    m_TouchPen->m_LPointTime.clear();
    auto* level = Levels::LevelController::instance;
    // Only the board the stroke was traced on takes the shape; another one opened
    // since is left as it is.
    const auto traced = m_Graph.lock();
    auto* graph = level != nullptr && traced && traced == level->elementGraphManager ? traced.get() : nullptr;
    auto* combo = graph != nullptr ? level->comboManager.get() : nullptr;
    if (graph != nullptr && m_ToAdd) {
        Elements::ElementBase::ElementList context{m_ToAdd};
        const auto existing = Elements::ElementKind::Is(*m_ToAdd, Elements::EltKind::Shape)
                                  ? graph->FindIfEltAlreadyExistAndGetElt(m_ToAdd, false)
                                  : nullptr;
        if (existing) {
            context = {existing};
        } else {
            graph->AddElt(m_ToAdd, 0, {}, true, true);
            if (combo != nullptr && combo->goalManager) {
                combo->goalManager->CheckCompleteGoalAuto(m_ToAdd);
            }
        }
        if (combo != nullptr && combo->contextManager) {
            combo->contextManager->InitNewContext(context);
        }
    }
    ToKill = m_TouchPen->m_CurrentShapeDrawnByUser;
}

void Morpher::Fade()
{
    if (!ToKill) {
        return;
    }
    if (!Alive(ToKill)) {
        ToKill.reset();
        return;
    }
    const auto renderer = ToKill->GetComponent<Platform::Render::Renderer>();
    const auto material = renderer ? renderer->material() : nullptr;
    float alpha = 0.0f;
    if (material) {
        auto tint = material->GetColor("_TintColor");
        tint.a -= FadeStep;
        material->SetColor("_TintColor", tint);
        alpha = tint.a;
    }
    // A stroke without a material has nothing to fade: it goes at once. The
    // tolerance absorbs the single-precision steps, so an opaque stroke goes on
    // its fiftieth frame.
    if (alpha <= FadeTolerance) {
        // The object goes at the end of the frame: the morph must not start over.
        Platform::Engine::World::Destroy(ToKill.get());
        ToKill.reset();
        Clean();
    }
}

} // namespace Mirabon::Zovudedu::Core::Display
