#pragma once

#include "DNTableEntryBase.hpp"
#include "Foundation/UniString.hpp"

namespace MEPPreferences {

/// A row of a straight segment: outer diameter and wall thickness for one DN.
class MEP_API SegmentDNTableEntry : public RowLevel<SegmentDNTableEntry, DNTableEntryBase> {
public:
    static const QZ::ClassInfo classInfo;

    ~SegmentDNTableEntry() override;

    double GetDiameter() const override { return diameter; }
    void SetDiameter(double newDiameter) { diameter = newDiameter; }
    double GetWallThickness() const { return wallThickness; }
    void SetWallThickness(double newWallThickness) { wallThickness = newWallThickness; }
    const QZ::UniString& GetDescription() const { return description; }
    void SetDescription(const QZ::UniString& newDescription) { description = newDescription; }

    bool operator>=(const SegmentDNTableEntry& other) const { return GetDN() >= other.GetDN(); }

protected:
    SegmentDNTableEntry() = default;
    explicit SegmentDNTableEntry(UInt32 dn) : RowLevel(dn) {}
    SegmentDNTableEntry(UInt32 dn, double diameter, double wallThickness, const QZ::UniString& description);

    /// The fields after the framed DN, as the leaves' earlier versions stored them.
    QZ::ErrorCode ReadDiameterFirst(QZ::IChannel& ic);
    QZ::ErrorCode ReadWallThicknessFirst(QZ::IChannel& ic);
    QZ::ErrorCode ReadWithoutWallThickness(QZ::IChannel& ic);

private:
    friend struct LayoutAccess;
    static const RowLayout<SegmentDNTableEntry>& Layout();
    QZ::ErrorCode ReadAfterDN(QZ::IChannel& ic, const QZ::Array<RowField<SegmentDNTableEntry>>& fields);

    double diameter = 0.0;       ///< metres
    double wallThickness = 0.0;  ///< metres
    QZ::UniString description;
};

extern template class RowLevel<SegmentDNTableEntry, DNTableEntryBase>;

/// A steel or plastic pipe row. Reads versions 1 and 2; writes version 2.
class MEP_API PipeSegmentDNTableEntry : public TableRow<PipeSegmentDNTableEntry, SegmentDNTableEntry> {
public:
    static const QZ::ClassInfo classInfo;

    PipeSegmentDNTableEntry() = default;
    explicit PipeSegmentDNTableEntry(UInt32 dn) : TableRow(dn) {}
    /// The wall thickness comes before the diameter here.
    PipeSegmentDNTableEntry(UInt32 dn, double wallThickness, double diameter,
                            const QZ::UniString& description)
        : TableRow(dn, diameter, wallThickness, description) {}

private:
    friend struct LayoutAccess;
    static const RowLayout<PipeSegmentDNTableEntry>& Layout();
};

extern template class RowLevel<PipeSegmentDNTableEntry, SegmentDNTableEntry>;

/// A round duct row: its diameter follows from its DN in millimetres. Reads versions 1 to 3; writes version
/// 3. Version 1 had no wall thickness: it reads as 1 mm.
class MEP_API DuctCircularSegmentDNTableEntry
    : public TableRow<DuctCircularSegmentDNTableEntry, SegmentDNTableEntry> {
public:
    static const QZ::ClassInfo classInfo;

    DuctCircularSegmentDNTableEntry() = default;
    /// Diameter DN / 1000 m, no wall thickness.
    explicit DuctCircularSegmentDNTableEntry(UInt32 dn);
    DuctCircularSegmentDNTableEntry(UInt32 dn, double wallThickness, const QZ::UniString& description);

private:
    friend struct LayoutAccess;
    static const RowLayout<DuctCircularSegmentDNTableEntry>& Layout();
};

extern template class RowLevel<DuctCircularSegmentDNTableEntry, SegmentDNTableEntry>;

}  // namespace MEPPreferences
