/*
 * Reads and writes a book in the key form, leaving its chapters to LegacyChapterStatus.
 * Deserialize returns a new record and does not change the object it is called on.
 */
#include "game/levels/progress/legacy/LegacyBookStatus.h"

#include "game/levels/records/LevelRecordReading.h"

namespace Mirabon::Zovudedu::Core::Progression::Legacy {

using Levels::LevelRecordReading;

std::shared_ptr<LegacyBookStatus> LegacyBookStatus::Deserialize(const Json::JsonObject* data)
{
    const Json::JsonRequest request(LevelRecordReading::ObjectOf(data, "book status"));
    auto book = std::make_shared<LegacyBookStatus>();
    book->bookName = LevelRecordReading::Text(request, "m_BookName", "BookX");
    // Only lends its Deserialize to the list reader; it never becomes part of the book.
    LegacyChapterStatus decoder;
    book->chapters = request.DecodeListType<std::shared_ptr<LegacyChapterStatus>>("m_LChapterStat", &decoder);
    return book;
}

Json::JsonObject LegacyBookStatus::GetData()
{
    Json::JsonObject data;
    data.Set("m_BookName", bookName);
    data.Set("m_LChapterStat", Json::JsonRequest::TransformLDico<std::shared_ptr<LegacyChapterStatus>>(chapters));
    return data;
}

} // namespace Mirabon::Zovudedu::Core::Progression::Legacy
