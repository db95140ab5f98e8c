#pragma once

#include "Connector/ConnectorEnums.hpp"
#include "Foundation/Containers.hpp"
#include "PartRuntime/LibrarySet.hpp"

/// The stock library: one part per kind and domain, each with its defaults and its script. Projects,
/// tests, benchmarks and the sample draw their parts from it.
namespace Workbench {

/// The parts of the stock library, one per kind and domain.
enum class StockPart {
    DuctStraight,
    PipeStraight,
    CableCarrierStraight,
    DuctTerminal,
    PipeTerminal,
    DuctAccessory,
    PipeAccessory,
    DuctFitting,
    PipeFitting,
    CableCarrierFitting,
    AirHandlingUnit,  ///< Equipment with duct ports at both ends and a pipe port below.
    Pump,
    DuctTransition,  ///< Length, offsets and both ports from the transition script.
    PipeTransition,
    CableCarrierTransition,  ///< Also "MEP_TransitionLength".
    DuctBend,                ///< Angle, style, radius, throat lengths and both ports from the bend script.
    PipeBend,
    CableCarrierBend,
    DuctTee,  ///< Straight length, branch offset, angle and length and the three ports from the tee script.
    PipeTee,
    CableCarrierTee,
    DuctFlexibleSegment,  ///< Both ports at the ends of the element's centre line (the flexible script).
    PipeFlexibleSegment,
    DuctTakeOff,  ///< The host duct's size and axes, "ConLength_1" and both ports from the take-off script.
};

/// Every stock part, in the order of the enumeration.
const QZ::Array<StockPart>& AllStockParts();

/// The part's id; it never changes, so that stored elements find their part again.
LM::LibPartId StockPartId(StockPart part);

/// The connector class of each of the part's ports, in row order.
QZ::Array<MEPElem::ConnectorClass> StockPortClasses(StockPart part);

/// Whether the part is a straight segment (the straight script) or a fixed part.
bool IsStraight(StockPart part);

/// Whether the part is a transition (the transition script).
bool IsTransition(StockPart part);

/// Whether the part is a bend (the bend script).
bool IsBend(StockPart part);

/// Whether the part is a tee (the tee script).
bool IsTee(StockPart part);

/// Whether the part is a flexible segment (the flexible script).
bool IsFlexible(StockPart part);

/// Whether the part is a take-off (the take-off script).
bool IsTakeOff(StockPart part);

/// The part with its defaults, the script already run on them.
LM::LibPart MakeStockPart(StockPart part);

/// Adds a library "Stock" with every stock part to the set.
LM::LoadedLibrary& AddStockLibrary(LM::LibrarySet& set);

/// The part of the set that has the stock part's id; null when the set lacks it.
const LM::LibPart* FindStockPart(const LM::LibrarySet& set, StockPart part);

}  // namespace Workbench
