/*
 * Defines the single counter, starting at zero, behind CountChange and GetChangeStamp.
 */
#include "ObjectDatabase/ChangeStamp.hpp"

namespace ODB::Imp {

UInt64 changeStamp = 0;

}  // namespace ODB::Imp
