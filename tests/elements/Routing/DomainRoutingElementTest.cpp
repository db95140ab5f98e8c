/*
 * Checks the run, node and segment classes of the duct, pipe and cable-carrier domains: how they
 * are registered, what a new run contains and which requests are refused. A table with one row per
 * domain holds functions that make settings and create runs, together with the classes and answers
 * expected, so one test body can serve the three. The fixture fills the settings with stock parts
 * before a run is created from them. Tests of refusals count elements, and in part ids, before and
 * after, to show that nothing of a run begun and given up remains.
 */
#include <functional>
#include <typeinfo>

#include <gtest/gtest.h>

#include "Bend/Bend.hpp"
#include "Bend/BendConstructionParameters.hpp"
#include "Bend/BendDefault.hpp"
#include "CableCarrierBend/CableCarrierBend.hpp"
#include "CableCarrierRigidSegment/CableCarrierRigidSegment.hpp"
#include "CableCarrierRouting/CableCarrierRoutingElement.hpp"
#include "CableCarrierRouting/CableCarrierRoutingElementConstructionParameters.hpp"
#include "CableCarrierRouting/CableCarrierRoutingNode.hpp"
#include "CableCarrierRouting/CableCarrierRoutingSegment.hpp"
#include "CableCarrierTransition/CableCarrierTransition.hpp"
#include "Connector/ConnectionType.hpp"
#include "Connector/ConnectorEnums.hpp"
#include "DuctBend/DuctBend.hpp"
#include "DuctRigidSegment/DuctRigidSegment.hpp"
#include "DuctRouting/DuctRoutingElement.hpp"
#include "DuctRouting/DuctRoutingElementConstructionParameters.hpp"
#include "DuctRouting/DuctRoutingNode.hpp"
#include "DuctRouting/DuctRoutingSegment.hpp"
#include "DuctTransition/DuctTransition.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementDatabase/NeigStore.hpp"
#include "ElementDatabase/ToolRegistration.hpp"
#include "ElementSets/ElemSet.hpp"
#include "Kernel/FeedbackMode.hpp"
#include "MEPElement/MEPElementConstructionParameters.hpp"
#include "ModelElements/ModelElementCreatorExtension.hpp"
#include "ObjectDatabase/IdSpace.hpp"
#include "PipeBend/PipeBend.hpp"
#include "PipeRigidSegment/PipeRigidSegment.hpp"
#include "PipeRouting/PipeRoutingElement.hpp"
#include "PipeRouting/PipeRoutingElementConstructionParameters.hpp"
#include "PipeRouting/PipeRoutingNode.hpp"
#include "PipeRouting/PipeRoutingSegment.hpp"
#include "PipeTransition/PipeTransition.hpp"
#include "Port/MEPPortData.hpp"
#include "RigidSegment/RigidSegment.hpp"
#include "RigidSegment/RigidSegmentConstructionParameters.hpp"
#include "RigidSegment/RigidSegmentDefault.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Routing/RoutingSegmentCrossSectionDataValue.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "Tools/ElementTools.hpp"
#include "Tools/StockProject.hpp"
#include "Transition/Transition.hpp"
#include "Transition/TransitionConstructionParameters.hpp"
#include "Transition/TransitionDefault.hpp"

