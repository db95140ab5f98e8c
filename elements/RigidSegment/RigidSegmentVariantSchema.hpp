#pragma once

#include "Foundation/ClassInfo.hpp"
#include "Segment/SettingsSchema.hpp"

namespace MEPElem {

/// The object-state schema of a domain's rigid-segment tool settings: "wallThickness", then the fields of the
/// rigid-segment, segment and MEP tool settings and of the host's bases.
class RigidSegmentVariantSchema : public SettingsSchema {
public:
    explicit RigidSegmentVariantSchema(const QZ::ClassInfo& variant);
};

}  // namespace MEPElem
