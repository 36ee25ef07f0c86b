/*
 * Turns items around a ring of recorded anchors with coroutines. Enabling starts a cycle, which
 * starts one move per item, waits, and starts the next cycle when looping. The iteration count
 * picks the target slots, and disabling stops the coroutines without resetting it.
 */
#include "libs/views/spinners/Spinner.h"

#include "libs/views/MissingReference.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Mirabon::Views::Spinners {

using Platform::Core::Vector2;
using Platform::Engine::Routine;

void Spinner::Awake()
{
    m_AnchorsMax.reserve(4);
    m_AnchorsMin.reserve(4);
    // A missing item still gets an entry, so slot numbers keep matching item indices.
    for (const auto& item : items) {
        m_AnchorsMax.push_back(item ? item->anchorMax() : Vector2());
        m_AnchorsMin.push_back(item ? item->anchorMin() : Vector2());
    }
}

void Spinner::OnEnable()
{
    StartCoroutine(Cycle());
}

void Spinner::OnDisable()
{
    StopAllCoroutines();
}

Routine Spinner::Cycle()
{
    const int n = static_cast<int>(items.size());
    for (int k = 0; k < n; ++k) {
        // With three items, iteration 0 sends items 0, 1, 2 to slots 1, 2, 0, and iteration 1
        // sends them to 2, 0, 1.
        StartCoroutine(Move(items[k], (k + 1 + m_Iteration) % n));
    }
    // Advanced before the wait, so a cycle cut short by disabling still counts. An empty list
    // skips the modulo, which would divide by zero.
    m_Iteration = n > 0 ? (m_Iteration + 1) % n : m_Iteration + 1;
    co_yield Platform::Engine::WaitForSeconds{duration + pause};
    if (loop) {
        StartCoroutine(Cycle());
    }
}

Routine Spinner::Move(std::shared_ptr<Platform::Ui::RectTransform> item, int slot)
{
    if (!ease) {
        hldn::ViewSystem::LogMissingReference(*this, "Spinner", "ease");
        co_return;
    }
    if (!item || slot < 0 || slot >= static_cast<int>(m_AnchorsMin.size())) {
        co_return;
    }
    const Vector2 fromMin = item->anchorMin();
    const Vector2 fromMax = item->anchorMax();
    const Vector2 toMin = m_AnchorsMin[slot];
    const Vector2 toMax = m_AnchorsMax[slot];
    float elapsed = 0.0f;
    float progress = 0.0f;
    // The exact comparison works because clamp returns exactly 1 once elapsed reaches the
    // duration.
    while (progress != 1.0f) {
        elapsed += Platform::Core::Time::deltaTime();
        // A move of no duration arrives at once instead of dividing by zero.
        progress = duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
        const float e = std::clamp(ease->Evaluate(progress), 0.0f, 1.0f);
        item->SetAnchorMin(fromMin + (toMin - fromMin) * e);
        item->SetAnchorMax(fromMax + (toMax - fromMax) * e);
        co_yield nullptr;
    }
}

} // namespace Mirabon::Views::Spinners
