/*
 * Checks the free helper functions around ports: the test for required parameters, the search for
 * a free port at a coordinate, and small vector and reference utilities. The port search is run on
 * one element holding a connected duct, a free duct and a pipe, so that each way of failing has
 * its own coordinate. The remaining tests pin down limits, such as very short vectors, empty
 * ranges and null references.
 */
#include <array>

#include <gtest/gtest.h>

#include "MEPUtils.hpp"
#include "Port/MEPPort.hpp"
#include "PortRows.hpp"
#include "VectorUtilities.hpp"
#include "elements/MEPElement/TestMEPSettings.hpp"

using MEPUtils::MEPPortFindingError;
using PortTests::MakeElementWithPorts;
using Vector = Geometry::Vector3<double>;

TEST(MEPUtilsTest, EveryKindOfSettingsNeedsThePortParameters) {
    const Testing::TestMEPSettings settings;
    const KPS::Parameters complete = PortTests::MakePortParameters({{}});
    EXPECT_EQ(MEPUtils::CheckMEPElemKPSParameters(settings, complete), 0);
    // Leaves out one name at a time, so each parameter is shown to be required by itself: two of
    // the three are not enough and give -7003.
    for (const char* missing : {"MEP_NumberConnections", "MEP_Position", "MEP_NumConnectionData"}) {
        SCOPED_TRACE(missing);
        KPS::Parameters parameters;
        for (const char* name : {"MEP_NumberConnections", "MEP_Position", "MEP_NumConnectionData"}) {
            // Wrapping one side in a string_view compares the characters; two plain char pointers
            // would compare addresses.
            if (std::string_view(name) != missing) {
                parameters.AddInteger(name, 0);
            }
        }
        EXPECT_EQ(MEPUtils::CheckMEPElemKPSParameters(settings, parameters), -7003);
    }
}

TEST(MEPUtilsTest, AFreePortIsFoundByCoordinateAndDomain) {
    const auto element =
        MakeElementWithPorts({{.position = {1, 0, 0}},
                              {.position = {2, 0, 5}},
                              {.connectorClass = MEPElem::ConnectorClass::Pipe, .position = {3, 0, 0}}});
    const auto other = MakeElementWithPorts({{.position = {1, 0, 0}, .direction = {-1, 0, 0}}});
    // Occupies the first port, which the case at (1, 0, 0) needs in order to find a port there
    // that is not free.
    MEPElem::MEPPort::Connect(element->GetPort(0), other->GetPort(0));
    ASSERT_TRUE(element->GetPort(0)->IsConnected());

    struct Case {
        const char* what;
        Vector coordinate;
        bool inPlan;
        QZ::Optional<UInt32> port;
        MEPPortFindingError error;
    };
    // The error tells how far the search got: nothing at the place, only a port of another domain,
    // or only connected ones. In plan the height is ignored, so (2, 0, 0) finds the port at (2, 0,
    // 5), while in space the same point finds nothing. The error of a successful case is not
    // looked at.
    const Case cases[] = {
        {"free duct port in space", {2, 0, 5}, false, 1u, {}},
        {"free duct port in plan, whatever the height", {2, 0, 0}, true, 1u, {}},
        {"no port at the height in space",
         {2, 0, 0},
         false,
         std::nullopt,
         MEPPortFindingError::NoPortAtPosition},
        {"only a connected port there",
         {1, 0, 0},
         false,
         std::nullopt,
         MEPPortFindingError::AllPortsConnected},
        {"only a pipe port there", {3, 0, 0}, false, std::nullopt, MEPPortFindingError::NoPortOfDomain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto found =
            MEPUtils::GetNotConnectedPortByCoord(element, c.coordinate, c.inPlan, XQAttr::MEPDomain::Duct);
        if (c.port.has_value()) {
            ASSERT_TRUE(found.IsOk());
            EXPECT_EQ(found.Unwrap(), element->GetPort(*c.port));
        } else {
            ASSERT_FALSE(found.IsOk());
            EXPECT_EQ(found.UnwrapErr(), c.error);
        }
    }
}

TEST(MEPUtilsTest, NormalizingGivesTheUnitVectorOrTheXAxis) {
    EXPECT_EQ(MEPElem::NormalizeOrXAxis({0, 0, 2}), (Vector{0, 0, 1}));
    // Too short a vector has no usable direction, so the x axis stands in for it. A length of
    // 1e-12 still counts as too short.
    EXPECT_EQ(MEPElem::NormalizeOrXAxis({0, 0, 1e-13}), (Vector{1, 0, 0}));
    EXPECT_EQ(MEPElem::NormalizeOrXAxis({0, 1e-12, 0}), (Vector{1, 0, 0}));
}

TEST(MEPUtilsTest, VectorRangesAreEqualComponentByComponentExactly) {
    const std::array<Vector, 2> a{Vector{1, 2, 3}, Vector{4, 5, 6}};
    const QZ::Array<Vector> same{{1, 2, 3}, {4, 5, 6}};
    // One component is off by 1e-7, which is enough to fail because no tolerance is applied.
    const QZ::Array<Vector> almost{{1, 2, 3}, {4, 5, 6.0000001}};
    EXPECT_TRUE(MEPElem::Vector3RangesEqual(a.begin(), a.end(), same.begin()));
    EXPECT_FALSE(MEPElem::Vector3RangesEqual(a.begin(), a.end(), almost.begin()));
    // An empty range equals whatever it is compared with, since there is no component to differ.
    EXPECT_TRUE(MEPElem::Vector3RangesEqual(a.begin(), a.begin(), almost.begin()));
}

TEST(MEPUtilsTest, AReferenceIsAnElementReferenceOnlyForAnElement) {
    const auto element = MakeElementWithPorts({{}});
    const ODB::Ref<ODB::Object> asObject = element;
    EXPECT_EQ(MEPElem::AsMEPElementRef(asObject), element);
    EXPECT_EQ(MEPElem::AsMEPElementRef(ODB::ConstRef<ODB::Object>(asObject)), element);
    // A port is an object but not an element, so the conversion gives null instead of failing; a
    // null reference likewise stays null.
    EXPECT_TRUE(MEPElem::AsMEPElementRef(element->GetPort(0)).IsNull());
    EXPECT_TRUE(MEPElem::AsMEPElementRef(ODB::Ref<ODB::Object>()).IsNull());
}
