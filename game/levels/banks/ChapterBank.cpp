/*
 * Collects decoded chapters in one list, which the name lookups scan from the front. Loading a
 * single file runs the same lookup before appending, and reports a thrown error only through the
 * log.
 */
#include "game/levels/banks/ChapterBank.h"

#include "game/foundation/json/FileUtility.h"

#include "platform/core/Log.h"

#include <exception>

namespace Mirabon::Zovudedu::Core::Levels {

void ChapterBank::Dispose()
{
    if (s_Instance == this) {
        s_Instance = nullptr;
    }
}

void ChapterBank::LoadChapters(const std::string& directoryPath, bool isInternal)
{
    Chapter decoder;
    for (auto& chapter : Utilities::FileUtility::LoadJsonDirectory(decoder, directoryPath, isInternal)) {
        chapters.push_back(std::move(chapter));
    }
}

void ChapterBank::LoadChapter(const std::string& pathFile, bool isInternal)
{
    Chapter decoder;
    try {
        auto chapter = Utilities::FileUtility::LoadJson(decoder, pathFile, isInternal);
        // The null test must come first, since the lookup reads the name from the decoded chapter.
        if (chapter && !GetChapter(chapter->name)) {
            chapters.push_back(std::move(chapter));
        }
    } catch (const std::exception& e) {
        Platform::Core::LogError("Chapter " + pathFile + " could not be loaded: " + e.what());
    }
}

std::shared_ptr<Chapter> ChapterBank::GetChapter(const std::string& name) const
{
    for (const auto& chapter : chapters) {
        if (chapter->name == name) {
            return chapter;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<Chapter>> ChapterBank::GetChapter(const std::vector<std::string>& names) const
{
    std::vector<std::shared_ptr<Chapter>> found;
    for (const std::string& name : names) {
        // Asking for A, X, A with no X stored gives A twice: repeats are kept, and positions in
        // the result need not match those in the names.
        if (auto chapter = GetChapter(name)) {
            found.push_back(std::move(chapter));
        }
    }
    return found;
}

} // namespace Mirabon::Zovudedu::Core::Levels
