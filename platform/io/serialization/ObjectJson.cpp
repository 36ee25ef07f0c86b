/*
 * Converts records to and from a tree in which fields are either inline or by reference. An inline
 * object is written in place; one by reference becomes a small "rid" object, and its type and data
 * go once into the "references" table of the root, which preserves sharing and cycles. OnField
 * sets m_ByReference from the field's flags before the field calls back into WriteObject or
 * ReadObject, so the same method serves both forms. The reader indexes the table first and creates
 * an object when a reference first asks for it. Unknown types can be kept by keepers registered
 * program-wide.
 */
#include "platform/io/serialization/ObjectJson.h"

#include "platform/core/Log.h"

#include "platform/io/serialization/SerialText.h"
#include "platform/io/serialization/SerializationError.h"
#include "platform/io/serialization/UnknownTypeRecord.h"

#include <mutex>
#include <unordered_map>
#include <vector>

namespace Platform::Io {

namespace {

// The id of an empty reference. It has no entry in the table, and the reader answers it before any
// lookup.
constexpr std::int64_t NullReference = -2;
// Ids count up from here in the order objects are first met: 1000, 1001 and so on.
constexpr std::int64_t FirstReference = 1000;

// NonSerialized wins over the other flags. A private field is seen if it carries SerializeField or
// SerializeReference, so marking it as a reference is enough by itself.
bool EngineSees(FieldFlags flags)
{
    if (HasFlag(flags, FieldFlags::NonSerialized)) {
        return false;
    }
    return !HasFlag(flags, FieldFlags::Private) || HasFlag(flags, FieldFlags::SerializeField) ||
           HasFlag(flags, FieldFlags::SerializeReference);
}

// Keyed by the address of the declared type, so a keeper registered for a base type is not found
// for a field declared with a derived one. Hold the lock for any access to the map.
struct Keepers {
    std::mutex lock;
    std::unordered_map<const Core::TypeInfo*, ObjectJson::UnknownTypeKeeper> byDeclared;
};

// A local static is built on first use, so registering also works during static initialization of
// other files.
Keepers& TheKeepers()
{
    static Keepers keepers;
    return keepers;
}

// The keeper is returned by value and called after the lock is released, so it may itself register
// keepers without deadlocking.
ObjectJson::UnknownTypeKeeper KeeperOf(const Core::TypeInfo& declared)
{
    Keepers& keepers = TheKeepers();
    std::lock_guard<std::mutex> guard(keepers.lock);
    const auto it = keepers.byDeclared.find(&declared);
    return it == keepers.byDeclared.end() ? nullptr : it->second;
}

// Searches objects and arrays to any depth for an object with an integer "rid".
// {"a":[{"rid":1000}]} holds one, while {"rid":"x"} does not. Data kept for an unknown type is
// later written verbatim, but the writer gives out new ids, so a reference inside it could end up
// pointing at another object.
bool HoldsReference(const SerialValue& value)
{
    if (value.IsObject()) {
        const SerialValue* rid = value.Find("rid");
        if (rid != nullptr && rid->kind() == SerialValue::Kind::Integer) {
            return true;
        }
        for (const auto& [name, member] : value.AsObject()) {
            if (HoldsReference(member)) {
                return true;
            }
        }
    } else if (value.IsArray()) {
        for (const SerialValue& item : value.AsArray()) {
            if (HoldsReference(item)) {
                return true;
            }
        }
    }
    return false;
}

SerialValue Rid(std::int64_t id)
{
    SerialValue out = SerialValue::MakeObject();
    out.Add("rid", SerialValue::Integer(id));
    return out;
}

class EngineWriter final : public SerialWriter, public FieldVisitor {
public:
    // The fields must be written first, because that is what fills m_Refs. If the record has no
    // references, or only empty ones, no table is added.
    SerialValue WriteRoot(Serializable& root)
    {
        SerialValue out = WriteRecord(root);
        if (!m_Refs.empty()) {
            SerialValue table = SerialValue::MakeObject();
            table.Add("version", SerialValue::Integer(2));
            table.Add("RefIds", SerialValue::MakeArray(std::move(m_Refs)));
            out.Add("references", std::move(table));
        }
        return out;
    }

    // OnBeforeSerialize runs before the fields are visited, so whatever it changes in them is
    // written. A document is returned as stored, without the callback.
    SerialValue WriteRecord(Serializable& record) override
    {
        if (auto* document = dynamic_cast<SerialDocument*>(&record)) {
            return document->value;
        }
        record.OnBeforeSerialize();
        SerialValue out = SerialValue::MakeObject();
        SerialValue* outer = m_Current;
        const bool outerByReference = m_ByReference;
        m_Current = &out;
        record.VisitFields(*this);
        m_Current = outer;
        m_ByReference = outerByReference;
        return out;
    }

