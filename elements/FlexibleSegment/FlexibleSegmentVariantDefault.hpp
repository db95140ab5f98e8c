#pragma once

#include "Export.hpp"
#include "FlexibleSegment/FlexibleSegmentDefault.hpp"
#include "Foundation/Report.hpp"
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
/// Picking up from an element takes what the MEP settings take, from an element of any class; restoring an
/// object state is the segment settings'.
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

    /// Whatever the element's class: the MEP settings' own pick-up.
    void PickupDefaultsInternal(const ODB::ConstRef<EDB::GeneralElem>& element,
                                const XQUtil::FieldMask& mask) override;
};

template <class Self, class Element>
QZ::ErrorCode FlexibleSegmentVariantDefault<Self, Element>::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &Self::classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    constexpr UInt8 FirstVersion = 1;
    const UInt8 version = frame.GetVersion().main;
    QZ::ErrorCode result = QZ::NoError;
    if (version == Self::WrittenVersion) {
        // The MEP settings' framed record, which the family's settings keep as their version 2.
        result = this->ReadVersion2(ic, frame.GetVersion());
    } else if (version == FirstVersion && Self::FirstForm == FlexibleFirstForm::Frameless) {
        result = this->ReadVersion1HackForVQ27(ic, frame);
    } else {
        return QZ::ErrorCode::BadParameter;
    }
    return QZ::Failed(result) ? result : ic.GetStatus();
}

template <class Self, class Element>
QZ::ErrorCode FlexibleSegmentVariantDefault<Self, Element>::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &Self::classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    if (frame.GetVersion().main != Self::WrittenVersion) {
        QZ::Assert(false, "We shouldn't write this version anymore.");
        return oc.GetStatus();
    }
    return this->WriteVersion2(oc, frame.GetVersion());
}

template <class Self, class Element>
void FlexibleSegmentVariantDefault<Self, Element>::PickupDefaultsInternal(
    const ODB::ConstRef<EDB::GeneralElem>& element, const XQUtil::FieldMask& mask) {
    // Past the family's pick-up, which takes elements of its own class only.
    MEPElementDefault::PickupDefaultsInternal(element, mask);  // NOLINT(bugprone-parent-virtual-call)
}

}  // namespace MEPElem
