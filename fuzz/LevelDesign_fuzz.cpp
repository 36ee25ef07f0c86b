// libFuzzer target for the design files of the level banks: a text read as the
// book, chapter and level banks read theirs (the game's JSON, then each record's
// decoder with the element and goal factories). Whatever the input, nothing may
// crash, and each record that reads must write, read back and write again to the
// very same text.

#include "fuzz/DesignRoundTrip.h"

#include "game/levels/records/Book.h"
#include "game/levels/records/Chapter.h"
#include "game/levels/records/Level.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Mirabon::Zovudedu::Core::Levels;
    static const bool quiet = [] {
        Platform::Core::LogHub::SetConsoleEcho(false);
        return true;
    }();
    (void)quiet;

    const auto parsed = Fuzz::ParseDesign(data, size);
    if (!parsed) {
        return 0;
    }
    Fuzz::CheckRoundTrip<Book>(*parsed, "LevelDesign_fuzz (book)");
    Fuzz::CheckRoundTrip<Chapter>(*parsed, "LevelDesign_fuzz (chapter)");
    Fuzz::CheckRoundTrip<Level>(*parsed, "LevelDesign_fuzz (level)");
    return 0;
}
