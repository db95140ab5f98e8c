#pragma once

#include "DuctRouting/DuctRoutingSegmentDefault.hpp"
#include "Export.hpp"
#include "Routing/DomainRoutingSegment.hpp"

namespace MEPElem {

class DuctCrossSectionData;
class DuctRigidSegment;
class DuctRoutingSegment;

extern template class MEP_API
    DomainRoutingSegment<DuctRoutingSegment, DuctCrossSectionData, DuctRigidSegment,
                         DuctRoutingSegmentDefault, SegmentSizes::WidthHeightAndShape>;

/// A leg of a duct run: "MEP:::DuctRoutingSegment".
class MEP_API DuctRoutingSegment final
    : public DomainRoutingPartIdentity<
          DuctRoutingSegment,
          DomainRoutingSegment<DuctRoutingSegment, DuctCrossSectionData, DuctRigidSegment,
                               DuctRoutingSegmentDefault, SegmentSizes::WidthHeightAndShape>> {
public:
    static ODB::DynamicClass dynamicClass;
    /// Filled by the host when it resolves the tools; 0 before.
    static Int16 elemTypeId;
    static UInt32 neig;
    static UInt32 onNeig;

    // The cross section as the first stored versions kept it (metres); only old data carries them.
    static const ODB::InternalField<double, 0> mCrossSectionWidth;
    static const ODB::InternalField<double, 0> mCrossSectionHeight;
    static const ODB::InternalField<ConnectorShape, 0> mCrossSectionShape;

    DuctRoutingSegment();
    DuctRoutingSegment(const DuctRoutingSegment& other);
    ~DuctRoutingSegment() override;
};

/// The element type id of the class; 0 before the host resolved the tools.
MEP_API Int16 GetDuctRoutingSegmentIDElem();
/// The element type id and variation 0.
MEP_API EDB::Tool GetDuctRoutingSegmentTool();

/// The neighbour information of the class.
using DuctRoutingSegmentNeigInfo = ElementNeigInfo<DuctRoutingSegment>;

}  // namespace MEPElem
