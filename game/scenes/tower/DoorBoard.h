#pragma once
// The free construction board behind the tower's door: a board in door mode on an
// empty level with the stroke tools, stepped and drawn as the play scene steps
// its own, and the shape it tracks for the selected amulet.

#include <memory>
#include <string>

namespace Mirabon::Zovudedu::Utilities {
class FontManager;
}

namespace Mirabon::Zovudedu::Core::Levels {
class Level;
class LevelController;
class Redoriz;
}

namespace Mirabon::Zovudedu::Scenes {

class DoorBoard {
public:
    DoorBoard(Utilities::FontManager* fonts, std::shared_ptr<Core::Levels::Redoriz> book, bool trackShapes);
    ~DoorBoard();
    DoorBoard(const DoorBoard&) = delete;
    DoorBoard& operator=(const DoorBoard&) = delete;

    // A new level named "Empty": start zoom 1 about (512, 384), the stroke tools.
    static std::shared_ptr<Core::Levels::Level> GetEmptyPto(const std::string& name);

    // The board re-initialised with that level (the empty one for none).
    void Reload(const std::shared_ptr<Core::Levels::Level>& level = nullptr);
    void Step();
    void FixedStep();
    void Draw();

    void SetTrackedShape(const std::string& name);
    const std::string& TrackedShape() const { return m_TrackedShape; }
    // The tracked shape is on the board; looked for when the board changed.
    bool foundShape() const { return m_Found; }

    // The elements on the board now.
    std::size_t ElementCount() const;
    Core::Levels::LevelController& Controller() { return *m_Controller; }
    const std::shared_ptr<Core::Levels::Level>& EmptyLevel() const { return m_Empty; }

private:
    void Show();
    void Track();

    std::unique_ptr<Core::Levels::LevelController> m_Controller;
    std::shared_ptr<Core::Levels::Level> m_Empty;
    bool m_TrackShapes = false;
    std::string m_TrackedShape;
    bool m_Found = false;
    std::size_t m_SeenElements = 0;
};

} // namespace Mirabon::Zovudedu::Scenes
