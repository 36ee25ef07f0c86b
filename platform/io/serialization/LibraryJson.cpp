/*
 * Turns records into SerialValue trees and back, with SerialText converting the trees to and from
 * JSON text and BSON. Writer and Reader are both visitors: VisitFields calls OnField for a field,
 * which hands the visitor to the field's Write or Read, and nested records come back in through
 * the record and object methods. m_Current points at the tree node of the record being visited, so
 * each nested visit saves and restores it.
 */
#include "platform/io/serialization/LibraryJson.h"

#include "platform/io/serialization/SerialText.h"
#include "platform/io/serialization/SerializationError.h"

namespace Platform::Io {

namespace {

constexpr const char* TypeMember = "$type";

// The two ignoring flags win over everything else. A private field needs either nonPublicMembers
// or its own JsonProperty flag, so Private with JsonProperty is seen by default, but adding
// JsonIgnore hides it again.
bool LibrarySees(FieldFlags flags, const LibraryJson::Options& options)
{
    if (HasFlag(flags, FieldFlags::JsonIgnore) || HasFlag(flags, FieldFlags::NonSerialized)) {
        return false;
    }
    return options.nonPublicMembers || !HasFlag(flags, FieldFlags::Private) || HasFlag(flags, FieldFlags::JsonProperty);
}

const Core::TypeInfo& ExactType(const Serializable& object)
{
    const Core::TypeInfo* type = Core::TypeRegistry::OfObject(object);
    if (type == nullptr) {
        throw SerializationError("The type of a written object is not registered");
    }
    return *type;
}

class Writer final : public SerialWriter, public FieldVisitor {
public:
    explicit Writer(const LibraryJson::Options& options) : m_Options(options) {}

    // The root passes no type name, so it gets no "$type" even with type names on. A reader has to
    // be told the root's type.
    SerialValue WriteRecord(Serializable& record) override { return Fields(record, nullptr); }

    // Types are compared by the address of their TypeInfo. A SerialDocument is never named, since
    // its stored value is written as it stands. Objects already written are not remembered, so one
    // held by two fields is written in full at both.
    SerialValue WriteObject(const std::shared_ptr<Serializable>& object, const Core::TypeInfo& declared) override
    {
        if (!object) {
            return SerialValue();
        }
        const Core::TypeInfo* named = nullptr;
        if (m_Options.typeNames && dynamic_cast<SerialDocument*>(object.get()) == nullptr) {
            const Core::TypeInfo& exact = ExactType(*object);
            if (&exact != &declared) {
                named = &exact;
            }
        }
        return Fields(*object, named);
    }

protected:
    void OnField(std::string_view name, FieldFlags flags, Access& field) override
    {
        if (LibrarySees(flags, m_Options)) {
            SerialValue value = field.Write(*this);
            m_Current->Add(std::string(name), std::move(value));
        }
    }

private:
    SerialValue Fields(Serializable& record, const Core::TypeInfo* named)
    {
        if (auto* document = dynamic_cast<SerialDocument*>(&record)) {
            return document->value;
        }
        SerialValue out = SerialValue::MakeObject();
        if (named != nullptr) {
            // Added before the fields are visited, so that the type name is the first member.
            out.Add(TypeMember, SerialValue::String(named->FullName()));
        }
        SerialValue* outer = m_Current;
        m_Current = &out;
        record.VisitFields(*this);
        m_Current = outer;
        return out;
    }

    // Held by reference, so the options must outlive the writer. It lives only within ToValue,
    // which keeps that true.
    const LibraryJson::Options& m_Options;
    SerialValue* m_Current = nullptr;
};

class Reader final : public SerialReader, public FieldVisitor {
public:
    explicit Reader(const LibraryJson::Options& options) : m_Options(options) {}

    // A document is tested first because it takes a value of any kind, null included. For other
    // records Mismatch throws, so the code below it can rely on an object. Members that match no
    // visible field are ignored.
    void ReadRecord(const SerialValue& value, Serializable& record) override
    {
        if (auto* document = dynamic_cast<SerialDocument*>(&record)) {
            document->value = value;
            return;
        }
        if (!value.IsObject()) {
            Mismatch("an object");
        }
        const SerialValue* outer = m_Current;
        m_Current = &value;
        record.VisitFields(*this);
        m_Current = outer;
    }