    // Inline objects have no identity: one held by two fields is written twice, as its declared
    // type's position implies, with no type name. By reference, an object gets an id on first
    // sight and later uses repeat that id.
    SerialValue WriteObject(const std::shared_ptr<Serializable>& object, const Core::TypeInfo& declared) override
    {
        if (!m_ByReference) {
            if (object) {
                return WriteRecord(*object);
            }
            // The engine writes a default record in place of a missing inline one.
            std::shared_ptr<Serializable> fresh = Core::TypeRegistry::Create<Serializable>(declared);
            // If the declared type cannot be created either, a default SerialValue is written.
            return fresh ? WriteRecord(*fresh) : SerialValue();
        }
        if (!object) {
            return Rid(NullReference);
        }
        if (const auto it = m_Ids.find(object.get()); it != m_Ids.end()) {
            return Rid(it->second);
        }
        // Its type is not in the registry, so this must come before the OfObject lookup, which
        // would throw. Type and data go out as they were read, under a new id.
        if (const auto* unknown = dynamic_cast<const UnknownTypeRecord*>(object.get())) {
            const std::int64_t id = FirstReference + static_cast<std::int64_t>(m_Ids.size());
            m_Ids.emplace(object.get(), id);
            SerialValue entry = SerialValue::MakeObject();
            entry.Add("rid", SerialValue::Integer(id));
            entry.Add("type", unknown->type);
            entry.Add("data", unknown->data);
            m_Refs.push_back(std::move(entry));
            return Rid(id);
        }
        const Core::TypeInfo* type = Core::TypeRegistry::OfObject(*object);
        if (type == nullptr) {
            throw SerializationError("The type of an object written by reference is not registered");
        }
        const std::int64_t id = FirstReference + static_cast<std::int64_t>(m_Ids.size());
        // Registered before the data is written, so that a cycle ends. If A refers to B and B back
        // to A, A gets 1000 and B 1001, and the inner reference to A returns 1000 at once.
        m_Ids.emplace(object.get(), id);
        const std::size_t slot = m_Refs.size();
        // Reserves the place now, so the table stays in id order although nested objects finish
        // first. The index is used later because nested writes may reallocate m_Refs.
        m_Refs.emplace_back();

        SerialValue typeName = SerialValue::MakeObject();
        const std::string& full = type->FullName();
        // Relies on the full name ending in the short one. "Game.Items.Sword" has 16 characters
        // and "Sword" 5, so nameStart is 11 and the first 10 give "Game.Items". Without a
        // namespace nameStart is 0 and "ns" is empty.
        const std::size_t nameStart = full.size() - type->Name().size();
        typeName.Add("class", SerialValue::String(type->Name()));
        typeName.Add("ns", SerialValue::String(nameStart > 0 ? full.substr(0, nameStart - 1) : std::string()));
        typeName.Add("asm", SerialValue::String(ObjectJson::AssemblyName));
        SerialValue data = WriteRecord(*object);

        SerialValue entry = SerialValue::MakeObject();
        entry.Add("rid", SerialValue::Integer(id));
        entry.Add("type", std::move(typeName));
        entry.Add("data", std::move(data));
        m_Refs[slot] = std::move(entry);
        return Rid(id);
    }

protected:
    void OnField(std::string_view name, FieldFlags flags, Access& field) override
    {
        if (!EngineSees(flags)) {
            return;
        }
        const bool outer = m_ByReference;
        // Set anew for each field, so the fields of a referenced object do not inherit it. It
        // holds for all objects this field writes, and is put back afterwards for the enclosing
        // one.
        m_ByReference = HasFlag(flags, FieldFlags::SerializeReference);
        SerialValue value = field.Write(*this);
        m_ByReference = outer;
        m_Current->Add(std::string(name), std::move(value));
    }

private:
    SerialValue* m_Current = nullptr;
    bool m_ByReference = false;
    SerialValue::Array m_Refs;
    std::unordered_map<const Serializable*, std::int64_t> m_Ids;
};

class EngineReader final : public SerialReader, public FieldVisitor {
public:
    explicit EngineReader(bool strict) : m_Strict(strict) {}

