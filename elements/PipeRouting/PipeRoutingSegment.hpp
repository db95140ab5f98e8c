#pragma once

#include "Export.hpp"
#include "PipeRouting/PipeRoutingSegmentDefault.hpp"
#include "Routing/DomainRoutingSegment.hpp"

namespace MEPElem {

class PipeCrossSectionData;
class PipeRigidSegment;
class PipeRoutingSegment;

extern template class MEP_API DomainRoutingSegment<PipeRoutingSegment, PipeCrossSectionData, PipeRigidSegment,
                                                   PipeRoutingSegmentDefault, SegmentSizes::Diameter>;

/// A leg of a pipe run: "MEP:::PipeRoutingSegment".
class MEP_API PipeRoutingSegment final
    : public DomainRoutingPartIdentity<
          PipeRoutingSegment, DomainRoutingSegment<PipeRoutingSegment, PipeCrossSectionData, PipeRigidSegment,
                                                   PipeRoutingSegmentDefault, SegmentSizes::Diameter>> {
public:
    static ODB::DynamicClass dynamicClass;
    /// Filled by the host when it resolves the tools; 0 before.
    static Int16 elemTypeId;
    static UInt32 neig;
    static UInt32 onNeig;

    // The cross section as the first stored versions kept it (metres); only old data carries them.
    static const ODB::InternalField<double, 0> mCrossSectionDiameter;

    PipeRoutingSegment();
    PipeRoutingSegment(const PipeRoutingSegment& other);
    ~PipeRoutingSegment() override;
};

/// The element type id of the class; 0 before the host resolved the tools.
MEP_API Int16 GetPipeRoutingSegmentIDElem();
/// The element type id and variation 0.
MEP_API EDB::Tool GetPipeRoutingSegmentTool();

/// The neighbour information of the class.
using PipeRoutingSegmentNeigInfo = ElementNeigInfo<PipeRoutingSegment>;

}  // namespace MEPElem
