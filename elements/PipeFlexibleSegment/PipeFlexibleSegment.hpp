#pragma once

#include "ElementDatabase/Tool.hpp"
#include "Export.hpp"
#include "FlexibleSegment/FlexibleSegment.hpp"
#include "FlexibleSegment/FlexibleSegmentConstructionParameters.hpp"
#include "MEPElement/ElementNeigInfo.hpp"
#include "PipeFlexibleSegment/PipeFlexibleSegmentDefault.hpp"
#include "PlacedElement/PlacedElement.hpp"

namespace MEPElem {

/// A flexible pipe: a flexible segment whose centre line is a spline or a polyline. Made through Create
/// only; it has no creator extension.
class MEP_API PipeFlexibleSegment final
    : public PlacedElement<PipeFlexibleSegment, FlexibleSegment, PipeFlexibleSegmentDefault,
                           FlexibleSegmentConstructionParameters> {
public:
    static constexpr XQAttr::MEPDomain Domain = XQAttr::MEPDomain::Pipe;

    /// "MEP::PipeFlexibleSegment".
    static ODB::DynamicClass dynamicClass;
    /// Filled by the host when it resolves the tools; 0 before.
    static Int16 elemTypeId;
    static UInt32 neig;
    static UInt32 onNeig;

    PipeFlexibleSegment();
    PipeFlexibleSegment(const PipeFlexibleSegment& other);
    PipeFlexibleSegment(PipeFlexibleSegment&& other) noexcept;
    PipeFlexibleSegment& operator=(const PipeFlexibleSegment& other);
    ~PipeFlexibleSegment() override;

    /// Null, with nothing made, when the settings name no library part.
    static ODB::Ref<PipeFlexibleSegment> Create(const FlexibleSegmentConstructionParameters& parameters,
                                                const PipeFlexibleSegmentDefault& settings,
                                                const ODB::Ref<XQES::ElemSet>& elemSet,
                                                const ODB::Ref<EDB::FloorStructure>& floorStructure,
                                                const ODB::Id& id);

    /// Metres: that of port 0 when it is a pipe connector, else 0.
    double GetWallThickness() const;
    /// On both ports when both are pipe connectors; otherwise nothing changes.
    void SetWallThickness(double thickness);
};

using PipeFlexibleSegmentNeigInfo = ElementNeigInfo<PipeFlexibleSegment>;

MEP_API Int16 GetPipeFlexibleSegmentIDElem();
MEP_API EDB::Tool GetPipeFlexibleSegmentTool();

}  // namespace MEPElem
