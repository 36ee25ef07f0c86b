/*
 * Checks the carrier of one board line by offering it points and drawn lines, then comparing its
 * points, slots and pieces with the expected ones. The fixture builds a horizontal carrier with
 * points at given x values, and a string of 'X' and '.' shows which slots hold a piece. Elements
 * are matched by place, so a case can query or remove with a fresh element at the right
 * coordinates. Order matters: a segment or ray is cut into slot pieces when its ends are already
 * carrier points, and pieces read from JSON need those points before the second pass. Broken
 * invariants show up in the log, which the cases capture while they run.
 */
#include "game/elements/cargo/ElementCargoLine.h"

#include "game/elements/ElementFactory.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementLengthManager.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementLineHalf.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/skins/SkinManager.h"
#include "game/foundation/json/Json.h"
#include "game/testing/GameState.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using Mirabon::Zovudedu::Skins::SkinManager;
using Platform::Core::Vector2;
using State = ElementBase::State;
using AcceptSnap = ElementCargoBase::AcceptSnap;

// The type part of a piece's id. The whole id is the carrier's id, a colon, this name and the
// carrier's running count, so the first piece of a carrier ends in ElementLineSegment0.
constexpr const char* kSegmentName = "Mirabon.Zovudedu.Core.Elements.ElementLineSegment";

// Collects the log messages sent while it lives. The handler holds this object's address, so the
// destructor must remove it before the list of lines goes away. A capture declared midway through
// a case holds nothing that was logged before it.
class LogCapture {
public:
    LogCapture()
    {
        m_Token = Platform::Core::LogHub::OnMessage().Add(
            [this](const std::string& m, const std::string&, Platform::Core::LogType) { lines.push_back(m); });
    }
    ~LogCapture() { Platform::Core::LogHub::OnMessage().Remove(m_Token); }
    // Compares whole lines, so the trailing space in messages such as "Error Cargo Pnt1 " is part
    // of the match.
    bool Has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    bool HasCargoError() const
    {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test. It catches the bare slot count message as well as the numbered Pnt ones.
        return std::any_of(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.rfind("Error Cargo", 0) == 0; });
    }
    std::vector<std::string> lines;

private:
    Platform::Core::EventToken m_Token = 0;
};

class CargoTest : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    // Makes a new object on each call. A case that removes or looks up a point through it
    // therefore relies on the carrier comparing places, not pointers.
    static std::shared_ptr<ElementPoint> Pnt(float x, float y)
    {
        return ElementBase::Make<ElementPoint>(Vector2{x, y}, State::Constructed);
    }
    // The kind is a template argument because the carrier treats the same two positions
    // differently by exact kind: a segment stops at both, a ray runs on past the second, and a
    // line covers the whole carrier.
    template <class T>
    static std::shared_ptr<T> Line(Vector2 a, Vector2 b, State st = State::Constructed)
    {
        return ElementBase::Make<T>(a, b, st);
    }

    // A horizontal carrier with board points at the given x.
    static std::shared_ptr<ElementCargoLine> Carrier(std::initializer_list<float> xs)
    {
        // These two positions fix the support line and do not become board points. With n separate
        // places the carrier gets n + 2 points and n + 1 slots, and slot k lies between points k
        // and k + 1. For {0, 10, 20}, slot 0 runs from -2000 to 0 and slot 3 from 20 to 2000.
        auto cargo = ElementBase::Make<ElementCargoLine>(Vector2{0, 0}, Vector2{10, 0});
        // The ids of the pieces start with this one, so a fixed id lets the cases predict them.
        cargo->SetID("ElementCargoLine4");
        for (float x : xs) {
            EXPECT_TRUE(cargo->AddElt(Pnt(x, 0)));
        }
        return cargo;
    }
    // Which slots hold a piece.
    static std::string Slots(const ElementCargoLine& cargo)
    {
        // One character for each entry of the list, including goals appended after the slots, so
        // the string can be longer than the number of slots.
        std::string s;
        for (const auto& piece : cargo.m_LSubElt) {
            s += piece ? 'X' : '.';
        }
        return s;
    }
};

TEST_F(CargoTest, WorldEndsLieOnTheLineAtTheDominantAxis)
{
    struct Case {
        Vector2 a, b, end1, end2;
    };
    // In the first row x changes more than y, so the ends sit at x = +-2000 with y = 2000 * 5 / 10
    // = 1000 on the positive side. In the last row y decides: at y = -2000, x is -2000 / -4 = 500.
    // The first end is the negative one on the deciding axis, whichever way round the two
    // positions are given.
    const Case cases[] = {
        {{0, 0}, {10, 5}, {-2000, -1000}, {2000, 1000}},
        {{10, 5}, {0, 0}, {-2000, -1000}, {2000, 1000}}, // given the other way round
        {{3, 0}, {3, 7}, {3, -2000}, {3, 2000}},
        {{3, 7}, {3, 0}, {3, -2000}, {3, 2000}},
        {{0, 0}, {1, -4}, {500, -2000}, {-500, 2000}}, // steep: the y axis decides
    };
    for (const Case& c : cases) {
        auto cargo = ElementBase::Make<ElementCargoLine>(c.a, c.b);
        EXPECT_EQ(cargo->GetExtremPnt1(), c.end1) << c.b.x << "," << c.b.y;
        EXPECT_EQ(cargo->GetExtremPnt2(), c.end2) << c.b.x << "," << c.b.y;
        ASSERT_EQ(cargo->m_LPont.size(), 2u);
        EXPECT_EQ(cargo->m_LPont[0]->m_Pos, c.end1);
        EXPECT_EQ(cargo->m_LPont[0]->m_State, State::Constructed);
        EXPECT_EQ(Slots(*cargo), ".");
        EXPECT_EQ(cargo->GetNbPoint(), 0);
    }

    auto cargo = ElementBase::Make<ElementCargoLine>(Vector2{0, 0}, Vector2{10, 5});
    EXPECT_TRUE(cargo->AddElt(Pnt(0, 0)));
    EXPECT_EQ(cargo->m_LPont.size(), 3u);
    EXPECT_EQ(Slots(*cargo), "..");
    EXPECT_EQ(cargo->GetNbPoint(), 1);
    EXPECT_EQ(cargo->GetPoint(0)->m_Pos, Vector2(0, 0));
    // The offer is 0.25 + 0.04 = 0.29 away in squared distance, which is below 1 and so the same
    // place. True means that the point is on the carrier, not that one was added; the count tells
    // the two apart.
    EXPECT_TRUE(cargo->AddElt(Pnt(0.5f, 0.2f))) << "the same place: already on the carrier";
    EXPECT_EQ(cargo->GetNbPoint(), 1);
    // At x = 4 the line has y = 2, so this point lies more than 5 units from it and is refused.
    EXPECT_FALSE(cargo->AddElt(Pnt(4, 8))) << "off the line";
    EXPECT_EQ(cargo->GetNbPoint(), 1);
    const Vector2 dir = cargo->GetDirection();
    EXPECT_NEAR(dir.x, 2.0f / std::sqrt(5.0f), 1e-5f);
    EXPECT_NEAR(dir.y, 1.0f / std::sqrt(5.0f), 1e-5f);

    LogCapture log;
    EXPECT_FALSE(ElementCargoLine::GetCargot(ElementBase::Make<ElementCircle>().get()));
    EXPECT_TRUE(log.Has("ElementCircle : type non pris en charge par les cargots"));
    auto fromRay = ElementCargoLine::GetCargot(Line<ElementLineHalf>({0, 0}, {0, 1}).get());
    ASSERT_TRUE(fromRay);
    EXPECT_EQ(fromRay->GetExtremPnt2(), Vector2(0, 2000));
    EXPECT_FALSE(ElementCargoLine::GetCargot(Line<ElementLineBase>({0, 0}, {0, 1}).get())) << "exact kinds only";
}

