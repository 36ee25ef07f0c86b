/*
 * Turns the credits text into categories of people, and those into what the screens show. Load
 * reads the resource and hands its text to Parse; Lay then places rows for a scrolling column,
 * while Lines gives plain strings. Lay and Lines leave the categories as they are, so both can be
 * called again on the same object.
 */
#include "game/scenes/parents/Credits.h"

#include "platform/core/Log.h"
#include "platform/engine/Resources.h"

namespace Mirabon::Zovudedu::Scenes {

Credits Credits::Load()
{
    const auto text = Platform::Engine::Resources::LoadText(ResourcePath);
    if (!text) {
        Platform::Core::LogError(std::string("Credits: no resource ") + ResourcePath);
        return {};
    }
    return Parse(text->text);
}

// Blank lines are skipped and a CR before the line end is dropped. A name before the first heading
// is lost, having no category to join, and "#Ada" without a space counts as a name.
Credits Credits::Parse(const std::string& text)
{
    Credits credits;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty()) {
            continue;
        }
        if (line.rfind("# ", 0) == 0) {
            credits.categories.push_back({line.substr(2), {}});
        } else if (!credits.categories.empty()) {
            credits.categories.back().people.push_back(line);
        }
    }
    return credits;
}

// With startY 384 the version is at 384, "created by" at 414 and the logo at 514. The logo's
// height is stored but moves nothing: the first heading comes 50 + 100 below the logo's y, at 664.
Credits::Layout Credits::Lay(float startY, const std::string& version, float logoHeight) const
{
    Layout layout;
    float y = startY;
    layout.rows.push_back({Row::Kind::Text, "version: " + version, y, 30.0f});
    y += 30.0f;
    layout.rows.push_back({Row::Kind::Text, "created by", y, 30.0f});
    y += m_CatSpacing;
    layout.rows.push_back({Row::Kind::Logo, "", y, logoHeight});
    y += 50.0f;
    for (const auto& category : categories) {
        y += m_CatSpacing;
        layout.rows.push_back({Row::Kind::Text, category.name, y, 30.0f});
        // The thanks list has no gap after its heading.
        const bool tight = category.name == "Special Thanks";
        for (size_t i = 0; i < category.people.size(); ++i) {
            y += i == 0 && !tight ? m_FirstNameSpacing : m_NameSpacing;
            layout.rows.push_back({Row::Kind::Text, category.people[i], y, 20.0f});
        }
    }
    layout.posMax = y + 50.0f;
    return layout;
}

std::vector<std::string> Credits::Lines() const
{
    std::vector<std::string> lines;
    for (const auto& category : categories) {
        // Puts a blank line between categories but none before the first.
        if (!lines.empty()) {
            lines.emplace_back();
        }
        lines.push_back(category.name);
        for (const auto& person : category.people) {
            lines.push_back("   " + person);
        }
    }
    return lines;
}

} // namespace Mirabon::Zovudedu::Scenes
