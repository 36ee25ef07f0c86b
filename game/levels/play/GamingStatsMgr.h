#pragma once
// Turns the play scene's level start and completion into analytics events and
// user properties for the analytics facade. Hint use and replays send nothing.
// One process-wide object that survives scene changes.

#include "game/levels/play/ScPlayLevel.h"

#include "platform/engine/Component.h"

#include <memory>
#include <string>

namespace Mirabon::Zovudedu::Core::Progression {
class LevelStatus;
}

namespace Mirabon::Zovudedu::Analytics {

// A small named counter.
class SingleStat {
public:
    SingleStat() = default;
    SingleStat(std::string name, int value) : m_Name(std::move(name)), m_Value(value) {}
    const std::string& GetName() const { return m_Name; }
    int GetValue() const { return m_Value; }

private:
    std::string m_Name;
    int m_Value = 0;
};

class GamingStatsMgr : public Platform::Engine::Component {
public:
    ~GamingStatsMgr() override;

    // The live instance; the first call makes the object "gamingStatsMgr".
    static GamingStatsMgr& GetInstance();

    // "Start Level" with the level's name, the given index and the difficulty.
    void NotifyLevelStart(Core::Levels::LevelController* levelController, int levelIndex);
    // The two user properties first, then "Complete Level".
    void NotifyLevelEnd(const Core::Progression::LevelStatus& levelStatus,
                        const Core::Levels::ScPlayLevel::LevelProgress& levelProgress);
    void NotifyLevelHelp() const;
    void LogLevelHelpCounter(const std::string& name) const;
    void NotifyLevelReset(Core::Levels::LevelController* levelController) const;
    void LogLevelCounter(const std::string& name, int value, bool unique) const;
    // "book : chapter : level" of the level manager's current ones; empty without one.
    static std::string GetLevelId();

    // The player's difficulty by name; "Normal" without a registered record.
    static std::string DifficultyName();

    Core::Levels::LevelController* m_CurrentLevel = nullptr;
    static inline bool isQuilletFamilyProduct = false;
    int m_levelIndex = -1;

    // For tests: forgets the instance (its object goes with the world's reset).
    static void ResetInstance() { m_Instance = nullptr; }

private:
    static inline GamingStatsMgr* m_Instance = nullptr;
};

} // namespace Mirabon::Zovudedu::Analytics
