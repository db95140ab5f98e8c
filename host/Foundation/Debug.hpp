#pragma once

#include "Foundation/Containers.hpp"

namespace QZ::Debug::Imp {

/// The file name, without its folder, of the loaded program or library that holds the address; empty when
/// none does.
String GetModuleName(const void* address);

/// The same for the module of a function.
template <class Result, class... Args>
String GetModuleName(Result (*function)(Args...)) {
    return GetModuleName(reinterpret_cast<const void*>(function));
}

}  // namespace QZ::Debug::Imp
