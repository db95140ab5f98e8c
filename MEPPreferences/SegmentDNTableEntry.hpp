/*
 * Declares the rows that give a straight pipe or round duct its dimensions for one DN. The shared
 * base keeps the values, their comparison and the readers for old records, and the two leaves
 * differ in how they are constructed, which versions they read and which table class they belong
 * to. Rows are ordered by DN alone, which the tables rely on when they look for a row's place.
 */
#pragma once

#include <string_view>

#include "DNTableEntryBase.hpp"
#include "Foundation/Guid.hpp"
#include "Foundation/UniString.hpp"

namespace MEPPreferences {

/// A row of a straight segment: outer diameter and wall thickness for one DN.
class MEP_API SegmentDNTableEntry : public DNTableEntryBase {
public:
    static const QZ::ClassInfo classInfo;

    ~SegmentDNTableEntry() override;

    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }
    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }

    double GetDiameter() const override { return diameter; }
    // Changes the diameter alone. On a duct row it can therefore differ from the DN afterwards,
    // since only the constructors derive one from the other.
    void SetDiameter(double newDiameter) { diameter = newDiameter; }
    double GetWallThickness() const { return wallThickness; }
    void SetWallThickness(double newWallThickness) { wallThickness = newWallThickness; }
    const QZ::UniString& GetDescription() const { return description; }
    void SetDescription(const QZ::UniString& newDescription) { description = newDescription; }

    // Looks at the DN and nothing else. The table's AddEntry inserts before the first row for
    // which this holds, so a row with an equal DN is found, not passed over.
    bool operator>=(const SegmentDNTableEntry& other) const { return GetDN() >= other.GetDN(); }

    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;
    /// One element "SegmentDNTableEntry", inside the element of the leaf.
    QZ::ErrorCode WriteXML(QZ::XMLOChannel& ox) const override;
    QZ::ErrorCode ReadXML(QZ::XMLIChannel& ix) override;

    // Needs a valid base, a set diameter and a set wall thickness; an empty description does no
    // harm. Tables leave invalid rows out of their XML and their comparisons.
    bool IsValid() const override;
    // False for a row of another class. Lengths may differ by eps, and the description is not
    // compared, so rows that differ only in their text are equal.
    bool IsEqual(const TableEntryBase& other, double eps) const override;
    // Tables use this to keep a key from occurring twice.
    bool HasSameKey(const TableEntryBase& other) const override;

protected:
    // The constructors and the copying are protected, so that only the leaves can be created and
    // no caller can cut a leaf down to its segment part.
    SegmentDNTableEntry() = default;
    explicit SegmentDNTableEntry(UInt32 dn) : DNTableEntryBase(dn) {}
    // The diameter comes first here, unlike in the pipe row's constructor. Both are doubles, so
    // swapped arguments compile without complaint.
    SegmentDNTableEntry(UInt32 dn, double diameter, double wallThickness, const QZ::UniString& description);
    SegmentDNTableEntry(const SegmentDNTableEntry&) = default;
    SegmentDNTableEntry& operator=(const SegmentDNTableEntry&) = default;

    /// The fields after the framed DN, as the leaves' earlier versions stored them.
    QZ::ErrorCode ReadDiameterFirst(QZ::IChannel& ic);
    QZ::ErrorCode ReadWallThicknessFirst(QZ::IChannel& ic);
    // Sets the wall thickness itself, to 0.001 m, once the rest has been read.
    QZ::ErrorCode ReadWithoutWallThickness(QZ::IChannel& ic);

private:
    double diameter = 0.0;       ///< metres
    double wallThickness = 0.0;  ///< metres
    QZ::UniString description;
};

/// A steel or plastic pipe row.
class MEP_API PipeSegmentDNTableEntry : public SegmentDNTableEntry {
public:
    static const QZ::ClassInfo classInfo;

    // Tables need a public default constructor: they create blank rows for new entries, for XML
    // reading and for an index out of range.
    PipeSegmentDNTableEntry() = default;
    // Leaves the diameter and wall thickness at 0, where the duct row would derive its diameter
    // from the DN.
    explicit PipeSegmentDNTableEntry(UInt32 dn) : SegmentDNTableEntry(dn) {}
    /// The wall thickness comes before the diameter here.
    PipeSegmentDNTableEntry(UInt32 dn, double wallThickness, double diameter,
                            const QZ::UniString& description)
        : SegmentDNTableEntry(dn, diameter, wallThickness, description) {}
    PipeSegmentDNTableEntry(const PipeSegmentDNTableEntry&) = default;
    PipeSegmentDNTableEntry& operator=(const PipeSegmentDNTableEntry&) = default;
    ~PipeSegmentDNTableEntry() override;

    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }
    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }
    static QZ::Owner<QZ::Object> ConstructorFunction();
    QZ::Owner<QZ::Object> Clone() const override;

    static std::string_view GetXMLTag();
    // The name and the GUID are asked for while the table classes are registered during static
    // initialisation, so they must not depend on a namespace-scope object that another source file
    // initialises at run time.
    static std::string_view GetParentTableClassName();
    static QZ::Guid GetParentTableClassGuid();

    /// Reads versions 1 and 2; writes version 2.
    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;
    QZ::ErrorCode WriteXML(QZ::XMLOChannel& ox) const override;
    QZ::ErrorCode ReadXML(QZ::XMLIChannel& ix) override;
};

/// A round duct row: its diameter follows from its DN in millimetres.
class MEP_API DuctCircularSegmentDNTableEntry : public SegmentDNTableEntry {
public:
    static const QZ::ClassInfo classInfo;

    DuctCircularSegmentDNTableEntry() = default;
    /// Diameter DN / 1000 m, no wall thickness.
    explicit DuctCircularSegmentDNTableEntry(UInt32 dn);
    // The caller gives no diameter: DN 160 becomes 0.16 m.
    DuctCircularSegmentDNTableEntry(UInt32 dn, double wallThickness, const QZ::UniString& description);
    DuctCircularSegmentDNTableEntry(const DuctCircularSegmentDNTableEntry&) = default;
    DuctCircularSegmentDNTableEntry& operator=(const DuctCircularSegmentDNTableEntry&) = default;
    ~DuctCircularSegmentDNTableEntry() override;

    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }
    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }
    static QZ::Owner<QZ::Object> ConstructorFunction();
    QZ::Owner<QZ::Object> Clone() const override;

    // The table puts its own prefix before this tag to name the element around the rows.
    static std::string_view GetXMLTag();
    static std::string_view GetParentTableClassName();
    static QZ::Guid GetParentTableClassGuid();

    /// Reads versions 1 to 3; writes version 3. Version 1 had no wall thickness: it reads as 1 mm.
    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;
    QZ::ErrorCode WriteXML(QZ::XMLOChannel& ox) const override;
    QZ::ErrorCode ReadXML(QZ::XMLIChannel& ix) override;
};

}  // namespace MEPPreferences
