#include "Foundation/UnID.hpp"

#include "Foundation/Channel.hpp"

namespace QZ {

ErrorCode UnID::Read(IChannel& ic) {
    Guid readMain;
    Guid readRevision;
    if (Failed(ReadAll(ic, readMain, readRevision))) {
        return ic.GetStatus();
    }
    *this = UnID(readMain, readRevision);
    return NoError;
}

ErrorCode UnID::Write(OChannel& oc) const {
    return WriteAll(oc, main, revision);
}

}  // namespace QZ