namespace {

using MEPElem::RoutingElement;
using MEPElem::RoutingElementDefault;
using MEPElem::RouteGeneration::RoutingSegmentCrossSectionData;
using Workbench::StockPart;

/// One registered routing class: its persistent class, the answers of its id function and of its tool.
struct RegisteredClass {
    const char* name;
    const QZ::ClassInfo* classInfo;
    // Held as functions and called inside the test, so that the answers are those given once
    // registration has taken place.
    std::function<Int16()> idElem;
    std::function<EDB::Tool()> tool;
    std::function<const EDB::INeigInfo*()> neigInfo;
};

// Gives one object for each neighbour type. It is a local static, so the pointer stays valid after
// the call, and the function itself can stand in the table without building anything.
template <class NeigInfo>
const EDB::INeigInfo* NeigInfoOf() {
    static const NeigInfo info;
    return &info;
}

// Ties together the names by which a routing class is known: its class name, the element type id
// in the tool registry, the tool value and the neighbour types kept for that id.
TEST(DomainRoutingRegistrationTest, EveryClassHasAToolWithItsOwnNeighbourTypes) {
    // The names are compared as exact strings. Those of the segments have three colons where those
    // of runs and nodes have two, so they must not be made alike here.
    const RegisteredClass classes[] = {
        {"MEP::DuctRoutingElement", MEPElem::DuctRoutingElement::GetClassInfoStatic(),
         MEPElem::GetDuctRoutingElementIDElem, MEPElem::GetDuctRoutingElementTool,
         NeigInfoOf<MEPElem::DuctRoutingElementNeigInfo>},
        {"MEP::PipeRoutingElement", MEPElem::PipeRoutingElement::GetClassInfoStatic(),
         MEPElem::GetPipeRoutingElementIDElem, MEPElem::GetPipeRoutingElementTool,
         NeigInfoOf<MEPElem::PipeRoutingElementNeigInfo>},
        {"MEP::CableCarrierRoutingElement", MEPElem::CableCarrierRoutingElement::GetClassInfoStatic(),
         MEPElem::GetCableCarrierRoutingElementIDElem, MEPElem::GetCableCarrierRoutingElementTool,
         NeigInfoOf<MEPElem::CableCarrierRoutingElementNeigInfo>},
        {"MEP::DuctRoutingNode", MEPElem::DuctRoutingNode::GetClassInfoStatic(),
         MEPElem::GetDuctRoutingNodeIDElem, MEPElem::GetDuctRoutingNodeTool,
         NeigInfoOf<MEPElem::DuctRoutingNodeNeigInfo>},
        {"MEP::PipeRoutingNode", MEPElem::PipeRoutingNode::GetClassInfoStatic(),
         MEPElem::GetPipeRoutingNodeIDElem, MEPElem::GetPipeRoutingNodeTool,
         NeigInfoOf<MEPElem::PipeRoutingNodeNeigInfo>},
        {"MEP::CableCarrierRoutingNode", MEPElem::CableCarrierRoutingNode::GetClassInfoStatic(),
         MEPElem::GetCableCarrierRoutingNodeIDElem, MEPElem::GetCableCarrierRoutingNodeTool,
         NeigInfoOf<MEPElem::CableCarrierRoutingNodeNeigInfo>},
        {"MEP:::DuctRoutingSegment", MEPElem::DuctRoutingSegment::GetClassInfoStatic(),
         MEPElem::GetDuctRoutingSegmentIDElem, MEPElem::GetDuctRoutingSegmentTool,
         NeigInfoOf<MEPElem::DuctRoutingSegmentNeigInfo>},
        {"MEP:::PipeRoutingSegment", MEPElem::PipeRoutingSegment::GetClassInfoStatic(),
         MEPElem::GetPipeRoutingSegmentIDElem, MEPElem::GetPipeRoutingSegmentTool,
         NeigInfoOf<MEPElem::PipeRoutingSegmentNeigInfo>},
        {"MEP:::CableCarrierRoutingSegment", MEPElem::CableCarrierRoutingSegment::GetClassInfoStatic(),
         MEPElem::GetCableCarrierRoutingSegmentIDElem, MEPElem::GetCableCarrierRoutingSegmentTool,
         NeigInfoOf<MEPElem::CableCarrierRoutingSegmentNeigInfo>},
    };
    QZ::Array<Int16> ids;
    for (const RegisteredClass& c : classes) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.classInfo->GetName(), c.name);
        // Asserted before use, since the lines below read from the registration.
        const EDB::ToolRegistration* registration = EDB::ToolRegistry::FindByElementClass(c.classInfo);
        ASSERT_NE(registration, nullptr);
        EXPECT_NE(c.idElem(), 0);
        EXPECT_EQ(c.idElem(), registration->GetElemTypeId());
        // The tool consists of the class's type id and a second value of 0.
        EXPECT_EQ(c.tool(), (EDB::Tool{c.idElem(), 0}));
        ids.push_back(c.idElem());

        // The host's store holds both types of the class; registering them again is refused, and the
        // answer of the whole registration is that of the on-neighbour type.
        const QZ::Array<UInt32> neigs = EDB::ToolRegistry::GetNeigStore().GetElemNeigs(c.idElem());
        ASSERT_EQ(neigs.size(), 2u);
        // A store of its own, so that storing the types again does not touch the host's. The first
        // full registration still answers true although one type is already held, because the
        // on-neighbour type is new; the second adds nothing and answers false.
        EDB::NeigStore store;
        EXPECT_TRUE(c.neigInfo()->StoreElemNeig(store));
        EXPECT_TRUE(c.neigInfo()->StoreNeigs(store));
        EXPECT_FALSE(c.neigInfo()->StoreNeigs(store));
        EXPECT_EQ(store.GetElemNeigs(c.idElem()), neigs);
    }
    // Sorting brings equal ids side by side, and unique then returns the end just when there is no
    // pair of them. This catches two classes that were given the same element type.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end());
}

