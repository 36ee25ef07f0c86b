/*
 * Checks how an asset collection treats its members: identity is the object and not its name,
 * order is the order of adding, and the read-only flag does not stop changes. The collections are
 * built through ScriptableObject::Create, whose callback fills in the asset's data.
 */
#include "libs/appservices/AssetCollection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using HLDN::Core::ArgumentException;
using HLDN::Core::AssetCollection;
using Platform::Engine::ScriptableObject;

namespace {

// The least a member type needs: a name() that converts to a string, as the NamedObject concept
// asks.
struct Picture {
    std::string label;
    const std::string& name() const { return label; }
};

using Pictures = AssetCollection<Picture>;

// Makes a new object on each call, so two calls with the same name give two different members.
std::shared_ptr<Picture> P(const std::string& name)
{
    return std::make_shared<Picture>(Picture{name});
}

std::vector<std::string> Names(const Pictures& c)
{
    std::vector<std::string> out;
    for (const auto& item : c) {
        out.push_back(item->name());
    }
    return out;
}

} // namespace

TEST(AssetCollection, AMemberAddedTwiceThrowsAndADifferentObjectWithTheSameNameIsAdded)
{
    auto sun = P("Sun");
    auto collection = ScriptableObject::Create<Pictures>("Backdrops", [&](Pictures& c) {
        // SetItems replaces the list directly, without the none and duplicate checks that Add
        // makes.
        c.SetItems({sun, P("Moon")});
        c.SetIsReadOnly(true);
    });
    try {
        collection->Add(sun);
        FAIL() << "adding a member twice must throw";
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Item Sun is already contained by asset collection Backdrops");
    }
    EXPECT_EQ(collection->Count(), 2);
    collection->Add(P("Sun"));
    EXPECT_EQ(Names(*collection), (std::vector<std::string>{"Sun", "Moon", "Sun"})) << "added members come last";
    EXPECT_TRUE(collection->IsReadOnly()) << "only reported: the collection changed all the same";
}

TEST(AssetCollection, RemoveClearContainsAndCopyTo)
{
    auto sun = P("Sun");
    auto moon = P("Moon");
    auto collection = ScriptableObject::Create<Pictures>("Sky", [&](Pictures& c) { c.SetItems({sun, moon}); });
    EXPECT_TRUE(collection->Contains(sun));
    EXPECT_FALSE(collection->Contains(P("Sun"))) << "membership is by object, not by name";

    std::vector<std::shared_ptr<Picture>> array(3);
    // Two members from index 1 fill slots 1 and 2 of 3, an exact fit. From index 2 they would need
    // 4 slots, so the call below throws before copying anything.
    collection->CopyTo(array, 1);
    EXPECT_EQ(array[1], sun);
    EXPECT_EQ(array[2], moon);
    EXPECT_THROW(collection->CopyTo(array, 2), ArgumentException);

    EXPECT_TRUE(collection->Remove(sun));
    EXPECT_FALSE(collection->Remove(sun));
    collection->Clear();
    EXPECT_EQ(collection->Count(), 0);
}
