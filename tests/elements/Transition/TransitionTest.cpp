/*
 * Tests transition elements, which join two cross sections: the length formula, their creation at
 * routing nodes and what their ports follow. The fixture lays a run of two rectangular legs. A
 * generator made at a node holds the settings; a derived transition made there afterwards takes
 * them over, and its ports follow the legs, a connected port or the node's bend.
 * UpdateAssociativePorts ties ports to those sources, and UpdateDerivedDataInSymb writes length,
 * offsets and connections into the parameters. Loose transitions, which have no node, serve for
 * placement, comparison and refused input.
 */
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "AddParWrapper.hpp"
#include "Bend/Bend.hpp"
#include "Bend/BendConstructionParameters.hpp"
#include "CableCarrierTransition/CableCarrierTransition.hpp"
#include "Connector/ConnectionType.hpp"
#include "DuctBend/DuctBend.hpp"
#include "DuctTransition/DuctTransition.hpp"
#include "LibraryParts/StockLibrary.hpp"
#include "PartRuntime/LibrarySet.hpp"
#include "PipeTransition/PipeTransition.hpp"
#include "Port/MEPPort.hpp"
#include "RigidSegment/RigidSegment.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Support/Elements/TestElement.hpp"
#include "Support/Elements/TestRouting.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "Tools/ElementTools.hpp"
#include "Transition/AssociativeTransitionCrossSectionData.hpp"
#include "Transition/TransitionConstructionParameters.hpp"

using MEPElem::AddParWrapper;
using MEPElem::AssociativeTransitionCrossSectionData;
using MEPElem::DuctTransition;
using MEPElem::DuctTransitionDefault;
using MEPElem::RoutingNode;
using MEPElem::Transition;
using MEPElem::TransitionConstructionParameters;
using Vector = Geometry::Vector3<double>;
using Workbench::StockPart;

namespace {

constexpr double Pi = std::numbers::pi;

}  // namespace

// The wall slopes at the angle over the larger of the width step and the height step, offsets counted by
// their size; a flat angle gives no length, a change of shape only the begin width.
TEST(TransitionLengthTest, TheLengthIsTheTangentOfTheAngleTimesTheLargerStep) {
    struct Case {
        const char* name;
        double bw, bh, ew, eh, oy, oz, angle;
        double length;
    };
    // A step is half the difference in size plus the size of the offset. Anchored at a corner, the
    // width gives 0.1 + 0.1 = 0.2 and the height 0.05 + 0.05 = 0.1, so the length is 0.2 * tan(60
    // degrees) = 0.3464. The centred duct has a step of 0.1 and half that length. With equal sizes
    // and no offsets both steps are zero, and the begin width is used even for a negative angle.
    const Case cases[] = {
        {"no angle", 0.4, 0.3, 0.2, 0.1, 0.05, 0.2, 0.0, 0.0},
        {"angle within 1e-7", 0.4, 0.3, 0.2, 0.1, 0.05, 0.2, 5e-8, 0.0},
        {"shape only", 0.4, 0.3, 0.4, 0.3, 0.0, 0.0, Pi / 5, 0.4},
        {"shape only, negative angle", 0.4, 0.3, 0.4, 0.3, 0.0, 0.0, -0.5, 0.4},
        {"width step", 0.4, 0.3, 0.2, 0.3, 0.0, 0.0, Pi / 4, 0.1},
        {"width step and offset", 0.4, 0.3, 0.2, 0.3, 0.05, 0.0, Pi / 4, 0.15},
        {"negative offset", 0.4, 0.3, 0.2, 0.3, -0.05, 0.0, Pi / 4, 0.15},
        {"height step wins", 0.4, 0.3, 0.2, 0.1, 0.05, 0.2, Pi / 4, 0.3},
        {"centred duct to half size", 0.4, 0.2, 0.2, 0.1, 0.0, 0.0, Pi / 3, 0.17320508075688773},
        {"anchored at a corner", 0.4, 0.2, 0.2, 0.1, -0.1, -0.05, Pi / 3, 0.34641016151377546},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(Transition::CalculateLength(c.bw, c.bh, c.ew, c.eh, c.oy, c.oz, c.angle), c.length,
                    1e-12);
    }
}

namespace {

/// The stock library as the default set, duct transition settings of its part, and a straight run along x
/// whose two legs are 0.4 x 0.2 and 0.2 x 0.1.
class TransitionTest : public testing::Test {
protected:
    TransitionTest() {
        Workbench::AddStockLibrary(*librarySet);
        former = LM::SetDefaultLibrarySet(librarySet);
        EXPECT_EQ(Workbench::SetUpToolSettings(settings, StockPart::DuctTransition, *librarySet),
                  QZ::NoError);
        // The run is a member with an initialiser, so its legs exist by now. Segment 0 arrives at
        // node 1 and segment 1 leaves it.
        SetSection(0, 0.4, 0.2);
        SetSection(1, 0.2, 0.1);
    }
    ~TransitionTest() override { LM::SetDefaultLibrarySet(former); }

