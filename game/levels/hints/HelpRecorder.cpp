/*
 * Builds the steps of a recorded solution by comparing the board with the elements already known.
 * Init takes the starting board as known, so it has to run before the first AddNewRule. Each step
 * that is kept adds its products to the known list, which leaves the next comparison with just
 * what is newer.
 */
#include "game/levels/hints/HelpRecorder.h"

#include "game/elements/ElementBase.h"
#include "game/elements/ElementGraphManager.h"
#include "game/levels/play/LevelController.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Core::Levels {

namespace {

HelpRecorder::ElementList BoardElements()
{
    auto* graph = LevelController::GetGraphMgr();
    return graph != nullptr ? graph->GetFullElements(false) : HelpRecorder::ElementList{};
}

} // namespace

void HelpRecorder::Init()
{
    rules.clear();
    currentElements = BoardElements();
}

void HelpRecorder::AddNewRule(const std::string& ruleName, const ElementList& startElements,
                              const ElementList& produced)
{
    ElementList products;
    if (!produced.empty()) {
        products = produced;
    } else {
        for (const auto& elt : BoardElements()) {
            // Null entries never match and are skipped below. The known list does not grow during
            // this loop, so two new elements at one place are both kept.
            const bool known = std::any_of(currentElements.begin(), currentElements.end(),
                                           [&](const auto& k) { return k && elt && elt->IsSamePlace(k.get()); });
            if (elt && !known) {
                products.push_back(elt);
            }
        }
    }
    if (products.empty()) {
        return;
    }
    auto rule = std::make_shared<HelpRule>();
    rule->name = ruleName;
    rule->elements = products;
    rule->startElements = startElements;
    rules.push_back(rule);
    currentElements.insert(currentElements.end(), products.begin(), products.end());
}

} // namespace Mirabon::Zovudedu::Core::Levels