/// What a domain's run answers and makes, and how to make its parts.
struct Domain {
    const char* name;
    std::function<QZ::Owner<RoutingElementDefault>()> makeSettings;
    // Hides the element and parameter types of the domain, so that a test can create a run from a
    // row without being a template.
    std::function<ODB::Ref<RoutingElement>(const RoutingElementDefault&,
                                           const QZ::Array<Geometry::Vector3<double>>&,
                                           const Workbench::StockProject&, const ODB::Id&)>
        create;
    QZ::HashSet<MEPElem::ConnectorShape> shapes;
    XQAttr::MEPDomain domain;
    // The classes from here on are compared by pointer with what the created parts report.
    const QZ::ClassInfo* nodeClass;
    const QZ::ClassInfo* segmentClass;
    const QZ::ClassInfo* bendClass;
    const QZ::ClassInfo* transitionClass;
    const QZ::ClassInfo* rigidClass;
    // The stock parts that the fixture puts into the settings for straight pieces, bends and
    // transitions.
    StockPart straight;
    StockPart bend;
    StockPart transition;
};

/// A rectangular section of 0.4 x 0.2 without a table size.
RoutingSegmentCrossSectionData Section() {
    // Used for pipes too, although a pipe run lists just the circular shape as supported. Creation
    // is expected to accept it all the same, so the test data need not differ between domains.
    return {0.4, 0.2, MEPElem::ConnectorShape::Rectangular, std::nullopt};
}

// Creates a run in the project's main element set with the same section on each leg. Passing a
// null id leaves the choice of the id to the creation.
template <class Element, class Parameters>
ODB::Ref<RoutingElement> CreateRun(const RoutingElementDefault& settings,
                                   const QZ::Array<Geometry::Vector3<double>>& coords,
                                   const Workbench::StockProject& stock, const ODB::Id& id) {
    const ODB::Ref<EDB::Project> project = stock.GetProject();
    // A chain of n points has n - 1 legs: 3 corners give 2 sections, a single point gives none.
    // The empty case is handled apart because 0 - 1 on an unsigned size would wrap round to a huge
    // count.
    const QZ::Array<RoutingSegmentCrossSectionData> sections(coords.empty() ? 0 : coords.size() - 1,
                                                             Section());
    const Parameters parameters(coords, sections, std::nullopt, std::nullopt, {});
    return Element::Create(parameters, settings, project->GetMainElemSet(), project->GetFloorStructure(), id);
}

// Returns the domain's settings through the common base, so that the functions of the three rows
// have one type.
template <class Settings>
QZ::Owner<RoutingElementDefault> MakeSettings() {
    return std::make_unique<Settings>();
}

// The order matters: tests address the rows by number, 0 for duct, 1 for pipe and 2 for cable
// carrier. A new domain belongs at the end.
const Domain Domains[] = {
    {"duct",
     MakeSettings<MEPElem::DuctRoutingElementDefault>,
     CreateRun<MEPElem::DuctRoutingElement, MEPElem::DuctRoutingElementConstructionParameters>,
     {MEPElem::ConnectorShape::Rectangular, MEPElem::ConnectorShape::Circular},
     XQAttr::MEPDomain::Duct,
     MEPElem::DuctRoutingNode::GetClassInfoStatic(),
     MEPElem::DuctRoutingSegment::GetClassInfoStatic(),
     MEPElem::DuctBend::GetClassInfoStatic(),
     MEPElem::DuctTransition::GetClassInfoStatic(),
     MEPElem::DuctRigidSegment::GetClassInfoStatic(),
     StockPart::DuctStraight,
     StockPart::DuctBend,
     StockPart::DuctTransition},
    {"pipe",
     MakeSettings<MEPElem::PipeRoutingElementDefault>,
     CreateRun<MEPElem::PipeRoutingElement, MEPElem::PipeRoutingElementConstructionParameters>,
     {MEPElem::ConnectorShape::Circular},
     XQAttr::MEPDomain::Pipe,
     MEPElem::PipeRoutingNode::GetClassInfoStatic(),
     MEPElem::PipeRoutingSegment::GetClassInfoStatic(),
     MEPElem::PipeBend::GetClassInfoStatic(),
     MEPElem::PipeTransition::GetClassInfoStatic(),
     MEPElem::PipeRigidSegment::GetClassInfoStatic(),
     StockPart::PipeStraight,
     StockPart::PipeBend,
     StockPart::PipeTransition},
    {"cable carrier",
     MakeSettings<MEPElem::CableCarrierRoutingElementDefault>,
     CreateRun<MEPElem::CableCarrierRoutingElement,
               MEPElem::CableCarrierRoutingElementConstructionParameters>,
     {MEPElem::ConnectorShape::Rectangular},
     XQAttr::MEPDomain::CableCarrier,
     MEPElem::CableCarrierRoutingNode::GetClassInfoStatic(),
     MEPElem::CableCarrierRoutingSegment::GetClassInfoStatic(),
     MEPElem::CableCarrierBend::GetClassInfoStatic(),
     MEPElem::CableCarrierTransition::GetClassInfoStatic(),
     MEPElem::CableCarrierRigidSegment::GetClassInfoStatic(),
     StockPart::CableCarrierStraight,
     StockPart::CableCarrierBend,
     StockPart::CableCarrierTransition},
};

