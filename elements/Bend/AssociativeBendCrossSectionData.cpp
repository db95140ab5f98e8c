/*
 * Ties a cross section to one leg of a routing node and answers size questions in two layers.
 * SetOwnerNode stores the node, picks the leg and links this section to that leg's section.
 * GetAssociativeWidth and GetAssociativeHeight read the linked size as it is, while the overridden
 * GetWidth, GetHeight and GetDN hand this object to a BendGeometryCalculator, which starts from
 * that raw size. The leg is chosen when SetOwnerNode runs, so it has to run again once the node
 * prefers the other leg.
 */
#include "Bend/AssociativeBendCrossSectionData.hpp"

#include <cmath>

#include "Bend/BendGeometryCalculator.hpp"
#include "Foundation/Report.hpp"
#include "ModelElements/Markers.hpp"
#include "Registration/ClassHistorySteps.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPElem {

namespace {

// In metres, so a hundredth of a millimetre: widths 0.2 and 0.200004 count as equal, 0.2 and
// 0.20002 do not.
constexpr double SizeTolerance = 1e-5;

ODB::ClassHistory CrossSectionHistory() {
    ODB::ClassHistory history = RegisterEmptyClassHistory() + AssociativeCrossSectionData::dynamicClass;
    AddFieldToClassHistory(history, AssociativeBendCrossSectionData::mBendOwnerNode);
    return history;
}

}  // namespace

// Has to stay above dynamicClass: objects in one source file are initialised in the order of their
// definitions, and CrossSectionHistory reads this field while dynamicClass is being built.
const ODB::InternalField<ODB::ConstRef<RoutingNode>, 0> AssociativeBendCrossSectionData::mBendOwnerNode(
    "mBendOwnerNode", ODB::ConstRef<RoutingNode>());

ODB::DynamicClass AssociativeBendCrossSectionData::dynamicClass = BuildClientOnlyDynamicClass(
    "MEPElem::AssociativeBendCrossSectionData", QZ::Guid("{933D3DCF-0936-4040-A55A-8BC85987AFF9}"),
    XQUtil::ClassSinceVQ27, AssociativeCrossSectionData::dynamicClass,
    &AssociativeBendCrossSectionData::ConstructorFunction, JZ::ClientOnlyClass, CrossSectionHistory());

QZ::Owner<QZ::Object> AssociativeBendCrossSectionData::ConstructorFunction() {
    return QZ::Construct<AssociativeBendCrossSectionData>();
}

AssociativeBendCrossSectionData::AssociativeBendCrossSectionData()
    : AssociativeCrossSectionData(&dynamicClass) {}

AssociativeBendCrossSectionData::AssociativeBendCrossSectionData(const ODB::ConstRef<RoutingNode>& node)
    : AssociativeCrossSectionData(&dynamicClass) {
    SetOwnerNode(node);
}

AssociativeBendCrossSectionData::AssociativeBendCrossSectionData(
    const AssociativeBendCrossSectionData& other) = default;
AssociativeBendCrossSectionData& AssociativeBendCrossSectionData::operator=(
    const AssociativeBendCrossSectionData& other) = default;
AssociativeBendCrossSectionData::~AssociativeBendCrossSectionData() = default;

QZ::Owner<QZ::Object> AssociativeBendCrossSectionData::Clone() const {
    return std::make_unique<AssociativeBendCrossSectionData>(*this);
}

void AssociativeBendCrossSectionData::SetOwnerNode(const ODB::ConstRef<RoutingNode>& node) {
    SetField(mBendOwnerNode, node);
    const ODB::Ref<AssociativeCrossSectionData> self(this);
    const ODB::ConstRef<MEPCrossSectionData> source = GetSourceCrossSectionData(node);
    // With no leg to follow, a link made for an earlier node must go, or the section would keep
    // reporting that leg's size. The release is tried only when a source is linked; the new node
    // stays stored either way.
    if (source.IsNull()) {
        if (!GetOriginalCrossSectionData(self).IsNull()) {
            followsSource.ReleaseAsRight(self);
        }
        return;
    }
    ConnectCrossSection(self, ODB::ConstCast(source));
}

