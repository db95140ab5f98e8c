#pragma once

#include <gtest/gtest.h>

#include "Connector/ConnectorEnums.hpp"
#include "Foundation/Containers.hpp"
#include "MEPElement/MEPElement.hpp"
#include "PartRuntime/LibPart.hpp"
#include "PartRuntime/LibrarySet.hpp"
#include "PartRuntime/Parameters.hpp"

namespace ElementTests {

/// The smallest concrete MEP element. It counts the calls of the hooks that subclasses fill, and lets a test
/// set how many of its ports are extra ones.
class TestElement final : public MEPElem::MEPElement {
public:
    static ODB::DynamicClass dynamicClass;

    TestElement();
    TestElement(const TestElement& other) = default;

    UInt32 GetNeig() const override { return 0; }
    UInt32 GetOnNeig() const override { return 0; }
    UInt32 GetExtraPortCount() const override { return extraPorts; }
    void UpdateAssociativePorts() override { ++associativeUpdates; }
    /// Makes the own port fit the other one, as the placed elements do.
    void AdjustPortToPort(const ODB::Ref<MEPElem::MEPPort>& ownPort,
                          const ODB::ConstRef<MEPElem::MEPPort>& otherPort, bool swap) override;

    /// Makes the element a sub-element of `owner`.
    ODB::Ref<EDB::GeneralElem> GetOwnerElem() override { return owner; }

    UInt32 extraPorts = 0;
    ODB::Ref<EDB::GeneralElem> owner;
    int associativeUpdates = 0;
    QZ::Optional<bool> lastSwap;
};

/// A port row of a test part: the script puts row 1 at the origin of "MEP_Position" facing back, row 2 at
/// "MEP_StraightLength" along the direction facing forward, and further rows at the origin facing sideways.
struct Row {
    MEPElem::ConnectorClass connectorClass = MEPElem::ConnectorClass::Duct;
};

/// Parameters of a part with the rows, declaring `declared` ports ("MEP_NumberConnections"; none when empty)
/// and A and B sizes.
KPS::Parameters PartParameters(const QZ::Array<Row>& rows, QZ::Optional<Int32> declared);
inline KPS::Parameters PartParameters(const QZ::Array<Row>& rows) {
    return PartParameters(rows, static_cast<Int32>(rows.size()));
}

/// How often the test parts' script ran since the start of the program.
int ScriptRuns();

/// A library set of test parts, the default set while the fixture lives.
class ElementTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// A part with these parameters, added to the set under a new GUID.
    const LM::LibPart& AddPart(const KPS::Parameters& parameters, const char* name = "Test part");

    /// A new element of the part: library-part reference, parameters, ports and derived data.
    ODB::Ref<TestElement> MakeElement(const LM::LibPart& part);

    QZ::Ref<LM::LibrarySet> librarySet;
    LM::LoadedLibrary* library = nullptr;

private:
    QZ::Ref<const LM::LibrarySet> formerSet;
    int partCount = 0;
};

/// Squared distance below which two points or unit vectors agree.
inline constexpr double SamePoint = 1.0000000000000002e-10;

MATCHER_P(IsNear3, expected, "") {
    return (arg - expected).GetLengthSqr() < SamePoint;
}

}  // namespace ElementTests
