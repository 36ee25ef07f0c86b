/*
 * Checks LocaleManager through a log of handler notifications and through exact exception texts,
 * then Glocale and LocaleSettings on their own. The fixture offers three locales with en as both
 * defaults, and the manager tests build their managers themselves. Log entries read
 * handler:locale/localeUI, so one vector comparison covers who was told, in what order and with
 * which pair. Registering a recording handler writes an entry at once, so tests clear the log
 * before the step they examine.
 */
#include "libs/localisation/locales/LocaleManager.h"

#include "libs/localisation/LocalizationExceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace HLDN::Zezireduzoziz {
namespace {

// Records every notification it gets, in a log shared by the handlers of a test.
class RecordingHandler : public ILocaleHandler, public IPrioritizable {
public:
    RecordingHandler(std::string name, int priority, std::vector<std::string>& log)
        : m_HandlerName(std::move(name)), m_Priority(priority), m_Log(log)
    {
    }
    void OnLocaleSet(const std::shared_ptr<Glocale>& locale, const std::shared_ptr<Glocale>& localeUI) override
    {
        m_Log.push_back(m_HandlerName + ":" + locale->CultureName() + "/" + localeUI->CultureName());
        // Runs after the entry is written, so a callback that throws or changes the registrations
        // still leaves this handler's own line in the log.
        if (onSet) {
            onSet();
        }
    }
    int Priority() const override { return m_Priority; }
    std::string ToString() const override { return m_HandlerName; }
    std::function<void()> onSet;

private:
    std::string m_HandlerName;
    int m_Priority;
    // A reference, so the vector must outlive the handler's last notification; here it is the
    // fixture's log.
    std::vector<std::string>& m_Log;
};

// Does not implement IPrioritizable, so the manager gives it priority 0.
class UnprioritizedHandler : public ILocaleHandler {
public:
    void OnLocaleSet(const std::shared_ptr<Glocale>&, const std::shared_ptr<Glocale>&) override { ++calls; }
    int calls = 0;
};

struct LocaleManagerTest : ::testing::Test {
    std::shared_ptr<Glocale> en = std::make_shared<Glocale>("en", "English");
    std::shared_ptr<Glocale> fr = std::make_shared<Glocale>("fr", "Français");
    std::shared_ptr<Glocale> frCA = std::make_shared<Glocale>("fr-CA", "", fr);
    // With en as both defaults, a new manager starts at en/en, and a change of either half shows
    // up in the log.
    std::shared_ptr<LocaleSettings> settings = std::make_shared<LocaleSettings>(en, en, std::vector{en, fr, frCA});
    std::vector<std::string> log;

