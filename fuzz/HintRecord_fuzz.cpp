// libFuzzer target for a level's hint record: a text read as the hint manager
// reads "LD/HelpRecords/Hp…" (the game's JSON, then the record's steps with the
// element factory). Whatever the input, nothing may crash, and a record that reads
// must write, read back and write again to the very same text.

#include "fuzz/DesignRoundTrip.h"

#include "game/levels/hints/HelpData.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = [] {
        Platform::Core::LogHub::SetConsoleEcho(false);
        return true;
    }();
    (void)quiet;

    if (const auto parsed = Fuzz::ParseDesign(data, size)) {
        Fuzz::CheckRoundTrip<Mirabon::Zovudedu::Core::Levels::HelpData>(*parsed, "HintRecord_fuzz");
    }
    return 0;
}
