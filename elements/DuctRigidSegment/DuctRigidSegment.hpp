#pragma once

#include "DuctRigidSegment/DuctRigidSegmentDefault.hpp"
#include "Export.hpp"
#include "RigidSegment/DomainRigidSegment.hpp"

namespace MEPElem {

/// A straight piece of a duct run.
class MEP_API DuctRigidSegment final : public DomainRigidSegment<DuctRigidSegment, DuctRigidSegmentDefault> {
public:
    static constexpr XQAttr::MEPDomain Domain = XQAttr::MEPDomain::Duct;
    /// "MEP::DuctRigidSegment".
    static ODB::DynamicClass dynamicClass;
    /// Filled by the host when it resolves the tools; 0 before.
    static Int16 elemTypeId;
    static UInt32 neig;
    static UInt32 onNeig;

    DuctRigidSegment();
    DuctRigidSegment(const DuctRigidSegment& other);
    DuctRigidSegment(DuctRigidSegment&& other) noexcept;
    DuctRigidSegment& operator=(const DuctRigidSegment& other);
    ~DuctRigidSegment() override;
};

using DuctRigidSegmentNeigInfo = ElementNeigInfo<DuctRigidSegment>;

/// The element type id of the class; 0 before the host resolved the tools.
MEP_API Int16 GetDuctRigidSegmentIDElem();
/// The element type id and variation 0.
MEP_API EDB::Tool GetDuctRigidSegmentTool();

}  // namespace MEPElem
