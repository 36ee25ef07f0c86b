/*
 * Steps the current sequence and replaces it with a freshly filled one when it ends.
 */
#include "game/scenes/worldmap/decorations/LoopedSequence.h"

namespace Mirabon::Zovudedu::Scenes {

void LoopedSequence::Update()
{
    mAManager->Update();
    // The null check also covers an Update that comes before Start.
    if (!s || !s->Update()) {
        Rebuild();
    }
}

void LoopedSequence::Rebuild()
{
    s = std::make_shared<Actions::ActionSerie>();
    Fill(*s);
    mAManager->Add(s);
    ++m_Builds;
}

} // namespace Mirabon::Zovudedu::Scenes
