/*
 * Checks the per-locale repositories behind the type manager, using its text kind. Bundles are
 * added for a locale, OnLocaleSet then chooses the current and the UI locale, and lookups walk
 * from a locale towards its root. The tests cover which locale answers, what a failed add or
 * remove leaves behind, and the exact error messages. The last test also uses a repository on its
 * own, where an absent key is not an error.
 */
#include "libs/localisation/plugin/text/LocalizationTextManager.h"

#include "libs/localisation/LocalizationExceptions.h"
#include "libs/localisation/plugin/sprite/LocalizationSpriteBundle.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace HLDN::Zezireduzoziz::Plugin {
namespace {

std::shared_ptr<LocalizationTextBundle> Bundle(const std::string& name,
                                               std::vector<std::pair<std::string, std::string>> texts)
{
    auto bundle = std::make_shared<LocalizationTextBundle>();
    bundle->SetName(name);
    for (auto& [key, text] : texts) {
        bundle->AddText(key, text);
    }
    return bundle;
}

// A call that throws nothing gives "(no error)", so a missing exception shows up as a text
// mismatch in the comparison.
std::string ErrorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no error)";
}

// root <- base <- child, and an unrelated locale.
struct TypeManagerTest : ::testing::Test {
    // Members are built in the order of declaration, so each base locale exists before the locale
    // that refers to it.
    std::shared_ptr<Glocale> root = std::make_shared<Glocale>("fr");
    std::shared_ptr<Glocale> base = std::make_shared<Glocale>("fr-FR", "", root);
    std::shared_ptr<Glocale> child = std::make_shared<Glocale>("fr-CA", "", base);
    std::shared_ptr<Glocale> other = std::make_shared<Glocale>("en");
    LocalizationTextManager manager;
};

TEST_F(TypeManagerTest, KeysAreFoundAlongTheBaseChainNearestFirst)
{
    manager.Add(*Bundle("root", {{"hello", "Salut"}, {"bye", "Au revoir"}}), root);
    manager.Add(*Bundle("child", {{"hello", "Allo"}}), child);
    // base was never loaded: it is passed over.
    manager.OnLocaleSet(child, child);
    EXPECT_EQ(manager.Get("hello"), "Allo");
    // The walk goes from child, which has no "bye", past base, which has no repository, to root.
    EXPECT_EQ(manager.Get("bye"), "Au revoir");
    // The walk only goes towards the root, so asking base gives root's "Salut" and never child's
    // "Allo".
    EXPECT_EQ(manager.Get("hello", base), "Salut");
    EXPECT_TRUE(manager.ContainsKey("bye", child));
    EXPECT_FALSE(manager.ContainsKey("bye", other));
    EXPECT_EQ(std::any_cast<std::string>(manager.GetObject("bye")), "Au revoir");
    EXPECT_EQ(ErrorOf([&] { manager.Get("missing", child); }), "The key missing was not found for locale fr-CA.");
}

TEST_F(TypeManagerTest, ContainsKeyAsksTheCurrentLocaleWhileGetAsksTheUILocale)
{
    manager.Add(*Bundle("en", {{"only-en", "English"}}), other);
    manager.Add(*Bundle("fr", {{"only-fr", "Français"}}), root);
    // The current locale is en and the UI locale is fr, so the two one-argument lookups search
    // different repositories.
    manager.OnLocaleSet(other, root);
    EXPECT_TRUE(manager.ContainsKey("only-en"));
    EXPECT_FALSE(manager.ContainsKey("only-fr"));
    EXPECT_EQ(manager.Get("only-fr"), "Français");
    // ContainsKey(key) returning true is no promise that Get(key) succeeds: for this same key it
    // was true above. Pass the locale to both when they must agree.
    EXPECT_THROW(manager.Get("only-en"), ArgumentException);
    // Without any announced locale nothing is found.
    LocalizationTextManager fresh;
    // Both locales are null here, so the walk ends at once and the locale's name in the message is
    // empty.
    EXPECT_EQ(ErrorOf([&] { fresh.Get("x"); }), "The key x was not found for locale .");
}

