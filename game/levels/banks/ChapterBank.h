#pragma once
// The chapters loaded so far, in load order, each name once: loading a book
// appends the chapters the bank does not hold yet, so a screen that loads the
// same book at each visit does not grow the list.

#include "game/levels/records/Chapter.h"

#include <memory>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Core::Levels {

class ChapterBank {
public:
    // The registered bank; none before Initialize and after Dispose.
    static ChapterBank* Instance() { return s_Instance; }

    ChapterBank() = default;
    ~ChapterBank() { Dispose(); }
    ChapterBank(const ChapterBank&) = delete;
    ChapterBank& operator=(const ChapterBank&) = delete;

    void Initialize() { s_Instance = this; }
    void Dispose();

    // Appends every chapter of the folder; a file that does not decode is logged
    // and skipped.
    void LoadChapters(const std::string& directoryPath, bool isInternal);
    // Appends the chapter of one file unless the bank holds a chapter of that name
    // already (which stays, so pointers to it stay valid). A missing or broken
    // file appends nothing and is logged with its path, so one bad chapter never
    // stops the game.
    void LoadChapter(const std::string& pathFile, bool isInternal);

    // The first chapter of that name, or none.
    std::shared_ptr<Chapter> GetChapter(const std::string& name) const;
    // The chapters of the names, in the names' order; names without one skipped.
    std::vector<std::shared_ptr<Chapter>> GetChapter(const std::vector<std::string>& names) const;

    std::vector<std::shared_ptr<Chapter>> chapters;

private:
    static inline ChapterBank* s_Instance = nullptr;
};

} // namespace Mirabon::Zovudedu::Core::Levels
