#pragma once

#include "DuctFlexibleSegment/DuctFlexibleSegmentDefault.hpp"
#include "ElementDatabase/Tool.hpp"
#include "Export.hpp"
#include "FlexibleSegment/FlexibleSegment.hpp"
#include "FlexibleSegment/FlexibleSegmentConstructionParameters.hpp"
#include "MEPElement/ElementNeigInfo.hpp"
#include "PlacedElement/PlacedElement.hpp"

namespace MEPElem {

/// A flexible duct: a flexible segment whose centre line is a spline. Its control points, in the element's
/// own coordinates, are written into the library part's "MEP_ControlPoints" whenever the centre line or the
/// derived data change. Made through Create only; it has no creator extension.
class MEP_API DuctFlexibleSegment final
    : public PlacedElement<DuctFlexibleSegment, FlexibleSegment, DuctFlexibleSegmentDefault,
                           FlexibleSegmentConstructionParameters> {
public:
    static constexpr XQAttr::MEPDomain Domain = XQAttr::MEPDomain::Duct;
    /// The flexible segment checks the settings' class itself.
    static constexpr SettingsCheck FillingCheck = SettingsCheck::Base;

    /// "MEP::DuctFlexibleSegment".
    static ODB::DynamicClass dynamicClass;
    /// Filled by the host when it resolves the tools; 0 before.
    static Int16 elemTypeId;
    static UInt32 neig;
    static UInt32 onNeig;

    DuctFlexibleSegment();
    DuctFlexibleSegment(const DuctFlexibleSegment& other);
    DuctFlexibleSegment(DuctFlexibleSegment&& other) noexcept;
    DuctFlexibleSegment& operator=(const DuctFlexibleSegment& other);
    ~DuctFlexibleSegment() override;

    /// A centre line that is no spline is reported, and the element made all the same.
    static ODB::Ref<DuctFlexibleSegment> Create(const FlexibleSegmentConstructionParameters& parameters,
                                                const DuctFlexibleSegmentDefault& settings,
                                                const ODB::Ref<XQES::ElemSet>& elemSet,
                                                const ODB::Ref<EDB::FloorStructure>& floorStructure,
                                                const ODB::Id& id);

    /// Metres: that of port 0 when it is a duct connector, else 0.
    double GetWallThickness() const;
    /// On both ports when both are duct connectors; otherwise nothing changes.
    void SetWallThickness(double thickness);

    /// The element core's derived data, then the control points when the part has "MEP_ControlPoints".
    void UpdateDerivedDataInSymb(KPS::Parameters& parameters) const override;

private:
    /// Writes the control points into the parameters and runs the part's script.
    void OnGeometryUpdated() override;
    /// "MEP_ControlPoints" gets one row per control point (x, y, z in columns 1 to 3). A point closer than
    /// 1 mm to the last one written is not taken: its row repeats that one. Nothing for a centre line that
    /// is no spline (a polyline has no control points) or has no points.
    void UpdateControlPoints(KPS::Parameters& parameters) const;
};

using DuctFlexibleSegmentNeigInfo = ElementNeigInfo<DuctFlexibleSegment>;

MEP_API Int16 GetDuctFlexibleSegmentIDElem();
MEP_API EDB::Tool GetDuctFlexibleSegmentTool();

}  // namespace MEPElem
