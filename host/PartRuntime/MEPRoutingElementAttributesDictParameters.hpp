#pragma once

#include "AttributeDatabase/AttributeIndex.hpp"
#include "Foundation/Types.hpp"

namespace KPS {

/// The display attributes of a run that its generated elements' library parts read. An empty record has
/// invalid attribute indices, zero pens and values and false flags.
struct MEPRoutingElementAttributesDictParameters {
    ADB::AttributeIndex fillType;
    Int16 fillPen = 0;
    Int16 fillBackgroundPen = 0;
    ADB::AttributeIndex centerLineType;
    Int16 centerLinePen = 0;
    bool showCenterLine = false;
    ADB::AttributeIndex insulationSurfaceMaterial;
    Int16 contourPen = 0;
    ADB::AttributeIndex surfaceMaterial;
    Int32 displayOptionValue = 0;
    Int32 viewDepthLimitationValue = 0;
    ADB::AttributeIndex overheadLineType;
    Int16 overheadLinePen = 0;
    Int32 cutPlanePositionValue = 0;
    bool mepSystemMissing = false;

    friend bool operator==(const MEPRoutingElementAttributesDictParameters&,
                           const MEPRoutingElementAttributesDictParameters&) = default;
};

}  // namespace KPS