// World ends computed again from rounded positions could move a little at each load, and points or
// pieces that end there would no longer match them. The comparisons are therefore exact rather
// than within a tolerance.
TEST_F(CargoTest, ASupportLineReadBackKeepsItsWorldEndsExactly)
{
    struct Case {
        Vector2 a, b;
    };
    const Case cases[] = {
        {{-2000, 384}, {1969, 384}}, // an end already on the edge
        {{0.1f, 0.3f}, {1000.7f, 333.3f}},
        {{0, 0}, {1000, 999.99f}},         // nearly diagonal: either axis could decide
        {{7.3f, -1.9f}, {-0.4f, 1234.5f}}, // steep
    };
    for (const Case& c : cases) {
        auto cargo = ElementBase::Make<ElementCargoLine>(c.a, c.b);
        const Vector2 end1 = cargo->GetExtremPnt1();
        const Vector2 end2 = cargo->GetExtremPnt2();
        EXPECT_TRUE(std::fabs(end1.x) == 2000 || std::fabs(end1.y) == 2000) << end1.x << "," << end1.y;
        // Each round reads back the carrier that the round before produced, so a small drift would
        // add up, while the expected ends stay those of the first carrier.
        for (int round = 0; round < 3; ++round) {
            const auto text =
                Mirabon::Zovudedu::Json::Json::Serialize(Mirabon::Zovudedu::Json::JsonValue(cargo->GetData()), false);
            auto value = Mirabon::Zovudedu::Json::Json::Deserialize(*text);
            cargo =
                std::dynamic_pointer_cast<ElementCargoLine>(ElementFactory::Instance().Deserialize(value.AsObject()));
            ASSERT_TRUE(cargo);
            EXPECT_EQ(cargo->GetExtremPnt1(), end1) << c.b.x << "," << c.b.y << " round " << round;
            EXPECT_EQ(cargo->GetExtremPnt2(), end2) << c.b.x << "," << c.b.y << " round " << round;
        }
    }
}

// Walks one segment through adding, offering again and the lookups. The points are -2000, 0, 10,
// 20, 30 and 2000, so a segment between 0 and 20 covers slots 1 and 2.
TEST_F(CargoTest, SegmentFillsItsSlotsOnceWithPieceIds)
{
    auto cargo = Carrier({0, 10, 20, 30});
    EXPECT_EQ(Slots(*cargo), ".....");
    auto segment = Line<ElementLineSegment>({20, 0}, {0, 0}, State::Starter);
    EXPECT_FALSE(cargo->FindIfEltAlreadyExist(segment.get(), AcceptSnap::All));
    EXPECT_FALSE(cargo->AddElt(segment)) << "the pieces stand for the segment";
    EXPECT_EQ(Slots(*cargo), ".XX..");
    ASSERT_TRUE(cargo->m_LSubElt[1]->IsExactly<ElementLineSegment>());
    // The count follows the carrier's order, not the segment's: slot 1 gets 0 and slot 2 gets 1
    // although the segment was given from 20 to 0.
    EXPECT_EQ(cargo->m_LSubElt[1]->m_ID, std::string("ElementCargoLine4:") + kSegmentName + "0");
    EXPECT_EQ(cargo->m_LSubElt[2]->m_ID, std::string("ElementCargoLine4:") + kSegmentName + "1");
    EXPECT_EQ(cargo->m_LSubElt[1]->m_ColorID, ElementBase::CreateColorID(cargo->m_LSubElt[1]->m_ID));
    EXPECT_EQ(cargo->m_LSubElt[2]->m_State, State::Starter);
    auto piece = std::static_pointer_cast<ElementLineSegment>(cargo->m_LSubElt[1]);
    EXPECT_EQ(piece->m_P1, Vector2(0, 0)) << "pieces run along the carrier";
    EXPECT_EQ(piece->m_P2, Vector2(10, 0));

    // This copies the pointers, so the comparison below holds only if the slots still have the
    // very same piece objects, not equal replacements. The unchanged id count shows that no piece
    // was made and thrown away.
    const auto before = cargo->m_LSubElt;
    cargo->AddElt(Line<ElementLineSegment>({0, 0}, {20, 0}));
    EXPECT_EQ(cargo->m_LSubElt, before) << "nothing new";
    EXPECT_EQ(cargo->m_IDCount, 2);
    EXPECT_TRUE(cargo->FindIfEltAlreadyExist(segment.get(), AcceptSnap::All));
    EXPECT_TRUE(cargo->ContainElt(segment.get()));
    EXPECT_TRUE(cargo->ContainsSegment({0, 0}, {20, 0}));
    EXPECT_FALSE(cargo->ContainsSegment({0, 0}, {30, 0}));
    EXPECT_TRUE(cargo->FindIfEltAlreadyExist(Line<ElementLineSegment>({10, 0}, {10, 0}).get(), AcceptSnap::All))
        << "no slot to cover";
    EXPECT_FALSE(cargo->FindIfEltAlreadyExist(Line<ElementLineSegment>({5, 0}, {20, 0}).get(), AcceptSnap::All))
        << "an end that is not a carrier point";
    EXPECT_EQ(cargo->GetSegFromPont(Vector2{10, 0}).size(), 2u);
    EXPECT_EQ(cargo->GetNbSubElt(), 2);
    EXPECT_EQ(cargo->GetEltByID(before[2]->m_ID), before[2]);

    // The interval is slots 1 to 3, handed back in the segment's own direction as 3, 2, 1. Slot 3
    // is empty and keeps its place as a null entry, so callers must test each entry.
    // GetLSubSegFromSeg leaves such entries out, which gives 2 instead of 3.
    const auto reversed = cargo->GetSubElt(*Line<ElementLineSegment>({30, 0}, {0, 0}));
    ASSERT_EQ(reversed.size(), 3u);
    EXPECT_FALSE(reversed[0]) << "the empty slot, first against the carrier's order";
    EXPECT_EQ(reversed[2], before[1]);
    EXPECT_EQ(cargo->GetLSubSegFromSeg(*Line<ElementLineSegment>({30, 0}, {0, 0})).size(), 2u);

    // The position is 2 units above the piece from 0 to 10, inside the radius of 3. The next one
    // lies on the carrier itself but 5 units past the end of the nearest piece.
    EXPECT_TRUE(cargo->DoTouch({5, 2}, 3.0f));
    EXPECT_FALSE(cargo->DoTouch({25, 0}, 3.0f)) << "over the empty slot";
    const auto near = cargo->GetLEltFromPos({15, 1}, 2.0f, AcceptSnap::NoTarget, {"ElementLineSegment"});
    ASSERT_TRUE(near.has_value());
    EXPECT_EQ(near->size(), 1u);
    // The pieces are segments, so a filter that names ElementLine lets none through. The result is
    // then an empty list and not an absent one, which is why it can be read without a test here.
    EXPECT_TRUE(cargo->GetLEltFromPos({15, 1}, 2.0f, AcceptSnap::All, {"ElementLine"})->empty());
    // Slots 1 and 2 meet at x = 10, and the sign of the direction along the carrier picks the one
    // after or before the point.
    EXPECT_EQ(cargo->GetSubSegFromPntDir({10, 0}, {1, 0}), before[2]);
    EXPECT_EQ(cargo->GetSubSegFromPntDir({10, 0}, {-1, 0}), before[1]);
}

