#pragma once
// The board of one level. So far only what the elements ask of it: the current
// board, its mode and its construction graph.

#include <memory>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementGraphManager;
}

namespace Mirabon::Zovudedu::Core::Levels {

class LevelController {
public:
    enum class Mode { Play = 0, Editor = 1, Porte = 2 };

    explicit LevelController(Mode m = Mode::Play);
    ~LevelController();
    LevelController(const LevelController&) = delete;
    LevelController& operator=(const LevelController&) = delete;

    // The last constructed controller; none once it is destroyed.
    static inline LevelController* instance = nullptr;

    static bool IsInEditorMode() { return instance != nullptr && instance->mode == Mode::Editor; }

    Mode mode = Mode::Play;
    std::shared_ptr<Elements::ElementGraphManager> elementGraphManager;
};

} // namespace Mirabon::Zovudedu::Core::Levels