    // A "$type" in the input decides the type whatever options.typeNames says. It must be
    // registered and be the declared type or extend it, which is checked before anything is
    // created. Without one the declared type is created.
    std::shared_ptr<Serializable> ReadObject(const SerialValue& value, const Core::TypeInfo& declared) override
    {
        if (value.IsNull()) {
            return nullptr;
        }
        if (!value.IsObject()) {
            Mismatch("an object");
        }
        const Core::TypeInfo* type = &declared;
        if (const SerialValue* name = value.Find(TypeMember)) {
            if (name->kind() != SerialValue::Kind::String) {
                Mismatch("a type name");
            }
            type = Core::TypeRegistry::FindByFullName(name->AsString());
            if (type == nullptr) {
                throw SerializationError("Type specified in JSON '" + name->AsString() + "' was not resolved.");
            }
            if (!type->IsOrExtends(declared)) {
                throw SerializationError("Type specified in JSON '" + name->AsString() + "' is not compatible with '" +
                                         declared.FullName() + "'.");
            }
        } else if (declared.IsAbstract() && &declared == &Serializable::RootType()) {
            // Only the abstract root type itself falls back to a document, which keeps the whole
            // value. Another abstract type goes on to Create and throws if that yields nothing.
            auto document = std::make_shared<SerialDocument>();
            document->value = value;
            return document;
        }
        std::shared_ptr<Serializable> object = Core::TypeRegistry::Create<Serializable>(*type);
        if (!object) {
            throw SerializationError("Could not create an instance of type " + type->FullName() + ".");
        }
        ReadRecord(value, *object);
        return object;
    }

    // For a field named size this gives "Unexpected value for 'size' where an object was
    // expected."; at the top, where m_Field is empty, the part about the field is dropped.
    void Mismatch(const std::string& what) override
    {
        throw SerializationError("Unexpected value " + (m_Field.empty() ? std::string() : "for '" + m_Field + "' ") +
                                 "where " + what + " was expected.");
    }

protected:
    void OnField(std::string_view name, FieldFlags flags, Access& field) override
    {
        if (!LibrarySees(flags, m_Options)) {
            return;
        }
        const SerialValue* member = m_Current->Find(name);
        if (member == nullptr) {
            return;
        }
        // The outer name is put back after the nested read, so that a later mismatch in the
        // enclosing field names that field and not the last one inside it.
        std::string outer = std::move(m_Field);
        m_Field = std::string(name);
        field.Read(*member, *this);
        m_Field = std::move(outer);
    }

private:
    const LibraryJson::Options& m_Options;
    const SerialValue* m_Current = nullptr;
    std::string m_Field;
};

} // namespace

SerialValue LibraryJson::ToValue(Serializable& object, const Options& options)
{
    Serializable::RootType();
    Writer writer(options);
    return writer.WriteRecord(object);
}

std::string LibraryJson::Serialize(Serializable& object, const Options& options)
{
    return SerialText::ToJson(ToValue(object, options), options.indent ? 2 : -1);
}

// The text is complete before the stream is touched, so a serialization that throws writes nothing
// to it.
void LibraryJson::Serialize(Serializable& object, std::ostream& out, const Options& options)
{
    out << Serialize(object, options);
}

std::vector<std::uint8_t> LibraryJson::ToBson(Serializable& object, const Options& options)
{
    return SerialText::ToBson(ToValue(object, options));
}

std::shared_ptr<Serializable> LibraryJson::FromValue(const SerialValue& value, const Core::TypeInfo& type,
                                                     const Options& options)
{
    Serializable::RootType();
    SerialDocument::Type();
    Reader reader(options);
    return reader.ReadObject(value, type);
}

std::shared_ptr<Serializable> LibraryJson::Deserialize(std::string_view text, const Core::TypeInfo& type,
                                                       const Options& options)
{
    return FromValue(SerialText::FromJson(text), type, options);
}

// The parsed tree is a temporary that lasts until FromValue returns, which is long enough for the
// reader's pointers into it.
std::shared_ptr<Serializable> LibraryJson::Deserialize(std::istream& in, const Core::TypeInfo& type,
                                                       const Options& options)
{
    return FromValue(SerialText::FromJson(in), type, options);
}

std::shared_ptr<Serializable> LibraryJson::FromBson(std::span<const std::uint8_t> bytes, const Core::TypeInfo& type,
                                                    const Options& options)
{
    return FromValue(SerialText::FromBson(bytes), type, options);
}

} // namespace Platform::Io
