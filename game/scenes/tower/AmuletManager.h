#pragma once
// The twelve amulets of the tower's door, by index: each name is the picture under
// "Images/ChapterContent/amulettes/" and the shape the door board tracks for it.

#include <array>
#include <string>

namespace Mirabon::Zovudedu::Scenes {

class AmuletManager {
public:
    static constexpr int kNb = 12;
    static int GetNb() { return kNb; }
    // Callers pass 0 to 11; another index logs and gives the first amulet's name.
    static const std::string& GetName(int index);
    static std::string TexturePath(int index) { return "Images/ChapterContent/amulettes/" + GetName(index); }

private:
    static void Init();
    static inline bool m_InitDone = false;
    static inline std::array<std::string, kNb> m_Names;
};

} // namespace Mirabon::Zovudedu::Scenes
