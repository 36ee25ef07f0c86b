#pragma once
// Test support: a board written out whole as JSON and the text's hash, so that a
// scripted board's state is one number in its test. Each element is written with
// its id, class, drawing switch, data and, for a carrier, its points' ids; a test
// adds what else it keeps beside the elements. When the hash differs, the text is
// kept in the temporary folder and shown, so that a change shows.

#include "game/elements/ElementGraphManager.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/foundation/json/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <utility>

namespace Mirabon::Zovudedu::Testing {

inline std::uint64_t Fnv1a(const std::string& text)
{
    std::uint64_t h = 1469598103934665603ull;
    for (const unsigned char c : text) {
        h = (h ^ c) * 1099511628211ull;
    }
    return h;
}

// Every element of the graph, carriers included, in the graph's order.
inline Json::JsonArray WrittenElements(Core::Elements::ElementGraphManager& graph)
{
    Json::JsonArray list;
    for (const auto& e : graph.GetFullElements(true)) {
        Json::JsonObject item;
        item.Set("id", e->m_ID);
        item.Set("class", e->GetTypeInfo() ? e->GetTypeInfo()->FullName() : e->GetClassName());
        item.Set("drawn", e->m_DrawElt);
        item.Set("data", e->GetData());
        if (const auto* cargo = dynamic_cast<const Core::Elements::ElementCargoLine*>(e.get())) {
            Json::JsonArray points;
            for (const auto& p : cargo->m_LPont) {
                points.emplace_back(p->m_ID);
            }
            item.Set("points", std::move(points));
        }
        list.emplace_back(std::move(item));
    }
    return list;
}

inline std::string WrittenText(Json::JsonObject board)
{
    return Json::Json::Serialize(Json::JsonValue(std::move(board)), true).value_or("");
}

// The text's hash against the expected one; on a difference the text is kept as
// that file name in the temporary folder and shown in the failure.
inline void ExpectWritten(const std::string& text, std::uint64_t expected, const std::string& name)
{
    const std::uint64_t hash = Fnv1a(text);
    if (hash != expected) {
        std::ofstream(::testing::TempDir() + name) << text;
    }
    EXPECT_EQ(hash, expected) << "the board as written: " << ::testing::TempDir() + name << ", " << text.size()
                              << " characters:\n"
                              << text;
}

} // namespace Mirabon::Zovudedu::Testing
