#pragma once

#include "Export.hpp"
#include "Port/MEPPortData.hpp"

namespace MEPElem {

class Tee;

/// The cross section of a connected tee's port. The main ports follow the cross section of the tee's
/// dominant main run, the branch port that of the branch run; width, height and DN are not stored but
/// answered by the tee's geometry calculator, so a circular tee takes the branch table's sizes and any other
/// the sizes of its runs, the branch limited to what fits the main.
///
/// The owner tee is the element of the port that owns this cross section; the size operations of a cross
/// section without port or tee answer what a tee without associative ports would.
class MEP_API AssociativeTeeCrossSectionData : public AssociativeCrossSectionData {
public:
    /// "MEPElem::AssociativeTeeCrossSectionData".
    static ODB::DynamicClass dynamicClass;
    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }
    static QZ::Owner<QZ::Object> ConstructorFunction();

    /// True for the branch port's cross section.
    static const ODB::InternalField<bool, 0> mIsBranchCrossSection;
    /// Known to old data only; derived from the owning port now.
    static const ODB::InternalField<ODB::ConstRef<Tee>, 0> mOwnerTee;

    AssociativeTeeCrossSectionData();
    /// Follows the tee's dominant main run, or its branch run, at once.
    AssociativeTeeCrossSectionData(const ODB::ConstRef<Tee>& tee, bool isBranch);
    AssociativeTeeCrossSectionData(const AssociativeTeeCrossSectionData& other);
    AssociativeTeeCrossSectionData& operator=(const AssociativeTeeCrossSectionData& other);
    ~AssociativeTeeCrossSectionData() override;

    QZ::Owner<QZ::Object> Clone() const override;

    bool IsBranchCrossSection() const;
    /// Whether the cross section follows a run's cross section; not when that run was deleted.
    bool FollowsRoute() const;
    /// The element of the port that owns this cross section; null when there is none or it is no tee.
    ODB::ConstRef<Tee> GetOwnerTee() const;

    /// The cross section of the tee's dominant main segment; null when there is none.
    static ODB::ConstRef<MEPCrossSectionData> GetCrossSectionDataOfMain(const ODB::ConstRef<Tee>& tee);
    /// The cross section of the segment at the branch port; null when there is none.
    static ODB::ConstRef<MEPCrossSectionData> GetCrossSectionDataOfBranch(const ODB::ConstRef<Tee>& tee);
    /// Makes the cross section follow the main or branch cross section of the tee; nothing changes when
    /// that is missing.
    static void UpdateConnections(const ODB::Ref<AssociativeTeeCrossSectionData>& crossSection,
                                  const ODB::ConstRef<Tee>& tee);
    static void UpdateConnections(const ODB::Ref<AssociativeTeeCrossSectionData>& crossSection);
    /// Whether the tee's main cross section lies turned by a right angle against its run: the tee's width
    /// axis, which points towards the branch, lies along the run's height. False unless all three ports are
    /// connected.
    static bool DimensionsAreSwapped(const ODB::ConstRef<Tee>& tee);

    /// The followed run's shape; while nothing is followed, the last shape of the port's row.
    ConnectorShape GetShape() const override;
    /// Through the tee's geometry calculator.
    double GetWidth() const override;
    double GetHeight() const override;
    QZ::Optional<UInt32> GetDN() const override;
    bool DimensionsAreSwapped() const override;
    /// Equal shapes, then the calculators' sizes within 1e-5 and equal DNs, of the branch or of the main.
    /// False, after a report, for a cross section of another class.
    bool IsEqualForRouteUpdater(const ODB::ConstRef<MEPCrossSectionData>& other) const override;

    /// The followed run's width and height within the limits; while nothing is followed, the last size of
    /// the port's row, so that a tee whose run was deleted keeps its size.
    double GetAssociativeWidth() const;
    double GetAssociativeHeight() const;

protected:
    /// The branch is limited to the tee's straight length in width and to the main height in height (a
    /// circular branch to the smaller of both); the main is not limited.
    double GetMaxWidth() const override;
    double GetMaxHeight() const override;
    /// The owner tee for the stored field it replaces.
    ODB::FieldValue CalculateDeletedField(const ODB::FieldId& field) const override;
};

/// True when the reference names a tee's associative cross section.
MEP_API bool IsAssociativeTeeCrossSectionData(const ODB::ConstRef<MEPCrossSectionData>& crossSection);
/// The reference when it names a tee's associative cross section; null otherwise.
MEP_API ODB::ConstRef<AssociativeTeeCrossSectionData> AsAssociativeTeeCrossSectionDataRef(
    const ODB::ConstRef<MEPCrossSectionData>& crossSection);
MEP_API ODB::Ref<AssociativeTeeCrossSectionData> AsAssociativeTeeCrossSectionDataRef(
    const ODB::Ref<MEPCrossSectionData>& crossSection);

}  // namespace MEPElem
