#include "Routing/RoutingSegmentCrossSectionDataValue.hpp"

#include <cmath>

#include "Foundation/ObjectState.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortData.hpp"
#include "Routing/RoutingSegment.hpp"

namespace MEPElem::RouteGeneration {

namespace {

/// Sizes that compare equal when they differ by no more than this (metres).
constexpr double SizeTolerance = 1e-5;

constexpr const char* WidthKey = "width";
constexpr const char* HeightKey = "height";
constexpr const char* DNKey = "dn";
constexpr const char* DNValueKey = "value";
constexpr const char* ShapeKey = "shape";

QZ::ErrorStatus MissingValue() {
    return {QZ::ErrorCode::BadParameter, "The cross section's state lacks a value that its shape needs."};
}

/// The DN key under "dn", as a plain number or in the nested form that Store writes. Absent when the
/// nested form holds none; false when there is no usable "dn" at all.
bool GetDNKey(const QZ::ObjectState& os, QZ::Optional<UInt32>& key) {
    UInt32 plain = 0;
    if (!QZ::Failed(os.Get(DNKey, plain))) {
        key = plain;
        return true;
    }
    const QZ::ObjectState* nested = os.FindState(DNKey);
    if (nested == nullptr) {
        return false;
    }
    if (!nested->Contains(DNValueKey)) {
        key.reset();
        return true;
    }
    if (QZ::Failed(nested->Get(DNValueKey, plain))) {
        return false;
    }
    key = plain;
    return true;
}

}  // namespace

QZ::ClassInfo RoutingSegmentCrossSectionData::classInfo(
    "MEPElem::RouteGeneration::RoutingSegmentCrossSectionData", {});

RoutingSegmentCrossSectionData::RoutingSegmentCrossSectionData(const ODB::ConstRef<MEPPort>& port)
    : width(port->GetWidth()), height(port->GetHeight()), shape(port->GetShape()) {}

RoutingSegmentCrossSectionData::RoutingSegmentCrossSectionData(const ODB::ConstRef<RoutingSegment>& segment)
    : width(segment->GetCrossSectionWidth()),
      height(segment->GetCrossSectionHeight()),
      shape(segment->GetCrossSectionShape()),
      dnKey(segment->GetCrossSectionDN()) {}
RoutingSegmentCrossSectionData::RoutingSegmentCrossSectionData(const MEPCrossSectionData& section)
    : width(section.GetWidth()), height(section.GetHeight()), shape(section.GetShape()) {}

RoutingSegmentCrossSectionData::RoutingSegmentCrossSectionData(UInt32 dnKey)
    : shape(ConnectorShape::Circular), dnKey(dnKey) {}

RoutingSegmentCrossSectionData::RoutingSegmentCrossSectionData(double width, double height,
                                                               ConnectorShape shape,
                                                               const QZ::Optional<UInt32>& dnKey)
    : width(width), height(height), shape(shape), dnKey(dnKey) {}

RoutingSegmentCrossSectionData::~RoutingSegmentCrossSectionData() = default;

QZ::Owner<QZ::Object> RoutingSegmentCrossSectionData::Clone() const {
    return std::make_unique<RoutingSegmentCrossSectionData>(*this);
}

double RoutingSegmentCrossSectionData::GetHeight() const {
    return shape == ConnectorShape::Circular ? width : height;
}

bool RoutingSegmentCrossSectionData::operator==(const RoutingSegmentCrossSectionData& other) const {
    return std::abs(width - other.width) <= SizeTolerance &&
           std::abs(height - other.height) <= SizeTolerance && shape == other.shape && dnKey == other.dnKey;
}

QZ::ErrorStatus RoutingSegmentCrossSectionData::Store(QZ::ObjectState& os) const {
    // Each key is added where it is still free; a state that holds one already keeps its value.
    os.Add(WidthKey, width);
    os.Add(HeightKey, height);
    os.Add(DNKey, dnKey);
    os.Add(ShapeKey, static_cast<Int32>(shape));
    return {};
}

QZ::ErrorStatus RoutingSegmentCrossSectionData::Restore(const QZ::ObjectState& os) {
    Int32 storedShape = 0;
    if (QZ::Failed(os.Get(ShapeKey, storedShape))) {
        return MissingValue();
    }
    shape = static_cast<ConnectorShape>(storedShape);
    if (shape == ConnectorShape::Circular) {
        QZ::Optional<UInt32> key;
        if (!GetDNKey(os, key)) {
            return MissingValue();
        }
        dnKey = key;
        if (key.has_value()) {
            return {};  // the table entry gives the size
        }
        // A free circular size: its state holds no DN, so the size is in width and height.
    }
    if (QZ::Failed(os.Get(WidthKey, width)) || QZ::Failed(os.Get(HeightKey, height))) {
        return MissingValue();
    }
    return {};
}

}  // namespace MEPElem::RouteGeneration
