#pragma once
// Test support: a tutorial of the shipped book in the real play scene, opened as
// the level menu opens a level, and stepped in frames of 0.02 s.

#include "game/elements/ElementGraphManager.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionShowText.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/records/Chapter.h"
#include "game/levels/play/LevelController.h"
#include "game/levels/play/ScPlayLevel.h"
#include "game/testing/PlayScene.h"
#include "game/tutorials/TutorialManager.h"

#include "game/foundation/audio/AudioPlayer.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/engine/World.h"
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

    // Opens the level as the level menu would: its chapter current, then a replay.
    void Open(const std::string& id)
    {
        ASSERT_TRUE(OpenLevel(id)) << "no chapter holds " << id;
        Frames(1, 0.02);
        ASSERT_EQ(Scene().chosenLevelId, id);
    }
    // Opens the level with no tutorial of its own, for a test that starts one itself.
    void OpenBare(const std::string& id)
    {
        Open(id);
        Scene().chosenLevel->tutoName.clear();
        Scene().OnButtonReplayClicked();
        Frames(1, 0.02);
    }
    // Opens the level and starts the tutorial on its board, as the level would.
    template <typename Tuto>
    Tuto& Play(const std::string& level, const std::string& tutorial)
    {
        OpenBare(level);
        EXPECT_TRUE(Tutorials().StartTutorial(tutorial));
        auto* tuto = dynamic_cast<Tuto*>(Tutorials().currentTutorial.get());
        EXPECT_NE(tuto, nullptr);
        return *tuto;
    }
    // Opens the level and waits until its tutorial, of that class, has started.
    template <class T>
    T& OpenWith(const std::string& id)
    {
        Open(id);
        EXPECT_TRUE(StepUntil([&] { return Current<T>() != nullptr; }, 10.0f)) << "started after the goal introduction";
        return *Current<T>();
    }
    // The same for a level that names another tutorial or none: the scene starts
    // this one in its place, at the moment it would start the level's own.
    template <class T>
    T& OpenAs(const std::string& id, const std::string& tutorial)
    {
        // Levels load on first use: open it once, rename its tutorial, open it again.
        Open(id);
        Scene().chosenLevel->tutoName = tutorial;
        Scene().OnButtonReplayClicked();
        Frames(1, 0.02);
        EXPECT_TRUE(StepUntil([&] { return Current<T>() != nullptr; }, 10.0f)) << "started after the goal introduction";
        return *Current<T>();
    }
    // Opens the level and, once its own tutorial would have started, starts the named one instead.
    void StartOn(const std::string& id, const std::string& tutorial)
    {
        Open(id);
        const bool own = !Scene().chosenLevel->tutoName.empty();
        StepUntil([&] { return !own || Tutorials().currentTutorial != nullptr; }, 10.0f);
        Frames(60, 0.02);
        ASSERT_TRUE(Tutorials().StartTutorial(tutorial));
    }
    template <class T>
    T* Current()
    {
        return dynamic_cast<T*>(Tutorials().currentTutorial.get());
    }
    // Whether the tutorial is still on the manager's timeline.
    bool Running(const TutoControl& tuto)
    {
        for (const auto& action : Tutorials().actionManager->GetLActFromType<TutoControl>()) {
            if (action.get() == &tuto) {
                return true;
            }
        }
        return false;
    }

    TutorialManager& Tutorials() { return *Scene().tutorialManager; }
    Levels::LevelController& Board() { return *Scene().levelController; }
    static float Now() { return Platform::Core::Time::time(); }
    Elements::ElementGraphManager& Graph() { return *Board().elementGraphManager; }

    // Frames of 0.02 s until the condition holds, for at most that many seconds.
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
    // Plays the queued input to its end.
    void PlayScript()
    {
        ASSERT_TRUE(StepUntil([&] { return script->Done(); }, 5.0f));
    }

    // One-shot sounds of that clip playing now.
    static int Sounds(const std::string& name)
    {
        int count = 0;
        for (const auto& go : Platform::Engine::World::Instance().Objects()) {
            if (go->IsDestroyed() || go->name() != "One shot audio") {
                continue;
            }
            const auto player = go->GetComponent<Audio::AudioPlayer>();
            count += player && player->Source && player->Source->Clip() && player->Source->Clip()->name() == name;
        }
        return count;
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
