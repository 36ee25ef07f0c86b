/*
 * Implements what the board's elements have in common: construction, copying, saved form, skin,
 * character and id colour. Construction has two phases: the constructor sets plain values, and
 * FinishConstruction, which needs the complete object, records its class, names it and makes its
 * skin. Element and skin point at each other, so the destructor, Copy and CreateSkin clear the old
 * skin's back pointer before letting go of it. Draw brings the skin to the current state and
 * stamps the time, from which IsShowMesh tells whether the element is still being drawn.
 */
#include "game/elements/ElementBase.h"

#include "game/elements/ElementFunction.h"
#include "game/elements/ElementTypes.h"
#include "game/elements/characters/ElementCharacterBase.h"
#include "game/elements/characters/ElementCharacterManager.h"
#include "game/elements/skins/SkinEltBase.h"
#include "game/foundation/drawing/ColorManager.h"

#include "platform/core/StateReset.h"
#include "platform/core/Time.h"
#include "platform/core/Utf8.h"
#include "platform/render/Material.h"

#include <algorithm>
#include <cstddef>
#include <ostream>

namespace Mirabon::Zovudedu::Core::Elements {

using Platform::Core::Color;
using Platform::Core::Time;
using Platform::Core::Vector2;

namespace {

// The UTF-16 code units of UTF-8 text, as the id's hash reads them. A malformed
// byte counts as the replacement character.
template <class F>
void ForEachUtf16Unit(std::string_view text, F&& emit)
{
    std::size_t i = 0;
    while (i < text.size()) {
        std::uint32_t cp = Platform::Core::DecodeUtf8(text, i);
        // Code points beyond 16 bits take two units: U+1F600 less 0x10000 is 0xF600, which gives
        // 0xD83D and then 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            emit(static_cast<char16_t>(0xD800 + (cp >> 10)));
            emit(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            emit(static_cast<char16_t>(cp));
        }
    }
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    // Any other character counts as 0, so malformed text still yields a colour and no error.
    return 0;
}

int HexByte(std::string_view hex, std::size_t at)
{
    // A missing or half pair reads as 0, which keeps both indexes below inside the text.
    if (at + 1 >= hex.size()) {
        return 0;
    }
    return HexDigit(hex[at]) * 16 + HexDigit(hex[at + 1]);
}

// Pairs each entry of into with at most one free entry of lookFor, taking the first match, and
// succeeds when all of lookFor is paired. Unless listIsTheSame is set, into may hold extras: {a,
// b, c} contains {a, c}, but {a, b} does not contain {a, a}. An empty lookFor is then contained in
// any list.
template <class Match>
bool ListComparaison(bool listIsTheSame, const ElementBase::ElementList& into, const ElementBase::ElementList& lookFor,
                     Match&& match)
{
    if (listIsTheSame && into.size() != lookFor.size()) {
        return false;
    }
    std::vector<bool> found(lookFor.size(), false);
    for (const auto& elt : into) {
        for (std::size_t k = 0; k < lookFor.size(); ++k) {
            // A null here can never be marked found, so the answer would be false anyway;
            // returning now also spares match a null second argument.
            if (!lookFor[k]) {
                return false;
            }
            if (!found[k] && match(elt, lookFor[k])) {
                found[k] = true;
                break;
            }
        }
    }
    return std::all_of(found.begin(), found.end(), [](bool f) { return f; });
}

} // namespace

std::string_view ElementBase::StateName(State state)
{
    for (const auto& [value, name] : Json::JsonEnumNames<State>::values) {
        if (value == state) {
            return name;
        }
    }
    // A value without a name is saved as Starter, which is also what DeserializeCommon falls back
    // to.
    return "Starter";
}

// GoogleTest finds this overload by argument lookup and uses it in failure messages. Unlike
// StateName, it shows the number of an unnamed value instead of passing it off as Starter.
void PrintTo(ElementBase::State state, std::ostream* out)
{
    for (const auto& [value, name] : Json::JsonEnumNames<ElementBase::State>::values) {
        if (value == state) {
            *out << name;
            return;
        }
    }
    *out << "State(" << static_cast<std::int32_t>(state) << ")";
}

void PrintTo(const ElementBase::StateField& state, std::ostream* out)
{
    // The cast selects the overload above; passing the field itself would call this function again
    // without end.
    PrintTo(static_cast<ElementBase::State>(state), out);
}

ElementBase::ElementBase()
{
    RegisterElementTypes();
    m_TimeOfCreation = Time::time();
    // Static, so "NA" is hashed once for all elements. The constructor does not set m_HasColorID,
    // which leaves the first real id free to bring its own colour.
    static const Color unnamed = CreateColorID("NA");
    m_ColorID = unnamed;
}

ElementBase::~ElementBase()
{
    // The skin may outlive this element (a mesh can still hold it): detach it.
    if (m_SkinBase) {
        m_SkinBase->element = nullptr;
    }
}

// Kept out of the constructor because there the dynamic type is still ElementBase, so a derived
// class would be recorded and named wrongly.
void ElementBase::FinishConstruction()
{
    FinishClass();
    CreateSkin();
}

void ElementBase::FinishClass()
{
    RecordClass();
    if (const Platform::Core::TypeInfo* type = GetTypeInfo()) {
        m_NameElt.SetLasting(type->Name());
    } else {
        m_NameElt = GetClassName();
    }
}

void ElementBase::RecordClass()
{
    // The object is complete here: its dynamic type is its class.
    if (m_ClassInfo == nullptr) {
        m_ClassInfo = Platform::Core::TypeRegistry::OfObject(*this);
    }
}

std::string ElementBase::GetClassName() const
{
    const Platform::Core::TypeInfo* type = GetTypeInfo();
    return type != nullptr ? type->Name() : std::string("ElementBase");
}

std::string ElementBase::ToString() const
{
    const Platform::Core::TypeInfo* type = GetTypeInfo();
    return type != nullptr ? type->FullName() : std::string("Mirabon.Zovudedu.Core.Elements.ElementBase");
}

std::shared_ptr<ElementBase> ElementBase::Clone() const
{
    auto clone = Make<ElementBase>();
    clone->Copy(*this);
    // Set after Copy, which brings over the source's creation time and would overwrite it.
    clone->m_TimeOfCreation = Time::time();
    return clone;
}

void ElementBase::Copy(const ElementBase& other)
{
    // Copying an element onto itself would drop its skin before CopyFresh could clone it.
    if (&other == this) {
        return;
    }
    DestroySkin();
    m_SkinBase = nullptr;
    CopyFresh(other, true);
}

// Replaces the skin without detaching an old one, so the target should have none, as Copy ensures.
// Without withID the target keeps its id but still takes the other's colour and m_HasColorID; if
// that flag is set, a later SetID leaves the colour alone. Selection, character and time stamp are
// not copied.
void ElementBase::CopyFresh(const ElementBase& other, bool withID)
{
    m_State = other.m_State;
    m_PntSize = other.m_PntSize;
    m_DrawCollision = other.m_DrawCollision;
    m_NameElt = other.m_NameElt;
    if (withID) {
        m_ID = other.m_ID;
    }
    m_ColorID = other.m_ColorID;
    m_HasColorID = other.m_HasColorID;
    m_TimeOfCreation = other.m_TimeOfCreation;
    // A copy of the same class has its kinds: every split piece is asked them at once.
    if (m_KindBits == 0 && m_ClassInfo != nullptr && m_ClassInfo == other.m_ClassInfo) {
        m_KindBits = other.m_KindBits;
    }
    // Goes through the setter so that m_HSV is worked out for the group as well.
    SetGroupID(other.m_GroupID);
    if (other.m_SkinBase) {
        m_SkinBase = other.m_SkinBase->Clone();
        // The cloned skin must point at its new owner, not at the element it was cloned from.
        m_SkinBase->element = this;
    }
}

void ElementBase::CreateSkin()
{
    DestroySkin();
    m_SkinBase = std::make_shared<Skins::SkinEltBase>(this);
}

// Cuts only the skin's pointer back to this element. m_SkinBase keeps its reference and the mesh
// is left alone; KillMesh deals with that.
void ElementBase::DestroySkin()
{
    if (m_SkinBase) {
        m_SkinBase->element = nullptr;
    }
}

bool ElementBase::IsSamePlace(const ElementBase*) const
{
    return false;
}

bool ElementBase::DoTouch(Vector2, float) const
{
    return false;
}

void ElementBase::Draw()
{
    if (m_SkinBase) {
        m_SkinBase->SetSkinInfoFromState(m_State);
    }
    // Stamped even without a skin, since IsShowMesh looks only at the time.
    m_TimeStamp = Time::time();
}

void ElementBase::DeserializeCommon(const Json::JsonRequest& request)
{
    m_NameElt = request.OptionalStringField("m_Name", GetClassName()).value_or(std::string());
    // Any stored value that names no state, whatever its JSON kind, reads as Starter.
    m_State = State::Starter;
    if (const Json::JsonValue* stored = request.m_LevelData.Find("m_State")) {
        if (const std::string* text = stored->AsText()) {
            for (const auto& [value, name] : Json::JsonEnumNames<State>::values) {
                if (name == *text) {
                    m_State = value;
                    break;
                }
            }
        }
    }
}

std::shared_ptr<ElementBase> ElementBase::Deserialize(const Json::JsonObject* data)
{
    // Null data is read as an empty object, so the state becomes Starter.
    const Json::JsonObject empty;
    const Json::JsonRequest request(data != nullptr ? *data : empty);
    DeserializeCommon(request);
    // Needs an element already owned by a shared_ptr; otherwise this throws std::bad_weak_ptr.
    return shared_from_this();
}

void ElementBase::DeserializeSecondPass(ElementGraphManager&) {}

Json::JsonObject ElementBase::GetData()
{
    Json::JsonObject data;
    data.Set("m_Name", m_NameElt.Text());
    data.Set("m_State", std::string(StateName(m_State)));
    return data;
}

Vector2 ElementBase::Snap(Vector2) const
{
    return Vector2::zero();
}

void ElementBase::SetSelected(bool value, Vector2)
{
    m_IsSelected = value;
}

std::optional<std::vector<Vector2>> ElementBase::GetPntShape() const
{
    return std::nullopt;
}

void ElementBase::KillMesh()
{
    if (m_SkinBase) {
        m_SkinBase->Kill();
    }
}

void ElementBase::ResetSkin()
{
    // The old skin's mesh leaves the scene: the new skin builds its own at the
    // next draw, and the old one would stay, hidden, for as long as the board.
    KillMesh();
    CreateSkin();
    // With the stamp at zero, IsShowMesh turns false until the next Draw, once the clock is more
    // than five frame times past zero.
    m_TimeStamp = 0.0f;
}

void ElementBase::SetState(State st, bool updateSkin)
{
    m_State = st;
    // With updateSkin false the skin keeps its old look until the next Draw, which applies m_State
    // anyway.
    if (updateSkin && m_SkinBase) {
        m_SkinBase->SetSkinInfoFromState(st);
    }
}

void ElementBase::SetSkinColor(Color color)
{
    if (m_SkinBase) {
        m_SkinBase->SetColor(color);
    }
}

void ElementBase::DrawCollision(const std::shared_ptr<Material>&, Color) {}

void ElementBase::CreateAndAddCharacter()
{
    // An element has at most one registered character; a second call keeps the first.
    if (m_Character) {
        return;
    }
    m_Character = CreateCharacter();
    if (m_Character) {
        Characters::ElementCharacterManager::Instance().AddCharacter(m_Character);
    }
}

std::shared_ptr<Characters::ElementCharacterBase> ElementBase::CreateCharacter()
{
    // Hands over a weak reference, which by itself does not keep the element alive.
    return std::make_shared<Characters::ElementCharacterBase>(weak_from_this());
}

void ElementBase::RefreshCharacter()
{
    Characters::ElementCharacterManager::Instance().RemoveCharacter(m_Character);
    // Must be null before the next call, which returns early while a character is set.
    m_Character = nullptr;
    CreateAndAddCharacter();
}

void ElementBase::ComputeCollisionMaterial()
{
    // The base material is shared by all elements and looked up once; a lookup that finds nothing
    // is tried again on the next call. Each element then gets its own instance of it.
    if (!m_ColosionMaterialBase) {
        m_ColosionMaterialBase = Platform::Render::Material::Find("Std/Shader/ColorShadMat");
    }
    m_CollisionMaterial = m_ColosionMaterialBase ? m_ColosionMaterialBase->Instantiate() : nullptr;
}

void ElementBase::SetID(std::string id)
{
    m_ID = std::move(id);
    AssignColorID();
}

// For callers that already have the hash. It must be what GetHashFromStr gives for this id, or the
// colour will differ from the one the other overload assigns.
void ElementBase::SetID(std::string&& id, std::int32_t idHash)
{
    m_ID = std::move(id);
    if (!m_HasColorID) {
        m_HasColorID = true;
        m_ColorID = ColorIDFromHash(idHash);
    }
}

void ElementBase::AssignColorID()
{
    // The first id fixes the colour; later ids change only m_ID.
    if (m_HasColorID) {
        return;
    }
    m_HasColorID = true;
    m_ColorID = CreateColorID(m_ID);
}

void ElementBase::SetGroupID(int group)
{
    m_GroupID = group;
    // Without a colour manager the group is still stored, but m_HSV keeps its former value.
    if (Utilities::ColorManager::m_Inst != nullptr) {
        m_HSV = Utilities::ColorManager::GetHSVFromGroup(group);
    }
}

bool ElementBase::IsShowMesh() const
{
    // Allows five frame times since the last Draw: at 0.02 seconds a frame, an element drawn 0.1
    // seconds ago still counts as shown, so one missed draw does not hide it.
    return m_DrawElt && Time::time() - m_TimeStamp <= 5.0f * Time::deltaTime();
}

// The character is neither stored in m_Character nor added to the manager, so the caller has to
// keep it. Null when CreateCharacter makes none.
std::shared_ptr<Characters::ElementCharacterBase> ElementBase::CreateHUDCharacter(Platform::Core::Rect rect)
{
    auto character = CreateCharacter();
    if (character) {
        character->InitHUD(rect);
    }
    return character;
}

Color ElementBase::CreateColorID(std::string_view id)
{
    return ColorIDFromHash(GetHashFromStr(id));
}

Color ElementBase::ColorIDFromHash(std::int32_t hash)
{
    // GetColorFromHex(GetHexFromHash(hash)) without the text, which every new
    // element and id would build: the reversed digits read the low byte first,
    // its two halves swapped.
    const auto u = static_cast<std::uint32_t>(hash);
    // For the hash 0x12345678, channel 0 takes the byte 0x78 and swaps it to 0x87, which is 135 /
    // 255 or about 0.53. Channels 1 and 2 give 0x65 and 0x43; the top byte is not used.
    const auto channel = [u](int k) {
        const unsigned byte = (u >> (8 * k)) & 0xFFu;
        return static_cast<float>(static_cast<int>(((byte & 0xFu) << 4) | (byte >> 4))) / 255.0f;
    };
    return {channel(0), channel(1), channel(2), 1.0f};
}

std::int32_t ElementBase::GetHashFromStr(std::string_view id, std::uint32_t seed)
{
    // Unsigned arithmetic wraps as the two's complement sum does, without the
    // undefined behaviour of signed overflow.
    std::uint32_t h = seed;
    // Ids are ASCII, one unit a byte; from the first other byte on, decoded.
    // Four ASCII bytes at a time: the same sum with the powers of 31 written out,
    // which leaves one multiplication on the chain per four bytes instead of four.
    std::size_t ascii = 0;
    while (ascii + 4 <= id.size()) {
        const auto c0 = static_cast<unsigned char>(id[ascii]);
        const auto c1 = static_cast<unsigned char>(id[ascii + 1]);
        const auto c2 = static_cast<unsigned char>(id[ascii + 2]);
        const auto c3 = static_cast<unsigned char>(id[ascii + 3]);
        // One test covers all four bytes: the combined high bit is set if any of them is not
        // ASCII. The group is then left unread for the loops below.
        if (((c0 | c1 | c2 | c3) & 0x80u) != 0) {
            break;
        }
        h = h * 923521u + c0 * 29791u + c1 * 961u + c2 * 31u + c3;
        ascii += 4;
    }
    // Takes the last one to three bytes, or the ASCII bytes ahead of the first other one. Starting
    // from h = 0, "AB" gives 65 * 31 + 66 = 2081.
    while (ascii < id.size() && static_cast<unsigned char>(id[ascii]) < 0x80) {
        h = h * 31u + static_cast<unsigned char>(id[ascii]);
        ++ascii;
    }
    // ASCII after this point is decoded too, and gives the same unit as its byte, so the hash does
    // not depend on where the fast loops stopped.
    ForEachUtf16Unit(id.substr(ascii), [&](char16_t c) { h = h * 31u + static_cast<std::uint32_t>(c); });
    return static_cast<std::int32_t>(h);
}

std::string ElementBase::GetHexFromHash(std::int32_t hash)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const auto u = static_cast<std::uint32_t>(hash);
    std::string hex;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const unsigned byte = (u >> shift) & 0xFFu;
        hex.push_back(kDigits[byte >> 4]);
        hex.push_back(kDigits[byte & 0xFu]);
    }
    // Reverses single digits, not bytes, so the halves of each byte swap as well: 0x12345678 is
    // written as "12345678" and returned as "87654321". The result has eight digits for any hash.
    std::reverse(hex.begin(), hex.end());
    return hex;
}

