#pragma once
// The board's direction markers, apart from the other elements: at most one
// marker of a group on each line. Lines that carry markers of one group are
// marked parallel; a marker dragged onto one of another group on its line fuses
// the two groups, which chains parallelism from line to line.

#include "platform/core/Vector2.h"

#include <memory>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {

class ElementBase;
class ElementCargoLine;
class ElementGraphManager;
class ElementLineBase;
class ElementMacaron;

class ElementMacaronManager {
public:
    using Vector2 = Platform::Core::Vector2;
    using MacList = std::vector<std::shared_ptr<ElementMacaron>>;
    using LineList = std::vector<std::shared_ptr<ElementLineBase>>;

    // The graph that owns the manager: fusion finds carrier lines in it and the
    // duplicate sweep removes through it. None falls back to the current board's.
    explicit ElementMacaronManager(ElementGraphManager* graph = nullptr) : m_Graph(graph) {}

    // False when an equal marker is listed (nothing is added).
    bool Add(const std::shared_ptr<ElementMacaron>& marker);
    // The first listed marker of the same group on the given marker's line.
    std::shared_ptr<ElementMacaron> FindIfAlreadyExistMac(const ElementMacaron& marker) const;
    // Removes the equal marker, with its display; false when there is none.
    bool RemoveElt(const ElementMacaron& marker);
    bool ContainMac(const ElementMacaron& marker) const { return FindIfAlreadyExistMac(marker) != nullptr; }

    // The markers on the full line through the line's two points, in list order.
    // Fails when the line is missing.
    MacList GetLMacOnLine(const ElementLineBase* line) const;
    MacList GetLMacOnLine(const ElementCargoLine& carrier) const;
    // Within 3 units of the line and parallel to it within 0.01 radian, either sense.
    static bool MacOwnToLine(const ElementMacaron& marker, const ElementLineBase& line);
    std::shared_ptr<ElementMacaron> GetMacOnLine(const ElementLineBase* line, int group) const;

    // Some group has a marker on every given line.
    bool LinesGetSameMacaron(const LineList& lines) const;
    // One marker per line, in line order, of a group that marks them all; empty
    // when there is none or fewer than two lines are given.
    MacList GetSameMacFromLines(const LineList& lines) const;
    // The markers of the group; with a reference, only those parallel to it
    // within 0.01 radian.
    MacList GetMacaronFromGroupID(int group, const ElementMacaron* reference = nullptr) const;

    // On the same line and less than 15 units apart; fails on a missing marker.
    static bool MacTouchMac(const ElementMacaron* m1, const ElementMacaron* m2);
    std::shared_ptr<ElementMacaron> MacTouchAnotherMac(const ElementMacaron& marker) const;

    // Group fusion for a marker moved in a drag that began at dragStart: a marker
    // of another group on its line that it has passed, or that it is less than 60
    // units from, gives its whole group the moving marker's group.
    void TransformedMacaron(const std::shared_ptr<ElementMacaron>& marker, Vector2 dragStart);
    // Removes markers of one group at the same place.
    void CleanMacaron();
    // Marks two parallel lines not yet marked with a new pair of markers of a
    // fresh group, level with the position; false when it made nothing.
    bool CreateMacOnPara(const std::shared_ptr<ElementLineBase>& line1, const std::shared_ptr<ElementLineBase>& line2,
                         Vector2 position);

    static std::vector<std::shared_ptr<ElementBase>> GetBaseListFromLMac(const MacList& list);
    void Draw();

    MacList m_LMac;
    bool m_DrawElt = true;

private:
    ElementGraphManager* Graph() const;

    ElementGraphManager* m_Graph = nullptr;
};

} // namespace Mirabon::Zovudedu::Core::Elements
