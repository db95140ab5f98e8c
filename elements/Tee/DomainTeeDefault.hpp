#pragma once

#include "Export.hpp"
#include "Fitting/GeneratedFittingDefault.hpp"
#include "Foundation/Channel.hpp"
#include "Tee/TeeDefault.hpp"

namespace MEPElem {

/// The tool settings of one domain's tees: those of the generated fittings on the tee settings, with the
/// tee's own record. `Self` declares `classInfo` and `InfoString` as the generated fittings' settings do.
///
/// Stored record, version 2.1: the own frame holding the tee settings' framed record. Version 2.0 held the
/// MEP settings' framed record in its place, version 1 the MEP settings' body in the own frame.
template <class Self, class Element>
class DomainTeeDefault : public GeneratedFittingDefault<Self, TeeDefault, Element> {
public:
    static constexpr PickupNotification Pickup = PickupNotification::Guarded;

    /// Versions 1, 2.0 and 2.1; another version reads nothing and succeeds. The first error otherwise.
    QZ::ErrorCode Read(QZ::IChannel& ic) override {
        const QZ::InputFrame frame(ic, &Self::classInfo);
        if (QZ::Failed(frame.GetStatus())) {
            return frame.GetStatus();
        }
        switch (frame.GetVersion().main) {
            case 1:
                return QZ::FirstError([&] { return this->ReadVersion1HackForVQ27(ic, frame); },
                                      [&] { return ic.GetStatus(); });
            case 2: return ReadVersion2(ic, frame.GetVersion().minor);
            default: return QZ::NoError;  // a form of another release is left alone
        }
    }
    /// Version 2 (2.1 unless the writer asks for 2.0); another version writes nothing and succeeds.
    QZ::ErrorCode Write(QZ::OChannel& oc) const override {
        const QZ::OutputFrame frame(oc, &Self::classInfo);
        if (QZ::Failed(frame.GetStatus())) {
            return frame.GetStatus();
        }
        if (frame.GetVersion().main != 2) {
            return QZ::NoError;
        }
        return WriteVersion2(oc, frame.GetVersion().minor);
    }

protected:
    using Generated = GeneratedFittingDefault<Self, TeeDefault, Element>;

    /// From minor version 1 on the tee settings' record, before it the MEP settings' one.
    QZ::ErrorCode ReadVersion2(QZ::IChannel& ic, UInt8 minor) {
        if (minor != 0) {
            return Generated::ReadVersion2(ic);
        }
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): version 2.0 held the MEP settings' own record
        return QZ::FirstError([&] { return MEPElementDefault::Read(ic); }, [&] { return ic.GetStatus(); });
    }
    QZ::ErrorCode WriteVersion2(QZ::OChannel& oc, UInt8 minor) const {
        if (minor != 0) {
            return Generated::WriteVersion2(oc);
        }
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): version 2.0 held the MEP settings' own record
        return QZ::FirstError([&] { return MEPElementDefault::Write(oc); }, [&] { return oc.GetStatus(); });
    }
};

}  // namespace MEPElem