// The slots are -2000 to 0, 0 to 10, 10 to 20 and 20 to 2000. A ray from 10 through 20 fills the
// last two, and the opposite ray fills the first two. Nothing records that two rays did it: once
// every slot is filled, the carrier answers as if a whole line had been drawn.
TEST_F(CargoTest, RaysAndLinesReachTheWorldEnds)
{
    auto cargo = Carrier({0, 10, 20});
    cargo->AddElt(Line<ElementLineHalf>({10, 0}, {20, 0}));
    EXPECT_EQ(Slots(*cargo), "..XX");
    EXPECT_EQ(cargo->GetNbHalfLine(), 1);
    EXPECT_EQ(std::static_pointer_cast<ElementLineSegment>(cargo->m_LSubElt[3])->m_P2, Vector2(2000, 0));
    EXPECT_FALSE(cargo->CanShowMacaron());
    cargo->AddElt(Line<ElementLineHalf>({10, 0}, {0, 0}));
    EXPECT_EQ(Slots(*cargo), "XXXX");
    EXPECT_EQ(cargo->GetNbHalfLine(), 2);
    EXPECT_TRUE(cargo->CanShowMacaron());
    EXPECT_TRUE(cargo->FindIfEltAlreadyExist(Line<ElementLine>({0, 0}, {20, 0}).get(), AcceptSnap::All));

    auto other = Carrier({0, 5});
    other->AddElt(Line<ElementLine>({5, 0}, {0, 0}));
    EXPECT_EQ(Slots(*other), "XXX") << "a line fills every slot whatever its points";
    EXPECT_TRUE(other->RemoveElt(Line<ElementLine>({5, 0}, {0, 0})));
    EXPECT_EQ(Slots(*other), "...");
    EXPECT_FALSE(other->RemoveElt(Line<ElementLine>({5, 0}, {7, 0}))) << "an end that is not a carrier point";
}

TEST_F(CargoTest, VerifyCargoReportsABrokenPieceInEverySlot)
{
    // Four slots, all filled by a line: each in turn gets a piece that no longer
    // ends at its points, the outer ones included.
    for (int slot = 0; slot < 4; ++slot) {
        // Each slot gets a new carrier because VerifyCargo reports without repairing, so a piece
        // broken in one round would still be reported in the next.
        auto cargo = Carrier({0, 10, 20});
        cargo->AddElt(Line<ElementLine>({0, 0}, {10, 0}));
        ASSERT_EQ(Slots(*cargo), "XXXX");
        LogCapture log;
        cargo->VerifyCargo();
        EXPECT_FALSE(log.HasCargoError()) << "a sound carrier, slot " << slot;
        auto piece = std::static_pointer_cast<ElementLineBase>(cargo->m_LSubElt[slot]);
        // Five units put the end well past the same-place distance of 1. A move of less than that
        // would still count as ending at its point.
        piece->m_P2 = piece->m_P2 + Vector2{0, 5};
        cargo->VerifyCargo();
        EXPECT_TRUE(log.Has("Error Cargo Pnt1 ")) << "slot " << slot;
    }

    // A point added beside the last slot checks the two it splits.
    auto cargo = Carrier({0, 10, 20});
    cargo->AddElt(Line<ElementLineHalf>({10, 0}, {20, 0}));
    ASSERT_EQ(Slots(*cargo), "..XX");
    // The last piece runs from 20 to 2000, and its far end is now 3 units off the world end. The
    // split at 30 hands that end on unchanged to the second half, in slot 4, so the check made
    // while adding the point must look at both halves.
    std::static_pointer_cast<ElementLineBase>(cargo->m_LSubElt[3])->m_P2 = {2000, 3};
    LogCapture log;
    ASSERT_TRUE(cargo->AddElt(Pnt(30, 0)));
    EXPECT_EQ(Slots(*cargo), "..XXX");
    EXPECT_TRUE(log.Has("Error Cargo Pnt1 ")) << "the old piece, now in the last slot";
}

TEST_F(CargoTest, ASplitReportsEachBrokenHalfAndABrokenSlotCount)
{
    // The segment between 10 and 20 is broken before a point at 15 splits it: the
    // first half keeps its first end, the old piece its second.
    struct Case {
        const char* name;
        Vector2 p1, p2;
        bool extraSlot;
        std::vector<std::string> errors;
    };
    // The new point at 15 gives the first half the old first end and leaves the old piece its
    // second end. With a first end at 15.3 the first half runs from 15.3 to 15: it misses its
    // point at 10 and is left with both ends within a unit of 15, which adds the Pnt3 message.
    // With both ends off by 5, each half reports once.
    const Case cases[] = {
        {"a sound piece", {10, 0}, {20, 0}, false, {}},
        {"the first end off its point", {10, 5}, {20, 0}, false, {"Error Cargo Pnt1 "}},
        {"the second end off its point", {10, 0}, {20, 5}, false, {"Error Cargo Pnt1 "}},
        {"the first end near the new point", {15.3f, 0}, {20, 0}, false, {"Error Cargo Pnt1 ", "Error Cargo Pnt3 "}},
        {"the second end near the new point", {10, 0}, {15.2f, 0}, false, {"Error Cargo Pnt1 ", "Error Cargo Pnt3 "}},
        {"both ends off", {10, 5}, {20, 5}, false, {"Error Cargo Pnt1 ", "Error Cargo Pnt1 "}},
        {"a slot too many", {10, 0}, {20, 0}, true, {"Error Cargo "}},
    };
    for (const Case& c : cases) {
        auto cargo = Carrier({0, 10, 20});
        cargo->AddElt(Line<ElementLineSegment>({10, 0}, {20, 0}));
        ASSERT_EQ(Slots(*cargo), "..X.") << c.name;
        auto piece = std::static_pointer_cast<ElementLineBase>(cargo->m_LSubElt[2]);
        piece->m_P1 = c.p1;
        piece->m_P2 = c.p2;
        if (c.extraSlot) {
            // Five points now stand against five slots instead of four. The split still goes
            // through, and the surplus stays at six slots for six points, which brings the bare
            // count message.
            cargo->m_LSubElt.push_back(nullptr);
        }
        LogCapture log;
        ASSERT_TRUE(cargo->AddElt(Pnt(15, 0))) << c.name;
        std::vector<std::string> errors;
        // Keeps order and repeats, so the comparison also fails when a half is reported twice or
        // not at all.
        std::copy_if(log.lines.begin(), log.lines.end(), std::back_inserter(errors),
                     [](const std::string& l) { return l.rfind("Error Cargo", 0) == 0; });
        EXPECT_EQ(errors, c.errors) << c.name;
        EXPECT_EQ(Slots(*cargo), c.extraSlot ? "..XX.." : "..XX.") << c.name;
    }

    // A point in an empty slot checks only the slot count.
    auto cargo = Carrier({0, 10, 20});
    cargo->m_LSubElt.push_back(nullptr);
    LogCapture log;
    ASSERT_TRUE(cargo->AddElt(Pnt(15, 0)));
    // Compares the whole log and not just the cargo errors, so any other message while adding the
    // point would fail here too.
    EXPECT_EQ(log.lines, std::vector<std::string>{"Error Cargo "});
}

