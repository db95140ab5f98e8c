#pragma once

#include "Export.hpp"
#include "FlexibleSegment/FlexibleSegmentDefault.hpp"
#include "Foundation/ObjectState.hpp"
#include "MEPElement/FamilyDefault.hpp"

namespace MEPElem {

/// What the first stored form of a domain's flexible segment settings held in the class frame.
enum class FlexibleFirstForm : UInt8 {
    /// The MEP settings' framed record, as every later form does.
    Framed,
    /// The MEP settings' body without a frame of its own.
    Frameless,
};

/// The concrete tool settings of flexible segments of one domain: the family's settings machinery
/// (FamilyDefault) with the differences of flexible segments. `Self` declares, besides what FamilyDefault
/// asks for, `static constexpr UInt8 WrittenVersion` and `static constexpr FlexibleFirstForm FirstForm`.
///
/// Stored record: the class frame holding the MEP settings' framed record, of version `WrittenVersion`;
/// a frameless first form (version 1) is still read. Any other version reads nothing and gives -7003.
/// Picking up from an element takes what the MEP settings take, from an element of any class.
template <class Self, class Element>
class FlexibleSegmentVariantDefault : public FamilyDefault<Self, FlexibleSegmentDefault, Element> {
public:
    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    /// The current version; asked for an older one, reports and writes no body.
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;

protected:
    FlexibleSegmentVariantDefault() = default;
    FlexibleSegmentVariantDefault(const FlexibleSegmentVariantDefault&) = default;
    FlexibleSegmentVariantDefault& operator=(const FlexibleSegmentVariantDefault&) = default;

    /// The segment settings' values; their error is passed on.
    QZ::ErrorStatus RestoreValidated(const QZ::ObjectState& os) override;
    void PickupDefaultsInternal(const ODB::ConstRef<EDB::GeneralElem>& element,
                                const XQUtil::FieldMask& mask) override;
};

}  // namespace MEPElem
