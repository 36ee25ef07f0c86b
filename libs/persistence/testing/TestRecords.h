/*
 * Each record names its fields one by one in VisitFields, so a single method serves whichever
 * visitor is passed in. Levels sit by value inside chapters, and chapters by value inside the
 * progression, while Holder reaches other records through shared pointers. RegisterTestRecords
 * gives the types their registry names, and SampleChapter builds a chapter whose values follow
 * entirely from its arguments.
 */
#pragma once
// Records the persistence tests store: a profile-like progress tree, a holder of
// object references, and a record with non-public and ignored fields.

#include "libs/persistence/PersistenceTypes.h"

#include "platform/core/TypeRegistry.h"
#include "platform/io/serialization/Serializable.h"

#include <memory>
#include <string>
#include <vector>

namespace HLDN::Persistence::Testing {

using Platform::Io::FieldFlags;
using Platform::Io::FieldVisitor;
using Platform::Io::Serializable;

class LevelStatus : public Serializable {
public:
    std::string name;
    int stars = 0;
    bool won = false;
    float coins = 0.0f;

    void VisitFields(FieldVisitor& f) override
    {
        f.Field("name", name);
        f.Field("stars", stars);
        f.Field("won", won);
        f.Field("coins", coins);
    }
};

class ChapterStatus : public Serializable {
public:
    std::string name;
    std::vector<LevelStatus> levels;
    LevelStatus best;

    void VisitFields(FieldVisitor& f) override
    {
        f.Field("name", name);
        f.Field("levels", levels);
        f.Field("best", best);
    }
};

class Progression : public Serializable {
public:
    std::vector<ChapterStatus> chapters;
    long long playerCoins = 0;
    double difficulty = 0.0;

    void VisitFields(FieldVisitor& f) override
    {
        f.Field("chapters", chapters);
        f.Field("playerCoins", playerCoins);
        f.Field("difficulty", difficulty);
    }
};

// A subclass, so that a field declared as the base holds another exact type.
class HardLevelStatus : public LevelStatus {
public:
    int hints = 0;

    void VisitFields(FieldVisitor& f) override
    {
        // The base's four fields go first, then hints. Without this call the inherited fields
        // would not reach the visitor.
        LevelStatus::VisitFields(f);
        f.Field("hints", hints);
    }
};

class Holder : public Serializable {
public:
    std::shared_ptr<Serializable> payload;
    std::vector<std::shared_ptr<Serializable>> items;
    std::shared_ptr<LevelStatus> level;
    std::string secret;
    int ignored = 0;

    void VisitFields(FieldVisitor& f) override
    {
        // The declared type is only a base of what the pointer may hold: payload can point to a
        // HardLevelStatus, or be null.
        f.Field("payload", payload, FieldFlags::SerializeReference);
        f.Field("items", items, FieldFlags::SerializeReference);
        f.Field("level", level, FieldFlags::SerializeReference);
        // The member is public in C++; these combined flags are what present it to the visitor as
        // non-public but stored.
        f.Field("secret", secret, FieldFlags::Private | FieldFlags::SerializeField);
        f.Field("ignored", ignored, FieldFlags::JsonIgnore);
    }
};

inline void RegisterTestRecords()
{
    using Platform::Core::TypeRegistry;
    RegisterPersistenceTypes();
    TypeRegistry::Register<LevelStatus, Serializable>("HLDN.Persistence.Testing.LevelStatus");
    TypeRegistry::Register<ChapterStatus, Serializable>("HLDN.Persistence.Testing.ChapterStatus");
    TypeRegistry::Register<Progression, Serializable>("HLDN.Persistence.Testing.Progression");
    // The base given here is the direct one, LevelStatus, not Serializable as for the other
    // records.
    TypeRegistry::Register<HardLevelStatus, LevelStatus>("HLDN.Persistence.Testing.HardLevelStatus");
    TypeRegistry::Register<Holder, Serializable>("HLDN.Persistence.Testing.Holder");
}

// SampleChapter("A", 3) gives levels A-0, A-1 and A-2 with 0, 1 and 2 stars, the first and third
// won. A count of zero or less gives no levels.
inline std::shared_ptr<ChapterStatus> SampleChapter(const std::string& name, int levels)
{
    auto chapter = std::make_shared<ChapterStatus>();
    chapter->name = name;
    for (int i = 0; i < levels; ++i) {
        LevelStatus level;
        level.name = name + "-" + std::to_string(i);
        // Stars cycle through 0 to 3, so level 5 has 1 star.
        level.stars = i % 4;
        level.won = i % 2 == 0;
        level.coins = 0.1f * static_cast<float>(i);
        chapter->levels.push_back(level);
    }
    // A copy of the last level, not of the one with most stars: with five levels it is level 4,
    // which has 0 stars. The empty case is split off because back() on an empty vector is
    // undefined.
    chapter->best = chapter->levels.empty() ? LevelStatus{} : chapter->levels.back();
    return chapter;
}

} // namespace HLDN::Persistence::Testing