// A split keeps the old object as the half after the new point and makes a new one for the half
// before it. Whoever holds the old piece still has a valid piece with the same id, but one that
// now starts at the new point.
TEST_F(CargoTest, NewPointSplitsThePieceUnderItAndTheFirstHalfGetsTheNewId)
{
    auto cargo = Carrier({0, 20});
    cargo->AddElt(Line<ElementLineSegment>({0, 0}, {20, 0}, State::Target));
    const auto old = std::static_pointer_cast<ElementLineSegment>(cargo->m_LSubElt[1]);
    // The text is copied before the split, since reading it from the piece afterwards would
    // compare the id with itself.
    const std::string oldID = old->m_ID;
    LogCapture log;
    EXPECT_TRUE(cargo->AddElt(Pnt(8, 0)));
    EXPECT_EQ(Slots(*cargo), ".XX.");
    const auto first = std::static_pointer_cast<ElementLineSegment>(cargo->m_LSubElt[1]);
    const auto second = std::static_pointer_cast<ElementLineSegment>(cargo->m_LSubElt[2]);
    EXPECT_EQ(second, old);
    EXPECT_EQ(second->m_ID, oldID);
    EXPECT_EQ(second->m_P1, Vector2(8, 0));
    EXPECT_EQ(second->m_P2, Vector2(20, 0));
    EXPECT_EQ(first->m_ID, std::string("ElementCargoLine4:") + kSegmentName + "1");
    EXPECT_EQ(first->m_P1, Vector2(0, 0));
    EXPECT_EQ(first->m_P2, Vector2(8, 0));
    // The colour is taken over from the old piece and not made from the new id, so both halves
    // share one colour and it does not identify a single half.
    EXPECT_EQ(first->m_ColorID, old->m_ColorID) << "a picking colour is given once";
    EXPECT_EQ(first->m_State, State::Target);
    EXPECT_TRUE(old->GetSkinLine()->m_WidthHasChanged);
    // The new half is a whole element of its own: name, kinds, JSON and its own skin.
    EXPECT_TRUE(first->IsExactly<ElementLineSegment>());
    EXPECT_EQ(first->m_NameElt, "ElementLineSegment");
    EXPECT_EQ(first->m_TimeOfCreation, old->m_TimeOfCreation);
    EXPECT_TRUE(first->GetData() == Line<ElementLineSegment>({0, 0}, {8, 0}, State::Target)->GetData());
    const auto skin = first->GetSkinLine();
    ASSERT_NE(skin, nullptr);
    EXPECT_NE(skin, old->GetSkinLine());
    // A skin refers back to one element. If the halves shared a skin, that reference could fit
    // only one of them, so each half needs its own, with the same material and width.
    EXPECT_EQ(skin->element, first.get());
    EXPECT_EQ(old->GetSkinLine()->element, old.get());
    EXPECT_EQ(skin->GetMaterial(), old->GetSkinLine()->GetMaterial());
    EXPECT_EQ(skin->m_Width, old->GetSkinLine()->m_Width);
    EXPECT_TRUE(skin->m_WidthHasChanged);
    EXPECT_FALSE(log.HasCargoError());

    // A point in an empty slot splits it into two empty ones.
    EXPECT_TRUE(cargo->AddElt(Pnt(40, 0)));
    EXPECT_EQ(Slots(*cargo), ".XX..");
}

// A piece takes the carrier's id as it stands when the piece is made, and pieces made earlier keep
// their names. Anything remembered about the id between two splits must therefore notice every
// kind of change to it, including a direct write to the field.
TEST_F(CargoTest, PiecesAreNamedAfterTheCarriersIdAtTheirSplit)
{
    auto cargo = Carrier({0, 100});
    cargo->AddElt(Line<ElementLineSegment>({0, 0}, {100, 0}));
    ASSERT_TRUE(cargo->AddElt(Pnt(50, 0)));
    EXPECT_EQ(cargo->m_LSubElt[1]->m_ID, std::string("ElementCargoLine4:") + kSegmentName + "1");
    // A new id of the same length, a shorter one, one that starts like the old one,
    // and the id written straight into the field.
    struct Case {
        const char* id;
        float x;
    };
    // The segment used number 0 and the split at 50 used number 1. The four cases take 2 to 5,
    // which leaves 6 for the last split.
    int count = 2;
    for (const Case& c : {Case{"ElementCargoLine5", 10}, Case{"L7", 20}, Case{"L", 30}, Case{"L7:", 40}}) {
        cargo->SetID(c.id);
        ASSERT_TRUE(cargo->AddElt(Pnt(c.x, 0)));
        // The index of the new point less one is the slot that ends at it, and that slot holds the
        // first half with the new id. The point at 10 has index 2, after -2000 and 0, so its piece
        // is in slot 1.
        const int slot = cargo->FindPntInList({c.x, 0}) - 1;
        EXPECT_EQ(cargo->m_LSubElt[slot]->m_ID, std::string(c.id) + ":" + kSegmentName + std::to_string(count)) << c.id;
        ++count;
    }
    cargo->m_ID = "Direct";
    ASSERT_TRUE(cargo->AddElt(Pnt(60, 0)));
    EXPECT_EQ(cargo->m_LSubElt[cargo->FindPntInList({60, 0}) - 1]->m_ID, std::string("Direct:") + kSegmentName + "6");
}

TEST_F(CargoTest, PointsInAnyOrderKeepPointsPiecesAndTheirOwnersInStep)
{
    // A drawn whole line, then points in a shuffled order: every insert lands in the
    // middle of both lists, which must stay in order with one owner per entry.
    auto cargo = Carrier({0, 10});
    cargo->AddElt(Line<ElementLine>({0, 0}, {10, 0}));
    std::vector<float> xs;
    for (int i = 0; i < 40; ++i) {
        // Gives -497, -472 and so on up to 478. The value nearest to a board point is 3, which is
        // 3 units from 0, so none counts as the same place and all 40 are added.
        xs.push_back(static_cast<float>(i * 25 - 497));
    }
    // The fixed seed repeats the same shuffle on each run with a given standard library.
    std::shuffle(xs.begin(), xs.end(), std::mt19937(7));
    std::vector<std::shared_ptr<ElementPoint>> kept;
    LogCapture log;
    for (float x : xs) {
        kept.push_back(Pnt(x, 0));
        ASSERT_TRUE(cargo->AddElt(kept.back()));
    }
    EXPECT_FALSE(log.HasCargoError());
    const auto& points = cargo->m_LPont;
    // The 40 new points join two board points and two world ends, 44 in all, with 43 slots between
    // them.
    ASSERT_EQ(points.size(), xs.size() + 4);
    ASSERT_EQ(cargo->m_LSubElt.size(), xs.size() + 3);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        EXPECT_LT(points[i]->m_Pos.x, points[i + 1]->m_Pos.x) << i;
        const auto piece = std::dynamic_pointer_cast<ElementLineSegment>(cargo->m_LSubElt[i]);
        ASSERT_NE(piece, nullptr) << i;
        EXPECT_EQ(piece->m_P1, points[i]->m_Pos) << i;
        EXPECT_EQ(piece->m_P2, points[i + 1]->m_Pos) << i;
        // The slot, and the copy here.
        EXPECT_EQ(piece.use_count(), 2) << i;
    }
    for (const auto& point : kept) {
        EXPECT_EQ(point.use_count(), 2) << "kept here and by the carrier";
    }
    // Drawing the line over three slots used three ids, and each of the 40 splits used one more,
    // for the single new half.
    EXPECT_EQ(cargo->m_IDCount, static_cast<int>(xs.size()) + 3);
}

