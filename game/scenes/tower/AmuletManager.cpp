#include "game/scenes/tower/AmuletManager.h"

#include "platform/core/Log.h"

namespace Mirabon::Zovudedu::Scenes {

void AmuletManager::Init()
{
    m_Names = {"Length",    "TriEquil",  "hexagone", "centrale",   "axiale",    "carre",
               "Bissector", "pentagone", "isocele",  "Mediatrice", "parallele", "rectangle"};
    m_InitDone = true;
}

const std::string& AmuletManager::GetName(int index)
{
    if (!m_InitDone) {
        Init();
    }
    if (index < 0 || index >= kNb) {
        // Out of range would read past the table: the first amulet stands in.
        Platform::Core::LogError("ici");
        return m_Names[0];
    }
    return m_Names[static_cast<std::size_t>(index)];
}

} // namespace Mirabon::Zovudedu::Scenes
