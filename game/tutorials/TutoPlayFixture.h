#pragma once
// Test support for the tutorials in the real play scene of the shipped book: a
// level opened as the level menu opens it, frames of 0.02 s until a condition
// holds, the texts on the level's main timeline and the board's elements.

#include "game/elements/ElementGraphManager.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionShowText.h"
#include "game/levels/Chapter.h"
#include "game/levels/LevelController.h"
#include "game/levels/ScPlayLevel.h"
#include "game/testing/PlayScene.h"
#include "game/tutorials/TutorialManager.h"

#include "platform/core/Time.h"
#include "platform/render/RenderTexture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace Mirabon::Zovudedu::Core::Tutorials {

class TutoPlayFixture : public Testing::PlaySceneTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        SetUpGame("zov-tuto-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        Start();
    }
    void TearDown() override
    {
        Platform::Render::RenderTexture::SetActive(nullptr);
        PlaySceneTest::TearDown();
    }

    void Open(const std::string& id)
    {
        for (const auto& name : session->manager->currentBook->chapterNames) {
            const auto chapter = session->chapters->GetChapter(name);
            if (chapter && std::find(chapter->levelIds.begin(), chapter->levelIds.end(), id) != chapter->levelIds.end()) {
                session->manager->SetCurrentChapter(chapter);
                Progress().currentChapter = Progress().Status()->GetOrCreateChapterStatus(*chapter);
                Progress().LoadAndSetCurrentLevel(Progress().Status()->GetOrCreateLevelStatus(*chapter, id));
                Scene().OnButtonReplayClicked();
                Frames(1, 0.02);
                ASSERT_EQ(Scene().chosenLevelId, id);
                return;
            }
        }
        FAIL() << "no chapter holds " << id;
    }
    // Opens the level and starts the tutorial on its board, as the level would.
    template <typename Tuto>
    Tuto& Play(const std::string& level, const std::string& tutorial)
    {
        Open(level);
        EXPECT_TRUE(Tutorials().StartTutorial(tutorial));
        auto* tuto = dynamic_cast<Tuto*>(Tutorials().currentTutorial.get());
        EXPECT_NE(tuto, nullptr);
        return *tuto;
    }

    TutorialManager& Tutorials() { return *Scene().tutorialManager; }
    Levels::LevelController& Board() { return *Scene().levelController; }
    Elements::ElementGraphManager& Graph() { return *Board().elementGraphManager; }
    static float Now() { return Platform::Core::Time::time(); }

    bool StepUntil(const std::function<bool()>& done, float seconds)
    {
        const float end = Now() + seconds;
        while (!done()) {
            if (Now() > end) {
                return false;
            }
            Frames(1, 0.02);
        }
        return true;
    }

    int Texts(const std::string& key)
    {
        int n = 0;
        for (const auto& text : Board().actionManager->GetActionsOfTypeRecursive<Actions::ActionShowText>()) {
            n += text->m_Text == key;
        }
        return n;
    }
};

} // namespace Mirabon::Zovudedu::Core::Tutorials