    // A value that is not an object throws here in lenient reading too. The table has to be
    // indexed before the fields are read, since they may refer to any entry in it.
    void ReadRoot(const SerialValue& value, Serializable& root)
    {
        if (!value.IsObject()) {
            throw SerializationError("JSON parse error: the text does not hold an object");
        }
        if (const SerialValue* table = value.Find("references")) {
            const SerialValue* ids = table->Find("RefIds");
            if (ids != nullptr && ids->IsArray()) {
                for (const SerialValue& entry : ids->AsArray()) {
                    const SerialValue* rid = entry.Find("rid");
                    if (rid != nullptr && rid->kind() == SerialValue::Kind::Integer) {
                        // The first entry of a repeated id wins, as emplace does not replace. The
                        // pointers lead into the given value, which must outlive the reader.
                        m_Entries.emplace(rid->AsInteger(), &entry);
                    }
                }
            }
        }
        ReadRecord(value, root);
    }

    // In lenient reading a value of the wrong kind leaves the record as it was, and
    // OnAfterDeserialize is not called. Otherwise the callback runs last, when the fields have
    // been read.
    void ReadRecord(const SerialValue& value, Serializable& record) override
    {
        if (auto* document = dynamic_cast<SerialDocument*>(&record)) {
            document->value = value;
            return;
        }
        if (!value.IsObject()) {
            Mismatch("an object");
            // Needed because Mismatch returns in lenient reading.
            return;
        }
        const SerialValue* outer = m_Current;
        const bool outerByReference = m_ByReference;
        m_Current = &value;
        record.VisitFields(*this);
        m_Current = outer;
        m_ByReference = outerByReference;
        record.OnAfterDeserialize();
    }

    std::shared_ptr<Serializable> ReadObject(const SerialValue& value, const Core::TypeInfo& declared) override
    {
        if (!m_ByReference) {
            if (value.IsNull()) {
                return nullptr;
            }
            // Inline values carry no type name, so the declared type is created. In lenient
            // reading a value that is not an object yields the new object with its initial fields.
            std::shared_ptr<Serializable> object = Core::TypeRegistry::Create<Serializable>(declared);
            if (object) {
                ReadRecord(value, *object);
            }
            return object;
        }
        if (value.IsNull()) {
            return nullptr;
        }
        const SerialValue* rid = value.IsObject() ? value.Find("rid") : nullptr;
        if (rid == nullptr || rid->kind() != SerialValue::Kind::Integer) {
            Mismatch("a reference");
            return nullptr;
        }
        if (rid->AsInteger() == NullReference) {
            return nullptr;
        }
        const std::int64_t id = rid->AsInteger();
        // Later references to an id share the object created for the first, including references
        // from inside that object's own data.
        if (const auto it = m_Objects.find(id); it != m_Objects.end()) {
            return it->second;
        }
        const auto entry = m_Entries.find(id);
        // An id without an entry throws in both reading modes, as does an entry that names no
        // type.
        if (entry == m_Entries.end()) {
            throw SerializationError("Unknown reference id " + std::to_string(id));
        }
        const SerialValue* type = entry->second->Find("type");
        const SerialValue* className = type != nullptr ? type->Find("class") : nullptr;
        const SerialValue* ns = type != nullptr ? type->Find("ns") : nullptr;
        if (className == nullptr || className->kind() != SerialValue::Kind::String || ns == nullptr ||
            ns->kind() != SerialValue::Kind::String) {
            throw SerializationError("Reference " + std::to_string(id) + " names no type");
        }
        // Reverses the split made by the writer: "Game.Items" and "Sword" give "Game.Items.Sword",
        // and an empty "ns" gives the class name alone. The "asm" member is not consulted.
        const std::string fullName =
            ns->AsString().empty() ? className->AsString() : ns->AsString() + "." + className->AsString();
        const Core::TypeInfo* info = Core::TypeRegistry::FindByFullName(fullName);
        if (info == nullptr && m_UnknownTypeAsNone) {
            const SerialValue* data = entry->second->Find("data");
            // Keeping needs a keeper for exactly this declared type and data free of references.
            // If either is lacking, or the keeper makes something other than an UnknownTypeRecord,
            // the reference is read as none.
            if (const ObjectJson::UnknownTypeKeeper make = KeeperOf(declared);
                make != nullptr && (data == nullptr || !HoldsReference(*data))) {
                std::shared_ptr<Serializable> kept = make();
                if (auto* record = dynamic_cast<UnknownTypeRecord*>(kept.get())) {
                    Core::LogWarning("Unknown type " + fullName + " of reference " + std::to_string(id) +
                                     " is kept as it was read");
                    record->type = *type;
                    record->data = data != nullptr ? *data : SerialValue::MakeObject();
                    // Stored like any other object, so further references to this id share the
                    // record. One read as none is not stored, and each further reference to it
                    // logs again.
                    m_Objects.emplace(id, kept);
                    return kept;
                }
            }
            Core::LogWarning("Unknown type " + fullName + " of reference " + std::to_string(id) + " is read as none");
            return nullptr;
        }
        if (info == nullptr) {
            throw SerializationError("Unknown type " + fullName + " of reference " + std::to_string(id));
        }
        if (!info->IsOrExtends(declared)) {
            throw SerializationError("Type " + fullName + " of reference " + std::to_string(id) + " is not a " +
                                     declared.FullName());
        }
        std::shared_ptr<Serializable> object = Core::TypeRegistry::Create<Serializable>(*info);
        if (!object) {
            throw SerializationError("Type " + fullName + " cannot be created");
        }
        // Must come before the data is read: a cycle back to this id then finds the object, though
        // its fields may not be filled yet.
        m_Objects.emplace(id, object);
        if (const SerialValue* data = entry->second->Find("data")) {
            ReadRecord(*data, *object);
        } else {
            // Without data ReadRecord does not run, so the callback is made here.
            object->OnAfterDeserialize();
        }
        return object;
    }

