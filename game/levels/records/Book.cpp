/*
 * Finds a chapter's position in a book by exact name, and reads and writes the book as a JSON
 * object with its name and chapter list. Both directions use the same two keys, so a key changed
 * in one must change in the other.
 */
#include "game/levels/records/Book.h"

#include "game/levels/records/LevelRecordReading.h"

namespace Mirabon::Zovudedu::Core::Levels {

int Book::GetIndex(const std::string& chapterName) const
{
    for (std::size_t i = 0; i < chapterNames.size(); ++i) {
        if (chapterNames[i] == chapterName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::shared_ptr<Book> Book::Deserialize(const Json::JsonObject* data)
{
    const Json::JsonRequest request(LevelRecordReading::ObjectOf(data, "book"));
    auto book = std::make_shared<Book>();
    // "BookX" stands in for a missing key only; a stored null gives an empty name.
    book->name = LevelRecordReading::Text(request, "m_BookName", "BookX");
    book->chapterNames = request.DecodeListType<std::string>("m_LChapPtoNames");
    return book;
}

Json::JsonObject Book::GetData()
{
    Json::JsonObject data;
    data.Set("m_BookName", name);
    data.Set("m_LChapPtoNames", LevelRecordReading::TextList(chapterNames));
    return data;
}

} // namespace Mirabon::Zovudedu::Core::Levels