TEST_F(CargoTest, AnOrderThatCannotBeRebuiltIsNeverTakenAsKnown)
{
    // A caller edits the handed-out point list: one point fewer, two swapped. The
    // order known for the old count cannot be rebuilt; once a point brings the
    // count back to it, every point must still be found.
    auto cargo = Carrier({0, 10, 20});
    ASSERT_EQ(cargo->FindPntInList({20, 0}), 3) << "the order is known for five points";
    // This is the carrier's own list and not a copy, so edits bypass the bookkeeping and later
    // additions show through the same reference.
    auto& points = cargo->GetLPoint();
    points.erase(points.begin() + 3);
    // One point fewer needs one slot fewer, or the count of slots would be broken as well as the
    // order.
    cargo->m_LSubElt.pop_back();
    // The list is now -2000, 10, 0, 2000. A search that trusted the order could pass by 0, so the
    // carrier has to look at the points one by one.
    std::swap(points[1], points[2]);
    EXPECT_EQ(cargo->FindPntInList({0, 0}), 2) << "out of order: looked up one by one";
    // Brings the count back to five, the count for which the order was last known. Comparing
    // counts alone would now accept the old orders for a list that still runs -2000, 10, 0, 30,
    // 2000.
    ASSERT_TRUE(cargo->AddElt(Pnt(30, 0)));
    ASSERT_EQ(points.size(), 5u);
    EXPECT_EQ(cargo->FindPntInList({30, 0}), 3);
    EXPECT_EQ(cargo->FindPntInList({0, 0}), 2);
    EXPECT_EQ(cargo->FindPntInList({10, 0}), 1);
    EXPECT_TRUE(cargo->AddElt(Pnt(30, 0))) << "already on the carrier";
    EXPECT_EQ(points.size(), 5u) << "and not added twice";

    // Back in order, the order is known again and new points land in place.
    std::swap(points[1], points[2]);
    // The list is sorted again as -2000, 0, 10, 30, 2000, so 25 belongs at index 3 and pushes 30
    // to index 4.
    ASSERT_TRUE(cargo->AddElt(Pnt(25, 0)));
    const bool ordered = std::is_sorted(points.begin(), points.end(),
                                        [](const auto& a, const auto& b) { return a->m_Pos.x < b->m_Pos.x; });
    EXPECT_TRUE(ordered);
    EXPECT_EQ(cargo->FindPntInList({25, 0}), 3);
    EXPECT_EQ(cargo->FindPntInList({30, 0}), 4);
}

TEST_F(CargoTest, APointNearerThanTheSamePlaceDistanceToAnyCarrierPointIsNotAddedAgain)
{
    // Points at 1, 3 and 5: the same place is nearer than 1 (squared), so each
    // offer either finds a neighbour or takes its place in the order.
    struct Case {
        float x;
        bool added;
    };
    // At 5.99 the offer is 0.99 from the point at 5, which still counts as that point. At 2 it is
    // exactly 1 from both 1 and 3, and the test is strict, so it becomes a point of its own.
    const Case cases[] = {
        {1.0f, false}, {0.1f, false},  {1.9f, false}, {2.5f, false},
        {3.4f, false}, {5.99f, false}, {2.0f, true}, // exactly 1 from both neighbours: a place of its own between them
        {-0.5f, true}, {7.0f, true},   {4.0f, true},
    };
    for (const Case& c : cases) {
        auto cargo = Carrier({1, 3, 5});
        // True in every row, whether or not a point was added, so the number of points is what
        // decides below.
        EXPECT_TRUE(cargo->AddElt(Pnt(c.x, 0))) << c.x;
        EXPECT_EQ(cargo->GetNbPoint(), c.added ? 4 : 3) << c.x;
        EXPECT_EQ(cargo->m_LSubElt.size() + 1, cargo->m_LPont.size()) << c.x;
        const bool ordered = std::is_sorted(cargo->m_LPont.begin(), cargo->m_LPont.end(),
                                            [](const auto& a, const auto& b) { return a->m_Pos.x < b->m_Pos.x; });
        EXPECT_TRUE(ordered) << c.x;
    }
}

// The two names differ by one letter but not in strictness alone: ContainsPnt uses the squared
// same-place distance of 1, ContainPnt one of 1e-10. Swapping them changes whether a position half
// a unit off counts as a carrier point.
TEST_F(CargoTest, ContainsPntFindsAPointAtTheSamePlaceWhereContainPntNeedsTheExactOne)
{
    auto cargo = Carrier({1, 3, 5});
    struct Case {
        Vector2 pos;
        bool near, exact;
    };
    const Case cases[] = {
        {{3, 0}, true, true},
        {{3.5f, 0.5f}, true, false}, // squared distance 0.5: the same place
        {{4, 0}, false, false},      // exactly 1 away: no longer the same place
        {{-2000, 0}, true, true},    // a world end counts
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cargo->ContainsPnt(c.pos), c.near) << c.pos.x << "," << c.pos.y;
        EXPECT_EQ(cargo->ContainPnt(c.pos), c.exact) << c.pos.x << "," << c.pos.y;
    }
}

// The ends are matched in either order, each within the same-place distance. A marker from 0 to 9
// fails because its end is exactly 1 unit from 10, and one of equal length along y fails because
// only one end fits.
TEST_F(CargoTest, ALengthMarkerIsAtTheSegmentsPlaceWhicheverWayRound)
{
    const auto segment = Line<ElementLineSegment>({0, 0}, {10, 0});
    struct Case {
        Vector2 a, b;
        bool same;
    };
    const Case cases[] = {
        {{0, 0}, {10, 0}, true}, {{10, 0}, {0, 0}, true},  {{0.5f, 0.5f}, {10, 0.5f}, true},
        {{0, 0}, {9, 0}, false}, {{0, 0}, {0, 10}, false},
    };
    for (const Case& c : cases) {
        const auto length = ElementBase::Make<ElementLength>(c.a, c.b, State::Constructed, false);
        EXPECT_EQ(ElementCargoLine::AreAtSamePlace(*length, *segment), c.same) << c.a.x << "," << c.b.x << "," << c.b.y;
    }
}

// Here no board point stands beside the piece, so a split goes from one slot to two. Removing the
// point does not bring the whole line back: with no other board point left, the two halves are
// dropped and one empty slot remains.
TEST_F(CargoTest, SinglePieceOfAWholeLineSplitsToo)
{
    // A line through two world ends and no board point: its only slot is filled.
    auto cargo = Carrier({});
    cargo->AddElt(Line<ElementLine>(cargo->GetExtremPnt1(), cargo->GetExtremPnt2()));
    EXPECT_EQ(Slots(*cargo), "X");
    LogCapture log;
    EXPECT_TRUE(cargo->AddElt(Pnt(5, 0)));
    EXPECT_EQ(Slots(*cargo), "XX") << "one slot more for the point, as for any other piece";
    EXPECT_EQ(cargo->m_LPont.size(), 3u);
    EXPECT_FALSE(log.HasCargoError());
    EXPECT_FALSE(log.Has("Empty line not null in EltCargoLine.AddEltPnt"));
    EXPECT_TRUE(cargo->RemoveElt(Pnt(5, 0)));
    EXPECT_EQ(cargo->m_LPont.size(), 2u);
    EXPECT_EQ(Slots(*cargo), ".");
    EXPECT_FALSE(log.HasCargoError());
}

