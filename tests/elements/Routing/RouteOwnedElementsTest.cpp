#include <gtest/gtest.h>

#include "Port/MEPPort.hpp"
#include "Port/MEPPortData.hpp"
#include "Support/Elements/TestRouting.hpp"
#include "elements/MEPElement/ElementTestLibrary.hpp"
#include "elements/Routing/TestRuns.hpp"

using ElementTests::PartParameters;
using MEPElem::RoutingElement;
using MEPElem::RoutingSegment;

namespace {

ADB::AttributeIndex System(Int32 number) {
    return ADB::CreateAttributeIndex(number);
}

/// A run of one leg in the MEP system given.
ODB::Ref<Testing::TestRoutingElement> Leg(Int32 system) {
    const ODB::Ref<Testing::TestRoutingElement> run = RoutingTests::Leg();
    run->SetField(RoutingElement::mMEPSystemIndex, System(system));
    return run;
}

class RouteOwnedElementsTest : public ElementTests::ElementTest {
protected:
    ODB::Ref<ElementTests::TestElement> TwoPortElement() {
        return MakeElement(AddPart(PartParameters({{}, {}})));
    }
};

}  // namespace

TEST_F(RouteOwnedElementsTest, PortsOfAPartThatARunGeneratedTakeTheRunsMEPSystem) {
    const auto run = Leg(4);
    const struct {
        const char* name;
        ODB::Ref<EDB::GeneralElem> owner;
        Int32 expected;
    } cases[] = {
        {"owned by a node", RoutingElement::GetNode(ODB::Ref<RoutingElement>(run), 0), 4},
        {"owned by a segment", RoutingElement::GetSegment(ODB::Ref<RoutingElement>(run), 0), 4},
        {"owned by nothing", ODB::NullRef, 9},
    };
    for (const auto& [name, owner, expected] : cases) {
        SCOPED_TRACE(name);
        const ODB::Ref<ElementTests::TestElement> element = TwoPortElement();
        element->GetPort(0)->SetMEPSystem(System(2));
        element->owner = owner;
        element->GetPort(0)->SetMEPSystem(System(9));
        EXPECT_EQ(element->GetPort(0)->GetMEPSystem(false), System(expected));
        element->owner = ODB::NullRef;
        EXPECT_EQ(element->GetPort(0)->GetMEPSystem(false), System(owner.IsNull() ? 9 : 2));
    }
}

TEST_F(RouteOwnedElementsTest, RouteUpdatingComparesTheSegmentsConnectedAtThePorts) {
    const struct {
        const char* name;
        bool connected;
        bool otherConnected;
        XQElem::Anchor otherAnchor;
        bool equal;
    } cases[] = {
        {"neither connected", false, false, XQElem::Anchor::Center, true},
        {"both at equal segments", true, true, XQElem::Anchor::Center, true},
        {"both at different segments", true, true, XQElem::Anchor::LeftTop, false},
        {"only one connected", true, false, XQElem::Anchor::Center, false},
    };
    for (const auto& [name, connected, otherConnected, otherAnchor, equal] : cases) {
        SCOPED_TRACE(name);
        const ODB::Ref<ElementTests::TestElement> element = TwoPortElement();
        const ODB::Ref<ElementTests::TestElement> other = TwoPortElement();
        const auto run = Leg(0);
        const auto otherRun = Leg(0);
        RoutingElement::GetSegment(ODB::Ref<RoutingElement>(otherRun), 0)->SetAnchor(otherAnchor);
        if (connected) {
            RoutingElement::ConnectRoutingElementBeginToPort(ODB::Ref<RoutingElement>(run),
                                                             element->GetPort(0));
        }
        if (otherConnected) {
            RoutingElement::ConnectRoutingElementBeginToPort(ODB::Ref<RoutingElement>(otherRun),
                                                             other->GetPort(0));
        }
        EXPECT_EQ(element->IsEqualForRouteUpdater(other), equal);
    }
}
