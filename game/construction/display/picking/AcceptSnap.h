#pragma once
// The snapping filter on its own, so that the graph, the carriers and the lengths
// take it without the snapper's header: an edit there rebuilds only the snapper's
// own users. SnapManager::AcceptSnap names it.

namespace Mirabon::Zovudedu::Core::Display {

// Which elements a search keeps: NoTarget skips targets; no search of the
// snapper treats OnlyTarget apart from All.
enum class AcceptSnap { All = 0, NoTarget = 1, OnlyTarget = 2 };

} // namespace Mirabon::Zovudedu::Core::Display