// Shows the three outcomes of removing a point. Two filled slots merge when at least two other
// board points remain in these cases, an empty neighbour leaves the joined slot empty, and with a
// single board point left both pieces go. Slots further away keep their pieces, though their index
// drops by one.
TEST_F(CargoTest, RemovingAPointMergesItsPiecesOrEmptiesOnlyTheTwoBesideIt)
{
    auto cargo = Carrier({0, 10, 20, 30});
    cargo->AddElt(Line<ElementLineSegment>({0, 0}, {20, 0}));
    const auto a = std::static_pointer_cast<ElementLineSegment>(cargo->m_LSubElt[1]);
    const auto b = std::static_pointer_cast<ElementLineSegment>(cargo->m_LSubElt[2]);
    LogCapture log;
    EXPECT_TRUE(cargo->RemoveElt(Pnt(10, 0)));
    EXPECT_EQ(Slots(*cargo), ".X..");
    // The survivor is the same object as before, stretched back to the first end of the piece that
    // goes, so a pointer to the later piece stays in the carrier while one to the earlier piece
    // does not.
    EXPECT_EQ(cargo->m_LSubElt[1], b) << "the piece after the point stays";
    EXPECT_EQ(b->m_P1, Vector2(0, 0));
    EXPECT_EQ(b->m_P2, Vector2(20, 0));
    EXPECT_FLOAT_EQ(b->m_TimeStamp, -1.0f);
    EXPECT_EQ(a->m_SkinBase->element, nullptr) << "the piece before lets its skin go";
    EXPECT_FALSE(log.HasCargoError());

    // Next to an empty slot: only the piece that lost its end goes.
    auto other = Carrier({0, 10, 20, 30});
    other->AddElt(Line<ElementLineSegment>({0, 0}, {10, 0}));
    other->AddElt(Line<ElementLineSegment>({20, 0}, {30, 0}));
    EXPECT_EQ(Slots(*other), ".X.X.");
    const auto kept = other->m_LSubElt[3];
    // Slots 1 and 2, from 0 to 10 and from 10 to 20, become one empty slot from 0 to 20. The drawn
    // piece from 20 to 30 moves from slot 3 to slot 2.
    EXPECT_TRUE(other->RemoveElt(Pnt(10, 0)));
    EXPECT_EQ(Slots(*other), "..X.") << "the other drawn segment stays";
    EXPECT_EQ(other->m_LSubElt[2], kept);
    EXPECT_FALSE(log.HasCargoError());

    // Both filled with a single other board point left: no merge, the two go.
    auto few = Carrier({0, 10});
    few->AddElt(Line<ElementLine>({0, 0}, {10, 0}));
    EXPECT_EQ(Slots(*few), "XXX");
    EXPECT_TRUE(few->RemoveElt(Pnt(0, 0)));
    // The slots on either side of 0 are joined and emptied, while the piece from 10 to 2000 stays.
    EXPECT_EQ(Slots(*few), ".X");

    EXPECT_FALSE(few->RemoveElt(Pnt(50, 0))) << "not a carrier point";
    EXPECT_FALSE(few->RemoveElt(Pnt(-2000, 0))) << "the world ends stay";
    EXPECT_EQ(few->m_LPont.size(), 3u);
}

