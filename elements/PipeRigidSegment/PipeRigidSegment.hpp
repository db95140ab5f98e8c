#pragma once

#include "Export.hpp"
#include "PipeRigidSegment/PipeRigidSegmentDefault.hpp"
#include "RigidSegment/DomainRigidSegment.hpp"

namespace MEPElem {

/// A straight piece of a pipe run.
class MEP_API PipeRigidSegment final : public DomainRigidSegment<PipeRigidSegment, PipeRigidSegmentDefault> {
public:
    static constexpr XQAttr::MEPDomain Domain = XQAttr::MEPDomain::Pipe;
    /// "MEP::PipeRigidSegment".
    static ODB::DynamicClass dynamicClass;
    /// Filled by the host when it resolves the tools; 0 before.
    static Int16 elemTypeId;
    static UInt32 neig;
    static UInt32 onNeig;

    PipeRigidSegment();
    PipeRigidSegment(const PipeRigidSegment& other);
    PipeRigidSegment(PipeRigidSegment&& other) noexcept;
    PipeRigidSegment& operator=(const PipeRigidSegment& other);
    ~PipeRigidSegment() override;
};

using PipeRigidSegmentNeigInfo = ElementNeigInfo<PipeRigidSegment>;

/// The element type id of the class; 0 before the host resolved the tools.
MEP_API Int16 GetPipeRigidSegmentIDElem();
/// The element type id and variation 0.
MEP_API EDB::Tool GetPipeRigidSegmentTool();

}  // namespace MEPElem
