// The binary record of a flexible segment's centre line. What the reader accepts is segmented and written
// again, as a flexible segment does with the geometry that it opened with.

#include "FlexibleSegment/FlexibleSegment.hpp"
#include "FlexibleSegment/FlexibleSegmentGeometry.hpp"
#include "Targets/FuzzEnvironment.hpp"
#include "Targets/FuzzTargets.hpp"

namespace Fuzzing {

namespace {

using Geometry3 = MEPElem::FlexibleSegmentGeometry;

constexpr double Resolution = MEPElem::FlexibleSegment::LengthResolution;

bool RunFlexibleGeometry(std::span<const UInt8> input) {
    Environment::Get();
    Geometry3 geometry;
    QZ::IChannel ic(input);
    if (QZ::Failed(geometry.Read(ic))) {
        return false;
    }
    geometry.GetSegmentation({}, {}, Resolution);
    geometry.GetStartEndOrientation({}, {}, Resolution);
    QZ::OChannel oc;
    geometry.Write(oc);
    return true;
}

QZ::Bytes Written(const Geometry3& geometry) {
    QZ::OChannel oc;
    geometry.Write(oc);
    return QZ::Bytes(oc.GetBytes().begin(), oc.GetBytes().end());
}

/// The empty spline, a spline of four points and a polyline of a line, a spline and a line.
QZ::Array<QZ::Bytes> FlexibleGeometrySeeds() {
    using Point = Geometry3::Point;
    using Polyline = MEPElem::FlexibleSegmentPolylineGeometry;
    QZ::Array<QZ::Bytes> seeds{Written(Geometry3())};
    if (const auto spline = MEPElem::FlexibleSegmentSplineGeometry::Create(
            {Point{0, 0, 0}, Point{1, 0, 0}, Point{2, 1, 0}, Point{2, 2, 0.5}})) {
        seeds.push_back(Written(Geometry3(*spline)));
    }
    if (const auto polyline =
            Polyline::Create({Polyline::LinePart({0, 0, 0}, {1, 0, 0}),
                              Polyline::SplinePart({Point{1, 0, 0}, Point{1.5, 0.2, 0}, Point{2, 1, 0}}),
                              Polyline::LinePart({2, 1, 0}, {2, 3, 0})})) {
        seeds.push_back(Written(Geometry3(*polyline)));
    }
    return seeds;
}

}  // namespace

extern const Target FlexibleGeometryTarget{"flexible-geometry", &RunFlexibleGeometry, &FlexibleGeometrySeeds};

}  // namespace Fuzzing
