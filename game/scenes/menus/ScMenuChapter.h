#pragma once
// The chapter menu: the chapters of the current book with the number of levels
// won in each, one column up to nine chapters and two from ten on. A chapter opens
// its level menu; back returns to the title.

#include "game/scenes/ScBase.h"

#include <memory>
#include <vector>

namespace Platform::Engine {
struct Scene;
}

namespace Mirabon::Zovudedu::Scenes {

class ChapterButton;

class ScMenuChapter : public ScBase {
public:
    static constexpr const char* SceneName = "ScMenuChapter";

    ScMenuChapter() : ScBase("ScMenuChapter") {}
    ~ScMenuChapter() override;

    static void BuildScene(Platform::Engine::Scene& scene);

    // The centre of chapter button i of n, as fractions of the reference screen.
    static Platform::Core::Vector2 ButtonPosition(int i, int n);

    const std::vector<std::shared_ptr<ChapterButton>>& chapterButtons() const { return m_ChapterButtons; }
    // A release on a chapter button: the chapter becomes current, its level menu opens.
    void OnChapterButtonReleased(ChapterButton& button);

protected:
    void InternalStart() override;
    void InternalUpdate() override;
    void InternalOnGUI() override;
    void Kill() override;

private:
    std::vector<std::shared_ptr<ChapterButton>> m_ChapterButtons;
};

} // namespace Mirabon::Zovudedu::Scenes
