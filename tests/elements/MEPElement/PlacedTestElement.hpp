#pragma once

#include "Connector/ConnectorEnums.hpp"
#include "Geometry/Vector3.hpp"
#include "LibraryParts/StockLibrary.hpp"
#include "MEPElement/MEPElement.hpp"
#include "PartRuntime/Parameters.hpp"

namespace Workbench {
class StockProject;
}

namespace Testing {

/// The smallest concrete MEP element: neighbour types of its own, and an owner and a default state that a
/// test sets, so that it can stand for a sub-element of a run.
class PlacedTestElement final : public MEPElem::MEPElement {
public:
    static constexpr UInt32 Neig = 71;
    static constexpr UInt32 OnNeig = 72;

    static ODB::DynamicClass dynamicClass;

    PlacedTestElement();
    PlacedTestElement(const PlacedTestElement& other) = default;

    UInt32 GetNeig() const override { return Neig; }
    UInt32 GetOnNeig() const override { return OnNeig; }

    ODB::Ref<EDB::GeneralElem> GetOwnerElem() override { return owner; }
    bool IsDefaultSubElement() const override { return defaultSubElement; }

    ODB::Ref<EDB::GeneralElem> owner;
    bool defaultSubElement = false;
};

/// One port row of a library part: where the port lies and which way it faces, in the part's frame.
struct PartPortRow {
    MEPElem::ConnectorClass connectorClass = MEPElem::ConnectorClass::Duct;
    Geometry::Vector3<double> position;
    Geometry::Vector3<double> direction{1.0, 0.0, 0.0};
    Geometry::Vector3<double> width{0.0, 1.0, 0.0};
    /// The MEP system's index, 0 for none.
    Int32 mepSystem = 0;
};

/// Library-part parameters with the port rows: "MEP_NumberConnections" and the connection arrays.
KPS::Parameters PartParameters(const QZ::Array<PartPortRow>& rows);

/// A new element with a library-part reference that holds the parameters, and one port per row.
ODB::Ref<PlacedTestElement> MakeElement(const KPS::Parameters& parameters = PartParameters({}));

/// A new element of the stock part with its ports, on story 0 and in the project's main set, not yet placed;
/// null when the library lacks the part.
ODB::Ref<PlacedTestElement> MakeStockElement(const Workbench::StockProject& project,
                                             Workbench::StockPart stockPart);

}  // namespace Testing
