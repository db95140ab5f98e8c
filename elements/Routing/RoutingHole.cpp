/*
 * Implements a split point that carries its own cross section, and works out how the opening is
 * oriented on its leg. The cross section is an object of its own, linked through a one-to-one
 * association in which the hole is the owner, and the size accessors pass straight through to it.
 * Cross sections can follow one another: the hole's may follow a given source, while others may
 * follow the hole's. ClearAssociatedData removes the latter and leaves their ports with a plain
 * copy of the size. The direction methods combine the owner segment's reference line with the
 * hole's rotation.
 */
#include "Routing/RoutingHole.hpp"

#include "Foundation/Channel.hpp"
#include "Geometry/Line3D.hpp"
#include "Geometry/Transformation3D.hpp"
#include "MEPElement/MEPElement.hpp"
#include "ModelElements/Markers.hpp"
#include "ObjectDatabase/AssociationProperties.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortData.hpp"
#include "RouteGenerator/RoutingElementRefLineAdapter.hpp"
#include "Routing/RoutingSegment.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPElem {

namespace {

/// The axis of the leg is made with this distance tolerance (metres).
constexpr Geometry::DistanceTolerance AxisTolerance{1e-12};

// The hole is the left side and owns the cross section on the right. The link is persistent, so it
// is stored along with the objects.
const ODB::Association11<RoutingHole, MEPCrossSectionData> crossSectionAssociation(
    QZ::Guid("{FD9E14A1-7483-451A-B1C2-7455C0AA97C5}"), RoutingHole::dynamicClass,
    MEPCrossSectionData::dynamicClass,
    {ODB::Ownership::LeftOwnsRight, ODB::Persistency::Persistent, ODB::PersistentNavigation(2),
     ODB::OwnerUserPropagation(2), XQUtil::SinceVQ28});

}  // namespace

ODB::DynamicClass RoutingHole::dynamicClass("MEP::RoutingHole",
                                            {QZ::Guid("{C0A1F9B4-992F-4F56-A42C-5ADBF794D551}"),
                                             &RoutingSplitPoint::dynamicClass,
                                             QZ::Constructor{RoutingHole::ConstructorFunction},
                                             XQUtil::ClassSinceVQ28, JZ::JZClass});

const ODB::Association11<RoutingHole, MEPCrossSectionData>& RoutingHole::GetCrossSectionAssociation() {
    return crossSectionAssociation;
}

// Hands this class's descriptor to the base, so that the object is registered as a hole and not as
// a plain split point.
RoutingHole::RoutingHole() : RoutingSplitPoint(&dynamicClass) {}

RoutingHole::RoutingHole(const RoutingHole& other) = default;

RoutingHole::RoutingHole(RoutingHole&& other) noexcept : RoutingSplitPoint(other) {}

RoutingHole& RoutingHole::operator=(const RoutingHole& other) = default;

RoutingHole::~RoutingHole() = default;

QZ::Owner<QZ::Object> RoutingHole::ConstructorFunction() {
    return QZ::Construct<RoutingHole>();
}

ODB::ConstRef<MEPCrossSectionData> RoutingHole::GetCrossSectionData() const {
    return crossSectionAssociation.GetRight(ODB::ConstRef<RoutingHole>(this));
}

ODB::Ref<MEPCrossSectionData> RoutingHole::GetCrossSectionDataForModification() {
    return crossSectionAssociation.GetRight(ODB::Ref<RoutingHole>(this));
}

double RoutingHole::GetWidth() const {
    return GetCrossSectionData()->GetWidth();
}

double RoutingHole::GetHeight() const {
    return GetCrossSectionData()->GetHeight();
}

ConnectorShape RoutingHole::GetShape() const {
    return GetCrossSectionData()->GetShape();
}

void RoutingHole::SetWidth(double width) {
    GetCrossSectionDataForModification()->SetWidth(width);
}

void RoutingHole::SetHeight(double height) {
    GetCrossSectionDataForModification()->SetHeight(height);
}

void RoutingHole::SetShape(ConnectorShape shape) {
    GetCrossSectionDataForModification()->SetShape(shape);
}

// Makes the hole a follower of the source: the new section is tied to the source first and then
// becomes the hole's own. The source itself is not attached to the hole.
void RoutingHole::SetAssociatedCrossSection(const ODB::Ref<MEPCrossSectionData>& source) {
    const ODB::Ref<AssociativeCrossSectionData> associative = ODB::New<AssociativeCrossSectionData>();
    AssociativeCrossSectionData::ConnectCrossSection(associative, source);
    const ODB::Ref<RoutingHole> self(this);
    // The association is one to one, so a hole that already has a cross section needs Reconnect to
    // replace it, while Connect makes the first link.
    if (crossSectionAssociation.GetRight(self) != ODB::NullRef) {
        crossSectionAssociation.Reconnect(self, associative);
    } else {
        crossSectionAssociation.Connect(self, associative);
    }
}

