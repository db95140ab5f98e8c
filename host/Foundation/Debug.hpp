#pragma once

#include "Foundation/Containers.hpp"

namespace QZ::Debug::Imp {

/// The name of the shared library or program that holds the code or data at `address`, without folder and
/// extension ("MEPElements" for libMEPElements.so); empty when no loaded module holds it.
String GetModuleName(const void* address);

}  // namespace QZ::Debug::Imp
