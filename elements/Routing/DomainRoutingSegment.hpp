#pragma once

#include "Connector/ConnectorEnums.hpp"
#include "Export.hpp"
#include "MEPElement/ElementNeigInfo.hpp"
#include "ModelElements/MEPDomain.hpp"
#include "ModelElements/SubElementRole.hpp"
#include "Routing/DomainRoutingIdentity.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Routing/RoutingSegmentDefault.hpp"

namespace MEPElem {

class RoutingElement;

/// Which sizes the segment settings of a domain hold, and so their binary, XML and old stored forms.
enum class SegmentSizes : UInt8 {
    /// Width, height and shape: "CrossSectionWidth", "CrossSectionHeight", "CrossSectionShape".
    WidthHeightAndShape,
    /// One diameter, always circular: "CrossSectionDiameter".
    Diameter,
    /// Width and height, always rectangular: "CrossSectionWidth", "CrossSectionHeight".
    WidthAndHeight,
};

/// How a segment of a domain with these sizes is sized, for a section of the shape: a duct by its diameter
/// only when it is circular.
constexpr SegmentDimensionConcept DimensionConceptOf(SegmentSizes sizes, ConnectorShape shape) {
    switch (sizes) {
        case SegmentSizes::WidthHeightAndShape:
            return shape == ConnectorShape::Circular ? SegmentDimensionConcept::Diameter
                                                     : SegmentDimensionConcept::WidthAndHeight;
        case SegmentSizes::Diameter: return SegmentDimensionConcept::Diameter;
        case SegmentSizes::WidthAndHeight: break;
    }
    return SegmentDimensionConcept::WidthAndHeight;
}

/// The routing segment of one domain: it makes the domain's cross section and rigid segments. `Self`
/// declares `static ODB::DynamicClass dynamicClass`, the tool numbers `elemTypeId`, `neig` and `onNeig` and
/// the static descriptors of the fields in which the first stored versions kept the cross section (see
/// ConvertDeletedFieldsToCrossSectionData). The member bodies live in DomainRoutingSegmentImpl.hpp.
///
/// Life cycle. CreateSubElement makes a segment under a run with its generator rigid segment (none while
/// the host shows feedback), the run's story and draw index, a new cross section and the values of the
/// tool settings, and then links it by the role, as a segment of the run or as its template segment.
template <class Self, class CrossSection, class Rigid, class Settings, SegmentSizes Sizes>
class DomainRoutingSegment : public RoutingSegment {
public:
    /// A complete segment under `owner`; a null reference, and nothing left behind, when the owner is null
    /// or lies in a reference element cache, when the generator cannot be made or the settings cannot fill
    /// it. The rigid-segment settings must be of the domain's class (std::bad_cast otherwise).
    static ODB::Ref<RoutingSegment> CreateSubElement(const ODB::Ref<RoutingElement>& owner,
                                                     const XQElem::SubElementRole& role,
                                                     const RoutingSegmentDefault& defaults,
                                                     const ODB::Id& id);

    /// Gives a segment stored before cross sections were objects a cross section from its old fields; only
    /// when the stored version holds all of them, else nothing changes.
    void ConvertDeletedFieldsToCrossSectionData() override;
    /// Whether the segment's settings differ from its run's template segment; never for the template.
    /// Sizes count as equal within 1e-5.
    bool IsCustomSubElement() const override;
    /// A rigid segment derived from the segment's generator.
    ODB::Ref<RigidSegment> CreateRigidSegment(const RigidSegmentConstructionParameters& parameters) override;
    QZ::Owner<RoutingSegmentDefault> CreateDefault() override;
    /// By diameter for a circular section, else by width and height.
    SegmentDimensionConcept GetDimensionConcept() override;

protected:
    DomainRoutingSegment();
    DomainRoutingSegment(const DomainRoutingSegment& other);
    ~DomainRoutingSegment() override;
};

/// The tool settings of the segments of one domain: the cross-section sizes of the domain on top of the
/// common segment settings; they own the domain's rigid-segment settings. `Self` declares
/// `static QZ::ClassInfo classInfo` and the initial values `InitialWidth`, `InitialHeight` (metres),
/// `InitialShape` and `InitialDN` (0 for none).
///
/// The binary block (version 1.1) is the base's block, then the sizes; a block of version 1.0 holds only the
/// base's. A pipe's one diameter answers for width and height, and its shape is always circular; a cable
/// carrier's shape is always rectangular.
template <class Self, class RigidSettings, SegmentSizes Sizes, XQAttr::MEPDomain Domain>
class DomainRoutingSegmentDefault : public RoutingSegmentDefault {
public:
    using RigidSettingsType = RigidSettings;

    /// Copies the rigid-segment settings' schema; run once their class is registered. The first settings made
    /// complete the copy with the keys of the rigid-segment settings' bases.
    static void FillObjectStateSchema(QZ::ObjectState::Schema& schema);

    /// Frame errors and the first error of the items; a block of another major version is skipped (0).
    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;
    /// The initial sizes (and DN), and nothing else.
    void Init() override;
    /// The element named after the class: the base's XML, then the sizes. The first error.
    QZ::ErrorCode ReadXML(QZ::XMLIChannel& ix) override;
    QZ::ErrorCode WriteXML(QZ::XMLOChannel& ox, const QZ::UniString& name = {},
                           Int32 flags = 0) const override;
    QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetFullFieldMask() const override;
    QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetFieldMask() const override;
    /// The state of the rigid-segment settings, which is what restoring reads.
    QZ::ErrorStatus Store(QZ::ObjectState& os) const override;

    SegmentDimensionConcept GetDimensionConcept() const override;
    double GetCrossSectionWidth() const override;
    /// Always hands the width to the rigid-segment settings; stores and announces it only when it differs
    /// by more than 1e-5.
    void SetCrossSectionWidth(double width) override;
    double GetCrossSectionHeight() const override;
    void SetCrossSectionHeight(double height) override;
    ConnectorShape GetCrossSectionShape() const override;
    /// Only where the domain has a choice of shape.
    void SetCrossSectionShape(ConnectorShape shape) override;
    XQAttr::MEPDomain GetDomain() const override { return Domain; }

protected:
    DomainRoutingSegmentDefault();
    DomainRoutingSegmentDefault(const DomainRoutingSegmentDefault& other);
    /// Announces the whole class once.
    DomainRoutingSegmentDefault& operator=(const DomainRoutingSegmentDefault& other);
    ~DomainRoutingSegmentDefault() override;

private:
    // A pipe keeps its diameter in `width`.
    double width = 0.0;
    double height = 0.0;
    ConnectorShape shape = ConnectorShape::Rectangular;
};

}  // namespace MEPElem
