#pragma once

#include "Export.hpp"
#include "Foundation/ClassInfo.hpp"
#include "Foundation/Containers.hpp"
#include "Foundation/ErrorCode.hpp"
#include "Foundation/ObjectState.hpp"
#include "Foundation/UniString.hpp"
#include "ObjectDatabase/Id.hpp"

namespace QZ {
class IChannel;
class OChannel;
}  // namespace QZ

namespace MEPPreferences {
class DNTableEntryBase;
}

namespace MEPElem {

/// The preference choice that routing segments, bends and their tool settings once stored: a table id, a
/// text and the chosen entry. Kept so that old data can be read and its table id taken over; nothing
/// current writes it.
class MEP_API DEPRECATED_PreferenceData {
public:
    /// "PreferenceData", version 1.0.
    static QZ::ClassInfo classInfo;

    DEPRECATED_PreferenceData();
    /// Holds a clone of the other's entry.
    DEPRECATED_PreferenceData(const DEPRECATED_PreferenceData& other);
    DEPRECATED_PreferenceData(DEPRECATED_PreferenceData&& other) noexcept;
    DEPRECATED_PreferenceData& operator=(const DEPRECATED_PreferenceData& other);
    DEPRECATED_PreferenceData& operator=(DEPRECATED_PreferenceData&& other) noexcept;
    ~DEPRECATED_PreferenceData();

    const ODB::Id& GetTableId() const { return tableId; }
    void SetTableId(const ODB::Id& id) { tableId = id; }
    const QZ::UniString& GetText() const { return text; }
    /// Null when none was chosen.
    const MEPPreferences::DNTableEntryBase* GetTableEntry() const { return entry.get(); }
    void SetTableEntry(QZ::Owner<MEPPreferences::DNTableEntryBase> newEntry);

    /// Equal ids, texts and entries (by DN; no entry on either side counts as equal).
    bool operator==(const DEPRECATED_PreferenceData& other) const;

    /// The first error. An entry of a class that is unknown or no DN entry gives BadParameter (-7003).
    QZ::ErrorCode Read(QZ::IChannel& ic);
    QZ::ErrorCode Write(QZ::OChannel& oc) const;
    /// Not supported: reported, BadParameter (-7003).
    QZ::ErrorStatus Store(QZ::ObjectState& os) const;
    QZ::ErrorStatus Restore(const QZ::ObjectState& os);

private:
    ODB::Id tableId;
    QZ::UniString text;
    QZ::Owner<MEPPreferences::DNTableEntryBase> entry;
};

}  // namespace MEPElem