// Holds the stock project and prepares settings that are complete enough for a run to make its
// parts.
class DomainRoutingElementTest : public testing::Test {
protected:
    /// Run settings of the domain on story 1 whose generated parts have their stock parts.
    QZ::Owner<RoutingElementDefault> SettingsOf(const Domain& domain) const {
        QZ::Owner<RoutingElementDefault> settings = domain.makeSettings();
        settings->SetHomeStory(1);
        const LM::LibrarySet& set = stock.GetLibrarySet();
        // Uses EXPECT here and below because ASSERT cannot stand in a function that returns a
        // value. A failure is recorded, and the settings are returned as far as they were set up.
        EXPECT_EQ(Workbench::SetUpToolSettings(settings->GetRoutingSegmentDefault().GetRigidSegmentDefault(),
                                               domain.straight, set),
                  QZ::NoError);
        EXPECT_EQ(Workbench::SetUpToolSettings(settings->GetRoutingNodeDefault().GetBendDefault(),
                                               domain.bend, set),
                  QZ::NoError);
        EXPECT_EQ(Workbench::SetUpToolSettings(settings->GetRoutingNodeDefault().GetTransitionDefault(),
                                               domain.transition, set),
                  QZ::NoError);
        // Takes the first connection type whose connector class belongs to the domain; which one
        // it is does not matter to the tests.
        for (const MEPElem::ConnectionType& type : MEPElem::ConnectionType::GetAvailableConnectionTypes()) {
            if (type.GetConnectorClass() == MEPElem::DomainToClass(domain.domain)) {
                settings->GetRoutingSegmentDefault().SetConnectionType(type);
                break;
            }
        }
        return settings;
    }

    // Counts the main element set. A new run adds one to it however many nodes and segments it
    // has.
    UInt32 ElementCount() const { return stock.GetProject()->GetMainElemSet()->GetElemCount(); }

    Workbench::StockProject stock;
};

// An L of two legs of length 3 with a right angle at node 1, the smallest run that has both end
// nodes and an inner one.
const QZ::Array<Geometry::Vector3<double>> Corner{{0, 0, 0}, {3, 0, 0}, {3, 3, 0}};

