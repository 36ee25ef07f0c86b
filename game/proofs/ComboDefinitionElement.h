#pragma once
// The element step of one element kind (lengths, angles or direction markers):
// after every tap on such an element it gives selection feedback, counts the run
// of equal elements for the goals and plays the rising chimes.

#include "game/proofs/ComboDefinitionBase.h"

namespace Mirabon::Zovudedu::Core::Proofs {

template <class T>
class ComboDefinitionElement : public ComboDefinitionBase {
public:
    void ShowInput(Nodes& nodes) override;

    // How many nodes from the end form the run of the last one: distinct
    // elements of the kind with the last one's group; 0 when the last is no T.
    static int RunLength(const Nodes& nodes);

    // The chime index of marker runs.
    static inline int indexToPlay = 0;
};

} // namespace Mirabon::Zovudedu::Core::Proofs