Color ElementBase::GetColorFromHex(std::string_view hex)
{
    // Uses the first six digits; the last two of a hash's eight have no effect, and alpha is fixed
    // at 1.
    return {HexByte(hex, 0) / 255.0f, HexByte(hex, 2) / 255.0f, HexByte(hex, 4) / 255.0f, 1.0f};
}

bool ElementBase::EltListComparaison(bool listIsTheSame, const ElementList& into, const ElementList& lookFor)
{
    // Compares pointers: two entries match only when they are the same object, not when their
    // contents are equal.
    return ListComparaison(
        listIsTheSame, into, lookFor,
        [](const std::shared_ptr<ElementBase>& a, const std::shared_ptr<ElementBase>& b) { return a == b; });
}

bool ElementBase::EltListComparaisonSamePlace(bool listIsTheSame, const ElementList& into, const ElementList& lookFor)
{
    // If the shape class is not registered this is null, isShape is false for everything, and each
    // pair is decided by IsSamePlace.
    const Platform::Core::TypeInfo* shapeType =
        Platform::Core::TypeRegistry::FindByFullName("Mirabon.Zovudedu.Core.Elements.ElementShapeBase");
    auto isShape = [shapeType](const ElementBase& e) {
        const Platform::Core::TypeInfo* type = e.GetTypeInfo();
        return shapeType != nullptr && type != nullptr && type->IsOrExtends(*shapeType);
    };
    return ListComparaison(listIsTheSame, into, lookFor,
                           [&](const std::shared_ptr<ElementBase>& a, const std::shared_ptr<ElementBase>& b) {
                               if (!a) {
                                   return false;
                               }
                               // Two shapes are compared by the area of their outlines, a missing
                               // outline counting as an empty list. Any other pair is left to the
                               // IsSamePlace of the entry from into.
                               if (isShape(*a) && isShape(*b)) {
                                   return ElementFunction::IsSameArea(
                                       a->GetPntShape().value_or(std::vector<Vector2>{}),
                                       b->GetPntShape().value_or(std::vector<Vector2>{}));
                               }
                               return a->IsSamePlace(b.get());
                           });
}

void ElementBase::ResetStatics()
{
    // The next ComputeCollisionMaterial then looks the base material up again.
    m_ColosionMaterialBase = nullptr;
}

} // namespace Mirabon::Zovudedu::Core::Elements

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Core::Elements::ElementBase", Platform::Core::StateReset::Stage::Game,
    [] { Mirabon::Zovudedu::Core::Elements::ElementBase::ResetStatics(); });
} // namespace
