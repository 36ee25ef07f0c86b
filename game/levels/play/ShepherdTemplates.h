#pragma once
// The chapters' guide characters as object templates: the play scene stands a
// copy on its board and hands another to the badge book's Goal page.

#include <string>

namespace Mirabon::Zovudedu::Core::Levels {

class ShepherdTemplates {
public:
    static constexpr int Count = 8;
    // The guide's height on the board, in standard units.
    static constexpr float Height = 160.0f;

    static std::string PathOf(int chapterNumber);
    // Registers "Prefabs/Shepherd/Shepherd1" to "Shepherd8" unless they exist.
    static void RegisterAll();
};

} // namespace Mirabon::Zovudedu::Core::Levels
