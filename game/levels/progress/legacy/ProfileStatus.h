#pragma once
// An older per-profile progress model: coins and, per level design, chapters by
// number and their levels by id, each with a lock state and stars. Nothing in the
// current game creates one; it is kept for records that still name it.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Core::Progression::Legacy {

class ProfileStatus {
public:
    enum class LockState { Won = 0, Locked = 1, Opened = 2 };

    class Status {
    public:
        virtual ~Status() = default;
        LockState lockState = LockState::Locked;
        int stars = 0;

        bool IsWon() const { return lockState == LockState::Won; }
        // Opened, without stars.
        void Unlock();
        virtual std::string ToString() const;
    };

    class LevelStatus : public Status {
    public:
        std::string id;
        std::string ToString() const override;
    };

    class ChapterStatus : public Status {
    public:
        int index = -1;
        bool lastWonLevel = false;
        std::vector<std::shared_ptr<LevelStatus>> levels;

        // Sets the state; the stars become -1.
        void SetStatus(LockState state);
        // The stars of the won levels; a level with stars that is not won is logged.
        int CountNbStars() const;
        std::string ToString() const override;
    };

    class LevelDesignStatus {
    public:
        std::string name;
        bool fullyOpen = false;
        std::vector<std::shared_ptr<ChapterStatus>> chapters;
    };

    class NoCurrentLevelDesignException : public std::runtime_error {
    public:
        NoCurrentLevelDesignException() : std::runtime_error("No Current Level Design selected") {}
    };

    int coins = 0;
    std::optional<std::string> currentLevelDesign;
    std::vector<std::shared_ptr<LevelDesignStatus>> levelDesignStatuses;

    int Coins() const { return coins; }
    // Adds the value; the total never goes below 0.
    void SetCoins(int value);

    void SetCurrentLevelDesign(std::string name);
    // The listed design of the current name, else an unlisted one of that name
    // (the same one until another design is selected); throws
    // NoCurrentLevelDesignException when none is selected.
    std::shared_ptr<LevelDesignStatus> CurrentLevelDesign();

    std::shared_ptr<ChapterStatus> GetChapterStatus(int index);
    // In a fully open design these three open the Locked status they return.
    std::shared_ptr<ChapterStatus> GetOrCreateChapterStatus(int index);
    // None when the chapter or the level is not found.
    std::shared_ptr<LevelStatus> GetLevelStatus(int chapterIndex, const std::string& levelId);
    std::shared_ptr<LevelStatus> GetOrCreateLevelStatus(int chapterIndex, const std::string& levelId);

private:
    std::shared_ptr<ChapterStatus> FindChapter(int index, bool create);
    static std::shared_ptr<LevelStatus> FindLevel(ChapterStatus& chapter, const std::string& levelId, bool create);
    void OpenIfFullyOpen(Status& status);

    std::shared_ptr<LevelDesignStatus> m_UnlistedDesign;
};

} // namespace Mirabon::Zovudedu::Core::Progression::Legacy
