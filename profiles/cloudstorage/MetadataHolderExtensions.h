#pragma once
// Typed reads of the well-known metadata keys of any holder, and the stripping of
// the keys that only the store sets. A read of an absent key throws
// KeyNotFoundException; an absent value reads as empty text, and as a format
// error where a number or a date is asked for.

#include "platform/core/DateTime.h"
#include "profiles/cloudstorage/IMetadataHolder.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quillet::CloudStorage {

class MetadataHolderExtensions {
public:
    // "createdon" and "last-modified", in this order.
    static const std::vector<std::string>& managedMetadataFields();

    static std::string GetIdentifier(const IMetadataHolder& holder);
    static std::string GetETag(const IMetadataHolder& holder);
    static std::string GetMD5Hash(const IMetadataHolder& holder);
    static std::string GetContentLength(const IMetadataHolder& holder);
    static std::string GetContentType(const IMetadataHolder& holder);
    static std::string GetLastModified(const IMetadataHolder& holder);
    static std::string GetCreatedOn(const IMetadataHolder& holder);
    static std::string GetFileName(const IMetadataHolder& holder);
    static std::string GetContentMD5(const IMetadataHolder& holder);
    static std::string GetAppVersion(const IMetadataHolder& holder);
    static std::int32_t GetDataFormatInt(const IMetadataHolder& holder);
    static std::int32_t DataGeneration(const IMetadataHolder& holder);
    static Platform::Core::DateTime GetCreatedOnDateTime(const IMetadataHolder& holder);
    static Platform::Core::DateTime GetLastModifiedDateTime(const IMetadataHolder& holder);

    // The holder's own map when none of its keys is managed; otherwise a new map
    // of the other entries, in their order.
    static std::shared_ptr<MetadataMap> GetUnmanagedMetadata(const IMetadataHolder& holder);
    // Removes the managed keys from the holder's own map.
    template <class Holder>
    static Holder& CleanManagedMetadataFields(Holder& holder)
    {
        RemoveManaged(static_cast<const IMetadataHolder&>(holder));
        return holder;
    }

    // A text read as int.Parse reads it: optional blanks around an optional sign
    // and decimal digits, within 32 bits; anything else throws FormatException.
    static std::int32_t ParseInt32(const MetadataValue& text);

private:
    static void RemoveManaged(const IMetadataHolder& holder);
};

namespace FrontEndProxy {

class MetadataHolderExtensions {
public:
    // Sets "identifier" to the "md5hash" value (KeyNotFoundException without it).
    template <class Holder>
    static Holder& PatchMD5HashIdentifier(Holder& holder)
    {
        Patch(static_cast<const IMetadataHolder&>(holder));
        return holder;
    }

private:
    static void Patch(const IMetadataHolder& holder);
};

} // namespace FrontEndProxy

} // namespace Quillet::CloudStorage
