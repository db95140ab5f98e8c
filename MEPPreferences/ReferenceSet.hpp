#pragma once

#include "Export.hpp"
#include "Foundation/Containers.hpp"
#include "Foundation/UniString.hpp"
#include "ObjectDatabase/Association.hpp"
#include "ReferenceTableEntry.hpp"

namespace MEPPreferences {

inline constexpr std::string_view XMLTag_ReferenceSetName = "Name";

/// The DN keys that a domain's tables use, as entries in ascending order of reference id.
class MEP_API ReferenceSet : public JZ::Object {
public:
    static ODB::DynamicClass dynamicClass;
    static const ODB::InternalField<QZ::UniString, 0> mName;

    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }

    ReferenceSet();
    ReferenceSet(const ReferenceSet& other);
    ReferenceSet& operator=(const ReferenceSet& other);
    ~ReferenceSet() override;

    const QZ::UniString& GetName() const;
    void SetName(const QZ::UniString& name);

    static ODB::ConstRefList<ReferenceTableEntry> GetTableEntries(const ODB::ConstRef<ReferenceSet>& set);
    static ODB::RefList<ReferenceTableEntry> GetTableEntries(const ODB::Ref<ReferenceSet>& set);
    /// The entry at a zero-based index; an index past the end is reported and gives null.
    static ODB::ConstRef<ReferenceTableEntry> GetTableEntry(const ODB::ConstRef<ReferenceSet>& set,
                                                            UInt32 index);
    static ODB::Ref<ReferenceTableEntry> GetTableEntry(const ODB::Ref<ReferenceSet>& set, UInt32 index);

    /// The entry goes to its place in the order of reference ids.
    static QZ::ErrorCode ConnectEntry(const ODB::Ref<ReferenceSet>& set,
                                      const ODB::Ref<ReferenceTableEntry>& entry);
    static QZ::ErrorCode DisconnectEntry(const ODB::Ref<ReferenceSet>& set,
                                         const ODB::Ref<ReferenceTableEntry>& entry);

    bool Contains(UInt32 referenceId) const;
    bool Contains(const ReferenceTableEntry& entry) const;
    /// The same entries in the same order; the names do not count.
    bool IsEqual(const ReferenceSet& other) const;
    /// When both sets have one name, adds copies of the other's entries whose ids this set lacks.
    void Unify(const ODB::ConstRef<ReferenceSet>& other);

    static const ODB::OrderedAssociation1N<ReferenceSet, ReferenceTableEntry>&
    GetReferenceTableEntriesAssociation();
    static QZ::Array<QZ::Guid> GetAssociationsForModificationDetection();

    /// The element "ReferenceSet": "Name", then the entries. Returns the first failure.
    virtual QZ::ErrorCode WriteXML(QZ::XMLOChannel& ox) const;
    /// Reads the name and adds the entries whose ids the set lacks, as client-created entries.
    virtual QZ::ErrorCode ReadXML(QZ::XMLIChannel& ix);

private:
    static QZ::Owner<QZ::Object> ConstructorFunction();
};

}  // namespace MEPPreferences