TEST_F(CargoTest, AMergedPieceStaysAGoalWhileEitherHalfIsOne)
{
    // The point between the two pieces is erased: a goal half drawn must not
    // count as drawn whole, nor a goal beside a drawn piece as gone.
    struct Case {
        const char* what;
        State before;
        State after;
        State merged;
    };
    // The piece after the point is the object that survives. In the first two rows it is not an
    // open goal itself, so the goal state has to come from the piece that is dropped. In the next
    // two rows the survivor is the goal and must not take over the finished or drawn state.
    const Case cases[] = {
        {"goal, its second half drawn", State::Target, State::TargetComplete, State::Target},
        {"goal, then a drawn segment", State::Target, State::Constructed, State::Target},
        {"goal, its first half drawn", State::TargetComplete, State::Target, State::Target},
        {"drawn, then a goal", State::Constructed, State::Target, State::Target},
        {"drawn both", State::Constructed, State::Constructed, State::Constructed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto cargo = Carrier({0, 10, 20, 30});
        cargo->AddElt(Line<ElementLineSegment>({0, 0}, {20, 0}));
        cargo->m_LSubElt[1]->SetState(c.before, true);
        cargo->m_LSubElt[2]->SetState(c.after, true);
        EXPECT_TRUE(cargo->RemoveElt(Pnt(10, 0)));
        ASSERT_EQ(Slots(*cargo), ".X..");
        const auto merged = std::static_pointer_cast<ElementLineSegment>(cargo->m_LSubElt[1]);
        EXPECT_EQ(merged->m_P1, Vector2(0, 0));
        EXPECT_EQ(merged->m_P2, Vector2(20, 0));
        EXPECT_EQ(merged->GetState(), c.merged);
    }
}

// A goal is stored as one piece per slot, and each piece is completed by itself. A drawn line must
// contain a piece from end to end to complete it.
TEST_F(CargoTest, TargetPiecesAreCompletedOnlyWhereTheNewLineCoversThem)
{
    auto cargo = Carrier({0, 10, 20, 30});
    cargo->AddElt(Line<ElementLineSegment>({0, 0}, {30, 0}, State::Target));
    // The slot is filled, but with a goal. NoTarget leaves goals out, so the segment still counts
    // as not drawn.
    EXPECT_FALSE(cargo->FindIfEltAlreadyExist(Line<ElementLineSegment>({0, 0}, {10, 0}).get(), AcceptSnap::NoTarget));
    cargo->AddElt(Line<ElementLineSegment>({0, 0}, {20, 0}));
    EXPECT_EQ(cargo->m_LSubElt[1]->m_State, State::TargetComplete);
    EXPECT_EQ(cargo->m_LSubElt[2]->m_State, State::TargetComplete);
    EXPECT_EQ(cargo->m_LSubElt[3]->m_State, State::Target);

    auto shorter = Line<ElementLineSegment>({25, 0}, {40, 0});
    EXPECT_FALSE(cargo->TestTargetOnNewElt(shorter.get())) << "overlapping is not containing";
    EXPECT_EQ(cargo->m_LSubElt[3]->m_State, State::Target);
    // The ray starts at 0 and runs on past 30, so it contains the remaining piece from 20 to 30.
    // This call tests the ray against the goals without adding it to the carrier.
    EXPECT_TRUE(cargo->TestTargetOnNewElt(Line<ElementLineHalf>({0, 0}, {10, 0}).get()));
    EXPECT_EQ(cargo->m_LSubElt[3]->m_State, State::TargetComplete);
    EXPECT_FALSE(cargo->TestTargetOnNewElt(Line<ElementLineSegment>({0, 0}, {30, 0}, State::Target).get()))
        << "a target completes nothing";

    // A target line that fits no interval but lies on the carrier follows the slots.
    auto lone = Carrier({0});
    // Neither 50 nor 60 is a carrier point, so the goal has no interval of slots to fill. It is
    // kept whole at index 2, right after the two slots from -2000 to 0 and from 0 to 2000.
    const auto goal = Line<ElementLineSegment>({50, 0}, {60, 0}, State::Target);
    EXPECT_TRUE(lone->AddElt(goal));
    ASSERT_EQ(lone->m_LSubElt.size(), 3u);
    EXPECT_EQ(lone->m_LSubElt[2], goal) << "the offered line itself, shared";
    EXPECT_FALSE(lone->AddEltLineBase(nullptr));
    EXPECT_FALSE(lone->AddEltPnt(nullptr));
    EXPECT_FALSE(lone->AddElt(Line<ElementLineSegment>({50, 5}, {60, 5}, State::Target)));
    EXPECT_FALSE(lone->AddElt(Line<ElementLineSegment>({50, 0}, {60, 0}))) << "not a target";
    LogCapture log;
    // The new point adds a slot in front of the appended goal, which moves from index 2 to 3. The
    // count check has to leave appended goals out, or four entries for four points would be
    // reported.
    lone->AddElt(Pnt(10, 0));
    EXPECT_EQ(Slots(*lone), "...X") << "the appended line stays after the slots";
    EXPECT_FALSE(log.HasCargoError());
}

TEST_F(CargoTest, AWholeGoalRayIsCompletedOnlyByARayThatReachesBackToItsStart)
{
    // Ch2AngleBisector: the goal ray from A ends where no board point lies when
    // the level opens, so it is kept whole after the slots; the equal circles
    // later cross it at X1, 30 units from A, and at X2.
    const Vector2 A{362, 534};
    const Vector2 end{659.719970703125f, 390.907989501953f};
    const Vector2 X1{389.219055175781f, 520.917846679688f};
    const Vector2 X2{659.719909667969f, 390.908386230469f};
    struct Case {
        const char* drawn;
        Vector2 from;
        Vector2 through;
        bool completes;
    };
    // The second start is X1 mirrored through A, about 30 units behind it, so that ray covers the
    // goal. The third leaves the stretch from A to X1 undrawn and must not complete it.
    const Case cases[] = {
        {"from A", A, X1, true},
        {"from behind A, covering the goal", A * 2.0f - X1, A, true},
        {"from X1, short of A", X1, X2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawn);
        auto cargo = ElementBase::Make<ElementCargoLine>(A, end);
        ASSERT_TRUE(cargo->AddElt(Pnt(A.x, A.y)));
        const auto goal = Line<ElementLineHalf>(A, end, State::Target);
        ASSERT_TRUE(cargo->AddElt(goal));
        // X2 lies within a thousandth of a unit of the goal's second position, so that position
        // now has a carrier point. The goal still stays whole after the slots and is not cut into
        // pieces, as the count below shows.
        for (const Vector2 p : {X1, X2}) {
            cargo->AddElt(Pnt(p.x, p.y));
        }
        ASSERT_EQ(cargo->AppendedTargetCount(), 1);
        EXPECT_EQ(cargo->TestTargetOnNewElt(Line<ElementLineHalf>(c.from, c.through).get()), c.completes);
        EXPECT_EQ(goal->m_State, c.completes ? State::TargetComplete : State::Target);
    }
}

// Reading back takes two steps: the factory restores the support line and holds the pieces aside,
// and the second pass puts them into slots once the points are there.
TEST_F(CargoTest, JsonWritesFilledSlotsAndTheSecondPassPlacesThem)
{
    auto cargo = Carrier({0, 10, 20});
    cargo->AddElt(Line<ElementLineHalf>({10, 0}, {20, 0}));
    cargo->AddElt(Line<ElementLineSegment>({0, 0}, {10, 0}, State::Target));
    EXPECT_EQ(Slots(*cargo), ".XXX");
    const auto data = cargo->GetData();
    const auto* pieces = data.Find("m_LSubElt")->AsArray();
    ASSERT_NE(pieces, nullptr);
    EXPECT_EQ(pieces->size(), 3u) << "one entry fewer than slots";

    const auto text = Mirabon::Zovudedu::Json::Json::Serialize(Mirabon::Zovudedu::Json::JsonValue(data), false);
    auto value = Mirabon::Zovudedu::Json::Json::Deserialize(*text);
    auto read = std::dynamic_pointer_cast<ElementCargoLine>(ElementFactory::Instance().Deserialize(value.AsObject()));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetExtremPnt1(), Vector2(-2000, 0));
    EXPECT_EQ(Slots(*read), ".") << "pieces wait for the second pass";
    EXPECT_EQ(read->m_LSubEltForDeserialize.size(), 3u);

    ElementGraphManager graph;
    // The points must come before the second pass, because a piece finds its slot by its ends.
    // Without them the carrier would have one slot from world end to world end and no interval for
    // a piece from 0 to 10.
    for (float x : {0.0f, 10.0f, 20.0f}) {
        read->AddElt(Pnt(x, 0));
    }
    read->DeserializeSecondPass(graph);
    EXPECT_EQ(Slots(*read), ".XXX");
    EXPECT_EQ(read->m_LSubElt[1]->m_State, State::Target);
    EXPECT_EQ(read->m_LSubElt[3]->m_State, State::Constructed);

    // The older form's lengths go to the graph.
    Mirabon::Zovudedu::Json::JsonObject old = data;
    Mirabon::Zovudedu::Json::JsonArray lengths;
    lengths.emplace_back(ElementBase::Make<ElementLength>()->GetData());
    old.Set("m_LEltLength", std::move(lengths));
    auto withLength = std::dynamic_pointer_cast<ElementCargoLine>(ElementFactory::Instance().Deserialize(&old));
    withLength->DeserializeSecondPass(graph);
    ASSERT_EQ(graph.elementLengthManager->m_LEltLength.size(), 1u);
    EXPECT_TRUE(graph.elementLengthManager->m_LEltLength[0]->IsExactly<ElementLength>());
    // The list is emptied once its lengths are handed over, so they are not left waiting for a
    // later pass.
    EXPECT_TRUE(withLength->m_LOldLengthFOrDeserialize.empty());

    // A copy shares the points and clones the pieces.
    auto clone = std::dynamic_pointer_cast<ElementCargoLine>(cargo->Clone());
    ASSERT_TRUE(clone);
    // Compares pointers: both carriers hold the same point objects, so moving a point shows in
    // both. The pieces are separate objects with equal ids, so a piece id is not unique across a
    // carrier and its clone.
    EXPECT_EQ(clone->m_LPont, cargo->m_LPont);
    EXPECT_EQ(Slots(*clone), ".XXX");
    EXPECT_NE(clone->m_LSubElt[1], cargo->m_LSubElt[1]);
    EXPECT_EQ(clone->m_LSubElt[1]->m_ID, cargo->m_LSubElt[1]->m_ID);
    EXPECT_EQ(clone->m_ID, "NA") << "the common fields are not copied";
    EXPECT_TRUE(clone->IsSamePlace(cargo.get()));
    // The support line runs along the same place but is not a carrier, and that alone makes the
    // answer false.
    EXPECT_FALSE(clone->IsSamePlace(Carrier({})->m_LineSupport.get()));
    LogCapture log;
    clone->Copy(*Pnt(0, 0));
    EXPECT_TRUE(log.Has("ElementCargoLine.Copy : Wrong type of src"));
}

