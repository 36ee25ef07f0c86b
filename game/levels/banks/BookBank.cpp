/*
 * Fills the book list from a folder of JSON files and finds a book by scanning that list for an
 * exact name.
 */
#include "game/levels/banks/BookBank.h"

#include "game/foundation/json/FileUtility.h"

namespace Mirabon::Zovudedu::Core::Levels {

void BookBank::Dispose()
{
    // A bank disposed after another one has registered must leave that newer registration in
    // place.
    if (s_Instance == this) {
        s_Instance = nullptr;
    }
}

void BookBank::Load(const std::string& directoryPath, bool isInternal)
{
    m_Books.clear();
    Book decoder;
    for (auto& book : Utilities::FileUtility::LoadJsonDirectory(decoder, directoryPath, isInternal)) {
        m_Books.push_back(std::move(book));
    }
}

std::shared_ptr<Book> BookBank::GetBook(const std::string& name) const
{
    for (const auto& book : m_Books) {
        if (book->name == name) {
            return book;
        }
    }
    return nullptr;
}

} // namespace Mirabon::Zovudedu::Core::Levels
