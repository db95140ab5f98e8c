#pragma once

#include "Foundation/Channel.hpp"
#include "MEPElement/ConstructionParametersIdentity.hpp"
#include "MEPElement/MEPElementConstructionParameters.hpp"

namespace MEPElem {

/// The construction parameters of one placed family: they add no data, only the class of element they make.
/// `Self` declares `static QZ::ClassInfo classInfo`.
///
/// Stored record, version 1: the own frame holding the MEP parameters' framed record. Another version reads
/// and writes nothing and fails with BadParameter.
template <class Self, class Element>
class FamilyConstructionParameters
    : public ConstructionParametersIdentity<Self, MEPElementConstructionParameters, Element> {
public:
    using ConstructionParametersIdentity<Self, MEPElementConstructionParameters,
                                         Element>::ConstructionParametersIdentity;

    QZ::ErrorCode Read(QZ::IChannel& ic) override {
        const QZ::InputFrame frame(ic, &Self::classInfo);
        if (QZ::Failed(frame.GetStatus())) {
            return frame.GetStatus();
        }
        if (frame.GetVersion().main != RecordVersion) {
            return QZ::ErrorCode::BadParameter;
        }
        return MEPElementConstructionParameters::Read(ic);
    }
    QZ::ErrorCode Write(QZ::OChannel& oc) const override {
        const QZ::OutputFrame frame(oc, &Self::classInfo);
        if (QZ::Failed(frame.GetStatus())) {
            return frame.GetStatus();
        }
        if (frame.GetVersion().main != RecordVersion) {
            return QZ::ErrorCode::BadParameter;
        }
        return MEPElementConstructionParameters::Write(oc);
    }

private:
    static constexpr UInt8 RecordVersion = 1;
};

}  // namespace MEPElem
