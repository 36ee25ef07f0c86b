#pragma once
// A record read by reference whose type this build does not know, kept as it was
// read (its type name and its data) so that writing it again loses nothing: a
// file or a cloud resource written by a newer build keeps its entries through a
// load and a save by this one. A field accepts such records only where its
// declared type has a keeper (ObjectJson::KeepUnknownTypes).

#include "platform/io/serialization/SerialValue.h"

namespace Platform::Io {

class UnknownTypeRecord {
public:
    virtual ~UnknownTypeRecord() = default;
    // {"class", "ns", "asm"} of the record as it was read.
    SerialValue type;
    SerialValue data;

    // The full name, "ns.class" (or "class" without a namespace).
    std::string TypeName() const;
    bool SameRecord(const UnknownTypeRecord& other) const { return type == other.type && data == other.data; }
};

} // namespace Platform::Io
