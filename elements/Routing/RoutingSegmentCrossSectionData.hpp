#pragma once

#include "Export.hpp"
#include "Foundation/Containers.hpp"
#include "ObjectDatabase/Association.hpp"
#include "ObjectDatabase/Ref.hpp"
#include "Port/MEPPortData.hpp"

namespace MEPElem {

class RoutingSegment;

/// The sizes of a segment as the route sees them. Metres; the width and height are the inner (free) size,
/// and the wall thickness lies beside them. The DN is there only when a preference-table entry was resolved.
struct SegmentCrossSectionDerivedValues {
    double wallThickness = 0.0;
    double width = 0.0;
    double height = 0.0;
    QZ::Optional<UInt32> dn;
};

/// The cross section that a routing segment owns. It owns one domain cross section (duct, pipe or cable
/// carrier) and answers for it: writes go to the owned section, and the width, height and DN it reports
/// are the segment's sizes, which for a circular section with a selected DN come from the segment's
/// preference table. The owned section's own DN is the selected one.
///
/// A section is connected to its owned data before use. Without it, every getter and setter reports the
/// missing data; the getters then answer as for an empty rectangle of no DN and the setters change nothing.
class MEP_API RoutingSegmentCrossSectionData : public MEPCrossSectionData {
public:
    static ODB::DynamicClass dynamicClass;
    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }
    static QZ::Owner<QZ::Object> ConstructorFunction();

    /// The owned domain section, owned and deleted with this one.
    static const ODB::Association11<RoutingSegmentCrossSectionData, MEPCrossSectionData> ownedData;

    /// Without owned data.
    RoutingSegmentCrossSectionData();
    /// Connected to `data`.
    explicit RoutingSegmentCrossSectionData(const ODB::Ref<MEPCrossSectionData>& data);
    RoutingSegmentCrossSectionData(const RoutingSegmentCrossSectionData& other);
    RoutingSegmentCrossSectionData(RoutingSegmentCrossSectionData&& other) noexcept;
    ~RoutingSegmentCrossSectionData() override;

    QZ::Owner<QZ::Object> Clone() const override;

    /// Releases any owned data of `section`, then owns `data`.
    static void ConnectCrossSection(const ODB::Ref<RoutingSegmentCrossSectionData>& section,
                                    const ODB::Ref<MEPCrossSectionData>& data);
    /// Null when there is none.
    static ODB::Ref<MEPCrossSectionData> GetOwnedCrossSectionData(
        const ODB::Ref<RoutingSegmentCrossSectionData>& section);
    static ODB::ConstRef<MEPCrossSectionData> GetOwnedCrossSectionData(
        const ODB::ConstRef<RoutingSegmentCrossSectionData>& section);
    static ODB::Ref<RoutingSegmentCrossSectionData> GetOwnerCrossSectionData(
        const ODB::Ref<MEPCrossSectionData>& data);
    static ODB::ConstRef<RoutingSegmentCrossSectionData> GetOwnerCrossSectionData(
        const ODB::ConstRef<MEPCrossSectionData>& data);

    /// The same shape, and derived widths, heights (1e-5) and DNs that match; wall thicknesses do not count.
    bool IsEqualForRouteUpdater(const ODB::ConstRef<MEPCrossSectionData>& other) const override;
    double GetWidth() const override;
    double GetHeight() const override;
    ConnectorShape GetShape() const override;
    /// The DN of the resolved table entry.
    QZ::Optional<UInt32> GetDN() const override;
    void SetWidth(double width) override;
    void SetHeight(double height) override;
    void SetShape(ConnectorShape shape) override;
    void SetDN(UInt32 dn) override;

    /// The DN that the user selected: the owned section's.
    QZ::Optional<UInt32> GetRequiredDN() const;
    /// The owned section's own width and height.
    double GetWidthInternal() const;
    double GetHeightInternal() const;

    /// The sizes through the owner segment; without one, the owned section's sizes and no wall thickness.
    SegmentCrossSectionDerivedValues CalculateDerivedValues() const;
    /// The sizes of a segment's cross section, whatever its class.
    static SegmentCrossSectionDerivedValues CalculateSegmentCrossSectionDerivedValues(
        const RoutingSegment& segment);

private:
    SegmentCrossSectionDerivedValues CalculateDerivedValues(const RoutingSegment* segment) const;
    ODB::ConstRef<MEPCrossSectionData> GetOwned() const;
    ODB::Ref<MEPCrossSectionData> GetOwnedForModification();
};

}  // namespace MEPElem