TEST_F(CargoTest, SlotsNearABoxHoldEveryPieceThatReachesIt)
{
    // A slanted carrier through scattered points; boxes of every size and place,
    // on both sides of the carrier's first world end and straddling it.
    auto cargo = ElementBase::Make<ElementCargoLine>(Vector2{-3, -1}, Vector2{7, 4});
    const Vector2 dir = cargo->GetDirection();
    std::mt19937 random(20);
    std::uniform_real_distribution<float> along(-2500.0f, 2500.0f);
    std::uniform_real_distribution<float> side(-0.25f, 0.25f);
    for (int n = 0; n < 60; ++n) {
        // The distance along the line can pass the world ends, which lie about 2240 units from
        // this start, and a draw within a unit of a carrier point adds nothing. The results are
        // therefore not checked one by one, only the number of points reached.
        const float t = along(random);
        cargo->AddElt(Pnt(-3.0f + dir.x * t - dir.y * side(random), -1.0f + dir.y * t + dir.x * side(random)));
    }
    const auto& points = cargo->m_LPont;
    ASSERT_GT(points.size(), 40u);
    // Without pieces no box reaches one.
    {
        int first = -1;
        int last = -1;
        int slots = 0;
        cargo->SlotsNear({-5000, -5000}, {5000, 5000}, first, last, slots);
        EXPECT_EQ(first, last);
        EXPECT_FALSE(cargo->PiecesMayLieIn({-5000, -5000}, {5000, 5000}, cargo->GetExtremPnt1()));
    }
    // Pieces over two stretches of the carrier, the rest of its slots empty.
    const auto pieceBetween = [&](std::size_t a, std::size_t b) {
        cargo->AddElt(ElementBase::Make<ElementLineSegment>(points[a]->m_Pos, points[b]->m_Pos, State::Constructed));
    };
    // Fills slots 5 to 11, since the slot that begins at the second point is not part of the
    // interval. The empty slots before, between and after the two stretches are what lets a box be
    // turned away.
    pieceBetween(5, 12);
    pieceBetween(points.size() - 15, points.size() - 9);
    ASSERT_TRUE(cargo->m_LSubElt[5] && cargo->m_LSubElt[11] && !cargo->m_LSubElt[12] && !cargo->m_LSubElt[4]);
    std::uniform_real_distribution<float> size(0.0f, 600.0f);
    // A box the extent test turns away leaves SlotsNear nothing in it or in any
    // box inside it (its middle quarter here); some boxes are turned away.
    int turnedAway = 0;
    for (int n = 0; n < 400; ++n) {
        const Vector2 a{along(random) * 0.9f, along(random) * 0.6f};
        const Vector2 low{a.x, a.y};
        const Vector2 high{a.x + size(random), a.y + size(random)};
        int first = 0;
        int last = 0;
        int slots = 0;
        cargo->SlotsNear(low, high, first, last, slots);
        ASSERT_EQ(slots, static_cast<int>(points.size()) - 1);
        // The quick test may say yes to a box that reaches no piece, but a no must be right. Only
        // the no is compared with SlotsNear, both for the box and for a smaller one inside it.
        if (!cargo->PiecesMayLieIn(low, high, cargo->GetExtremPnt1())) {
            ++turnedAway;
            EXPECT_EQ(first, last) << "box " << n;
            const Vector2 quarter = (high - low) * 0.25f;
            int innerFirst = 0;
            int innerLast = 0;
            int innerSlots = 0;
            cargo->SlotsNear(low + quarter, high - quarter, innerFirst, innerLast, innerSlots);
            EXPECT_EQ(innerFirst, innerLast) << "box " << n;
        }
        for (int i = 0; i < slots; ++i) {
            if (!cargo->m_LSubElt[static_cast<std::size_t>(i)]) {
                continue;
            }
            // The piece's stretch, sampled: any sample in the box needs the slot listed.
            const Vector2 p = points[i]->m_Pos;
            const Vector2 q = points[i + 1]->m_Pos;
            for (int k = 0; k <= 64; ++k) {
                const Vector2 r = p + (q - p) * (static_cast<float>(k) / 64.0f);
                if (r.x >= low.x && r.x <= high.x && r.y >= low.y && r.y <= high.y) {
                    // Checks one direction only: a slot whose piece enters the box must be in the
                    // window, while extra slots in it are allowed. One sample inside the box
                    // settles the slot.
                    EXPECT_TRUE(first <= i && i < last) << "slot " << i << " of box " << n;
                    break;
                }
            }
        }
    }
    // Without this the checks on turned away boxes could pass because no box was ever turned away.
    EXPECT_GT(turnedAway, 40);
    // An endless box leaves every slot to look at; one that is no number holds no
    // point, and its window stays within the slots.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Box {
        Vector2 low;
        Vector2 high;
        bool all;
    };
    for (const Box& box : {Box{{0, 0}, {inf, 1}, true}, Box{{-inf, -inf}, {0, 0}, true}, Box{{nan, 0}, {nan, 1}, false},
                           Box{{nan, nan}, {nan, nan}, false}, Box{{0, nan}, {5, nan}, false}}) {
        // Starting at -1 makes the first bound below fail if the call leaves the values untouched.
        int first = -1;
        int last = -1;
        int slots = 0;
        cargo->SlotsNear(box.low, box.high, first, last, slots);
        EXPECT_LE(0, first);
        EXPECT_LE(first, last);
        EXPECT_LE(last, slots);
        if (box.all) {
            EXPECT_EQ(first, 0);
            EXPECT_EQ(last, slots);
            // For the box from (0, 0) to (inf, 1) the farthest corner is infinitely far from the
            // first world end, so the test for boxes nearer than every piece cannot apply. What
            // remains is its nearest corner, about 2236 units away, and the second stretch of
            // pieces reaches beyond that.
            EXPECT_TRUE(cargo->PiecesMayLieIn(box.low, box.high, cargo->GetExtremPnt1()));
        }
    }
}

TEST_F(CargoTest, CarriersAreOneLineOnlyWhenTheyMeetOrLieWithinAUnit)
{
    struct Case {
        const char* what;
        Vector2 p1, p2, q1, q2;
        bool same;
    };
    // A small angle alone does not make two carriers the same. Parallels 0.5 apart are one line
    // and parallels 2 apart are two, while a rise of 1 over 200 units, 0.005 rad, is accepted
    // because the lines meet at (300, 400). The slanted pair is shifted by (27, -13), which is (2
    // * 27 + 13) / sqrt(5), about 30 units across the line.
    const Case cases[] = {
        {"the same line through other points", {100, 400}, {500, 400}, {-30, 400}, {900, 400}, true},
        {"the same line, its points given the other way", {100, 400}, {500, 400}, {700, 400}, {200, 400}, true},
        {"half a unit apart", {100, 400}, {500, 400}, {100, 400.5f}, {500, 400.5f}, true},
        {"crossing at 0.005 rad on the board", {100, 400}, {500, 400}, {300, 400}, {500, 401}, true},
        {"a slanted line and its copy", {120, 80}, {420, 680}, {270, 380}, {570, 980}, true},
        {"two parallels 30 apart", {100, 400}, {500, 400}, {100, 430}, {500, 430}, false},
        {"two parallels 45 apart", {100, 400}, {500, 400}, {100, 445}, {500, 445}, false},
        {"two parallels 2 apart", {100, 400}, {500, 400}, {100, 402}, {500, 402}, false},
        {"two slanted parallels 30 apart", {120, 80}, {420, 680}, {147, 67}, {447, 667}, false},
        {"crossing lines", {100, 400}, {500, 400}, {300, 300}, {300, 500}, false},
    };
    for (const Case& c : cases) {
        const auto a = ElementBase::Make<ElementCargoLine>(c.p1, c.p2);
        const auto b = ElementBase::Make<ElementCargoLine>(c.q1, c.q2);
        EXPECT_EQ(a->IsSamePlace(b.get()), c.same) << c.what;
        // The answer must not depend on which carrier is asked, so each pair is tried both ways.
        EXPECT_EQ(b->IsSamePlace(a.get()), c.same) << c.what << ", the other way";
    }
}

} // namespace