    // Gives one leg of the current run a rectangular section and a duct connection type. Segment i
    // lies between node i and node i + 1. Tests also call it after elements were made, to see
    // whether those follow the leg.
    void SetSection(UInt32 segment, double width, double height) {
        const ODB::Ref<MEPElem::RoutingSegment> leg = MEPElem::RoutingElement::GetSegment(run, segment);
        leg->SetCrossSectionShape(MEPElem::ConnectorShape::Rectangular);
        leg->SetCrossSectionWidth(width);
        leg->SetCrossSectionHeight(height);
        // Legs of a drawn run carry a connection type of the catalogue.
        for (const MEPElem::ConnectionType& type : MEPElem::ConnectionType::GetAvailableConnectionTypes()) {
            // The first type of the duct class is enough. If the catalogue had none, the leg would
            // keep the type it has.
            if (type.GetConnectorClass() == MEPElem::ConnectorClass::Duct) {
                leg->SetConnectionType(type);
                break;
            }
        }
    }
    ODB::Ref<RoutingNode> Node(UInt32 index) const { return MEPElem::RoutingElement::GetNode(run, index); }

    /// A run along x from 0 to 6 m, 0.4 x 0.2 m narrowing to 0.2 x 0.1 m at 3 m, whose last node meets port 0
    /// of a damper at 6 m with the given width vector; the damper, or null when it could not be placed.
    ODB::Ref<MEPElem::MEPElement> NarrowingRunEndingAtADamper(const Vector& width) {
        // Replaces the fixture's run, so a node or leg fetched before this call belongs to the old
        // one. The sections have to be set again for the same reason.
        run = Testing::TestRoutingElement::NewChain({{0, 0, 0}, {3, 0, 0}, {6, 0, 0}});
        SetSection(0, 0.4, 0.2);
        SetSection(1, 0.2, 0.1);
        Testing::TestElementDefault damperSettings;
        if (Workbench::SetUpToolSettings(damperSettings, StockPart::DuctAccessory, *librarySet) !=
            QZ::NoError) {
            return {};
        }
        const ODB::Ref<MEPElem::MEPElement> damper = Workbench::CreateElement(
            ODB::New<Testing::TestElement>(), damperSettings,
            MEPElem::MEPElementConstructionParameters({6, 0, 0}, {1, 0, 0}, width), nullptr);
        // Node 2 is the last node of the run. This connection is what turns an open end into one
        // met by a port. A null damper is passed on, and the tests assert the result before they
        // use it.
        if (damper) {
            MEPElem::RoutingElement::ConnectEndNodeToPort(Node(2), damper->GetPort(0));
        }
        return damper;
    }

    /// A transition made from the settings that belongs to no node.
    ODB::Ref<DuctTransition> Loose() const {
        // Default construction parameters carry no direction and zero offsets. The cast leads from
        // the general element back to the duct class; callers assert the result before use.
        return ODB::DynamicCast<DuctTransition>(Workbench::CreateElement(
            ODB::New<DuctTransition>(), settings, TransitionConstructionParameters(), nullptr));
    }

    QZ::Ref<LM::LibrarySet> librarySet = std::make_shared<LM::LibrarySet>();
    QZ::Ref<const LM::LibrarySet> former;
    DuctTransitionDefault settings;
    // Three nodes make two legs of 3 m each. Node 1 is the inner one, nodes 0 and 2 are open ends.
    ODB::Ref<MEPElem::RoutingElement> run =
        Testing::TestRoutingElement::NewChain({{0, 0, 0}, {3, 0, 0}, {6, 0, 0}});
};

double StraightLength(const ODB::ConstRef<MEPElem::MEPElement>& element) {
    // Reads the parameters stored in the element, so it gives the length last written there and
    // not one computed from the ports.
    return AddParWrapper::GetDouble(element->GetAddPar(), "MEP_StraightLength");
}

}  // namespace

