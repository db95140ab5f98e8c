/*
 * Stores and reports the width, height, shape and DN of cross sections. The base class compares
 * sections through their getters alone, so sections of different kinds can be measured against
 * each other. Duct, pipe and cable-carrier sections keep their own fields, and each setter that
 * writes one then calls SectionWritten. An associative section keeps no size: it reads from the
 * section linked to it by followsSource and passes new sizes and shapes on to it. That link has to
 * exist before its size or shape is used.
 */
#include "Port/MEPPortData.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Foundation/Object.hpp"
#include "Foundation/Report.hpp"
#include "RouteGenerator/RoutingElementRefLineAdapter.hpp"

namespace MEPElem {

namespace {

/// The section may be a segment's, from which the nodes of a fixed run worked out their answers.
void SectionWritten() {
    // A new setter that stores a field needs this call too, after the write; otherwise answers
    // worked out from the old size would stay in use.
    RouteCalculation::FixedRefLineScope::ForgetNodeAnswers();
}

}  // namespace

namespace {

/// Lengths and sizes compare with this tolerance, in metres.
constexpr double SizeTolerance = 1e-5;

/// The order of the shapes at equal size, narrowest first.
int NarrownessRank(ConnectorShape shape) {
    // Only the order of the numbers matters, since IsNarrower compares them with each other. There
    // is no default label, so a compiler can warn when a new shape has no rank.
    switch (shape) {
        case ConnectorShape::Circular: return 6;
        case ConnectorShape::Oval: return 7;
        case ConnectorShape::Rectangular: return 8;
        case ConnectorShape::UShape: return 9;
    }
    // A shape field only ever holds one of the four; anything else ranks last.
    return std::numeric_limits<int>::max();
}

}  // namespace

MEPCrossSectionData::MEPCrossSectionData(const ODB::DynamicClass* dynamicClass) : JZ::Object(dynamicClass) {}
MEPCrossSectionData::MEPCrossSectionData(const MEPCrossSectionData& other) = default;
MEPCrossSectionData& MEPCrossSectionData::operator=(const MEPCrossSectionData& other) = default;
MEPCrossSectionData::~MEPCrossSectionData() = default;

// Sides that differ by up to the tolerance still match, so 0.2 equals 0.200005. The DN has to
// match exactly: two sections without one agree, but a section with a DN never equals one without.
// An associative section reports no DN, so it differs from a source that has one even at the same
// size.
bool MEPCrossSectionData::IsEqualForRouteUpdater(const ODB::ConstRef<MEPCrossSectionData>& other) const {
    if (std::abs(GetWidth() - other->GetWidth()) > SizeTolerance) {
        return false;
    }
    if (std::abs(GetHeight() - other->GetHeight()) > SizeTolerance) {
        return false;
    }
    if (GetShape() != other->GetShape()) {
        return false;
    }
    return GetDN() == other->GetDN();
}

void MEPCrossSectionData::InvalidateDN_ForConversion() {}

// Compares the longer sides only, so 0.4 x 0.1 is not narrower than 0.3 x 0.3.
bool MEPCrossSectionData::IsNarrower(const ODB::ConstRef<MEPCrossSectionData>& other) const {
    const double thisSize = std::max(GetHeight(), GetWidth());
    const double otherSize = std::max(other->GetHeight(), other->GetWidth());
    if (otherSize - thisSize > SizeTolerance) {
        return true;
    }
    if (thisSize - otherSize > SizeTolerance) {
        return false;
    }
    // Reached when the longer sides agree within the tolerance. A circular 0.3 is narrower than a
    // rectangular 0.3 x 0.2 (6 <= 8), but not the other way round. Because of the <=, two sections
    // of equal size and shape are each narrower than the other, so this is no strict order for a
    // sort.
    return NarrownessRank(GetShape()) <= NarrownessRank(other->GetShape());
}

// True when swapping width and height makes no difference: any circular section, and also a
// rectangular or oval one with equal sides.
bool MEPCrossSectionData::IsSymmetric() const {
    return GetShape() == ConnectorShape::Circular || std::abs(GetWidth() - GetHeight()) <= SizeTolerance;
}

// Duct.

DuctCrossSectionData::DuctCrossSectionData() : MEPCrossSectionData(&dynamicClass) {}
DuctCrossSectionData::DuctCrossSectionData(const DuctCrossSectionData& other) = default;
DuctCrossSectionData& DuctCrossSectionData::operator=(const DuctCrossSectionData& other) = default;
DuctCrossSectionData::~DuctCrossSectionData() = default;

QZ::Owner<QZ::Object> DuctCrossSectionData::ConstructorFunction() {
    return QZ::Construct<DuctCrossSectionData>();
}

QZ::Owner<QZ::Object> DuctCrossSectionData::Clone() const {
    return std::make_unique<DuctCrossSectionData>(*this);
}

double DuctCrossSectionData::GetWidth() const {
    return GetField(mDuctWidth);
}

double DuctCrossSectionData::GetHeight() const {
    // A circular duct has its diameter in the width field; the height field may still hold the
    // value from an earlier shape.
    return GetShape() == ConnectorShape::Circular ? GetField(mDuctWidth) : GetField(mDuctHeight);
}

ConnectorShape DuctCrossSectionData::GetShape() const {
    return GetField(mDuctShape);
}

QZ::Optional<UInt32> DuctCrossSectionData::GetDN() const {
    return GetField(mDuctDN);
}

void DuctCrossSectionData::SetWidth(double width) {
    SetField(mDuctWidth, width);
    SectionWritten();
}

void DuctCrossSectionData::SetHeight(double height) {
    // The target field depends on the current shape, so the shape has to be set before the height.
    // On a circular duct, SetHeight(0.3) changes the width as well and leaves the height field
    // alone.
    SetField(GetShape() == ConnectorShape::Circular ? mDuctWidth : mDuctHeight, height);
    SectionWritten();
}

void DuctCrossSectionData::SetShape(ConnectorShape shape) {
    // The sizes stay as they are. A rectangular 0.4 x 0.2 made circular reports 0.4 x 0.4, and
    // made rectangular again it reports 0.2 as its height once more.
    SetField(mDuctShape, shape);
    SectionWritten();
}

void DuctCrossSectionData::SetDN(UInt32 dn) {
    // The DN and the sizes are independent fields: setting one does not adjust the other.
    SetField(mDuctDN, QZ::Optional<UInt32>(dn));
    SectionWritten();
}

void DuctCrossSectionData::InvalidateDN_ForConversion() {
    SetField(mDuctDN, QZ::Optional<UInt32>());
    SectionWritten();
}

// Pipe.

PipeCrossSectionData::PipeCrossSectionData() : MEPCrossSectionData(&dynamicClass) {}
PipeCrossSectionData::PipeCrossSectionData(const PipeCrossSectionData& other) = default;
PipeCrossSectionData& PipeCrossSectionData::operator=(const PipeCrossSectionData& other) = default;
PipeCrossSectionData::~PipeCrossSectionData() = default;

QZ::Owner<QZ::Object> PipeCrossSectionData::ConstructorFunction() {
    return QZ::Construct<PipeCrossSectionData>();
}

QZ::Owner<QZ::Object> PipeCrossSectionData::Clone() const {
    return std::make_unique<PipeCrossSectionData>(*this);
}

double PipeCrossSectionData::GetWidth() const {
    return GetField(mPipeDiameter);
}

double PipeCrossSectionData::GetHeight() const {
    return GetField(mPipeDiameter);
}

ConnectorShape PipeCrossSectionData::GetShape() const {
    return ConnectorShape::Circular;
}

QZ::Optional<UInt32> PipeCrossSectionData::GetDN() const {
    return GetField(mPipeDN);
}

void PipeCrossSectionData::SetWidth(double diameter) {
    SetField(mPipeDiameter, diameter);
    SectionWritten();
}

void PipeCrossSectionData::SetHeight(double diameter) {
    // Width and height share the diameter field, so the last write wins: SetWidth(0.1) followed by
    // SetHeight(0.2) gives 0.2 for both.
    SetField(mPipeDiameter, diameter);
    SectionWritten();
}

// A pipe stays circular whatever is passed; the request is dropped without a report, so generic
// code can set the shape on any section.
void PipeCrossSectionData::SetShape(ConnectorShape /*shape*/) {}

void PipeCrossSectionData::SetDN(UInt32 dn) {
    SetField(mPipeDN, QZ::Optional<UInt32>(dn));
    SectionWritten();
}

void PipeCrossSectionData::InvalidateDN_ForConversion() {
    SetField(mPipeDN, QZ::Optional<UInt32>());
    SectionWritten();
}

// Cable carrier.

CableCarrierCrossSectionData::CableCarrierCrossSectionData() : MEPCrossSectionData(&dynamicClass) {}
CableCarrierCrossSectionData::CableCarrierCrossSectionData(const CableCarrierCrossSectionData& other) =
    default;
CableCarrierCrossSectionData& CableCarrierCrossSectionData::operator=(
    const CableCarrierCrossSectionData& other) = default;
CableCarrierCrossSectionData::~CableCarrierCrossSectionData() = default;

QZ::Owner<QZ::Object> CableCarrierCrossSectionData::ConstructorFunction() {
    return QZ::Construct<CableCarrierCrossSectionData>();
}

QZ::Owner<QZ::Object> CableCarrierCrossSectionData::Clone() const {
    return std::make_unique<CableCarrierCrossSectionData>(*this);
}

double CableCarrierCrossSectionData::GetWidth() const {
    return GetField(mCableCarrierWidth);
}

double CableCarrierCrossSectionData::GetHeight() const {
    return GetField(mCableCarrierHeight);
}

ConnectorShape CableCarrierCrossSectionData::GetShape() const {
    return ConnectorShape::Rectangular;
}

QZ::Optional<UInt32> CableCarrierCrossSectionData::GetDN() const {
    return std::nullopt;
}

void CableCarrierCrossSectionData::SetWidth(double width) {
    SetField(mCableCarrierWidth, width);
    SectionWritten();
}

void CableCarrierCrossSectionData::SetHeight(double height) {
    SetField(mCableCarrierHeight, height);
    SectionWritten();
}

// Dropped silently, as for a pipe: the shape is always rectangular.
void CableCarrierCrossSectionData::SetShape(ConnectorShape /*shape*/) {}

void CableCarrierCrossSectionData::SetDN(UInt32 /*dn*/) {
    // Unlike SetShape, this asserts: there is no field for a DN, and GetDN always answers empty.
    QZ::Assert(false, "SetDN called for CableCarrierCrossSectionData.");
}

// Associative.

AssociativeCrossSectionData::AssociativeCrossSectionData() : MEPCrossSectionData(&dynamicClass) {}
AssociativeCrossSectionData::AssociativeCrossSectionData(const ODB::DynamicClass* dynamicClass)
    : MEPCrossSectionData(dynamicClass) {}
AssociativeCrossSectionData::AssociativeCrossSectionData(const AssociativeCrossSectionData& other) = default;
AssociativeCrossSectionData& AssociativeCrossSectionData::operator=(
    const AssociativeCrossSectionData& other) = default;
AssociativeCrossSectionData::~AssociativeCrossSectionData() = default;

QZ::Owner<QZ::Object> AssociativeCrossSectionData::ConstructorFunction() {
    return QZ::Construct<AssociativeCrossSectionData>();
}

QZ::Owner<QZ::Object> AssociativeCrossSectionData::Clone() const {
    return std::make_unique<AssociativeCrossSectionData>(*this);
}

// The source is the left end of the link. The size and shape methods use the result without a null
// test. The source may itself be associative, in which case each getter walks on along the chain,
// so the links must not form a loop.
ODB::ConstRef<MEPCrossSectionData> AssociativeCrossSectionData::GetSource() const {
    return followsSource.GetLeft(ODB::ConstRef<AssociativeCrossSectionData>(this));
}

ODB::Ref<MEPCrossSectionData> AssociativeCrossSectionData::GetSource() {
    return followsSource.GetLeft(ODB::Ref<AssociativeCrossSectionData>(this));
}

double AssociativeCrossSectionData::GetWidth() const {
    const ODB::ConstRef<MEPCrossSectionData> source = GetSource();
    // The limit applies to this section's own width, after the swap. With a 0.4 x 0.2 source,
    // swapped dimensions and a maximum width of 0.15, the width is min(0.15, 0.2) = 0.15 and the
    // unlimited height is 0.4.
    return std::min(GetMaxWidth(), DimensionsAreSwapped() ? source->GetHeight() : source->GetWidth());
}

double AssociativeCrossSectionData::GetHeight() const {
    const ODB::ConstRef<MEPCrossSectionData> source = GetSource();
    return std::min(GetMaxHeight(), DimensionsAreSwapped() ? source->GetWidth() : source->GetHeight());
}

// Gives the same values as GetWidth and GetHeight, but looks up the source and the swap once for
// both. A change to the swap or limit rule has to be made in all three.
QZ::Pair<double, double> AssociativeCrossSectionData::GetWidthAndHeight() const {
    const ODB::ConstRef<MEPCrossSectionData> source = GetSource();
    const bool swapped = DimensionsAreSwapped();
    const double width = swapped ? source->GetHeight() : source->GetWidth();
    const double height = swapped ? source->GetWidth() : source->GetHeight();
    return {std::min(GetMaxWidth(), width), std::min(GetMaxHeight(), height)};
}

ConnectorShape AssociativeCrossSectionData::GetShape() const {
    return GetSource()->GetShape();
}

QZ::Optional<UInt32> AssociativeCrossSectionData::GetDN() const {
    // The source's DN is available through GetAssociativeDN instead.
    return std::nullopt;
}

// Writes through to the source, so every other section that follows it changes too. The maximum is
// not applied here: with a limit of 0.3, setting 0.5 stores 0.5 in the source and reads back as
// 0.3. SectionWritten is left to the source's own setter.
void AssociativeCrossSectionData::SetWidth(double width) {
    const ODB::Ref<MEPCrossSectionData> source = GetSource();
    DimensionsAreSwapped() ? source->SetHeight(width) : source->SetWidth(width);
}

void AssociativeCrossSectionData::SetHeight(double height) {
    const ODB::Ref<MEPCrossSectionData> source = GetSource();
    DimensionsAreSwapped() ? source->SetWidth(height) : source->SetHeight(height);
}

void AssociativeCrossSectionData::SetShape(ConnectorShape shape) {
    GetSource()->SetShape(shape);
}

void AssociativeCrossSectionData::SetDN(UInt32 /*dn*/) {
    QZ::Assert(false, "SetDN called for AssociativeCrossSectionData");
}

bool AssociativeCrossSectionData::DimensionsAreSwapped() const {
    return false;
}

double AssociativeCrossSectionData::GetMaxWidth() const {
    // The largest double means no limit: std::min then returns the source's value.
    return std::numeric_limits<double>::max();
}

double AssociativeCrossSectionData::GetMaxHeight() const {
    return std::numeric_limits<double>::max();
}

QZ::Optional<UInt32> AssociativeCrossSectionData::GetAssociativeDN() const {
    return GetSource()->GetDN();
}

void AssociativeCrossSectionData::ConnectCrossSection(
    const ODB::Ref<AssociativeCrossSectionData>& associative, const ODB::Ref<MEPCrossSectionData>& source) {
    // A section follows one source at a time, so the former link is released before the new one is
    // made.
    if (!followsSource.GetLeft(associative).IsNull()) {
        followsSource.ReleaseAsRight(associative);
    }
    followsSource.Connect(source, associative);
}

ODB::ConstRef<MEPCrossSectionData> AssociativeCrossSectionData::GetOriginalCrossSectionData(
    const ODB::ConstRef<AssociativeCrossSectionData>& associative) {
    // Goes one link up only: if the source is associative itself, that section is returned and not
    // the one at the end of the chain. A null argument gives a null result.
    return associative.IsNull() ? ODB::ConstRef<MEPCrossSectionData>() : followsSource.GetLeft(associative);
}

ODB::Ref<MEPCrossSectionData> AssociativeCrossSectionData::GetOriginalCrossSectionData(
    const ODB::Ref<AssociativeCrossSectionData>& associative) {
    return associative.IsNull() ? ODB::Ref<MEPCrossSectionData>() : followsSource.GetLeft(associative);
}

ODB::RefList<AssociativeCrossSectionData> AssociativeCrossSectionData::GetAssociatedCrossSectionDataList(
    const ODB::Ref<MEPCrossSectionData>& source) {
    // Lists the direct followers only, not the followers of those; a null source gives an empty
    // list.
    return source.IsNull() ? ODB::RefList<AssociativeCrossSectionData>() : followsSource.GetRights(source);
}

ODB::ConstRefList<AssociativeCrossSectionData>
AssociativeCrossSectionData::GetAssociatedCrossSectionDataListConst(
    const ODB::ConstRef<MEPCrossSectionData>& source) {
    return source.IsNull() ? ODB::ConstRefList<AssociativeCrossSectionData>()
                           : followsSource.GetRights(source);
}

bool IsAssociativeCrossSectionData(const ODB::ConstRef<MEPCrossSectionData>& crossSection) {
    return ODB::IsType<AssociativeCrossSectionData>(crossSection);
}

}  // namespace MEPElem
