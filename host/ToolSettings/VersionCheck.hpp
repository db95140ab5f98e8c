#pragma once

#include "Foundation/Channel.hpp"

namespace EDB {

/// Fails the channel, with a message for the user, when stored settings have a main version that this program
/// does not read. Settings keep one main version, and add to it in minor versions.
inline QZ::ErrorCode CheckReadableVersion(QZ::Channel& channel, UInt8 storedMain, UInt8 knownMain) {
    if (storedMain == knownMain) {
        return QZ::NoError;
    }
    return channel.Fail(QZ::ErrorCode::BadParameter,
                        "The tool settings were saved by another version of the program and cannot be read.");
}

/// Fails the channel when a writer asks for a main version that this program cannot write.
inline QZ::ErrorCode CheckWritableVersion(QZ::Channel& channel, UInt8 requestedMain, UInt8 knownMain) {
    if (requestedMain == knownMain) {
        return QZ::NoError;
    }
    return channel.Fail(QZ::ErrorCode::BadParameter,
                        "The tool settings have no form of the version asked for.");
}

}  // namespace EDB
