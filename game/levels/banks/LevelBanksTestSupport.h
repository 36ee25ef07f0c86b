/*
 * Gives each level test its own banks reading from a folder of design files, and puts the shared
 * state it touched back afterwards. SetUp points the resource root at the design folder and starts
 * capturing log lines before the banks are initialized; a test then calls Start to build a manager
 * over those same bank objects. A test may switch the root midway, and later loads then read from
 * the new one. TearDown undoes the steps, starting with the manager.
 */
#pragma once
// The level tests' design folders: a resource root of design files beside the
// tests, the banks and manager registered in the game's order, and the log lines
// written meanwhile.

#include "game/elements/skins/SkinManager.h"
#include "game/levels/banks/BookBank.h"
#include "game/levels/banks/ChapterBank.h"
#include "game/levels/banks/LevelBank.h"
#include "game/levels/banks/LevelManager.h"
#include "game/testing/GameState.h"

#include "platform/core/Log.h"
#include "platform/engine/Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Core::Levels::Testing {

class DesignFolders : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    // The design files of testdata/<folder> as the only resource root.
    void UseDesignRoot(const std::string& folder)
    {
        const char* testdata = std::getenv("ZOVUDEDU_TESTDATA");
        // Without the variable the base is the folder above this header's own:
        // .../game/levels/banks/LevelBanksTestSupport.h gives .../game/levels, so "design" becomes
        // .../game/levels/testdata/design.
        const std::filesystem::path here = testdata != nullptr
                                               ? std::filesystem::path(testdata)
                                               : std::filesystem::path(__FILE__).parent_path().parent_path();
        Platform::Engine::Resources::SetRoots({(here / "testdata" / folder).string()});
    }

    void SetUp() override
    {
        GameStateTest::SetUp();
        // Read before UseDesignRoot replaces the roots, since TearDown hands this list back.
        m_SavedRoots = Platform::Engine::Resources::Roots();
        UseDesignRoot("design");
        m_Echo = Platform::Core::LogHub::ConsoleEcho();
        Platform::Core::LogHub::SetConsoleEcho(false);
        // The callback captures this, so it has to be removed by its token before the fixture is
        // destroyed.
        m_Token =
            Platform::Core::LogHub::OnMessage().Add([this](const std::string& message, const std::string&,
                                                           Platform::Core::LogType) { m_Logs.push_back(message); });
        books->Initialize();
        chapters->Initialize();
        levels->Initialize();
    }

    void TearDown() override
    {
        // The manager goes while its banks are still initialized; its destructor also clears the
        // registered instance, so the next test starts with none.
        manager.reset();
        levels->Dispose();
        chapters->Dispose();
        books->Dispose();
        Platform::Core::LogHub::OnMessage().Remove(m_Token);
        Platform::Core::LogHub::SetConsoleEcho(m_Echo);
        Platform::Engine::Resources::SetRoots(m_SavedRoots);
        Skins::SkinManager::ResetInstance();
        GameStateTest::TearDown();
    }

    // The manager started as the game starts it.
    LevelManager& Start()
    {
        manager = std::make_unique<LevelManager>(books, chapters);
        manager->Initialize();
        return *manager;
    }

    // Matches a part of any line gathered since SetUp, or since the test last cleared m_Logs.
    bool Logged(const std::string& part) const
    {
        for (const std::string& line : m_Logs) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> ChapterNames() const
    {
        std::vector<std::string> names;
        for (const auto& chapter : chapters->chapters) {
            names.push_back(chapter->name);
        }
        return names;
    }

    std::shared_ptr<BookBank> books = std::make_shared<BookBank>();
    std::shared_ptr<ChapterBank> chapters = std::make_shared<ChapterBank>();
    std::shared_ptr<LevelBank> levels = std::make_shared<LevelBank>();
    std::unique_ptr<LevelManager> manager;
    std::vector<std::string> m_Logs;

private:
    std::vector<std::string> m_SavedRoots;
    bool m_Echo = true;
    Platform::Core::EventToken m_Token = 0;
};

} // namespace Mirabon::Zovudedu::Core::Levels::Testing
