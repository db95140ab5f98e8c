#pragma once

#include "Export.hpp"
#include "RigidSegment/DomainRigidSegment.hpp"

namespace MEPElem {

class PipeRigidSegment;
class PipeRigidSegmentDefault;

extern template class MEP_API DomainRigidSegment<PipeRigidSegment, PipeRigidSegmentDefault>;

/// A straight piece of a pipe run.
class MEP_API PipeRigidSegment final : public DomainRigidSegment<PipeRigidSegment, PipeRigidSegmentDefault> {
public:
    static ODB::DynamicClass dynamicClass;
    static ElementToolIds toolIds;
    static constexpr XQAttr::MEPDomain Domain = XQAttr::MEPDomain::Pipe;
    static constexpr const char* FillWithDefaultsName = "MEPElem::PipeRigidSegment::FillWithDefaults";

    PipeRigidSegment();
    PipeRigidSegment(const PipeRigidSegment& other);
    PipeRigidSegment(PipeRigidSegment&& other) noexcept;
    PipeRigidSegment& operator=(const PipeRigidSegment& other);
    ~PipeRigidSegment() override;
};

/// The element type id of the class; 0 before the host resolved the tools.
MEP_API Int16 GetPipeRigidSegmentIDElem();
/// The element type id and variation 0.
MEP_API EDB::Tool GetPipeRigidSegmentTool();

/// The neighbour information of the class.
class MEP_API PipeRigidSegmentNeigInfo final : public ElementNeigInfo {
public:
    PipeRigidSegmentNeigInfo() : ElementNeigInfo(PipeRigidSegment::toolIds) {}
};

}  // namespace MEPElem
