#pragma once
// The credits of the about screen and the parents' corner: categories with their
// names (the resource "Std/Text/Credits", one "# category" line then one name a
// line), and the rows they make in the about screen's scrolling column.

#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Scenes {

struct CreditCategory {
    std::string name;
    std::vector<std::string> people;
};

struct Credits {
    static constexpr const char* ResourcePath = "Std/Text/Credits";
    static constexpr float m_CatSpacing = 100.0f;
    static constexpr float m_FirstNameSpacing = 60.0f;
    static constexpr float m_NameSpacing = 40.0f;

    // One drawn row, in reference units before the scroll is added.
    struct Row {
        enum class Kind { Text, Logo };
        Kind kind = Kind::Text;
        std::string text;
        float y = 0.0f;
        float height = 0.0f;
    };
    struct Layout {
        std::vector<Row> rows;
        // Where the scroll restarts: the last row's y + 50.
        float posMax = 0.0f;
    };

    // Missing resource: no categories, with a log line.
    static Credits Load();
    static Credits Parse(const std::string& text);

    // The version, "created by", the logo, then each category and its names.
    Layout Lay(float startY, const std::string& version, float logoHeight) const;
    // The lines the parents' corner's credits tab shows.
    std::vector<std::string> Lines() const;

    std::vector<CreditCategory> categories;
};

} // namespace Mirabon::Zovudedu::Scenes