// Follows a new run from its own answers through its nodes and segments down to the elements these
// make, in the three domains.
TEST_F(DomainRoutingElementTest, ARunHasANodePerCoordinateASegmentPerLegAndTheirGenerators) {
    for (const Domain& domain : Domains) {
        SCOPED_TRACE(domain.name);
        const QZ::Owner<RoutingElementDefault> settings = SettingsOf(domain);
        // Differs from the level of the second run below, so that a level taken over from the
        // settings would show as a difference.
        settings->SetHomeStoryRelativeLevel(0.7);
        const UInt32 countBefore = ElementCount();

        const ODB::Ref<RoutingElement> run = domain.create(*settings, Corner, stock, ODB::NullId);
        ASSERT_FALSE(run.IsNull());
        // Just the run enters the main set. Its nodes, segments and generators are reached through
        // it.
        EXPECT_EQ(ElementCount(), countBefore + 1);
        EXPECT_TRUE(stock.GetProject()->GetMainElemSet()->Contains(run));
        EXPECT_EQ(run->GetDomain(), domain.domain);
        // Two enumerations compared by number: their values have to stay aligned for this to hold.
        EXPECT_EQ(static_cast<Int32>(run->GetMEPDomain()), static_cast<Int32>(domain.domain));
        EXPECT_EQ(run->GetSupportedShapes(), domain.shapes);
        EXPECT_EQ(run->CreateDefault()->GetDomain(), domain.domain);
        EXPECT_EQ(run->GetDrawIndex(), 8);
        // The story number set by the fixture has to arrive at the run, and further down at the
        // nodes too.
        EXPECT_EQ(run->GetFloorNumberInConnectedFloorStructure(), 1);
        // The settings' level above the story is not taken over: the run lies where its nodes put it.
        const QZ::Owner<RoutingElementDefault> levelZero = SettingsOf(domain);
        const ODB::Ref<RoutingElement> reference = domain.create(*levelZero, Corner, stock, ODB::NullId);
        ASSERT_FALSE(reference.IsNull());
        EXPECT_EQ(run->GetHomeStoryRelativeLevel(), reference->GetHomeStoryRelativeLevel());

        const ODB::RefList<MEPElem::RoutingNode> nodes = RoutingElement::GetNodes(run);
        const ODB::RefList<MEPElem::RoutingSegment> segments = RoutingElement::GetSegments(run);
        ASSERT_EQ(nodes.size(), 3u);
        ASSERT_EQ(segments.size(), 2u);
        // A run also keeps one template node and one template segment. They are not among the 3
        // nodes and 2 segments counted above and have to be asked for separately.
        const ODB::Ref<MEPElem::RoutingNode> templateNode = RoutingElement::GetDefaultRoutingNode(run);
        const ODB::Ref<MEPElem::RoutingSegment> templateSegment =
            RoutingElement::GetDefaultRoutingSegment(run);
        ASSERT_FALSE(templateNode.IsNull());
        ASSERT_FALSE(templateSegment.IsNull());

        // The template joins the real nodes here, because it must have the same class, story and
        // generators as they do.
        QZ::Array<ODB::Ref<MEPElem::RoutingNode>> allNodes(nodes.begin(), nodes.end());
        allNodes.push_back(templateNode);
        for (const ODB::Ref<MEPElem::RoutingNode>& node : allNodes) {
            EXPECT_EQ(node->GetClassInfo(), domain.nodeClass);
            EXPECT_FALSE(MEPElem::RoutingNode::GetBendGenerator(node).IsNull());
            EXPECT_FALSE(MEPElem::RoutingNode::GetTransitionGenerator(node).IsNull());
            EXPECT_EQ(node->GetFloorNumberInConnectedFloorStructure(), 1);
            // Nodes start out equal to the template. Segments are not checked for this, since they
            // have sections of their own.
            EXPECT_FALSE(node->IsCustomSubElement());
        }
        // As with the nodes, the template segment has to pass the same checks as the two legs.
        QZ::Array<ODB::Ref<MEPElem::RoutingSegment>> allSegments(segments.begin(), segments.end());
        allSegments.push_back(templateSegment);
        for (const ODB::Ref<MEPElem::RoutingSegment>& segment : allSegments) {
            EXPECT_EQ(segment->GetClassInfo(), domain.segmentClass);
            EXPECT_FALSE(MEPElem::RoutingSegment::GetRigidSegmentGenerator(segment).IsNull());
            EXPECT_FALSE(MEPElem::RoutingSegment::GetCrossSectionData(segment).IsNull());
            EXPECT_EQ(segment->GetDrawIndex(), 8);
        }
        // Route generation asks the parts for the domain's generated elements.
        const ODB::Ref<MEPElem::RoutingNode> corner = RoutingElement::GetNode(run, 1);
        const ODB::Ref<MEPElem::Bend> bend = corner->CreateBend(MEPElem::BendConstructionParameters());
        const ODB::Ref<MEPElem::Transition> transition =
            corner->CreateTransition(MEPElem::TransitionConstructionParameters());
        const ODB::Ref<MEPElem::RigidSegment> straight =
            RoutingElement::GetSegment(run, 0)->CreateRigidSegment(
                MEPElem::RigidSegmentConstructionParameters());
        ASSERT_FALSE(bend.IsNull());
        ASSERT_FALSE(transition.IsNull());
        ASSERT_FALSE(straight.IsNull());
        EXPECT_EQ(bend->GetClassInfo(), domain.bendClass);
        EXPECT_EQ(transition->GetClassInfo(), domain.transitionClass);
        EXPECT_EQ(straight->GetClassInfo(), domain.rigidClass);
        // The new bend is listed at its node, and it is the only one: the bend generator, which
        // the node had already, is not counted as a bend.
        EXPECT_EQ(MEPElem::RoutingNode::GetBends(corner).size(), 1u);
        for (UInt32 i = 0; i < segments.size(); ++i) {
            // Segment i runs from node i to node i + 1, so the two legs share node 1.
            EXPECT_EQ(RoutingElement::GetBeginNodeOfSegment(RoutingElement::GetSegment(run, i)),
                      RoutingElement::GetNode(run, i));
            EXPECT_EQ(RoutingElement::GetEndNodeOfSegment(RoutingElement::GetSegment(run, i)),
                      RoutingElement::GetNode(run, i + 1));
        }
    }
}

