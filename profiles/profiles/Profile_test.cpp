/*
 * Checks a single profile: its defaults, its two kinds of equality, its metadata entries and its
 * stored form. The fixture registers the library's types and two entry types of its own before
 * each test, because a stored entry is created again from its registered name. The storage test
 * puts two serialisers through the same checks, then edits the stored text so that it names a type
 * that is not registered.
 */
#include "profiles/profiles/Profile.h"
#include "profiles/profiles/ProfileExtensions.h"
#include "profiles/profiles/ProfileTypes.h"

#include "libs/persistence/serializers/JsonSerializor.h"
#include "libs/persistence/serializers/JsonUtilitySerializor.h"
#include "platform/core/TypeRegistry.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

namespace Quillet::Profiles {
namespace {

class Avatar : public IProfileMetadata {
public:
    std::string emote;
    void VisitFields(Platform::Io::FieldVisitor& fields) override { fields.Field("emote", emote); }
};

class Birthday : public IProfileMetadata {
public:
    int year = 0;
    void VisitFields(Platform::Io::FieldVisitor& fields) override { fields.Field("year", year); }
};

// Differs from its base only in its runtime type, which is what separates Equals from
// EqualsObject.
class ProfileSubclass : public Profile {
public:
    using Profile::Profile;
};

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes first because it enters IProfileMetadata, the base named by the next two lines.
        // SetUp runs for each test, so the same registrations are repeated within one process.
        RegisterTypes();
        Platform::Core::TypeRegistry::Register<Avatar, IProfileMetadata>("Quillet.Profiles.Testing.Avatar");
        Platform::Core::TypeRegistry::Register<Birthday, IProfileMetadata>("Quillet.Profiles.Testing.Birthday");
    }
};

TEST_F(ProfileTest, DefaultsTextFormAndEquality)
{
    const Profile made;
    EXPECT_EQ(made.Id(), "auto");
    EXPECT_EQ(made.Nickname(), "");
    EXPECT_EQ(made.ToString(), "Profile(auto, )");

    const Profile ann("p1", "Ann");
    const Profile renamed("p1", "Annie");
    const Profile other("P1", "Ann");
    const ProfileSubclass sub("p1", "Ann");
    EXPECT_TRUE(ann.Equals(&renamed)) << "ids alone decide";
    EXPECT_FALSE(ann.Equals(&other)) << "ids compare case-sensitively";
    EXPECT_FALSE(ann.Equals(nullptr));
    EXPECT_TRUE(ann.Equals(&sub)) << "the profile equality ignores the concrete type";
    EXPECT_FALSE(ann.EqualsObject(&sub)) << "the object equality does not";
    EXPECT_TRUE(ann.EqualsObject(&renamed));
    EXPECT_TRUE(ann.EqualsObject(&ann));
    EXPECT_FALSE(ann.EqualsObject(nullptr));
    // Profiles that are equal must hash alike, so the nickname cannot take part in the hash.
    EXPECT_EQ(ann.GetHashCode(), renamed.GetHashCode());
    EXPECT_EQ(Profile("", "x").GetHashCode(), 0u);
}

TEST_F(ProfileTest, MetadataIsLookedUpByTypeAndChangesRaiseOnlyWhenAnnounced)
{
    // Held by a shared pointer because the event hands its handlers a shared pointer to this same
    // profile.
    auto profile = std::make_shared<Profile>("p1", "Ann");
    int raised = 0;
    std::shared_ptr<IProfile> seen;
    profile->onInternalUpdate().Add([&](const std::shared_ptr<IProfile>& p) {
        ++raised;
        seen = p;
    });
    EXPECT_EQ(Get<Avatar>(*profile), nullptr);
    const auto avatar = GetOrCreate<Avatar>(*profile);
    EXPECT_EQ(GetOrCreate<Avatar>(*profile), avatar) << "at most one entry of a type";
    GetOrCreate<Birthday>(*profile);
    EXPECT_EQ(profile->Metadata().size(), 2u);
    EXPECT_EQ(raised, 0) << "lookups raise nothing";
    // Creating two entries left the counter at 0, so code that changes metadata has to make this
    // call for listeners to hear of it.
    profile->InternalUpdate();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(seen, profile);

    const auto entry = std::make_shared<Avatar>();
    Profile copy("p2", "Bo", {entry});
    EXPECT_EQ(copy.Metadata().front(), entry) << "the entry objects themselves are kept";
}

// The stored form keeps each entry's type, in the engine's form and in the JSON
// library's; the engine's form keeps an entry whose type this build does not know
// as it was, so that a save here does not lose what a newer build wrote.
TEST_F(ProfileTest, TheStoredFormRestoresEntriesByTypeAndKeepsUnknownOnesAsTheyWere)
{
    Profile profile("p1", "Ann");
    GetOrCreate<Avatar>(profile)->emote = "smile";
    GetOrCreate<Birthday>(profile)->year = 2017;

    HLDN::Persistence::JsonUtilitySerializor engine;
    HLDN::Persistence::JsonSerializor library;
    // The list type is spelled out because the two addresses have different types, from which a
    // plain braced list could not be deduced.
    for (HLDN::Persistence::ISerializor<std::string>* serializer :
         std::initializer_list<HLDN::Persistence::ISerializor<std::string>*>{&engine, &library}) {
        const std::string text = serializer->Serialize(profile);
        SCOPED_TRACE(text);
        // If "id" or "nickname" is missing, find gives npos, the largest value, and the comparison
        // fails as well.
        EXPECT_LT(text.find("\"id\""), text.find("\"nickname\""));
        EXPECT_LT(text.find("\"nickname\""), text.find("\"data\""));
        auto read = serializer->Deserialize<Profile>(text);
        ASSERT_EQ(read->Metadata().size(), 2u);
        ASSERT_NE(Get<Avatar>(*read), nullptr);
        EXPECT_EQ(Get<Avatar>(*read)->emote, "smile");
        EXPECT_EQ(Get<Birthday>(*read)->year, 2017);
    }

    std::string text = engine.Serialize(profile);
    const std::string known = R"("class":"Birthday")";
    ASSERT_NE(text.find(known), std::string::npos) << text;
    // With its type name changed to an unregistered one, the entry looks as one from a newer build
    // would.
    text.replace(text.find(known), known.size(), R"("class":"Later")");
    auto newer = engine.Deserialize<Profile>(text);
    ASSERT_EQ(newer->Metadata().size(), 2u);
    EXPECT_EQ(Get<Avatar>(*newer)->emote, "smile");
    // The entry still counts among the two, but it is no longer a Birthday, so the lookup by type
    // misses it.
    EXPECT_EQ(Get<Birthday>(*newer), nullptr);
    EXPECT_EQ(newer->Nickname(), "Ann");
    EXPECT_EQ(engine.Serialize(*newer), text) << "written back as it was read";
    // Reading the text again gives a separate object, so the equality has to come from the kept
    // content and not from a shared address.
    EXPECT_TRUE(newer->Metadata()[1]->Equals(*engine.Deserialize<Profile>(text)->Metadata()[1]))
        << "two reads of one kept entry are equal";
}

} // namespace
} // namespace Quillet::Profiles
