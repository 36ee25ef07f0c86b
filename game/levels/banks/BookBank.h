#pragma once
// The books of the game, in the order in which their resource folder lists them;
// the world map and the level manager pick books by index.

#include "game/levels/records/Book.h"

#include <memory>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Core::Levels {

class BookBank {
public:
    // The registered bank; none before Initialize and after Dispose.
    static BookBank* Instance() { return s_Instance; }

    BookBank() = default;
    ~BookBank() { Dispose(); }
    BookBank(const BookBank&) = delete;
    BookBank& operator=(const BookBank&) = delete;

    void Initialize() { s_Instance = this; }
    void Dispose();

    const std::vector<std::shared_ptr<Book>>& Books() const { return m_Books; }

    // Replaces the books by those of the folder (resources when isInternal, else
    // the "*.txt" files of a disk folder). A file that does not decode is logged
    // and skipped.
    void Load(const std::string& directoryPath, bool isInternal);
    // The first book of that name, or none.
    std::shared_ptr<Book> GetBook(const std::string& name) const;

private:
    std::vector<std::shared_ptr<Book>> m_Books;
    static inline BookBank* s_Instance = nullptr;
};

} // namespace Mirabon::Zovudedu::Core::Levels
