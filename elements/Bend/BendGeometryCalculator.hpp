#pragma once

#include "Export.hpp"
#include "Foundation/Containers.hpp"
#include "ObjectDatabase/Ref.hpp"

namespace MEPElem {

class AssociativeBendCrossSectionData;
class AssociativeCrossSectionData;
class Bend;
class MEPCrossSectionData;

/// The size of a bend, derived from the cross section of its port 0: radius, width and height (metres) and,
/// when an elbow entry of the bend's preference table gave the size, its DN. A plain value; it keeps no
/// reference after construction.
class MEP_API BendGeometryCalculator {
public:
    /// From the bend's port 0. A bend without port or cross section has size 0.
    explicit BendGeometryCalculator(const ODB::ConstRef<Bend>& bend);
    /// From the given associative cross section, on behalf of the bend.
    BendGeometryCalculator(const ODB::ConstRef<Bend>& bend, const AssociativeCrossSectionData& crossSection);
    /// From the cross section, on behalf of the bend whose port owns it.
    explicit BendGeometryCalculator(const AssociativeCrossSectionData& crossSection);

    double GetRadius() const { return mRadius; }
    double GetWidth() const { return mWidth; }
    double GetHeight() const { return mHeight; }
    const QZ::Optional<UInt32>& GetDN() const { return mDN; }

private:
    void InitFromAssociativeCrossSection(const ODB::ConstRef<Bend>& bend,
                                         const AssociativeCrossSectionData& crossSection);
    void InitFromAssociativeDimensions(const ODB::ConstRef<Bend>& bend,
                                       const AssociativeCrossSectionData& crossSection);
    void InitFromPreference(const ODB::ConstRef<Bend>& bend, const AssociativeCrossSectionData& crossSection);

    double mRadius = 0.0;
    double mWidth = 0.0;
    double mHeight = 0.0;
    QZ::Optional<UInt32> mDN;
};

/// The reference when it names a bend's associative cross section; null otherwise.
MEP_API ODB::ConstRef<AssociativeBendCrossSectionData> AsAssociativeBendCrossSectionDataRef(
    const ODB::ConstRef<MEPCrossSectionData>& crossSection);
MEP_API ODB::Ref<AssociativeBendCrossSectionData> AsAssociativeBendCrossSectionDataRef(
    const ODB::Ref<MEPCrossSectionData>& crossSection);

}  // namespace MEPElem
