#pragma once
// Two same-coloured direction markers on parallel lines light up the band between
// the two lines, with or without a context; no shape changes. It answers Finished
// or NotValid, never Valid.

#include "game/proofs/ComboDefinitionBase.h"

#include "platform/core/Vector2.h"

#include <vector>

namespace Mirabon::Zovudedu::Core::Proofs {

class ComboDefinitionParallelFromMacaron : public ComboDefinitionBase {
public:
    CbState TestInput(Nodes& nodes) override;
    void ApplyEffect(Nodes& nodes) override;

    bool AreParallel(const Nodes& nodes);
    // The band's four corners found by the last test, going round it.
    std::vector<Platform::Core::Vector2> m_LPnt;
};

} // namespace Mirabon::Zovudedu::Core::Proofs