TEST_F(TypeManagerTest, RemovedBundlesLeaveTheirRepositoryAndKeysFollowTheUILocale)
{
    const auto bundle = Bundle("fr", {{"a", "1"}, {"b", "2"}});
    // Remove looks a repository up without creating one, so it throws for a locale that was never
    // loaded.
    EXPECT_EQ(ErrorOf([&] { manager.Remove(*bundle, root); }),
              "Impossible to remove Localization Bundle fr: no repository found for fr locale");
    EXPECT_EQ(
        ErrorOf([&] { manager.GetKeys(root); }),
        "HLDN.Zezireduzoziz.Plugin.LocalizationTextManagerImpossible to get keys: no repository found for fr locale");
    manager.Add(*bundle, root);
    EXPECT_EQ(manager.GetKeys(child), (std::vector<std::string>{"a", "b"})); // found along the chain
    // The repository now kept at hand is the same object as the one in the map, so the Remove
    // below shows through it without another OnLocaleSet.
    manager.OnLocaleSet(root, root);
    manager.Add(*Bundle("en", {{"z", "26"}}), other);
    EXPECT_EQ(manager.GetKeys(other), (std::vector<std::string>{"a", "b"})); // the UI locale's keys
    manager.Remove(*bundle, root);
    EXPECT_FALSE(manager.ContainsKey("a"));
    // The emptied repository stays in the map, so GetKeys returns an empty list here, whereas
    // before the first Add it threw.
    EXPECT_TRUE(manager.GetKeys(root).empty());
    ASSERT_NE(manager.GetRepository(root), nullptr);
}

TEST_F(TypeManagerTest, ARepeatedKeyFailsAtThatKeyAndKeepsTheRecordsBefore)
{
    manager.Add(*Bundle("one", {{"a", "1"}}), root);
    EXPECT_EQ(ErrorOf([&] {
                  // Records go in one by one: "b" is stored, "a" throws, and "c" is never reached.
                  // Nothing is rolled back.
                  manager.Add(*Bundle("two", {{"b", "2"}, {"a", "again"}, {"c", "3"}}), root);
              }),
              "An item with the same key has already been added. Key: a");
    manager.OnLocaleSet(root, root);
    EXPECT_EQ(manager.Get("a"), "1");
    EXPECT_EQ(manager.Get("b"), "2");
    EXPECT_FALSE(manager.ContainsKey("c"));
}

TEST_F(TypeManagerTest, BundlesAndRecordsOfAnotherKindAreInvalidCasts)
{
    LocalizationSpriteBundle sprites;
    // The cast fails before Add is entered, so no repository is created for root by this call.
    EXPECT_THROW(manager.AddNonGeneric(sprites, root), InvalidCastException);
    manager.AddNonGeneric(*Bundle("fr", {{"a", "1"}}), root);
    EXPECT_TRUE(manager.ContainsKey("a", root));

    Internal::LocalizationRepository<TextKind> repository;
    const auto text = std::make_shared<LocalizationText>("k", "v");
    repository.AddNonGeneric(text);
    EXPECT_THROW(repository.AddNonGeneric(std::make_shared<LocalizationSprite>()), InvalidCastException);
    EXPECT_EQ(repository.Get("k"), "v");
    // A repository answers an absent key with an empty text, while the manager's Get throws for
    // it.
    EXPECT_EQ(repository.Get("absent"), "");
    EXPECT_EQ(repository.GetLocalization("absent"), nullptr);
    // Removing a record whose key is absent does nothing; the stored "k" goes with the next call.
    repository.Remove(std::make_shared<LocalizationText>("absent", ""));
    repository.RemoveNonGeneric(text);
    EXPECT_EQ(repository.Count(), 0u);
    EXPECT_TRUE(repository.LocalizationsNonGeneric().empty());
}

} // namespace
} // namespace HLDN::Zezireduzoziz::Plugin
