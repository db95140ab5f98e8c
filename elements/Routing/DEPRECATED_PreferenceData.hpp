#pragma once

#include "Export.hpp"
#include "Foundation/ClassInfo.hpp"
#include "Foundation/Containers.hpp"
#include "Foundation/ErrorStatus.hpp"
#include "Foundation/UniString.hpp"
#include "ObjectDatabase/Id.hpp"

namespace QZ {
class IChannel;
class OChannel;
class ObjectState;
}  // namespace QZ

namespace MEPPreferences {
class DNTableEntryBase;
}

namespace MEPElem {

/// The value of the old "preferenceData" fields of routing segments, bends and their tool settings: a size
/// table's id, a text no reader uses, and the chosen table entry. Current classes no longer store it; it is
/// read only so that older data can be converted. A copy holds a clone of the entry.
class MEP_API DEPRECATED_PreferenceData {
public:
    /// "PreferenceData", version 1.0.
    static const QZ::ClassInfo classInfo;

    DEPRECATED_PreferenceData();
    /// The value as older releases stored it, for converting and for making old data.
    DEPRECATED_PreferenceData(const ODB::Id& tableId, QZ::Owner<MEPPreferences::DNTableEntryBase> entry);
    DEPRECATED_PreferenceData(const DEPRECATED_PreferenceData& other);
    DEPRECATED_PreferenceData(DEPRECATED_PreferenceData&& other) noexcept;
    DEPRECATED_PreferenceData& operator=(const DEPRECATED_PreferenceData& other);
    DEPRECATED_PreferenceData& operator=(DEPRECATED_PreferenceData&& other) noexcept;
    ~DEPRECATED_PreferenceData();

    const ODB::Id& GetTableId() const { return tableId; }
    /// The chosen entry; null when none.
    const MEPPreferences::DNTableEntryBase* GetTableEntry() const { return entry.get(); }

    /// One frame: the table id, the text, whether an entry follows, and then its class GUID and its own
    /// form. Without an entry the value keeps the one it holds. An entry class that is unknown, is no DN
    /// entry or cannot be made gives BadParameter. The first error is returned; on an error the value is as
    /// before.
    QZ::ErrorCode Read(QZ::IChannel& ic);
    QZ::ErrorCode Write(QZ::OChannel& oc) const;
    /// Not supported: reported, and BadParameter.
    QZ::ErrorStatus Store(QZ::ObjectState& os) const;
    QZ::ErrorStatus Restore(const QZ::ObjectState& os);

    /// The same table id, text and entry DN.
    bool operator==(const DEPRECATED_PreferenceData& other) const;

private:
    ODB::Id tableId;
    QZ::UniString text;
    QZ::Owner<MEPPreferences::DNTableEntryBase> entry;
};

}  // namespace MEPElem