TEST_F(TransitionTest, ADerivedTransitionTakesTheGeneratorsSettingsAndSpansTheNodesLegs) {
    // Set before the generator is made. The derived transition receives no settings of its own, so
    // the Pi / 4 found in it can only have come through the node's generator, which must therefore
    // exist first.
    settings.SetAngle(Pi / 4);
    const ODB::Ref<DuctTransition> generator =
        DuctTransition::CreateGeneratorSubElement(Node(1), {}, settings, ODB::NullId);
    ASSERT_TRUE(generator);
    // The offset of -0.05 is half the difference in height, (0.2 - 0.1) / 2, so one pair of
    // opposite walls runs straight through. The position lies 0.05 m before the node at x = 3.
    const TransitionConstructionParameters parameters({2.95, 0, 0}, {1, 0, 0}, {0, 1, 0}, 0.0, -0.05);
    const ODB::Ref<DuctTransition> derived =
        DuctTransition::CreateDerivedSubElement(Node(1), parameters, ODB::NullId);
    ASSERT_TRUE(derived);

    // The node keeps its generator apart from its transitions: the list holds the derived one
    // alone.
    EXPECT_EQ(RoutingNode::GetTransitionGenerator(Node(1)), generator);
    ASSERT_EQ(RoutingNode::GetTransitions(Node(1)).size(), 1u);
    EXPECT_EQ(RoutingNode::GetTransitions(Node(1)).front(), derived);
    EXPECT_EQ(derived->GetAngle(), Pi / 4);
    EXPECT_EQ(derived->GetOffsetZ(), -0.05);
    EXPECT_TRUE(generator->IsDefaultSubElement());
    EXPECT_FALSE(derived->IsDefaultSubElement());
    // The link goes one way. The derived transition names the generator as its source, and the
    // generator has no source.
    EXPECT_EQ(derived->GetDerivationSource(), ODB::Ref<EDB::GeneralElem>(generator));
    EXPECT_FALSE(generator->GetDerivationSource());

    // The ports follow the legs: the derived transition narrows from the incoming to the outgoing one.
    EXPECT_DOUBLE_EQ(derived->GetPort(0)->GetWidth(), 0.4);
    EXPECT_DOUBLE_EQ(derived->GetPort(1)->GetHeight(), 0.1);
    EXPECT_EQ(derived->GetNarrowerEnd(), derived->GetPort(1));
    EXPECT_EQ(derived->GetWiderEnd(), derived->GetPort(0));
    // Widens the outgoing leg after the transition was made. Port 1 shows 0.8 without an update
    // call in between, because it follows the leg's section.
    SetSection(1, 0.8, 0.1);
    EXPECT_DOUBLE_EQ(derived->GetPort(1)->GetWidth(), 0.8);
}

TEST_F(TransitionTest, DerivedDataHoldTheLengthOffsetsAndTheLegsConnections) {
    // Needed only as the source of the settings, here with their unchanged angle of sixty degrees.
    DuctTransition::CreateGeneratorSubElement(Node(1), {}, settings, ODB::NullId);
    const ODB::Ref<DuctTransition> derived = DuctTransition::CreateDerivedSubElement(
        Node(1), TransitionConstructionParameters({2.9, 0, 0}, {1, 0, 0}, {0, 1, 0}, 0.05, 0.0), ODB::NullId);
    ASSERT_TRUE(derived);

    // This call brings the length, offsets and connections into the parameters that the checks
    // below read.
    MEPElem::MEPElement::UpdateDerivedDataInSymb(derived);

    // The height step, (0.2 - 0.1) / 2 = 0.05 without an offset, stays below the 0.15 of the width
    // and plays no part. The length is 1.7320508 * 0.15 = 0.2598.
    const KPS::Parameters& parameters = derived->GetAddPar();
    // Width step 0.1 plus the offset 0.05, at sixty degrees.
    EXPECT_NEAR(StraightLength(derived), std::tan(Pi / 3) * 0.15, 1e-9);
    EXPECT_EQ(AddParWrapper::GetDouble(parameters, "MEP_offset_y"), 0.05);
    EXPECT_EQ(AddParWrapper::GetDouble(parameters, "MEP_offset_z"), 0.0);
    const MEPElem::MEPPortParamGetter rows(parameters);
    const auto legType = MEPElem::RoutingElement::GetSegment(run, 0)->GetConnectionType();
    // Row 1 belongs to the begin side, so it takes the type of segment 0, the leg that arrives at
    // the node. The optional is asserted before it is opened.
    ASSERT_TRUE(rows.GetConnectionType(1).has_value());
    EXPECT_EQ(rows.GetConnectionType(1)->GetGuid(), legType.GetGuid());
}

TEST_F(TransitionTest, AtAnOpenRunEndOnlyTheGeneratorMayWriteDerivedData) {
    const ODB::Ref<DuctTransition> generator =
        DuctTransition::CreateGeneratorSubElement(Node(0), {}, settings, ODB::NullId);
    const ODB::Ref<DuctTransition> derived =
        DuctTransition::CreateDerivedSubElement(Node(0), {}, ODB::NullId);
    ASSERT_TRUE(generator);
    ASSERT_TRUE(derived);
    // No leg arrives at node 0, so the derived transition's begin side has nothing to take sizes
    // from and its data must stay as they are. The generator does not depend on such a source.
    EXPECT_TRUE(generator->DerivedDataCanBeUpdated(generator->GetAddPar()));
    EXPECT_FALSE(derived->DerivedDataCanBeUpdated(derived->GetAddPar()));
}

