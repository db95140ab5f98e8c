#pragma once

#include "Foundation/Types.hpp"
#include "ObjectDatabase/Ref.hpp"

namespace MEPElem {

class RoutingNode;
class RoutingSegment;
class Tee;

/// The tee's ports and what is connected at them, shared by the tee, its calculator and its cross sections.
namespace TeePorts {

inline constexpr UInt32 FirstMain = 0;
inline constexpr UInt32 SecondMain = 1;
inline constexpr UInt32 Branch = 2;
/// A tee with fewer ports is not whole: its own steps leave it alone.
inline constexpr UInt32 Count = 3;

/// Sizes and lengths closer than this are equal (metres).
inline constexpr double SizeTolerance = 1e-5;

/// The routing node (segment) of the run end connected at the port; null without tee, port or run.
ODB::ConstRef<RoutingNode> NodeAt(const ODB::ConstRef<Tee>& tee, UInt32 port);
ODB::ConstRef<RoutingSegment> SegmentAt(const ODB::ConstRef<Tee>& tee, UInt32 port);

}  // namespace TeePorts

}  // namespace MEPElem
