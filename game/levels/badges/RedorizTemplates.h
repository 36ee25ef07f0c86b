#pragma once
// The object templates of the badge book: the two-sided badge card shown by the
// book camera and the 3D badge object that flies into the book.

namespace Mirabon::Zovudedu::Core::Levels {

class RedorizTemplates {
public:
    // The book camera's layer, which the card lives in.
    static constexpr int BookLayer = 15;

    // Registers "Prefabs/Redoriz/BadgeCard" and "Prefabs/Badge" unless they exist.
    static void RegisterAll();
};

} // namespace Mirabon::Zovudedu::Core::Levels