TEST_F(TransitionTest, TheEndsFollowTheLegsOrTheConnectedPortAndKeepTheirFrame) {
    struct Case {
        const char* name;
        UInt32 node;
        QZ::Optional<double> beginWidth;  ///< Empty: no source.
        QZ::Optional<double> endWidth;
    };
    // The begin side takes the leg that arrives at the node, the end side the leg that leaves it.
    // Node 0 has only a leaving leg, 0.4 wide, and node 2 only an arriving one, 0.2 wide, so each
    // lacks one source.
    const Case cases[] = {
        {"inner node", 1, 0.4, 0.2},
        {"open first node", 0, {}, 0.4},
        {"open last node", 2, 0.2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ODB::ConstRef<RoutingNode> node = Node(c.node);
        const auto begin = AssociativeTransitionCrossSectionData::GetBeginCrossSectionData(node);
        const auto end = AssociativeTransitionCrossSectionData::GetEndCrossSectionData(node);
        EXPECT_EQ(begin.IsNull(), !c.beginWidth.has_value());
        EXPECT_EQ(end.IsNull(), !c.endWidth.has_value());
        // IsNull is asked again because a failed EXPECT lets the test run on, and the next line
        // would then follow a null reference.
        if (c.beginWidth.has_value() && !begin.IsNull()) {
            EXPECT_DOUBLE_EQ(begin->GetWidth(), *c.beginWidth);
        }
        if (c.endWidth.has_value() && !end.IsNull()) {
            EXPECT_DOUBLE_EQ(end->GetWidth(), *c.endWidth);
        }
        // Parallel legs and no ports: nothing lies turned.
        EXPECT_FALSE(AssociativeTransitionCrossSectionData::BegDimensionsAreSwapped(node));
        EXPECT_FALSE(AssociativeTransitionCrossSectionData::EndDimensionsAreSwapped(node));
    }
}

// A section stored before it knew its side reads as an end section; the update gives each section it keeps
// the side of its port, so the begin still follows the leg before the node.
TEST_F(TransitionTest, AnUpdateGivesEachKeptSectionTheSideOfItsPort) {
    ASSERT_TRUE(DuctTransition::CreateGeneratorSubElement(Node(1), {}, settings, ODB::NullId));
    const ODB::Ref<DuctTransition> derived =
        DuctTransition::CreateDerivedSubElement(Node(1), {}, ODB::NullId);
    ASSERT_TRUE(derived);
    const auto begin = ODB::DynamicCast<AssociativeTransitionCrossSectionData>(
        MEPElem::MEPPort::GetCrossSetionData(derived->GetPort(0)));
    ASSERT_FALSE(begin.IsNull());
    // Puts the section into the state of an old stored one. As an end section it would follow the
    // leg after the node and give port 0 a width of 0.2 instead of 0.4.
    begin->SetField(AssociativeTransitionCrossSectionData::mIsBeginCrossSection, false);

    derived->UpdateAssociativePorts();
    // Compares the references, not the sizes: the update corrects the side within the same section
    // object and does not put a new one in its place.
    EXPECT_TRUE(MEPElem::MEPPort::GetCrossSetionData(derived->GetPort(0)) == begin) << "kept in place";
    EXPECT_TRUE(begin->IsBeginCrossSection());
    EXPECT_DOUBLE_EQ(derived->GetPort(0)->GetWidth(), 0.4);
    EXPECT_DOUBLE_EQ(derived->GetPort(1)->GetWidth(), 0.2);
}

TEST_F(TransitionTest, AGeneratorKeepsTheSectionsItHas) {
    const ODB::Ref<DuctTransition> generator =
        DuctTransition::CreateGeneratorSubElement(Node(1), {}, settings, ODB::NullId);
    ASSERT_TRUE(generator);
    // Even a direct call leaves a generator's ports alone. The cast below gives null for both, so
    // neither is tied to the legs, although node 1 has a leg on each side.
    generator->UpdateAssociativePorts();
    for (const UInt32 index : {0u, 1u}) {
        EXPECT_FALSE(ODB::DynamicCast<AssociativeTransitionCrossSectionData>(
            MEPElem::MEPPort::GetCrossSetionData(generator->GetPort(index))));
    }
}

TEST_F(TransitionTest, ALooseTransitionPlacesItselfButHasNoNodeToFollow) {
    const ODB::Ref<DuctTransition> transition = Loose();
    ASSERT_TRUE(transition);
    ASSERT_EQ(transition->GetPortCount(), 2u);
    EXPECT_EQ(transition->GetAngle(), settings.GetAngle());
    // Equal ends: port 0 counts as the narrower.
    EXPECT_EQ(transition->GetNarrowerEnd(), transition->GetPort(0));
    EXPECT_EQ(transition->GetWiderEnd(), transition->GetPort(1));

    // Unlike plain element parameters, this class also brings offsets, and the transition takes
    // them together with the placement.
    transition->ApplyConstructionParameters(
        TransitionConstructionParameters({1, 2, 3}, {0, 1, 0}, {-1, 0, 0}, 0.1, 0.2));
    EXPECT_EQ(transition->GetOffsetY(), 0.1);
    EXPECT_EQ(transition->GetOffsetZ(), 0.2);
    // Without a node neither side has a source. The update of derived data is refused, there is no
    // generator to name, and UpdateAssociativePorts leaves the port's section as it was.
    EXPECT_FALSE(transition->DerivedDataCanBeUpdated(transition->GetAddPar()));
    EXPECT_FALSE(transition->GetDerivationSource());
    transition->UpdateAssociativePorts();
    EXPECT_FALSE(ODB::DynamicCast<AssociativeTransitionCrossSectionData>(
        MEPElem::MEPPort::GetCrossSetionData(transition->GetPort(0))));

    // Its length follows its own ports: equal stock ends give the begin width.
    KPS::Parameters parameters = transition->GetAddPar();
    // The offsets 0.1 and 0.2 from above would count as steps and give a sloped length. Only with
    // both back at zero do equal ends lead to the begin width.
    transition->SetOffsetY(0.0);
    transition->SetOffsetZ(0.0);
    // The result goes into the parameters passed in, here a local copy.
    transition->UpdateLength(parameters);
    EXPECT_DOUBLE_EQ(AddParWrapper::GetDouble(parameters, "MEP_StraightLength"),
                     transition->GetPort(0)->GetWidth());
}

TEST_F(TransitionTest, OtherSettingsOrAnotherKindOfElementAreReportedAndTakeNoPart) {
    const ODB::Ref<DuctTransition> transition = Loose();
    ASSERT_TRUE(transition);
    // Differs from the angle in the settings, so a value taken over by the refused call below
    // would show.
    transition->SetAngle(0.5);
    {
        // Two reports are expected from the single call in this block. The block also ends this
        // expectation before the next one begins, which keeps the two refusals apart.
        const Testing::ExpectedReports expected(QZ::Report::Kind::Precondition, "IsCompatibleWith", 2);
        Testing::TestElementDefault other;
        transition->FillWithDefaults(other, *other.GetFullFieldMask());
    }
    EXPECT_EQ(transition->GetAngle(), 0.5);

    const ODB::Ref<Testing::TestElement> stranger = ODB::New<Testing::TestElement>();
    const Testing::ExpectedReports expected(QZ::Report::Kind::Precondition,
                                            "ODB::IsType<Transition> (mepElementRef)");
    // An element of another kind is reported and counts as not equal, so the caller still gets a
    // plain answer.
    EXPECT_FALSE(transition->IsEqualForRouteUpdater(stranger));
}

TEST_F(TransitionTest, TheRouteUpdaterComparesLengthAndAngle) {
    const ODB::Ref<DuctTransition> transition = Loose();
    const ODB::Ref<DuctTransition> copy = Loose();
    ASSERT_TRUE(transition);
    ASSERT_TRUE(copy);
    // Both were made from the same settings, so they agree in length and angle until one is
    // changed.
    EXPECT_TRUE(transition->IsEqualForRouteUpdater(copy));
    // A difference of 2e-5 is already beyond what the comparison forgives, for the angle here and
    // for the length further down.
    copy->SetAngle(transition->GetAngle() + 2e-5);
    EXPECT_FALSE(transition->IsEqualForRouteUpdater(copy));
    // The angle goes back first, so that the length alone makes the next difference.
    copy->SetAngle(transition->GetAngle());
    KPS::Parameters longer = copy->GetAddPar();
    AddParWrapper::SetDouble(longer, "MEP_StraightLength", StraightLength(copy) + 2e-5);
    // The edit above touched only a copy of the parameters; this call brings the new length into
    // the element.
    copy->UpdateAddPar(longer);
    EXPECT_FALSE(transition->IsEqualForRouteUpdater(copy));
}

TEST_F(TransitionTest, ACableCarrierTransitionWritesItsLengthTwice) {
    MEPElem::CableCarrierTransitionDefault traySettings;
    ASSERT_EQ(Workbench::SetUpToolSettings(traySettings, StockPart::CableCarrierTransition, *librarySet),
              QZ::NoError);
    const auto tray = ODB::DynamicCast<MEPElem::CableCarrierTransition>(
        Workbench::CreateElement(ODB::New<MEPElem::CableCarrierTransition>(), traySettings,
                                 TransitionConstructionParameters(), nullptr));
    ASSERT_TRUE(tray);
    KPS::Parameters parameters = tray->GetAddPar();
    // Cable carrier parts hold the length under two names, and both must take the same value.
    // SetLength writes into the parameters passed in, which are a copy here.
    tray->SetLength(parameters, 0.42);
    EXPECT_EQ(AddParWrapper::GetDouble(parameters, "MEP_StraightLength"), 0.42);
    EXPECT_EQ(AddParWrapper::GetDouble(parameters, "MEP_TransitionLength"), 0.42);
}

TEST(TransitionClassTest, NewTransitionsSlopeAtSixtyDegreesWithoutOffsetsAndHaveTheirTools) {
    const DuctTransition transition;
    // The same start value as in new settings, present before any settings have been applied to
    // the element.
    EXPECT_EQ(transition.GetAngle(), Pi / 3);
    EXPECT_EQ(transition.GetOffsetY(), 0.0);
    EXPECT_EQ(transition.GetOffsetZ(), 0.0);
    EXPECT_EQ(transition.GetDomain(), XQAttr::MEPDomain::Duct);
    EXPECT_TRUE(transition.IsSubElem());
    // The host resolved the three tools when the module was loaded: each has its own element type.
    EXPECT_NE(MEPElem::GetDuctTransitionIDElem(), 0);
    EXPECT_NE(MEPElem::GetDuctTransitionIDElem(), MEPElem::GetPipeTransitionIDElem());
    EXPECT_NE(MEPElem::GetPipeTransitionIDElem(), MEPElem::GetCableCarrierTransitionIDElem());
    EXPECT_EQ(MEPElem::GetDuctTransitionTool().elemType, MEPElem::GetDuctTransitionIDElem());
    EXPECT_EQ(transition.GetIDElem(), MEPElem::GetDuctTransitionIDElem());
    EXPECT_NE(DuctTransition::neig, DuctTransition::onNeig);
    EXPECT_EQ(Transition::GetClassInfoStatic()->GetBase(), MEPElem::Fitting::GetClassInfoStatic());
}

// A part with one connection gives a transition without an end side: it follows nothing and writes nothing.
TEST_F(TransitionTest, ATransitionWithOnePortFollowsAndWritesNothing) {
    // A terminal has a single connection, so a transition made from this part has port 0 but no
    // port 1. The generator hands that part on to the derived transition.
    DuctTransitionDefault onePort;
    ASSERT_EQ(Workbench::SetUpToolSettings(onePort, StockPart::DuctTerminal, *librarySet), QZ::NoError);
    ASSERT_TRUE(DuctTransition::CreateGeneratorSubElement(Node(1), {}, onePort, ODB::NullId));
    const ODB::Ref<DuctTransition> derived =
        DuctTransition::CreateDerivedSubElement(Node(1), {}, ODB::NullId);
    ASSERT_TRUE(derived);
    ASSERT_EQ(derived->GetPortCount(), 1u);

    derived->UpdateAssociativePorts();
    EXPECT_FALSE(ODB::DynamicCast<AssociativeTransitionCrossSectionData>(
        MEPElem::MEPPort::GetCrossSetionData(derived->GetPort(0))));
    EXPECT_FALSE(derived->DerivedDataCanBeUpdated(derived->GetAddPar()));
    // There is no pair of ports to compare, so both answers are null, and a caller has to test
    // them before use.
    EXPECT_FALSE(derived->GetNarrowerEnd());
    EXPECT_FALSE(derived->GetWiderEnd());
    KPS::Parameters parameters = derived->GetAddPar();
    const double before = AddParWrapper::GetDouble(parameters, "MEP_StraightLength");
    // Without an end side there is no step to compute, so the call must leave the stored length
    // exactly as it was.
    derived->UpdateLength(parameters);
    EXPECT_EQ(AddParWrapper::GetDouble(parameters, "MEP_StraightLength"), before);
}

// Construction parameters of another class place the transition and leave its offsets.
TEST_F(TransitionTest, PlainConstructionParametersAreReportedAndOnlyPlace) {
    const ODB::Ref<DuctTransition> transition = Loose();
    ASSERT_TRUE(transition);
    // Not zero, so a call that reset the offsets along with the placement would be noticed.
    transition->SetOffsetY(0.25);
    const Testing::ExpectedReports expected(QZ::Report::Kind::Precondition,
                                            "TransitionConstructionParameters");
    // The wrong class is reported as a broken precondition, but the call goes on: position,
    // direction and width are in the base class and are still applied.
    transition->ApplyConstructionParameters(
        MEPElem::MEPElementConstructionParameters({1, 2, 3}, {0, 1, 0}, {-1, 0, 0}));
    EXPECT_EQ(transition->GetOffsetY(), 0.25);
    EXPECT_NEAR(transition->GetPosition().x, 1.0, 1e-9);
    EXPECT_NEAR(transition->GetPosition().y, 2.0, 1e-9);
}

// A damper meets the run's last node: the end side follows the damper's port, turned when the port's width
// vector stands square to the incoming leg's.
TEST_F(TransitionTest, AtALastNodeMetByAPortTheEndFollowsThatPort) {
    struct Case {
        const char* name;
        Vector width;  ///< Of the damper; its port 0 faces back along -x with the opposite width vector.
        bool swapped;
    };
    // The incoming leg has its width along y. A damper with its width along y is level with it,
    // and an opposite sign makes no difference. With the width along z the two vectors are square,
    // so width and height change places.
    const Case cases[] = {
        {"level", {0, 1, 0}, false},
        {"on its side", {0, 0, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ODB::Ref<MEPElem::MEPElement> damper = NarrowingRunEndingAtADamper(c.width);
        ASSERT_TRUE(damper);
        const ODB::Ref<MEPElem::MEPPort> port = damper->GetPort(0);

        // Both sides name the same section object: with a port at the node, the end side uses the
        // port's own section.
        EXPECT_EQ(AssociativeTransitionCrossSectionData::GetEndCrossSectionData(Node(2)),
                  MEPElem::MEPPort::GetCrossSetionData(ODB::ConstRef<MEPElem::MEPPort>(port)));
        EXPECT_EQ(AssociativeTransitionCrossSectionData::EndDimensionsAreSwapped(Node(2)), c.swapped);
        EXPECT_FALSE(AssociativeTransitionCrossSectionData::BegDimensionsAreSwapped(Node(2)));

        ASSERT_TRUE(DuctTransition::CreateGeneratorSubElement(Node(2), {}, settings, ODB::NullId));
        const ODB::Ref<DuctTransition> derived =
            DuctTransition::CreateDerivedSubElement(Node(2), {}, ODB::NullId);
        ASSERT_TRUE(derived);
        // Node 2 has no leaving leg, so the damper's port is the only source for the end side. It
        // is enough to let the derived data be updated, which an open end does not allow.
        EXPECT_TRUE(derived->DerivedDataCanBeUpdated(derived->GetAddPar()));
        // The sizes are given in the transition's frame, not in the damper's. For a damper on its
        // side the port's height is what the transition sees as width.
        EXPECT_DOUBLE_EQ(derived->GetPort(1)->GetWidth(), c.swapped ? port->GetHeight() : port->GetWidth());
        EXPECT_DOUBLE_EQ(derived->GetPort(1)->GetHeight(), c.swapped ? port->GetWidth() : port->GetHeight());
        // The end row takes the damper's connection, the begin row the incoming leg's.
        MEPElem::MEPElement::UpdateDerivedDataInSymb(derived);
        const MEPElem::MEPPortParamGetter rows(derived->GetAddPar());
        ASSERT_TRUE(rows.GetConnectionType(2).has_value());
        EXPECT_EQ(rows.GetConnectionType(2)->GetGuid(), port->GetConnectionType().GetGuid());
        // Rows count from 1 in both tables: row 2 is the transition's end, and row 1 of the damper
        // describes the port 0 that it meets.
        EXPECT_EQ(rows.GetWallThickness(2), MEPElem::MEPPortParamGetter(*damper).GetWallThickness(1));
    }
}

// The end side keeps no stale answer: the damper it follows, turned on its side after the sizes were asked,
// turns them.
TEST_F(TransitionTest, AnEndFollowsAPortTurnedAfterItsSizesWereAsked) {
    const ODB::Ref<MEPElem::MEPElement> damper = NarrowingRunEndingAtADamper({0, 1, 0});
    ASSERT_TRUE(damper);
    const ODB::Ref<MEPElem::MEPPort> port = damper->GetPort(0);
    ASSERT_TRUE(DuctTransition::CreateGeneratorSubElement(Node(2), {}, settings, ODB::NullId));
    const ODB::Ref<DuctTransition> derived =
        DuctTransition::CreateDerivedSubElement(Node(2), {}, ODB::NullId);
    ASSERT_TRUE(derived);
    // With equal sizes the turn below would change nothing that could be measured.
    ASSERT_NE(port->GetWidth(), port->GetHeight());
    // Asking here, before the turn, matters: a size remembered from this call would come back
    // below and fail the test.
    EXPECT_DOUBLE_EQ(derived->GetPort(1)->GetWidth(), port->GetWidth());

    // Turns the damper about its own axis, so that its width vector goes from y to z while its
    // direction stays along x.
    damper->SetInnerRotation({1, 0, 0}, {0, 0, 1});
    // Only the damper is updated. Nothing is called on the transition, which has to notice the
    // turn through the port it follows.
    MEPElem::MEPElement::UpdateDerivedDataInSymb(damper);
    EXPECT_DOUBLE_EQ(derived->GetPort(1)->GetWidth(), port->GetHeight());
    EXPECT_DOUBLE_EQ(derived->GetPort(1)->GetHeight(), port->GetWidth());
}

// At a corner the transition sits on one side of the node's bend: before it when the bend takes the outgoing
// section, after it when the bend keeps the incoming one.
TEST_F(TransitionTest, AtACornerTheTransitionMeetsTheNodesBend) {
    struct Case {
        const char* name;
        MEPElem::RouteGeneration::PreferredTransitionPlacement placement;
        bool bendTakesOutgoing;
    };
    // The outgoing leg is the narrower one in this run. Narrower therefore makes the bend take the
    // outgoing section, and Wider makes it keep the incoming one.
    const Case cases[] = {
        {"at the narrower leg", MEPElem::RouteGeneration::PreferredTransitionPlacement::Narrower, true},
        {"at the wider leg", MEPElem::RouteGeneration::PreferredTransitionPlacement::Wider, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run = Testing::TestRoutingElement::NewChain({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}});
        // The new chain does not have the fixture's sections, so both are given again before the
        // node is asked which one its bend uses.
        SetSection(0, 0.4, 0.2);
        SetSection(1, 0.2, 0.1);
        Node(1)->SetPreferredTransitionPlacement(c.placement);
        ASSERT_EQ(Node(1)->ShouldUseNextCrossSectionDataForNode(), c.bendTakesOutgoing);
        MEPElem::DuctBendDefault bendSettings;
        ASSERT_EQ(Workbench::SetUpToolSettings(bendSettings, StockPart::DuctBend, *librarySet), QZ::NoError);
        // As with transitions, the generator comes first, and the derived bend then takes its
        // settings from the node.
        ASSERT_TRUE(MEPElem::DuctBend::CreateGeneratorSubElement(Node(1), {}, bendSettings, ODB::NullId));
        // The run turns from x to y at (3, 0, 0), hence the angle of Pi / 2. The bend starts 0.4 m
        // before the corner.
        const ODB::Ref<MEPElem::DuctBend> bend = MEPElem::DuctBend::CreateDerivedSubElement(
            Node(1), MEPElem::BendConstructionParameters({2.6, 0, 0}, {1, 0, 0}, {0, 1, 0}, Pi / 2),
            ODB::NullId);
        ASSERT_TRUE(bend);

        const auto begin = AssociativeTransitionCrossSectionData::GetBeginCrossSectionData(Node(1));
        const auto end = AssociativeTransitionCrossSectionData::GetEndCrossSectionData(Node(1));
        // A bend with the outgoing section has the transition before it: the transition's end
        // meets the bend's port 0, and its begin follows leg 0. Otherwise the transition comes
        // after the bend, so its begin meets port 1 and its end follows leg 1.
        const auto bendSide = MEPElem::MEPPort::GetCrossSetionData(
            ODB::ConstRef<MEPElem::MEPPort>(bend->GetPort(c.bendTakesOutgoing ? 0 : 1)));
        EXPECT_EQ(c.bendTakesOutgoing ? end : begin, bendSide);
        const auto leg = MEPElem::RoutingSegment::GetCrossSectionData(ODB::ConstRef<MEPElem::RoutingSegment>(
            MEPElem::RoutingElement::GetSegment(run, c.bendTakesOutgoing ? 0 : 1)));
        EXPECT_EQ(c.bendTakesOutgoing ? begin : end, leg);
        // The legs are level, so the bend turns in their plane and nothing lies turned.
        EXPECT_FALSE(AssociativeTransitionCrossSectionData::BegDimensionsAreSwapped(Node(1)));
        EXPECT_FALSE(AssociativeTransitionCrossSectionData::EndDimensionsAreSwapped(Node(1)));
    }
}

// Settings take the angle of a transition of their own domain, and nothing of another domain's.
TEST_F(TransitionTest, SettingsPickUpTheAngleOfATransitionOfTheirDomainOnly) {
    // Set before the transition is made, since Loose copies the angle at creation. With Pi / 4
    // here, Pi / 5 for the pipe and Pi / 3 in new settings, each result below tells where the
    // angle came from.
    settings.SetAngle(Pi / 4);
    const ODB::Ref<DuctTransition> duct = Loose();
    MEPElem::PipeTransitionDefault pipeSettings;
    ASSERT_EQ(Workbench::SetUpToolSettings(pipeSettings, StockPart::PipeTransition, *librarySet),
              QZ::NoError);
    pipeSettings.SetAngle(Pi / 5);
    const auto pipe = Workbench::CreateElement(ODB::New<MEPElem::PipeTransition>(), pipeSettings,
                                               TransitionConstructionParameters(), nullptr);
    ASSERT_TRUE(duct);
    ASSERT_TRUE(pipe);

    DuctTransitionDefault picked;
    const QZ::Ref<XQUtil::FieldMask, QZ::Counter> mask = picked.GetFieldMask();
    // Only the angle is asked for, so the other settings of the picked element play no part.
    mask->SetField(MEPElem::TransitionDefault::SlopeAngle);
    // The pipe comes first: the angle must still be the default Pi / 3 afterwards, which shows
    // that nothing was taken. The duct transition then shows that the same mask does pass the
    // angle on within the domain.
    picked.PickupDefaults(pipe, *mask);
    EXPECT_EQ(picked.GetAngle(), Pi / 3);
    picked.PickupDefaults(duct, *mask);
    EXPECT_EQ(picked.GetAngle(), Pi / 4);
}
