/*
 * Answers shape, size and DN for the cross section at a tee's port, which either follows a run or
 * falls back on the port's row. UpdateConnections picks the run by the stored branch flag and
 * links to its cross section. From then on the public size getters go through
 * TeeGeometryCalculator, while the associative getters bypass it and give the followed or recorded
 * size. The owner tee is looked up through the port at each call, so a section without a port
 * finds no tee.
 */
#include "Tee/AssociativeTeeCrossSectionData.hpp"

#include <algorithm>
#include <cmath>

#include "Foundation/Report.hpp"
#include "ModelElements/Markers.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortParameters.hpp"
#include "Registration/ClassHistorySteps.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "RouteGenerator/RefLineAdapter.hpp"
#include "RouteGenerator/RoutingElementRefLineAdapter.hpp"
#include "Routing/RoutingSegment.hpp"
#include "SharedProjects/ClassProperties.hpp"
#include "Tee/Tee.hpp"
#include "Tee/TeeGeometryCalculator.hpp"
#include "Tee/TeePorts.hpp"

namespace MEPElem {

namespace {

// The steps replay the class's past in order: mOwnerTee has to be added before it can be deleted.
// Dropping the pair would lose the link between old data and CalculateDeletedField, which still
// answers that field.
ODB::ClassHistory CrossSectionHistory() {
    ODB::ClassHistory history = RegisterEmptyClassHistory() + AssociativeCrossSectionData::dynamicClass;
    AddFieldToClassHistory(history, AssociativeTeeCrossSectionData::mOwnerTee);
    AddFieldToClassHistory(history, AssociativeTeeCrossSectionData::mIsBranchCrossSection);
    DeleteFieldFromClassHistory(history, AssociativeTeeCrossSectionData::mOwnerTee);
    return history;
}

/// The size of a port's cross section as its row last recorded it; for a pipe the diameter both ways.
struct RowSize {
    double width = 0.0;
    double height = 0.0;
    ConnectorShape shape = ConnectorShape::Rectangular;
};

// Port indices start at 0 and rows at 1, so port 0 reads row 1. A pipe has no height of its own: a
// width of 0.05 gives 0.05 by 0.05, while another class with 0.4 and 0.2 keeps both. A missing
// port or element gives 0 by 0, rectangular.
RowSize RowSizeOf(const ODB::ConstRef<MEPPort>& port) {
    if (port.IsNull() || port->GetMEPElement().IsNull()) {
        return {};
    }
    const MEPPortParamGetter getter(*port);
    const auto row = static_cast<unsigned int>(port->GetIndex() + 1);
    const double width = getter.GetWidth(row, false);
    const bool hasHeight = getter.GetConnectorClass(static_cast<int>(row)) != ConnectorClass::Pipe;
    return {width, hasHeight ? getter.GetHeight(row, false) : width,
            getter.GetShape(static_cast<int>(row), false)};
}

/// The height of the tee's main end as its cross section takes it from the run, without the tee's sizing.
double MainHeightOf(const ODB::ConstRef<Tee>& tee) {
    // The count check keeps GetPort from being asked for a main port that the tee does not have; 0
    // then stands for no known height.
    if (tee.IsNull() || tee->GetPortCount() <= TeePorts::FirstMain) {
        return 0.0;
    }
    const ODB::ConstRef<MEPCrossSectionData> main =
        MEPPort::GetCrossSetionData(tee->GetPort(TeePorts::FirstMain));
    if (main.IsNull()) {
        return 0.0;
    }
    // GetHeight of a tee's own section would build a TeeGeometryCalculator, so the associative
    // height is read instead. A section of another class has no such detour and answers GetHeight
    // directly.
    if (const ODB::ConstRef<AssociativeTeeCrossSectionData> associative =
            AsAssociativeTeeCrossSectionDataRef(main);
        !associative.IsNull()) {
        return associative->GetAssociativeHeight();
    }
    return main->GetHeight();
}

}  // namespace

const ODB::InternalField<bool, 0> AssociativeTeeCrossSectionData::mIsBranchCrossSection(
    "mIsBranchCrossSection", false);
const ODB::InternalField<ODB::ConstRef<Tee>, 0> AssociativeTeeCrossSectionData::mOwnerTee(
    "mOwnerTee", ODB::ConstRef<Tee>());

// Has to stay below the two field definitions: CrossSectionHistory runs during this initialisation
// and uses both fields, and objects within one source file are initialised in the order of their
// definitions.
ODB::DynamicClass AssociativeTeeCrossSectionData::dynamicClass = BuildCrossSectionDynamicClass(
    "MEPElem::AssociativeTeeCrossSectionData", QZ::Guid("{D184E2A7-9ED2-42ED-BDA6-FE114185CE4D}"),
    XQUtil::ClassSinceVQ27, AssociativeCrossSectionData::dynamicClass,
    &AssociativeTeeCrossSectionData::ConstructorFunction, SharedProjectMarker{JZ::JZClass},
    CrossSectionHistory());

QZ::Owner<QZ::Object> AssociativeTeeCrossSectionData::ConstructorFunction() {
    return QZ::Construct<AssociativeTeeCrossSectionData>();
}

AssociativeTeeCrossSectionData::AssociativeTeeCrossSectionData()
    : AssociativeCrossSectionData(&dynamicClass) {}

AssociativeTeeCrossSectionData::AssociativeTeeCrossSectionData(const ODB::ConstRef<Tee>& tee, bool isBranch)
    : AssociativeCrossSectionData(&dynamicClass) {
    // Set before connecting, because UpdateConnections reads the flag to choose between main and
    // branch. In the other order a branch section would follow the main run.
    SetField(mIsBranchCrossSection, isBranch);
    // The tee is passed in since no port owns the section during construction, and GetOwnerTee
    // could not find it.
    UpdateConnections(ODB::Ref<AssociativeTeeCrossSectionData>(this), tee);
}

AssociativeTeeCrossSectionData::AssociativeTeeCrossSectionData(const AssociativeTeeCrossSectionData& other) =
    default;
AssociativeTeeCrossSectionData& AssociativeTeeCrossSectionData::operator=(
    const AssociativeTeeCrossSectionData& other) = default;
AssociativeTeeCrossSectionData::~AssociativeTeeCrossSectionData() = default;

QZ::Owner<QZ::Object> AssociativeTeeCrossSectionData::Clone() const {
    return std::make_unique<AssociativeTeeCrossSectionData>(*this);
}

bool AssociativeTeeCrossSectionData::IsBranchCrossSection() const {
    return GetField(mIsBranchCrossSection);
}

bool AssociativeTeeCrossSectionData::FollowsRoute() const {
    return !GetOriginalCrossSectionData(ODB::ConstRef<AssociativeCrossSectionData>(this)).IsNull();
}

// Goes from the section to its port and from there to the port's element, so nothing has to be
// updated when the section comes to belong to another port.
ODB::ConstRef<Tee> AssociativeTeeCrossSectionData::GetOwnerTee() const {
    const ODB::ConstRef<MEPPort> port = MEPPort::GetPort(ODB::ConstRef<MEPCrossSectionData>(this));
    return port.IsNull() ? ODB::ConstRef<Tee>() : AsTeeRef(MEPElement::GetMEPElement(port));
}

ODB::ConstRef<MEPCrossSectionData> AssociativeTeeCrossSectionData::GetCrossSectionDataOfMain(
    const ODB::ConstRef<Tee>& tee) {
    const ODB::ConstRef<RoutingSegment> main =
        tee.IsNull() ? ODB::ConstRef<RoutingSegment>() : tee->GetDominantRoutingSegmentOfMainAxis();
    return main.IsNull() ? ODB::ConstRef<MEPCrossSectionData>() : RoutingSegment::GetCrossSectionData(main);
}

ODB::ConstRef<MEPCrossSectionData> AssociativeTeeCrossSectionData::GetCrossSectionDataOfBranch(
    const ODB::ConstRef<Tee>& tee) {
    const ODB::ConstRef<RoutingSegment> branch =
        tee.IsNull() ? ODB::ConstRef<RoutingSegment>() : tee->GetBranchingRoutingSegment();
    return branch.IsNull() ? ODB::ConstRef<MEPCrossSectionData>()
                           : RoutingSegment::GetCrossSectionData(branch);
}

void AssociativeTeeCrossSectionData::UpdateConnections(
    const ODB::Ref<AssociativeTeeCrossSectionData>& crossSection, const ODB::ConstRef<Tee>& tee) {
    if (crossSection.IsNull()) {
        return;
    }
    const ODB::ConstRef<MEPCrossSectionData> followed = crossSection->IsBranchCrossSection()
                                                            ? GetCrossSectionDataOfBranch(tee)
                                                            : GetCrossSectionDataOfMain(tee);
    // An earlier connection survives a missing run, because the return comes before
    // ConnectCrossSection.
    if (followed.IsNull()) {
        return;
    }
    ConnectCrossSection(crossSection, ODB::ConstCast(followed));
}

// Works only once a port of a tee owns the section; before that the owner is null and the call
// changes nothing.
void AssociativeTeeCrossSectionData::UpdateConnections(
    const ODB::Ref<AssociativeTeeCrossSectionData>& crossSection) {
    if (!crossSection.IsNull()) {
        UpdateConnections(crossSection, crossSection->GetOwnerTee());
    }
}

// Tries three sources in turn: the run's width vector for a main that is not vertical, a width
// vector found by looking along either main segment for a vertical one, and last the branch's
// width vector. The order matters, as a vertical segment may have no width vector of its own.
bool AssociativeTeeCrossSectionData::DimensionsAreSwapped(const ODB::ConstRef<Tee>& tee) {
    using RouteCalculation::RoutingElementRefLineAdapter;
    constexpr double OrthogonalTolerance = 1e-5;
    const ODB::ConstRef<RoutingSegment> s0 = TeePorts::SegmentAt(tee, TeePorts::FirstMain);
    const ODB::ConstRef<RoutingSegment> s1 = TeePorts::SegmentAt(tee, TeePorts::SecondMain);
    const ODB::ConstRef<RoutingSegment> s2 = TeePorts::SegmentAt(tee, TeePorts::Branch);
    if (s0.IsNull() || s1.IsNull() || s2.IsNull()) {
        return false;
    }
    const RoutingElementRefLineAdapter a0(s0);
    const RoutingElementRefLineAdapter a2(s2);
    const UInt32 i0 = RoutingSegment::GetIndex(s0);
    const UInt32 i2 = RoutingSegment::GetIndex(s2);
    const ODB::ConstRef<MEPCrossSectionData> main = GetCrossSectionDataOfMain(tee);
    // A symmetric section looks the same after a quarter turn, so the tests that use this flag
    // never call it swapped.
    const bool mainIsTurnable = !main.IsNull() && !main->IsSymmetric();
    if (!a0.IsVerticalSegment(i0)) {
        // For a main along x with its width along y, a branch going up along z is at right angles
        // to the width, which gives true. A branch along y runs parallel to the width and gives
        // false.
        return mainIsTurnable && a0.IsOrthogonalWidthVector(i0, a2.GetDirectionVector(i2));
    }
    const RoutingElementRefLineAdapter a1(s1);
    const UInt32 i1 = RoutingSegment::GetIndex(s1);
    QZ::Optional<Geometry::Vector3<double>> width;
    // GetWidthVector is asked only after one of the looks has found something; the second main
    // segment is tried when the first finds nothing in either direction.
    if (a0.GetWidthVectorLookBackwards(i0).has_value() || a0.GetWidthVectorLookForwards(i0).has_value()) {
        width = a0.GetWidthVector(i0);
    } else if (a1.GetWidthVectorLookBackwards(i1).has_value() ||
               a1.GetWidthVectorLookForwards(i1).has_value()) {
        width = a1.GetWidthVector(i1);
    }
    if (width.has_value()) {
        // A width of (1, 0, 0) against a tee width axis of (0, 1, 0) has the dot product 0 and
        // counts as swapped; against (1, 0, 0) it is 1 and does not. The absolute value makes
        // opposite directions count alike.
        return std::abs(Geometry::Dot(*width, tee->GetWidthVector())) <= OrthogonalTolerance;
    }
    // A vertical main that gives no width vector: the branch decides, unless it is vertical too and so has
    // no width vector of its own to offer either.
    if (a2.IsVerticalSegment(i2)) {
        return false;
    }
    // Main and branch change roles here: the branch's width vector is tested against the main's
    // direction.
    return mainIsTurnable && a2.IsOrthogonalWidthVector(i2, a0.GetDirectionVector(i0));
}

ConnectorShape AssociativeTeeCrossSectionData::GetShape() const {
    if (FollowsRoute()) {
        return AssociativeCrossSectionData::GetShape();
    }
    // Without a port this ends in RowSize's default, Rectangular.
    return RowSizeOf(MEPPort::GetPort(ODB::ConstRef<MEPCrossSectionData>(this))).shape;
}

// The calculator is built anew for each call and nothing is cached here, so a changed run or flag
// shows at the next call.
double AssociativeTeeCrossSectionData::GetWidth() const {
    const TeeGeometryCalculator calculator(*this);
    return IsBranchCrossSection() ? calculator.GetBranchWidth() : calculator.GetWidth();
}

double AssociativeTeeCrossSectionData::GetHeight() const {
    const TeeGeometryCalculator calculator(*this);
    return IsBranchCrossSection() ? calculator.GetBranchHeight() : calculator.GetHeight();
}

QZ::Optional<UInt32> AssociativeTeeCrossSectionData::GetDN() const {
    const TeeGeometryCalculator calculator(*this);
    return IsBranchCrossSection() ? calculator.GetBranchDN() : calculator.GetDN();
}

bool AssociativeTeeCrossSectionData::DimensionsAreSwapped() const {
    return DimensionsAreSwapped(GetOwnerTee());
}

double AssociativeTeeCrossSectionData::GetAssociativeWidth() const {
    if (!FollowsRoute()) {
        return RowSizeOf(MEPPort::GetPort(ODB::ConstRef<MEPCrossSectionData>(this))).width;
    }
    // The class name is needed: a plain GetWidth() would reach this class's override and go
    // through the calculator instead of giving the followed size.
    return AssociativeCrossSectionData::GetWidth();
}

double AssociativeTeeCrossSectionData::GetAssociativeHeight() const {
    if (!FollowsRoute()) {
        return RowSizeOf(MEPPort::GetPort(ODB::ConstRef<MEPCrossSectionData>(this))).height;
    }
    return AssociativeCrossSectionData::GetHeight();
}

double AssociativeTeeCrossSectionData::GetMaxWidth() const {
    const ODB::ConstRef<Tee> tee = GetOwnerTee();
    if (!IsBranchCrossSection() || tee.IsNull() || !FollowsRoute()) {
        return AssociativeCrossSectionData::GetMaxWidth();
    }
    // A circle needs room both ways. With a main height of 0.3 and a tee length of 0.5 its limit
    // is 0.3, while a rectangular branch may be 0.5 wide.
    if (GetShape() == ConnectorShape::Circular) {
        return std::min(MainHeightOf(tee), tee->GetLength());
    }
    return tee->GetLength();
}

double AssociativeTeeCrossSectionData::GetMaxHeight() const {
    const ODB::ConstRef<Tee> tee = GetOwnerTee();
    if (!IsBranchCrossSection() || tee.IsNull() || !FollowsRoute()) {
        return AssociativeCrossSectionData::GetMaxHeight();
    }
    // Gives the same limit as GetMaxWidth does for a circle, so that limiting cannot make its two
    // sizes differ.
    if (GetShape() == ConnectorShape::Circular) {
        return std::min(MainHeightOf(tee), tee->GetLength());
    }
    return MainHeightOf(tee);
}

bool AssociativeTeeCrossSectionData::IsEqualForRouteUpdater(
    const ODB::ConstRef<MEPCrossSectionData>& other) const {
    const ODB::ConstRef<AssociativeTeeCrossSectionData> teeSection =
        AsAssociativeTeeCrossSectionDataRef(other);
    if (!QZ::Assert(!teeSection.IsNull(), "IsAssociativeTeeCrossSectionData (other)")) {
        return false;
    }
    if (GetShape() != teeSection->GetShape()) {
        return false;
    }
    const TeeGeometryCalculator own(*this);
    const TeeGeometryCalculator theirs(*teeSection);
    // Sizes of 0.1 and 0.100005 count as equal, 0.1 and 0.10002 do not; this keeps rounding noise
    // from looking like a change.
    const auto sameSize = [](double a, double b) { return std::abs(a - b) <= TeePorts::SizeTolerance; };
    // This section's flag selects the values on both sides; the other section's flag is not
    // compared. DNs must match exactly.
    if (IsBranchCrossSection()) {
        return sameSize(own.GetBranchWidth(), theirs.GetBranchWidth()) &&
               sameSize(own.GetBranchHeight(), theirs.GetBranchHeight()) &&
               own.GetBranchDN() == theirs.GetBranchDN();
    }
    return sameSize(own.GetWidth(), theirs.GetWidth()) && sameSize(own.GetHeight(), theirs.GetHeight()) &&
           own.GetDN() == theirs.GetDN();
}

ODB::FieldValue AssociativeTeeCrossSectionData::CalculateDeletedField(const ODB::FieldId& field) const {
    // Readers of the old field get the tee derived from the port, null when there is none; other
    // fields are left to the base class.
    if (field.Is(mOwnerTee)) {
        const ODB::ConstRef<Tee> owner = GetOwnerTee();
        return ODB::FieldValue(mOwnerTee.GetType(), &owner);
    }
    return AssociativeCrossSectionData::CalculateDeletedField(field);
}

bool IsAssociativeTeeCrossSectionData(const ODB::ConstRef<MEPCrossSectionData>& crossSection) {
    return !AsAssociativeTeeCrossSectionDataRef(crossSection).IsNull();
}

ODB::ConstRef<AssociativeTeeCrossSectionData> AsAssociativeTeeCrossSectionDataRef(
    const ODB::ConstRef<MEPCrossSectionData>& crossSection) {
    return ODB::DynamicCast<AssociativeTeeCrossSectionData>(crossSection);
}

ODB::Ref<AssociativeTeeCrossSectionData> AsAssociativeTeeCrossSectionDataRef(
    const ODB::Ref<MEPCrossSectionData>& crossSection) {
    return ODB::DynamicCast<AssociativeTeeCrossSectionData>(crossSection);
}

}  // namespace MEPElem