// Runs in the other direction from SetAssociatedCrossSection: here the hole's own cross section is
// the one being followed. The caller has to attach the result, for example to a port.
ODB::Ref<AssociativeCrossSectionData> RoutingHole::CreateAssociatedCrossSectionData() {
    ODB::Ref<AssociativeCrossSectionData> associative = ODB::New<AssociativeCrossSectionData>();
    AssociativeCrossSectionData::ConnectCrossSection(associative, GetCrossSectionDataForModification());
    return associative;
}

void RoutingHole::ClearAssociatedData() {
    const ODB::Ref<MEPCrossSectionData> crossSection = GetCrossSectionDataForModification();
    if (crossSection == ODB::NullRef) {
        return;
    }
    // A port cannot be without a cross section: a port that carried a follower keeps its last size in a
    // plain one, so that the straight keeps the hole port that the next generation ties to the hole again.
    for (const ODB::Ref<AssociativeCrossSectionData>& follower :
         AssociativeCrossSectionData::GetAssociatedCrossSectionDataList(crossSection)) {
        if (const ODB::Ref<MEPPort> port = MEPPort::GetPort(ODB::Ref<MEPCrossSectionData>(follower))) {
            if (const ODB::Ref<MEPCrossSectionData> plain = CreateCrossSectionDataForDomain(port)) {
                // Shape and size are copied while the follower still exists, and the port gets the
                // plain section before the follower is deleted. A follower of 0.3 by 0.2 leaves a
                // plain section of 0.3 by 0.2 that no longer changes with the hole.
                plain->SetShape(follower->GetShape());
                plain->SetWidth(follower->GetWidth());
                plain->SetHeight(follower->GetHeight());
                MEPPort::ConnectCrossSectionToPort(plain, port);
            }
        }
        // Followers that belong to no port come straight here. The hole's own cross section is not
        // in this list and stays.
        if (follower) {
            follower.Delete();
        }
    }
}

Geometry::Vector3<double> RoutingHole::GetDirVector() const {
    const ODB::ConstRef<RoutingSegment> segment(&GetOwnerSegment());
    const RouteCalculation::RoutingElementRefLineAdapter adapter(segment);
    const UInt32 index = RoutingSegment::GetIndex(segment);
    const Geometry::Vector3<double> direction = adapter.GetDirectionVector(index);
    const Geometry::Vector3<double> width = adapter.GetWidthVector(index);
    // The axis runs through the origin because only a direction is turned, so the leg's position
    // plays no part.
    const QZ::Optional<Geometry::Line3D> axis = Geometry::Line3D::CreateFromPoints(
        Geometry::Vector3<double>(0.0, 0.0, 0.0), direction, AxisTolerance);
    // Without a usable axis there is nothing to turn about, and the leg's width vector is returned
    // unrotated.
    if (!axis.has_value()) {
        return width;
    }
    return Geometry::Transformation3D::CreateRotation(*axis, GetRotationAroundMainAxis())
        .TransformVector(width);
}

Geometry::Vector3<double> RoutingHole::GetWidthVector() const {
    const ODB::ConstRef<RoutingSegment> segment(&GetOwnerSegment());
    const RouteCalculation::RoutingElementRefLineAdapter adapter(segment);
    const Geometry::Vector3<double> direction = adapter.GetDirectionVector(RoutingSegment::GetIndex(segment));
    const Geometry::Vector3<double> opening = GetDirVector();
    // The expression is the z component of direction x opening. For direction (1, 0, 0) and
    // opening (0, -1, 0) it is -1, so the result is flipped to (-1, 0, 0), which gives +1. At
    // exactly 0, as with a vertical leg or a vertical opening, the leg's direction is kept.
    return direction.x * opening.y - direction.y * opening.x < 0.0 ? -direction : direction;
}

// The base part comes first, and the order and byte width of the writes are part of the result:
// changing either alters the checksum of an unchanged hole. The hole must have a cross section,
// since all three values are read from it.
void RoutingHole::WriteRoutingChecksum(QZ::OChannel& oc) const {
    RoutingSplitPoint::WriteRoutingChecksum(oc);
    static_cast<void>(oc.Write(GetWidth()));
    static_cast<void>(oc.Write(GetHeight()));
    static_cast<void>(oc.Write(static_cast<UInt8>(GetShape())));
}

ODB::Ref<RoutingHole> RoutingHole::GetOwnerHole(const ODB::Ref<MEPElement>& element) {
    // The cast filters by type, so a split point that is not a hole gives null, just as a missing
    // one does.
    return ODB::DynamicCast<RoutingHole>(GetOwnerSplitPoint(element));
}

ODB::ConstRef<RoutingHole> RoutingHole::GetOwnerHoleConst(const ODB::ConstRef<MEPElement>& element) {
    return ODB::DynamicCast<RoutingHole>(GetOwnerSplitPointConst(element));
}

}  // namespace MEPElem