// Begins with the smallest run that can be made and goes on to two kinds of refusal, after which
// the element count and the ids must be as before.
TEST_F(DomainRoutingElementTest, DegenerateAndRefusedRequestsLeaveNothingBehind) {
    const Domain& duct = Domains[0];
    const QZ::Owner<RoutingElementDefault> settings = SettingsOf(duct);

    // One coordinate gives one node and no segment. Both templates must exist even so, since later
    // nodes and segments take their settings from them.
    const ODB::Ref<RoutingElement> single = duct.create(*settings, {{1, 2, 0}}, stock, ODB::NullId);
    ASSERT_FALSE(single.IsNull());
    EXPECT_EQ(RoutingElement::GetNodes(single).size(), 1u);
    EXPECT_EQ(RoutingElement::GetSegments(single).size(), 0u);
    EXPECT_FALSE(RoutingElement::GetDefaultRoutingNode(single).IsNull());
    EXPECT_FALSE(RoutingElement::GetDefaultRoutingSegment(single).IsNull());

    // A run refused for want of its story leaves neither an element nor the id it was asked to take.
    const UInt32 countBefore = ElementCount();
    const ODB::IdSpace* ids = stock.GetProject()->GetMainElemSet()->GetIdSpace();
    // The total is compared as well as the requested id, because the nodes and segments of an
    // abandoned run could leave ids behind that the test does not know.
    const UInt32 idsBefore = ids->GetCount();
    const ODB::Id requested = ODB::Id::Generate();
    // The project has no story 7. The parts and the connection type are in order, so the story is
    // the sole reason for the refusal.
    settings->SetHomeStory(7);
    EXPECT_TRUE(duct.create(*settings, Corner, stock, requested).IsNull());
    EXPECT_EQ(ElementCount(), countBefore);
    EXPECT_FALSE(ids->Contains(requested));
    EXPECT_EQ(ids->GetCount(), idsBefore);

    // Settings of another domain hold parts that a duct run cannot make: the error reaches the caller, and
    // the run it began is gone.
    const QZ::Owner<RoutingElementDefault> pipeSettings = SettingsOf(Domains[1]);
    // Here the failure is an exception and not a null reference. The requested id can be used
    // again in this call because the refusal before it did not keep it.
    EXPECT_THROW(duct.create(*pipeSettings, Corner, stock, requested), std::bad_cast);
    EXPECT_EQ(ElementCount(), countBefore);
    EXPECT_FALSE(ids->Contains(requested));
    EXPECT_EQ(ids->GetCount(), idsBefore);
}

// An id that is in use does not stop the creation: the run is made under another one. A caller
// that depends on the id has to compare it afterwards.
TEST_F(DomainRoutingElementTest, ARunTakesAFreeRequestedIdOnly) {
    const Domain& pipe = Domains[1];
    const QZ::Owner<RoutingElementDefault> settings = SettingsOf(pipe);
    const ODB::Ref<RoutingElement> first = pipe.create(*settings, Corner, stock, ODB::NullId);
    ASSERT_FALSE(first.IsNull());
    const ODB::Id taken = first->GetId();

    // Asks for the id of the first run, which still exists.
    const ODB::Ref<RoutingElement> second = pipe.create(*settings, Corner, stock, taken);
    ASSERT_FALSE(second.IsNull());
    EXPECT_NE(second->GetId(), taken);

    const ODB::Id free = ODB::Id::Generate();
    const ODB::Ref<RoutingElement> third = pipe.create(*settings, Corner, stock, free);
    ASSERT_FALSE(third.IsNull());
    EXPECT_EQ(third->GetId(), free);
}

// Both ends of a segment must be different nodes of the run that makes it. A refused request
// returns null and adds no segment, as the unchanged count of 2 shows.
TEST_F(DomainRoutingElementTest, SegmentsJoinTwoDifferentNodesOfTheirOwnRun) {
    const Domain& duct = Domains[0];
    const QZ::Owner<RoutingElementDefault> settings = SettingsOf(duct);
    const ODB::Ref<RoutingElement> run = duct.create(*settings, Corner, stock, ODB::NullId);
    const ODB::Ref<RoutingElement> other = duct.create(*settings, Corner, stock, ODB::NullId);
    ASSERT_FALSE(run.IsNull());
    ASSERT_FALSE(other.IsNull());
    const ODB::Ref<MEPElem::RoutingNode> a = RoutingElement::GetNode(run, 0);
    const ODB::Ref<MEPElem::RoutingNode> b = RoutingElement::GetNode(run, 2);

    EXPECT_TRUE(run->CreateRoutingSegment(a, a).IsNull());
    // The second node is valid in itself but belongs to the other run.
    EXPECT_TRUE(run->CreateRoutingSegment(a, RoutingElement::GetNode(other, 0)).IsNull());
    EXPECT_EQ(RoutingElement::GetSegments(run).size(), 2u);

    // The new node belongs to the run at once, though no segment leads to it yet.
    const ODB::Ref<MEPElem::RoutingNode> added = run->CreateRoutingNode();
    ASSERT_FALSE(added.IsNull());
    EXPECT_EQ(RoutingElement::GetOwnerRoutingElement(added), run);
    // Continues the run from its last node; begin and end follow the order of the arguments.
    const ODB::Ref<MEPElem::RoutingSegment> joined = run->CreateRoutingSegment(b, added);
    ASSERT_FALSE(joined.IsNull());
    EXPECT_EQ(RoutingElement::GetBeginNodeOfSegment(joined), b);
    EXPECT_EQ(RoutingElement::GetEndNodeOfSegment(joined), added);
    EXPECT_FALSE(joined->IsCustomSubElement());
}

