#pragma once

#include "CableCarrierRouting/CableCarrierRoutingSegmentDefault.hpp"
#include "Export.hpp"
#include "Routing/DomainRoutingSegment.hpp"

namespace MEPElem {

class CableCarrierCrossSectionData;
class CableCarrierRigidSegment;
class CableCarrierRoutingSegment;

extern template class MEP_API
    DomainRoutingSegment<CableCarrierRoutingSegment, CableCarrierCrossSectionData, CableCarrierRigidSegment,
                         CableCarrierRoutingSegmentDefault, SegmentSizes::WidthAndHeight>;

/// A leg of a cable-carrier run: "MEP:::CableCarrierRoutingSegment".
class MEP_API CableCarrierRoutingSegment final
    : public DomainRoutingPartIdentity<
          CableCarrierRoutingSegment,
          DomainRoutingSegment<CableCarrierRoutingSegment, CableCarrierCrossSectionData,
                               CableCarrierRigidSegment, CableCarrierRoutingSegmentDefault,
                               SegmentSizes::WidthAndHeight>> {
public:
    static ODB::DynamicClass dynamicClass;
    /// Filled by the host when it resolves the tools; 0 before.
    static Int16 elemTypeId;
    static UInt32 neig;
    static UInt32 onNeig;

    // The cross section as the first stored versions kept it (metres); only old data carries them.
    static const ODB::InternalField<double, 0> mCrossSectionWidth;
    static const ODB::InternalField<double, 0> mCrossSectionHeight;

    CableCarrierRoutingSegment();
    CableCarrierRoutingSegment(const CableCarrierRoutingSegment& other);
    ~CableCarrierRoutingSegment() override;
};

/// The element type id of the class; 0 before the host resolved the tools.
MEP_API Int16 GetCableCarrierRoutingSegmentIDElem();
/// The element type id and variation 0.
MEP_API EDB::Tool GetCableCarrierRoutingSegmentTool();

/// The neighbour information of the class.
using CableCarrierRoutingSegmentNeigInfo = ElementNeigInfo<CableCarrierRoutingSegment>;

}  // namespace MEPElem
