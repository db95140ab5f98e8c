#pragma once

#include "Foundation/Channel.hpp"
#include "ObjectDatabase/DynamicObject.hpp"

namespace JZ {

/// The isolated state of a shared object is what the server keeps of it apart from its links: the binary
/// form of its stored fields, in schema order. Fields that hold references are left out; the links and ids
/// say what they name.
QZ::ErrorCode WriteIsolatedState(const ODB::DynamicObject& object, QZ::OChannel& oc);
/// Reads the state written for an object of the same class. On failure the fields read before stay.
QZ::ErrorCode ReadIsolatedState(ODB::DynamicObject& object, QZ::IChannel& ic);

}  // namespace JZ