// In feedback mode nodes and segments are made without generators for bends, transitions and
// straight pieces, and they do not receive any when the mode ends.
TEST_F(DomainRoutingElementTest, NodesMadeInFeedbackModeHaveNoGenerators) {
    const Domain& duct = Domains[0];
    const QZ::Owner<RoutingElementDefault> settings = SettingsOf(duct);
    const ODB::Ref<RoutingElement> run = duct.create(*settings, Corner, stock, ODB::NullId);
    ASSERT_FALSE(run.IsNull());
    ODB::Ref<MEPElem::RoutingNode> node;
    ODB::Ref<MEPElem::RoutingSegment> segment;
    {
        // The mode lasts as long as this object, so the block decides what is made under it. The
        // node and segment are declared outside in order to be examined afterwards.
        const MEPUtils::FeedbackModeScope feedback;
        node = run->CreateRoutingNode();
        ASSERT_FALSE(node.IsNull());
        segment = run->CreateRoutingSegment(RoutingElement::GetNode(run, 2), node);
        ASSERT_FALSE(segment.IsNull());
    }
    // Out of feedback mode the parts answer with generators of their own, which they lack.
    EXPECT_TRUE(MEPElem::RoutingNode::GetBendGenerator(node).IsNull());
    EXPECT_TRUE(MEPElem::RoutingNode::GetTransitionGenerator(node).IsNull());
    EXPECT_TRUE(MEPElem::RoutingSegment::GetRigidSegmentGenerator(segment).IsNull());
}

// Whether a part is custom is a comparison with the template made at the time of asking. Changing
// the template can therefore change the answer for a node that was not touched.
TEST_F(DomainRoutingElementTest, ANodeOrSegmentIsCustomWhileItsSettingsDifferFromTheTemplate) {
    const Domain& duct = Domains[0];
    const QZ::Owner<RoutingElementDefault> settings = SettingsOf(duct);
    const ODB::Ref<RoutingElement> run = duct.create(*settings, Corner, stock, ODB::NullId);
    ASSERT_FALSE(run.IsNull());

    const ODB::Ref<MEPElem::RoutingNode> node = RoutingElement::GetNode(run, 1);
    node->SetPreferredTransitionPlacement(MEPElem::RouteGeneration::PreferredTransitionPlacement::Wider);
    EXPECT_TRUE(node->IsCustomSubElement());
    const ODB::Ref<MEPElem::RoutingNode> templateNode = RoutingElement::GetDefaultRoutingNode(run);
    // The template now has the node's placement, and the node stops being custom without having
    // been changed itself.
    templateNode->SetPreferredTransitionPlacement(
        MEPElem::RouteGeneration::PreferredTransitionPlacement::Wider);
    EXPECT_FALSE(node->IsCustomSubElement());
    // Gives the template a value that the node does not share. It must still not count as custom,
    // being itself what the others are measured against.
    templateNode->SetPreferredTransitionPlacement(
        MEPElem::RouteGeneration::PreferredTransitionPlacement::Narrower);
    EXPECT_FALSE(templateNode->IsCustomSubElement());

    // An amount added to the template's width, and whether the segment then counts as custom.
    struct Case {
        double widthOffset;
        bool custom;
    };
    // The run's legs have their own sections; given the template's, they differ only where the case says.
    const ODB::Ref<MEPElem::RoutingSegment> segment = RoutingElement::GetSegment(run, 0);
    const ODB::Ref<MEPElem::MEPCrossSectionData> templateSection =
        MEPElem::RoutingSegment::GetCrossSectionData(RoutingElement::GetDefaultRoutingSegment(run));
    const ODB::Ref<MEPElem::MEPCrossSectionData> section =
        MEPElem::RoutingSegment::GetCrossSectionData(segment);
    EXPECT_TRUE(segment->IsCustomSubElement());
    // The tolerance for the width lies between 5e-6 and 2e-5. The offset within it comes after the
    // one beyond it, so the last case also shows that an earlier custom state does not stick.
    for (const Case& c : {Case{0.0, false}, Case{2e-5, true}, Case{5e-6, false}}) {
        SCOPED_TRACE(c.widthOffset);
        // The height is made equal first, so that the width alone decides.
        section->SetHeight(templateSection->GetHeight());
        section->SetWidth(templateSection->GetWidth() + c.widthOffset);
        EXPECT_EQ(segment->IsCustomSubElement(), c.custom);
    }
    EXPECT_FALSE(RoutingElement::GetDefaultRoutingSegment(run)->IsCustomSubElement());
}

