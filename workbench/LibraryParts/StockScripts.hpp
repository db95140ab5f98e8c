#pragma once

#include "PartRuntime/LibPart.hpp"

/// The scripts of the stock library parts. Each is a pure function of the parameters and the context: it
/// recomputes the port rows (position, direction and width vector, in the library part's frame) from
/// "MEP_Position" and the part's own parameters, sets "vq_bottomlevel", "vq_toplevel" and "ZZYZX" from the
/// extent of the ports, and clears "SetProgram" and the rows' dirty marks. It never changes the number of
/// connections, shrinks an array or touches a cell that the module owns.
///
/// With o, d, w the rows of "MEP_Position" and h = d x w, ports point outward and a port's width vector is
/// h x its direction.
namespace Workbench::Scripts {

/// A straight of length "MEP_StraightLength": port 0 at o facing -d, port 1 at o + L d facing d. Rows from
/// the third on (the holes of a segment) belong to the module.
void Straight(KPS::Parameters& parameters, const LM::ScriptContext& context);

/// A bend of "MEP_BendAngle" degrees from d towards w: port 0 at o facing -d, port 1 facing
/// e = cos t d + sin t w at o + c(0) d + c(1) e. A port's cutback c is tan(t/2) x "MEP_BendRadius" for bend
/// style 1, tan(t/2) x half its width + its "ConThroatLength_" for style 2; a pipe port whose connection
/// type has a connector adds its connector depth.
void Bend(KPS::Parameters& parameters, const LM::ScriptContext& context);

/// A transition of length "MEP_StraightLength": port 1 at o + L d + "MEP_offset_y" w + "MEP_offset_z" h
/// facing d. A mirrored transition offsets along -h.
void Transition(KPS::Parameters& parameters, const LM::ScriptContext& context);

/// A tee: ports at o and o + L d along the run, the branch at o + b d + "ConLength_3" e facing e, with b the
/// branch offset clamped to [0, L] and e at "MEP_BranchAngle" degrees from d towards w. Missing lengths
/// default to 1.0, 0.5 and 0.8 (pipes 0.2, 0.1 and 0.1). Mirrored, every result has its x negated.
void Tee(KPS::Parameters& parameters, const LM::ScriptContext& context);

/// A take-off: o on the duct's centre line, w out of the hole. Port 0 at the duct's outer surface facing
/// -w, port 1 "ConLength_1" further out facing w. Mirrored, every result has its x negated.
void TakeOff(KPS::Parameters& parameters, const LM::ScriptContext& context);

/// A flexible segment: port 0 at the first and port 1 at the last point of the centre line that the
/// context gives, in the element's own coordinates and not mapped through o, d and w. The module owns
/// the rows' direction and width vectors. Without a centre line, a straight of length 1.
void Flexible(KPS::Parameters& parameters, const LM::ScriptContext& context);

/// Terminals, equipment, accessories and general fittings: the ports listed in "PortLayout", one row per
/// port, each position, direction and width vector given along (d, w, h). With "same_con" set, every row
/// takes the connection type and MEP system of the row whose change is marked.
void Fixed(KPS::Parameters& parameters, const LM::ScriptContext& context);

}  // namespace Workbench::Scripts

namespace Workbench {

/// The parameter that lists a fixed part's ports, and its columns.
namespace PortLayout {
inline constexpr const char* Name = "PortLayout";
inline constexpr int Position = 1;
inline constexpr int Direction = 4;
inline constexpr int Width = 7;
inline constexpr int Count = 9;
}  // namespace PortLayout

}  // namespace Workbench