    // Returns in lenient reading, so callers must handle the value themselves afterwards. In
    // strict reading the names are joined with dots: "items" then "owner" gives "The field
    // items.owner is not a reference".
    void Mismatch(const std::string& what) override
    {
        if (!m_Strict) {
            return;
        }
        std::string path;
        for (const std::string& name : m_Path) {
            path += (path.empty() ? "" : ".") + name;
        }
        throw SerializationError("The field " + (path.empty() ? std::string("at the top") : path) + " is not " + what);
    }

protected:
    void OnField(std::string_view name, FieldFlags flags, Access& field) override
    {
        if (!EngineSees(flags)) {
            return;
        }
        const SerialValue* member = m_Current->Find(name);
        // A field missing from the input keeps the value the record already has, which is what
        // makes this an overwrite and not a reset.
        if (member == nullptr) {
            return;
        }
        const bool outer = m_ByReference;
        const bool outerUnknown = m_UnknownTypeAsNone;
        m_ByReference = HasFlag(flags, FieldFlags::SerializeReference);
        // Like m_ByReference, this follows the field's own flags, so a tolerant field does not
        // make the fields of its objects tolerant.
        m_UnknownTypeAsNone = HasFlag(flags, FieldFlags::UnknownTypeAsNone);
        m_Path.emplace_back(name);
        field.Read(*member, *this);
        m_Path.pop_back();
        m_ByReference = outer;
        m_UnknownTypeAsNone = outerUnknown;
    }

private:
    const bool m_Strict;
    // The names of the fields being read, outermost first.
    std::vector<std::string> m_Path;
    const SerialValue* m_Current = nullptr;
    bool m_ByReference = false;
    bool m_UnknownTypeAsNone = false;
    std::unordered_map<std::int64_t, const SerialValue*> m_Entries;
    std::unordered_map<std::int64_t, std::shared_ptr<Serializable>> m_Objects;
};

} // namespace

// A second call for the same type replaces its keeper. The address of the TypeInfo is stored, so
// it must stay valid.
void ObjectJson::KeepUnknownTypes(const Core::TypeInfo& declared, UnknownTypeKeeper make)
{
    Keepers& keepers = TheKeepers();
    std::lock_guard<std::mutex> guard(keepers.lock);
    keepers.byDeclared[&declared] = make;
}

// Each call has its own writer, so ids start again at 1000 and are not stable between calls.
SerialValue ObjectJson::ToValue(Serializable& object)
{
    Serializable::RootType();
    EngineWriter writer;
    return writer.WriteRoot(object);
}

std::string ObjectJson::ToJson(Serializable& object, bool pretty)
{
    return SerialText::ToJson(ToValue(object), pretty ? 4 : -1);
}

// Writes straight into the given record, so an error thrown midway can leave it partly
// overwritten.
void ObjectJson::FromValueOverwrite(const SerialValue& value, Serializable& into, Reading reading)
{
    Serializable::RootType();
    EngineReader reader(reading == Reading::Strict);
    reader.ReadRoot(value, into);
}

// The text is parsed in full first, so malformed JSON throws before the record is touched.
void ObjectJson::FromJsonOverwrite(std::string_view text, Serializable& into, Reading reading)
{
    FromValueOverwrite(SerialText::FromJson(text), into, reading);
}

} // namespace Platform::Io