// Three sources could supply the factor: the run's settings, the node's old generator and the
// template node's generator. The last two are set to 1.5 and 2.5, so that a result of 2.5 points
// to the template.
TEST_F(DomainRoutingElementTest, ANewBendGeneratorTakesTheTemplateNodesBendSettings) {
    const Domain& duct = Domains[0];
    const QZ::Owner<RoutingElementDefault> settings = SettingsOf(duct);
    const ODB::Ref<RoutingElement> run = duct.create(*settings, Corner, stock, ODB::NullId);
    ASSERT_FALSE(run.IsNull());
    const ODB::Ref<MEPElem::RoutingNode> node = RoutingElement::GetNode(run, 1);
    MEPElem::RoutingNode::GetBendGenerator(RoutingElement::GetDefaultRoutingNode(run))->SetRadiusFactor(2.5);
    MEPElem::RoutingNode::GetBendGenerator(node)->SetRadiusFactor(1.5);

    // Asks for a new generator on a node that already has one.
    const ODB::Ref<MEPElem::Bend> bend = node->CreateBendGenerator();
    ASSERT_FALSE(bend.IsNull());
    EXPECT_EQ(bend->GetRadiusFactor(), 2.5);
}

// Calls the creators registered for the run classes, which take parameters and settings through
// their base types and so have to check them at run time. Duct and cable-carrier creators do not
// answer alike to what belongs to another domain.
TEST_F(DomainRoutingElementTest, CreatorExtensionsTakeWhatTheirDomainCanUse) {
    const QZ::Owner<RoutingElementDefault> ductSettings = SettingsOf(Domains[0]);
    const QZ::Owner<RoutingElementDefault> cableSettings = SettingsOf(Domains[2]);
    const QZ::Array<RoutingSegmentCrossSectionData> sections{Section(), Section()};
    const MEPElem::DuctRoutingElementConstructionParameters ductParameters(Corner, sections, std::nullopt,
                                                                           std::nullopt, {});
    const MEPElem::PipeRoutingElementConstructionParameters pipeParameters(Corner, sections, std::nullopt,
                                                                           std::nullopt, {});
    // Looked up by element class, as code that does not know the domain would do.
    const auto* duct =
        XQElem::ModelElementCreatorExtension::Find(MEPElem::DuctRoutingElement::GetClassInfoStatic());
    const auto* cable =
        XQElem::ModelElementCreatorExtension::Find(MEPElem::CableCarrierRoutingElement::GetClassInfoStatic());
    ASSERT_NE(duct, nullptr);
    ASSERT_NE(cable, nullptr);
    const ODB::Ref<EDB::FloorStructure> stories = stock.GetProject()->GetFloorStructure();
    XQES::ElemSet* set = stock.GetProject()->GetMainElemSet().GetPointer();

    // The one pairing that suits the duct creator. Parameters of a pipe run or settings of a cable
    // carrier are each enough to get null, and no report is awaited for them.
    EXPECT_FALSE(duct->Create(ductParameters, *ductSettings, stories, set, ODB::NullId).IsNull());
    EXPECT_TRUE(duct->Create(pipeParameters, *ductSettings, stories, set, ODB::NullId).IsNull());
    EXPECT_TRUE(duct->Create(ductParameters, *cableSettings, stories, set, ODB::NullId).IsNull());
    {
        const Testing::ExpectedReports reported(QZ::Report::Kind::Precondition, "params.GetClassInfo ()");
        // The cable-carrier creator accepts the parameters of a duct run: it reports the class as
        // a broken precondition but goes on, and makes a run of its own class from them.
        const ODB::Ref<EDB::GeneralElem> run =
            cable->Create(ductParameters, *cableSettings, stories, set, ODB::NullId);
        ASSERT_FALSE(run.IsNull());
        EXPECT_EQ(run->GetClassInfo(), MEPElem::CableCarrierRoutingElement::GetClassInfoStatic());
    }
    {
        // Duct settings hold duct node and segment settings, which a cable-carrier run cannot take.
        const Testing::ExpectedReports reported(QZ::Report::Kind::Precondition,
                                                "defaultElem.GetClassInfo ()");
        const MEPElem::CableCarrierRoutingElementConstructionParameters cableParameters(
            Corner, sections, std::nullopt, std::nullopt, {});
        const UInt32 countBefore = ElementCount();
        // Settings of the wrong domain are reported too, but here no run results. The count shows
        // that none was left in the set.
        EXPECT_TRUE(cable->Create(cableParameters, *ductSettings, stories, set, ODB::NullId).IsNull());
        EXPECT_EQ(ElementCount(), countBefore);
    }
    {
        // Parameters that are no run's hold no chain to read.
        const Testing::ExpectedReports reported(QZ::Report::Kind::Precondition, "params.GetClassInfo ()");
        // Parameters of a general element placed at a point. Unlike those of a duct run they bring
        // no coordinates for a run, so the same report is followed by a refusal.
        const MEPElem::MEPElementConstructionParameters pointParameters(Geometry::Vector3<double>{1, 2, 0});
        const UInt32 countBefore = ElementCount();
        EXPECT_TRUE(cable->Create(pointParameters, *cableSettings, stories, set, ODB::NullId).IsNull());
        EXPECT_EQ(ElementCount(), countBefore);
    }
}

}  // namespace
