/*
 * Finds the graph's elements near a position, filtered by class name and target state, and then
 * appends what the carriers report for the same request. The result follows graph order and is not
 * sorted by distance.
 */
#include "game/construction/display/SnapManager.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/cargo/ElementCargoBase.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Core::Display {

using Elements::ElementBase;

std::vector<std::shared_ptr<ElementBase>> SnapManager::GetSnapElements(const Elements::ElementGraphManager& graph,
                                                                       Platform::Core::Vector2 pos, float distance,
                                                                       AcceptSnap mode,
                                                                       const std::vector<std::string>& names)
{
    std::vector<std::shared_ptr<ElementBase>> found;
    const auto named = [&names](const ElementBase& e) {
        return names.empty() || std::find(names.begin(), names.end(), e.GetClassName()) != names.end();
    };
    // Carriers are noted before the filters, so one that is itself rejected by name, state or
    // distance is still asked for its pieces.
    std::vector<const Elements::ElementCargoBase*> carriers;
    const int count = graph.GetEltCount();
    for (int i = 0; i < count; ++i) {
        auto e = graph.GetElt(i);
        if (!e) {
            continue;
        }
        if (const auto* cargo = dynamic_cast<const Elements::ElementCargoBase*>(e.get())) {
            carriers.push_back(cargo);
        }
        if (!named(*e) || !Accepts(mode, e->IsTarget())) {
            continue;
        }
        // The limit is inclusive: a snap point offset by (3, 4) is kept at distance 5.
        if (Platform::Core::Vector2::Distance(e->Snap(pos), pos) <= distance) {
            found.push_back(std::move(e));
        }
    }
    for (const auto* cargo : carriers) {
        // A carrier may return null instead of a list, which adds nothing.
        if (auto pieces = cargo->GetLEltFromPos(pos, distance, mode, names)) {
            found.insert(found.end(), pieces->begin(), pieces->end());
        }
    }
    return found;
}

} // namespace Mirabon::Zovudedu::Core::Display
