#pragma once

#include <source_location>
#include <string_view>

#include "Diagnostics.hpp"
#include "Foundation/Channel.hpp"
#include "Foundation/ClassInfo.hpp"

namespace MEPElem {

/// Reads a record that holds its base's record in a frame of its own class, of one main version. A frame that
/// cannot be read is warned of and its status returned; another main version is warned of ("Unsupported
/// object version") and reads nothing, with NoError; a base that fails is warned of with `baseExpression`.
/// Then the channel's status.
template <class ReadBase>
QZ::ErrorCode ReadOwnFrame(QZ::IChannel& ic, const QZ::ClassInfo& ownClass, UInt8 mainVersion,
                           ReadBase readBase, std::string_view baseExpression,
                           const std::source_location& where = std::source_location::current()) {
    const QZ::InputFrame frame(ic, &ownClass);
    if (QZ::Failed(frame.GetStatus())) {
        QZ::Warn("frame.GetStatus ()", where);
        return frame.GetStatus();
    }
    if (frame.GetVersion().main != mainVersion) {
        QZ::Warn("Unsupported object version", where);
        return QZ::NoError;
    }
    const QZ::ErrorCode result = Warned(readBase(), baseExpression, where);
    return QZ::Failed(result) ? result : ic.GetStatus();
}

/// Writes the same record: a frame that cannot be begun gives its status; a frame of another main version
/// is warned of and written empty, with NoError; a base that fails is warned of with `baseExpression`.
template <class WriteBase>
QZ::ErrorCode WriteOwnFrame(QZ::OChannel& oc, const QZ::ClassInfo& ownClass, UInt8 mainVersion,
                            WriteBase writeBase, std::string_view baseExpression,
                            const std::source_location& where = std::source_location::current()) {
    const QZ::OutputFrame frame(oc, &ownClass);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    if (frame.GetVersion().main != mainVersion) {
        QZ::Warn("Unsupported object version", where);
        return QZ::NoError;
    }
    const QZ::ErrorCode result = Warned(writeBase(), baseExpression, where);
    return QZ::Failed(result) ? result : oc.GetStatus();
}

}  // namespace MEPElem