    std::shared_ptr<RecordingHandler> Handler(const std::string& name, int priority)
    {
        return std::make_shared<RecordingHandler>(name, priority, log);
    }
};

TEST_F(LocaleManagerTest, SettingsWithoutDefaultsAreRefused)
{
    // Both defaults are missing here, and the message expected is that of the default locale
    // because that check runs first.
    const auto neither = std::make_shared<LocaleSettings>(nullptr, nullptr, std::vector<std::shared_ptr<Glocale>>{});
    const auto noUI = std::make_shared<LocaleSettings>(en, nullptr, std::vector{en});
    try {
        LocaleManager manager(neither);
        FAIL();
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Invalid locale settings: default locale must be defined");
    }
    try {
        LocaleManager manager(noUI);
        FAIL();
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Invalid locale settings: default locale UI must be defined");
    }
}

TEST_F(LocaleManagerTest, ConstructionStartsAtTheDefaultsAndTellsEachHandlerOnce)
{
    const auto a = std::make_shared<UnprioritizedHandler>();
    LocaleManager manager(settings, {a});
    EXPECT_TRUE(manager.Initialized());
    EXPECT_EQ(manager.CurrentLocale(), en);
    EXPECT_EQ(manager.CurrentLocaleUI(), en);
    EXPECT_EQ(manager.DefaultLocaleUI(), en);
    // One call comes from the registration in the constructor; Initialize adds the second although
    // no locale has changed.
    EXPECT_EQ(a->calls, 1);
    manager.Initialize();
    EXPECT_EQ(a->calls, 2);
    EXPECT_EQ(manager.AvailableLocales().size(), 3u);
}

TEST_F(LocaleManagerTest, HandlersAreToldByDescendingPriorityThenRegistrationOrder)
{
    LocaleManager manager(settings);
    // The list grows as a0, then a0 b0, then p5 a0 b0, then p5 a0 b0 c0; m10, whose priority is
    // -10, goes last.
    for (auto [name, priority] :
         std::vector<std::pair<std::string, int>>{{"a0", 0}, {"b0", 0}, {"p5", 5}, {"c0", 0}, {"m10", -10}}) {
        manager.RegisterLocaleHandler(Handler(name, priority));
    }
    // Drops the en/en entries that the registrations wrote.
    log.clear();
    manager.SetLocaleUI(fr);
    EXPECT_EQ(log, (std::vector<std::string>{"p5:en/fr", "a0:en/fr", "b0:en/fr", "c0:en/fr", "m10:en/fr"}));

    log.clear();
    manager.SetLocaleUI(fr); // already the UI locale
    manager.SetLocale(en);   // already the current locale
    EXPECT_TRUE(log.empty());
    manager.SetLocale("fr-CA");
    // The UI half still shows fr from the earlier call, since the two current locales change
    // independently.
    EXPECT_EQ(log.front(), "p5:fr-CA/fr");
}

TEST_F(LocaleManagerTest, HandlersChangingTheRegistrationsWhileToldSkipNobodyWhoStays)
{
    LocaleManager manager(settings);
    auto first = Handler("first", 1);
    auto second = Handler("second", 0);
    auto third = Handler("third", 0);
    auto late = Handler("late", 0);
    auto removed = Handler("removed", -1);
    // The callback is attached only after this loop, since registration calls OnLocaleSet and
    // would run it too early.
    for (const auto& h : {first, second, third, removed}) {
        manager.RegisterLocaleHandler(h);
    }
    // The first one unregisters itself and another one, then registers a new one.
    first->onSet = [&] {
        // Makes a second run harmless: unregistering first again would throw.
        if (!manager.IsLocaleHandlerRegistered(first)) {
            return;
        }
        manager.UnregisterLocaleHandler(first);
        manager.UnregisterLocaleHandler(removed);
        manager.RegisterLocaleHandler(late);
    };
    log.clear();
    manager.SetLocaleUI(fr);
    // late writes its line while it is being registered inside first's callback, hence before
    // second. removed is still in the list copied for the walk but is skipped, and second and
    // third are told although the live list shifted meanwhile.
    EXPECT_EQ(log, (std::vector<std::string>{"first:en/fr", "late:en/fr", "second:en/fr", "third:en/fr"}));
    EXPECT_FALSE(manager.IsLocaleHandlerRegistered(first));
    EXPECT_TRUE(manager.IsLocaleHandlerRegistered(late));
}

TEST_F(LocaleManagerTest, AFailingHandlerStopsTheNotificationAndTheNewLocaleStays)
{
    LocaleManager manager(settings);
    auto failing = Handler("failing", 1);
    auto after = Handler("after", 0);
    manager.RegisterLocaleHandler(failing);
    manager.RegisterLocaleHandler(after);
    // Set after both registrations, as registering failing would otherwise throw by itself.
    failing->onSet = [] { throw std::runtime_error("handler failed"); };
    log.clear();
    EXPECT_THROW(manager.SetLocaleUI(fr), std::runtime_error);
    // after has the lower priority and so stands behind failing; the exception leaves SetLocaleUI
    // before its turn comes.
    EXPECT_EQ(log, (std::vector<std::string>{"failing:en/fr"}));
    // The new locale was stored before the walk and is not rolled back.
    EXPECT_EQ(manager.CurrentLocaleUI(), fr);
}

TEST_F(LocaleManagerTest, LookupsByNameAreExactAndSettersReportWhatTheyWereGiven)
{
    LocaleManager manager(settings);
    // Returns the text of an out-of-range error; an exception of an unrelated type escapes and
    // fails the test.
    const auto message = [](const std::function<void()>& f) -> std::string {
        try {
            f();
        } catch (const ArgumentOutOfRangeException& e) {
            return e.what();
        }
        return "(no error)";
    };
    EXPECT_EQ(manager.GetLocale("fr-CA"), frCA);
    EXPECT_EQ(manager.GetLocale("FR-ca"), nullptr);
    // The same kind of miss is worded differently by SetLocaleUI and SetLocale, and the checks
    // below pin both wordings, for names and for cultures.
    EXPECT_EQ(message([&] { manager.SetLocaleUI("FR"); }),
              "The given locale (FR) is not available in the current settings");
    EXPECT_EQ(message([&] { manager.SetLocale("FR"); }),
              "The given locale name (FR) does not correspond to any existing locale");
    EXPECT_EQ(message([&] { manager.SetLocale(Platform::Os::CultureInfo("de-DE")); }),
              "The given culture info (de-DE) does not correspond to any existing locale");
    EXPECT_EQ(message([&] { manager.SetLocaleUI(Platform::Os::CultureInfo("de")); }),
              "The given locale (de) is not available in the current settings");
    // A locale object that was never registered is refused; its name serves only the message.
    EXPECT_EQ(message([&] { manager.SetDefaultLocale(std::make_shared<Glocale>("it")); }),
              "The given locale (it) is not available in the current settings");
    // A culture object finds the locale by its canonical name.
    manager.SetLocaleUI(Platform::Os::CultureInfo("FR-ca"));
    EXPECT_EQ(manager.CurrentLocaleUI(), frCA);
    // Changing the UI locale leaves the current locale alone, and the refused calls above changed
    // nothing.
    EXPECT_EQ(manager.CurrentLocale(), en);
}

TEST_F(LocaleManagerTest, DefaultsOutsideTheListAreCurrentButCannotBeSetUntilRegistered)
{
    const auto de = std::make_shared<Glocale>("de");
    // de is the default but not in the list: the settings' defaults are taken over directly,
    // without the availability check.
    LocaleManager manager(std::make_shared<LocaleSettings>(de, de, std::vector{en}));
    EXPECT_EQ(manager.CurrentLocaleUI(), de);
    manager.SetLocaleUI(en);
    // Once replaced as UI locale, de has to pass the check like any other locale, although it is
    // still the default.
    EXPECT_THROW(manager.SetLocaleUI(de), ArgumentOutOfRangeException);
    manager.RegisterLocale(de);
    manager.SetLocaleUI(de);
    EXPECT_EQ(manager.CurrentLocaleUI(), de);
}

TEST_F(LocaleManagerTest, RegistrationAndRemovalErrors)
{
    LocaleManager manager(settings);
    // Leaves en as current locale and fr as current UI locale, so that both refusals of
    // UnregisterLocale can be reached with a registered locale.
    manager.SetLocaleUI(fr);
    const auto message = [](const std::function<void()>& f) -> std::string {
        try {
            f();
        } catch (const ArgumentException& e) {
            return e.what();
        }
        return "(no error)";
    };
    EXPECT_EQ(message([&] { manager.RegisterLocale(fr); }), "The given locale fr was already added");
    EXPECT_EQ(message([&] { manager.UnregisterLocale(std::make_shared<Glocale>("it")); }),
              "The given locale it cannot be removed: not found");
    EXPECT_EQ(message([&] { manager.UnregisterLocale(en); }),
              "The given locale en is the current locale, it cannot be removed");
    EXPECT_EQ(message([&] { manager.UnregisterLocale(fr); }),
              "The given locale fr is the current UI locale, it cannot be removed");
    EXPECT_TRUE(manager.IsAvailable(fr));
    // frCA is in the list and is neither of the current locales, so it may go.
    manager.UnregisterLocale(frCA);
    EXPECT_FALSE(manager.IsAvailable("fr-CA"));

    const auto h = Handler("h", 0);
    manager.RegisterLocaleHandler(h);
    EXPECT_EQ(message([&] { manager.RegisterLocaleHandler(h); }), "Locale Handler 'h' is already registered");
    manager.UnregisterLocaleHandler(h);
    EXPECT_EQ(message([&] { manager.UnregisterLocaleHandler(h); }),
              "Impossible to unregister locale handler 'h' because it is not registered");

    // A repeated locale in new settings fails at its second occurrence; the
    // current locales stay as they were.
    EXPECT_EQ(message([&] {
                  manager.SetLocaleSettings(std::make_shared<LocaleSettings>(en, en, std::vector{en, fr, en}));
              }),
              "The given locale en was already added");
    // The refused settings name en as default UI locale, so finding fr shows that the defaults are
    // taken over only after all locales have been registered.
    EXPECT_EQ(manager.CurrentLocaleUI(), fr);
}

TEST(GlocaleTest, DisplayNameFallsBackToTheCultureNameAndChainsCannotLoop)
{
    const auto root = std::make_shared<Glocale>("fr", "Français");
    const auto child = std::make_shared<Glocale>("fr-CA", "", root);
    EXPECT_EQ(root->DisplayName(), "Français");
    EXPECT_EQ(child->DisplayName(), "fr-CA");
    EXPECT_EQ(child->ToString(), "fr-CA");
    EXPECT_EQ(child->CultureInfo().DisplayName(), "French (Canada)");
    // Equal addresses show that the culture is built once and kept, not made anew on each call.
    EXPECT_EQ(&child->CultureInfo(), &child->CultureInfo());

    // The walk starts at the candidate itself, so a locale as its own base counts as a loop.
    EXPECT_TRUE(Glocale::HasCircularDependencies(*root, root.get()));
    // The walk goes from child to its base root and meets it there. In the next check it goes from
    // root to null without meeting child.
    EXPECT_TRUE(Glocale::HasCircularDependencies(*root, child.get()));
    EXPECT_FALSE(Glocale::HasCircularDependencies(*child, root.get()));
    try {
        root->SetBaseLocale(child);
        FAIL();
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(),
                     "The locale fr cannot be based on fr-CA: its chain of base locales would lead back to fr");
    }
    EXPECT_THROW(root->SetBaseLocale(root), ArgumentException);
    // Both refused calls left the base unset.
    EXPECT_EQ(root->BaseLocale(), nullptr);
}

TEST(LocaleSettingsTest, DownloadableLocalesSkipEntriesWithoutALocale)
{
    const auto fr = std::make_shared<Glocale>("fr");
    LocaleSettings settings(fr, fr, {fr});
    RemoteLocale withLocale{"", fr, "fr-pack"};
    RemoteLocale without{"", nullptr, "empty"};
    // The names start empty; the call is expected to fill in "fr" for the entry with a locale and
    // "none" for the one without.
    withLocale.OnBeforeSerialize();
    without.OnBeforeSerialize();
    EXPECT_EQ(withLocale.name, "fr");
    EXPECT_EQ(without.name, "none");
    // The entry without a locale comes first, so a result of just fr shows that it is skipped and
    // does not end the scan.
    settings.SetRemoteLocales({without, withLocale});
    EXPECT_EQ(settings.DownloadableLocales(), std::vector{fr});
}

} // namespace
} // namespace HLDN::Zezireduzoziz
