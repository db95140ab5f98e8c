#pragma once

#include "CableCarrierRigidSegment/CableCarrierRigidSegmentDefault.hpp"
#include "Export.hpp"
#include "RigidSegment/DomainRigidSegment.hpp"

namespace MEPElem {

/// A straight piece of a cable-carrier run.
class MEP_API CableCarrierRigidSegment final
    : public DomainRigidSegment<CableCarrierRigidSegment, CableCarrierRigidSegmentDefault> {
public:
    static constexpr XQAttr::MEPDomain Domain = XQAttr::MEPDomain::CableCarrier;
    /// "MEP::CableCarrierRigidSegment".
    static ODB::DynamicClass dynamicClass;
    /// Filled by the host when it resolves the tools; 0 before.
    static Int16 elemTypeId;
    static UInt32 neig;
    static UInt32 onNeig;

    CableCarrierRigidSegment();
    CableCarrierRigidSegment(const CableCarrierRigidSegment& other);
    CableCarrierRigidSegment(CableCarrierRigidSegment&& other) noexcept;
    CableCarrierRigidSegment& operator=(const CableCarrierRigidSegment& other);
    ~CableCarrierRigidSegment() override;

    /// A cable carrier has no insulation, whatever its library part shows.
    bool HasInsulation() const override { return false; }
};

using CableCarrierRigidSegmentNeigInfo = ElementNeigInfo<CableCarrierRigidSegment>;

/// The element type id of the class; 0 before the host resolved the tools.
MEP_API Int16 GetCableCarrierRigidSegmentIDElem();
/// The element type id and variation 0.
MEP_API EDB::Tool GetCableCarrierRigidSegmentTool();

}  // namespace MEPElem