ODB::ConstRef<RoutingNode> AssociativeBendCrossSectionData::GetOwnerNode() const {
    return GetField(mBendOwnerNode);
}

ODB::ConstRef<MEPCrossSectionData> AssociativeBendCrossSectionData::GetSourceCrossSectionData(
    const ODB::ConstRef<RoutingNode>& node) {
    if (node.IsNull()) {
        return {};
    }
    // There is no fallback to the other leg: a node that takes the next section but has no
    // outgoing segment gives null, even if it has an incoming one.
    const ODB::ConstRef<RoutingSegment> leg = node->ShouldUseNextCrossSectionDataForNode()
                                                  ? RoutingElement::GetOutgoingSegmentOfNode(node)
                                                  : RoutingElement::GetIncomingSegmentOfNode(node);
    return leg.IsNull() ? ODB::ConstRef<MEPCrossSectionData>() : RoutingSegment::GetCrossSectionData(leg);
}

double AssociativeBendCrossSectionData::GetAssociativeWidth() const {
    // The qualified base call matters: a plain GetWidth() would pick the override below and enter
    // the calculator that itself starts from this value. Without a linked source the base getter
    // is not asked.
    return GetOriginalCrossSectionData(ODB::ConstRef<AssociativeCrossSectionData>(this)).IsNull()
               ? 0.0
               : AssociativeCrossSectionData::GetWidth();
}

double AssociativeBendCrossSectionData::GetAssociativeHeight() const {
    return GetOriginalCrossSectionData(ODB::ConstRef<AssociativeCrossSectionData>(this)).IsNull()
               ? 0.0
               : AssociativeCrossSectionData::GetHeight();
}

double AssociativeBendCrossSectionData::GetWidth() const {
    // A new calculator is built per call and this class stores no result, so a changed node or
    // source shows in the next answer.
    return BendGeometryCalculator(*this).GetWidth();
}

double AssociativeBendCrossSectionData::GetHeight() const {
    return BendGeometryCalculator(*this).GetHeight();
}

QZ::Optional<UInt32> AssociativeBendCrossSectionData::GetDN() const {
    return BendGeometryCalculator(*this).GetDN();
}

bool AssociativeBendCrossSectionData::DimensionsAreSwapped() const {
    const ODB::ConstRef<RoutingNode> node = GetOwnerNode();
    return !node.IsNull() && node->DimensionsAreSwapped();
}

bool AssociativeBendCrossSectionData::IsEqualForRouteUpdater(
    const ODB::ConstRef<MEPCrossSectionData>& other) const {
    const ODB::ConstRef<AssociativeBendCrossSectionData> bendSection =
        AsAssociativeBendCrossSectionDataRef(other);
    if (!QZ::Assert(!bendSection.IsNull(), "IsAssociativeBendCrossSectionData (other)")) {
        return false;
    }
    if (GetShape() != bendSection->GetShape()) {
        return false;
    }
    // One calculator per side serves the three comparisons. They look at the resulting bend sizes,
    // so sections that follow different sources can still be equal.
    const BendGeometryCalculator own(*this);
    const BendGeometryCalculator theirs(*bendSection);
    return std::abs(own.GetWidth() - theirs.GetWidth()) <= SizeTolerance &&
           std::abs(own.GetHeight() - theirs.GetHeight()) <= SizeTolerance && own.GetDN() == theirs.GetDN();
}

bool IsAssociativeBendCrossSectionData(const ODB::ConstRef<MEPCrossSectionData>& crossSection) {
    return !AsAssociativeBendCrossSectionDataRef(crossSection).IsNull();
}

}  // namespace MEPElem
