#pragma once
// The base of every board element: state, id and the picking colour made from it,
// group and group colour, skin, character, drawing switches and timing, the common
// part of the element JSON form, and the list comparisons that proofs, tutorials
// and hints use.
//
// Elements are shared objects: make them with ElementBase::Make<Kind>(...) (the
// factory and Clone do), which runs the kind's CreateSkin once the object is
// complete. A kind's constructor cannot do it: C++ does not dispatch to the kind
// from inside the base constructor.

#include "game/elements/ElementName.h"
#include "game/foundation/drawing/HSV.h"
#include "game/foundation/json/IJsonSerializable.h"
#include "game/foundation/json/JsonRequest.h"
#include "game/foundation/json/JsonValue.h"

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/Vector2.h"

#include <atomic>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Platform::Render {
class Material;
}

namespace Mirabon::Zovudedu::Skins {
class SkinEltBase;
}

namespace Mirabon::Zovudedu::Core::Elements::Characters {
class ElementCharacterBase;
}

namespace Mirabon::Zovudedu::Core::Elements {

class ElementGraphManager;
class ElementKind;

class ElementBase : public std::enable_shared_from_this<ElementBase>,
                    public Json::IJsonSerializable<std::shared_ptr<ElementBase>> {
public:
    using Vector2 = Platform::Core::Vector2;
    using Color = Platform::Core::Color;
    using Material = Platform::Render::Material;
    using ElementCharacterBase = Characters::ElementCharacterBase;
    using ElementList = std::vector<std::shared_ptr<ElementBase>>;

    enum class State : std::int32_t {
        Starter = 0,
        Target = 1,
        Target2 = 2,
        TargetComplete = 3,
        Constructed = 4,
        Contextible = 5,
    };
    static std::string_view StateName(State state);

    // An element's state as kept on it. Every write of a goal state, whatever
    // writes it (a constructor, Copy, reading, SetState, a direct assignment),
    // counts in GoalWrites(): a walk that found no goal stays right while the
    // count is unchanged, so the walks that each insertion makes can be spared.
    class StateField {
    public:
        StateField() = default;
        StateField(const StateField& other) = default;
        StateField& operator=(const StateField& other) { return *this = other.m_Value; }
        StateField& operator=(State value)
        {
            if (value == State::Target || value == State::Target2) {
                s_GoalWrites.fetch_add(1, std::memory_order_relaxed);
            }
            m_Value = value;
            return *this;
        }
        operator State() const { return m_Value; }

    private:
        State m_Value = State::Starter;
    };
    // How many times any element's state was set to a goal state so far, or a
    // goal was put where such a walk looks without a write (CountGoalWrite).
    static std::uint64_t GoalWrites() { return s_GoalWrites.load(std::memory_order_relaxed); }
    // Counts in GoalWrites a goal that reaches a walked list without its state
    // being written: a goal line appended to a carrier.
    static void CountGoalWrite() { s_GoalWrites.fetch_add(1, std::memory_order_relaxed); }

    // A new element of the kind, complete with its skin.
    template <class T, class... Args>
    static std::shared_ptr<T> Make(Args&&... args)
    {
        auto element = std::make_shared<T>(std::forward<Args>(args)...);
        static_cast<ElementBase&>(*element).m_ClassInfo = ClassOf<T>();
        element->FinishConstruction();
        return element;
    }

    ElementBase();
    ElementBase(const ElementBase&) = delete;
    ElementBase& operator=(const ElementBase&) = delete;
    ~ElementBase() override;

    // The second phase of construction, run by Make: what the kind's constructor
    // would do after the base constructor's virtual calls. Kinds that extend it
    // call their base's first.
    virtual void FinishConstruction();

    // A debugging text; the base gives the full class name.
    virtual std::string ToString() const;

    // Virtual operations, in the order every kind knows them.
    virtual std::shared_ptr<ElementBase> Clone() const;
    virtual void Copy(const ElementBase& other);
    virtual void CreateSkin();
    virtual void DestroySkin();
    virtual bool IsSamePlace(const ElementBase* other) const;
    virtual bool DoTouch(Vector2 pos, float radius) const;
    virtual void Draw();
    std::shared_ptr<ElementBase> Deserialize(const Json::JsonObject* data) override;
    virtual void DeserializeSecondPass(ElementGraphManager& graph);
    Json::JsonObject GetData() override;
    // Serialize comes from IJsonSerializable: GetData in the pretty layout.
    virtual Vector2 Snap(Vector2 pos) const;
    virtual void SetSelected(bool value, Vector2 pos);
    // Outline points in board units, in drawing order; none for kinds without one.
    virtual std::optional<std::vector<Vector2>> GetPntShape() const;
    virtual void ResetSkin();
    // Takes the skin's mesh out of the scene now (destroyed at the end of the
    // frame); the skin itself stays.
    void KillMesh();
    virtual void SetState(State st, bool updateSkin);
    virtual void SetSkinColor(Color color);
    virtual void DrawCollision(const std::shared_ptr<Material>& material, Color color);
    virtual void CreateAndAddCharacter();
    virtual std::shared_ptr<ElementCharacterBase> CreateCharacter();
    virtual void RefreshCharacter();
    virtual void ComputeCollisionMaterial();

    std::shared_ptr<ElementCharacterBase> GetCharacter() const { return m_Character; }
    Color GetColorID() const { return m_ColorID; }
    State GetState() const { return m_State; }
    bool IsTarget() const { return m_State == State::Target || m_State == State::Target2; }
    void SetID(std::string id);
    // The same with GetHashFromStr(id) already known: the graph numbers every
    // new element and hashes only the count's digits.
    void SetID(std::string&& id, std::int32_t idHash);
    void AssignColorID();
    void SetGroupID(int group);
    bool IsShowMesh() const;
    // A character laid out for the goal bar; the caller owns it (it is neither
    // stored nor registered).
    std::shared_ptr<ElementCharacterBase> CreateHUDCharacter(Platform::Core::Rect rect);

    // The registered type of this object, and exact-type and derived-from tests.
    // Kept from the end of construction on (Make), since walks over the board ask
    // it for every element.
    const Platform::Core::TypeInfo* GetTypeInfo() const
    {
        return m_ClassInfo != nullptr ? m_ClassInfo : Platform::Core::TypeRegistry::OfObject(*this);
    }
    template <class T>
    bool IsExactly() const
    {
        // Registered records live as long as the program.
        static const Platform::Core::TypeInfo* wanted = nullptr;
        if (wanted == nullptr) {
            wanted = Platform::Core::TypeRegistry::Of<T>();
        }
        return wanted != nullptr && GetTypeInfo() == wanted;
    }
    // The simple class name ("ElementPoint").
    std::string GetClassName() const;

    // Picking colour of an id.
    static Color CreateColorID(std::string_view id);
    // The picking colour of an id of that hash.
    static Color ColorIDFromHash(std::int32_t hash);
    // Java-style hash over the id's UTF-16 code units, wrapping in 32 bits;
    // from a seed, it goes on from the hash of a text ending where id starts.
    static std::int32_t GetHashFromStr(std::string_view id, std::uint32_t seed = 0);
    static std::string GetHexFromHash(std::int32_t hash);
    static Color GetColorFromHex(std::string_view hex);

    // Every entry of lookFor is matched by a distinct element of into (by identity);
    // with listIsTheSame the counts must be equal too. A null entry in lookFor
    // gives false.
    static bool EltListComparaison(bool listIsTheSame, const ElementList& into, const ElementList& lookFor);
    // The same with matching by place: shapes by their outlines, others by IsSamePlace.
    static bool EltListComparaisonSamePlace(bool listIsTheSame, const ElementList& into, const ElementList& lookFor);
    static ElementList GetLEltFromAElt(const ElementList& array) { return array; }

    // Fields, the flags and the four-byte ones together: without the gaps
    // between them, a segment with its count block fits the allocator's
    // 256-byte blocks, and a point or a circle one size down too. Crossing
    // points and split pieces are most of a board's elements.
    float m_TimeOfCreation = 0.0f;
    float m_PntSize = 0.0f;
    bool m_DrawElt = true;
    bool m_HasColorID = false;
    bool m_IsSelected = false;
    bool m_DrawCollision = true;
    bool m_DrawCharacter = true;
    // Stores the number only; SetGroupID also takes the group's colour.
    int m_GroupID = -1;
    float m_TimeStamp = 0.0f;
    float m_LastTimeTouchedInSecond = 0.0f;
    std::shared_ptr<Skins::SkinEltBase> m_SkinBase;
    static inline float m_BaseWidth = 7.0f;
    std::string m_ID = "NA";
    Color m_ColorID;
    ElementName m_NameElt;
    std::shared_ptr<ElementCharacterBase> m_Character;
    std::shared_ptr<Material> m_CollisionMaterial;
    Vector2 m_FxZoom{1.0f, 1.0f};
    Utilities::HSV m_HSV;
    // Last, beside the kind bits and a kind's own geometry that follows them:
    // the walks over candidates read the three together, so they share a cache line.
    StateField m_State;

    // For tests: forget the loaded picking material.
    static void ResetStatics();

protected:
    // The common part of reading: "m_Name" and "m_State".
    void DeserializeCommon(const Json::JsonRequest& request);
    // The second phase of construction without the skin: the class is recorded.
    void FinishClass();
    // The class alone, kept unless Make already gave it.
    void RecordClass();
    // A new element of a kind whose second phase is the base's, without the skin
    // that Copy would replace at once: the start of a clone.
    // Its name too is Copy's to give.
    template <class T>
    static std::shared_ptr<T> MakeForCopy()
    {
        auto element = std::make_shared<T>();
        static_cast<ElementBase&>(*element).m_ClassInfo = ClassOf<T>();
        element->RecordClass();
        return element;
    }
    // Copy onto an element fresh from MakeForCopy, which has no skin to let go;
    // without the id when the caller writes the copy's own at once.
    void CopyFresh(const ElementBase& other, bool withID);
    // The registered record of exactly T, looked up once per class (again while
    // it is not registered): every new element would otherwise hash its type.
    template <class T>
    static const Platform::Core::TypeInfo* ClassOf()
    {
        static const Platform::Core::TypeInfo* info = nullptr;
        if (info == nullptr) {
            info = Platform::Core::TypeRegistry::Find(std::type_index(typeid(T)));
        }
        return info;
    }

private:
    friend class ElementKind;
    static inline std::shared_ptr<Material> m_ColosionMaterialBase;
    static inline std::atomic<std::uint64_t> s_GoalWrites{0};
    // The kind bits and registered class, found on the first kind question.
    mutable std::uint16_t m_KindBits = 0;
    mutable const Platform::Core::TypeInfo* m_ClassInfo = nullptr;
};

// A state as test failures show it: by its name, or its number when it has none.
void PrintTo(ElementBase::State state, std::ostream* out);
void PrintTo(const ElementBase::StateField& state, std::ostream* out);

} // namespace Mirabon::Zovudedu::Core::Elements

template <>
struct Mirabon::Zovudedu::Json::JsonEnumNames<Mirabon::Zovudedu::Core::Elements::ElementBase::State> {
    using State = Mirabon::Zovudedu::Core::Elements::ElementBase::State;
    static constexpr std::pair<State, std::string_view> values[] = {
        {State::Starter, "Starter"},         {State::Target, "Target"},
        {State::Target2, "Target2"},         {State::TargetComplete, "TargetComplete"},
        {State::Constructed, "Constructed"}, {State::Contextible, "Contextible"},
    };
};
