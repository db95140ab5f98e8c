#pragma once

#include "Export.hpp"
#include "RigidSegment/DomainRigidSegment.hpp"

namespace MEPElem {

class DuctRigidSegment;
class DuctRigidSegmentDefault;

extern template class MEP_API DomainRigidSegment<DuctRigidSegment, DuctRigidSegmentDefault>;

/// A straight piece of a duct run.
class MEP_API DuctRigidSegment final : public DomainRigidSegment<DuctRigidSegment, DuctRigidSegmentDefault> {
public:
    static ODB::DynamicClass dynamicClass;
    static ElementToolIds toolIds;
    static constexpr XQAttr::MEPDomain Domain = XQAttr::MEPDomain::Duct;
    static constexpr const char* FillWithDefaultsName = "MEPElem::DuctRigidSegment::FillWithDefaults";

    DuctRigidSegment();
    DuctRigidSegment(const DuctRigidSegment& other);
    DuctRigidSegment(DuctRigidSegment&& other) noexcept;
    DuctRigidSegment& operator=(const DuctRigidSegment& other);
    ~DuctRigidSegment() override;
};

/// The element type id of the class; 0 before the host resolved the tools.
MEP_API Int16 GetDuctRigidSegmentIDElem();
/// The element type id and variation 0.
MEP_API EDB::Tool GetDuctRigidSegmentTool();

/// The neighbour information of the class.
class MEP_API DuctRigidSegmentNeigInfo final : public ElementNeigInfo {
public:
    DuctRigidSegmentNeigInfo() : ElementNeigInfo(DuctRigidSegment::toolIds) {}
};

}  // namespace MEPElem
