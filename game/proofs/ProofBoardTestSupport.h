#pragma once
// A proof board for the shape-proof and morph tests: the construction board
// with a proof triangle drawn on it (points, segments and the shape), lengths
// in colour groups, taps that run the bank as the tap input does, and a clock
// that moves frame and fixed time together while the main timeline steps.

#include "game/testing/ConstructionBoard.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/shapes/ElementShapeTriBase.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/proofs/ComboContextManager.h"
#include "game/proofs/ComboDefinitionBank.h"
#include "game/proofs/ComboManager.h"

#include "platform/core/Time.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Mirabon::Zovudedu::Core::Testing {

class ProofBoard : public ConstructionBoard {
protected:
    void SetUp() override
    {
        ConstructionBoard::SetUp();
        combo = level->comboManager.get();
        combo->inputManager->Initialize(*level->level);
    }

    // Points and drawn segments around the corners, then the shape on them.
    template <class Shape>
    std::shared_ptr<Shape> DrawShape(const std::vector<Vector2>& corners)
    {
        for (const Vector2 p : corners) {
            Point(p, EltState::Constructed);
        }
        for (std::size_t i = 0; i < corners.size(); ++i) {
            Segment(corners[i], corners[(i + 1) % corners.size()]);
        }
        std::shared_ptr<Shape> shape;
        if constexpr (std::is_same_v<Shape, Elements::ElementShapeTriBase>) {
            shape = ElementBase::Make<Shape>(corners[0], corners[1], corners[2], EltState::Constructed);
        } else {
            shape = ElementBase::Make<Shape>(corners, EltState::Constructed);
        }
        graph->AddElt(shape, 0, {}, true, false);
        return shape;
    }
    std::shared_ptr<Elements::ElementLength> Length(Vector2 a, Vector2 b, int group)
    {
        auto l = ElementBase::Make<Elements::ElementLength>(a, b, EltState::Constructed, false);
        l->SetGroupID(group);
        graph->AddElt(l, 0, {}, true, false);
        return l;
    }
    void Select(const std::shared_ptr<ElementBase>& shape) { combo->contextManager->InitNewContext({shape}); }
    // Taps the element as the tap input does once it is acceptable.
    void Tap(const std::shared_ptr<ElementBase>& e)
    {
        auto& nodes = combo->inputManager->inputCombos;
        if (nodes.empty() || nodes.back()->element != e) {
            nodes.push_back(std::make_shared<Proofs::ComboInputManager::ComboNode>(e));
        }
        combo->inputManager->NewEvent(nodes);
    }
    void Run(double seconds)
    {
        for (double t = 0.0; t < seconds; t += 0.02) {
            now += 0.02;
            Platform::Core::Time::SetForTesting(now, now, ++frame);
            level->actionManager->FixedUpdate();
            level->actionManager->Update();
            level->actionManager->OnGUI();
        }
    }
    bool InGraph(const std::shared_ptr<ElementBase>& e) const
    {
        const auto& all = graph->GetFullElements(true);
        return std::find(all.begin(), all.end(), e) != all.end();
    }
    // The graph's shape at the corners, any class.
    std::shared_ptr<ElementBase> ShapeAt(const std::vector<Vector2>& corners) const
    {
        return graph->FindIfEltAlreadyExistAndGetElt(
            ElementBase::Make<Elements::ElementShapeBase>(corners, EltState::Constructed), false);
    }
    static auto& Morphs() { return Proofs::ComboDefinitionBank::triangleShapeActions; }

    Proofs::ComboManager* combo = nullptr;
    double now = 0.0;
    int frame = 0;
};

} // namespace Mirabon::Zovudedu::Core::Testing
