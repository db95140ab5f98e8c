#pragma once

#include "Export.hpp"
#include "RigidSegment/DomainRigidSegment.hpp"

namespace MEPElem {

class CableCarrierRigidSegment;
class CableCarrierRigidSegmentDefault;

extern template class MEP_API DomainRigidSegment<CableCarrierRigidSegment, CableCarrierRigidSegmentDefault>;

/// A straight piece of a cable-carrier run.
class MEP_API CableCarrierRigidSegment final
    : public DomainRigidSegment<CableCarrierRigidSegment, CableCarrierRigidSegmentDefault> {
public:
    static ODB::DynamicClass dynamicClass;
    static ElementToolIds toolIds;
    static constexpr XQAttr::MEPDomain Domain = XQAttr::MEPDomain::CableCarrier;
    static constexpr const char* FillWithDefaultsName = "MEPElem::CableCarrierRigidSegment::FillWithDefaults";

    CableCarrierRigidSegment();
    CableCarrierRigidSegment(const CableCarrierRigidSegment& other);
    CableCarrierRigidSegment(CableCarrierRigidSegment&& other) noexcept;
    CableCarrierRigidSegment& operator=(const CableCarrierRigidSegment& other);
    ~CableCarrierRigidSegment() override;

    /// A cable carrier has no insulation, whatever its library part shows.
    bool HasInsulation() const override { return false; }
};

/// The element type id of the class; 0 before the host resolved the tools.
MEP_API Int16 GetCableCarrierRigidSegmentIDElem();
/// The element type id and variation 0.
MEP_API EDB::Tool GetCableCarrierRigidSegmentTool();

/// The neighbour information of the class.
class MEP_API CableCarrierRigidSegmentNeigInfo final : public ElementNeigInfo {
public:
    CableCarrierRigidSegmentNeigInfo() : ElementNeigInfo(CableCarrierRigidSegment::toolIds) {}
};

}  // namespace MEPElem
