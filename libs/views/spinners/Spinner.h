#pragma once
// The loading indicator's animation: a ring of items that move together from
// slot to slot. The slots are the items' own anchors as they were when the
// component was created; every cycle each item moves one slot further along the
// list, eased, and the next cycle starts after the move and a pause.
//
// Set up the items on an inactive object: the slots are recorded when it is
// first activated.

#include "platform/core/AnimationCurve.h"
#include "platform/core/Vector2.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

#include <memory>
#include <optional>
#include <vector>

namespace Platform::Ui {
class RectTransform;
}

namespace Mirabon::Views::Spinners {

class Spinner : public Platform::Engine::Component {
public:
    std::vector<std::shared_ptr<Platform::Ui::RectTransform>> items;
    float duration = 0.5f; // seconds of one move
    bool loop = true;
    float pause = 0.1f;                                 // seconds between moves
    std::optional<Platform::Core::AnimationCurve> ease; // required

    const std::vector<Platform::Core::Vector2>& anchorsMax() const { return m_AnchorsMax; }
    const std::vector<Platform::Core::Vector2>& anchorsMin() const { return m_AnchorsMin; }
    int iteration() const { return m_Iteration; }

    void Awake() override;
    void OnEnable() override;
    // The items stay where they are and the rotation keeps its offset.
    void OnDisable() override;

private:
    Platform::Engine::Routine Cycle();
    Platform::Engine::Routine Move(std::shared_ptr<Platform::Ui::RectTransform> item, int slot);

    std::vector<Platform::Core::Vector2> m_AnchorsMax;
    std::vector<Platform::Core::Vector2> m_AnchorsMin;
    int m_Iteration = 0;
};

} // namespace Mirabon::Views::Spinners
