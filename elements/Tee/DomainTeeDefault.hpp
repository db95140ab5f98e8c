#pragma once

#include "Export.hpp"
#include "Foundation/Channel.hpp"
#include "MEPElement/FamilyDefault.hpp"
#include "Tee/TeeDefault.hpp"

namespace MEPElem {

/// The tool settings of one domain's tees: those of the generated fittings on the tee settings, with the
/// tee's own record. `Self` declares `classInfo` and `InfoString` as the generated fittings' settings do.
///
/// Stored record, version 2.1 (2.0 when the writer asks for it): the own frame holding the tee settings'
/// framed record. Version 2.0 held the MEP settings' framed record in its place, version 1 the MEP settings'
/// body in the own frame; another version reads and writes nothing and succeeds.
template <class Self, class Element>
class DomainTeeDefault : public FamilyDefault<Self, TeeDefault, Element> {
public:
    using Generated = FamilyDefault<Self, TeeDefault, Element>;

    /// From minor version 1 on the tee settings' record, before it the MEP settings' one.
    QZ::ErrorCode ReadVersion2(QZ::IChannel& ic, QZ::ClassVersion version) {
        if (version.minor != 0) {
            return Generated::ReadVersion2(ic, version);
        }
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): version 2.0 held the MEP settings' own record
        return QZ::FirstError([&] { return MEPElementDefault::Read(ic); }, [&] { return ic.GetStatus(); });
    }
    QZ::ErrorCode WriteVersion2(QZ::OChannel& oc, QZ::ClassVersion version) const {
        if (version.minor != 0) {
            return Generated::WriteVersion2(oc, version);
        }
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): version 2.0 held the MEP settings' own record
        return QZ::FirstError([&] { return MEPElementDefault::Write(oc); }, [&] { return oc.GetStatus(); });
    }
};

}  // namespace MEPElem
