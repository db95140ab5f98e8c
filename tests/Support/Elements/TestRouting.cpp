/*
 * Provides a small routing run whose nodes and segments can be built without generating bends,
 * transitions or straight parts. New makes a run with template members, and NewChain fills one
 * through the same virtual creation methods that base code can call. Both enter the run in a
 * shared list, which a test listener empties by deleting the runs when a test ends. Ordinary
 * members are attached through different roles from the templates.
 */
#include "Support/Elements/TestRouting.hpp"

#include <gtest/gtest.h>

#include "Bend/Bend.hpp"
#include "Connector/ConnectorEnums.hpp"  // Bend.hpp leans on it
#include "Port/MEPPortData.hpp"
#include "Registration/ClassHistorySteps.hpp"
#include "RigidSegment/RigidSegment.hpp"
#include "Routing/RoutingSegmentCrossSectionData.hpp"
#include "Routing/RoutingSegmentDefault.hpp"
#include "Transition/Transition.hpp"

namespace Testing {

namespace {

/// A run outside a project and its members keep each other alive, so every test run made is deleted when
/// its test ends.
class TestRunCleaner final : public ::testing::EmptyTestEventListener {
public:
    // A function-local static is built on first use, so the list exists whenever New first needs
    // it, whatever the order of static initialisation.
    static QZ::Array<ODB::Ref<TestRoutingElement>>& Runs() {
        static QZ::Array<ODB::Ref<TestRoutingElement>> runs;
        return runs;
    }

    // GoogleTest calls this after the test body and TearDown, so both can still use the runs.
    void OnTestEnd(const ::testing::TestInfo& /*info*/) override {
        // The list is taken out before anything is deleted, so a run registered during a deletion
        // goes into the fresh list and cannot disturb this loop. The clear is needed because a
        // moved-from container has no guaranteed content.
        QZ::Array<ODB::Ref<TestRoutingElement>> runs = std::move(Runs());
        Runs().clear();
        for (const ODB::Ref<TestRoutingElement>& run : runs) {
            if (!run.IsNull()) {
                run->Delete();
            }
        }
    }
};

// The constant exists for its initialiser, which appends the listener during static
// initialisation. GoogleTest's listener list takes ownership of the object, so nothing here
// deletes it.
const bool cleanerInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new TestRunCleaner);
    return true;
}();

}  // namespace

ODB::DynamicClass TestRoutingNode::dynamicClass("Testing::TestRoutingNode",
                                                {QZ::Guid("{6C2B9E41-0D7A-4F35-B8C6-93E1A4F27D05}"),
                                                 &MEPElem::RoutingNode::dynamicClass,
                                                 QZ::Constructor{&TestRoutingNode::ConstructorFunction},
                                                 MEPElem::RegisterEmptyClassHistory() +
                                                     MEPElem::RoutingNode::dynamicClass});

QZ::Owner<QZ::Object> TestRoutingNode::ConstructorFunction() {
    return QZ::Construct<TestRoutingNode>();
}

TestRoutingNode::TestRoutingNode() : MEPElem::RoutingNode(&dynamicClass) {}
TestRoutingNode::TestRoutingNode(const TestRoutingNode& other) = default;
TestRoutingNode::~TestRoutingNode() = default;

// The defaulted copy constructor also carries over the custom flag.
QZ::Owner<QZ::Object> TestRoutingNode::Clone() const {
    return std::make_unique<TestRoutingNode>(*this);
}

// Returns null for any parameters, as do the other three creation methods of the node, so no part
// comes from it.
ODB::Ref<MEPElem::Bend> TestRoutingNode::CreateBend(
    const MEPElem::BendConstructionParameters& /*parameters*/) {
    return nullptr;
}

ODB::Ref<MEPElem::Bend> TestRoutingNode::CreateBendGenerator() {
    return nullptr;
}

ODB::Ref<MEPElem::Transition> TestRoutingNode::CreateTransition(
    const MEPElem::TransitionConstructionParameters& /*parameters*/) {
    return nullptr;
}

ODB::Ref<MEPElem::Transition> TestRoutingNode::CreateTransitionGenerator() {
    return nullptr;
}

ODB::DynamicClass TestRoutingSegment::dynamicClass("Testing::TestRoutingSegment",
                                                   {QZ::Guid("{A83D5F17-4B2E-4C69-9F0A-E6275B1C38D4}"),
                                                    &MEPElem::RoutingSegment::dynamicClass,
                                                    QZ::Constructor{&TestRoutingSegment::ConstructorFunction},
                                                    MEPElem::RegisterEmptyClassHistory() +
                                                        MEPElem::RoutingSegment::dynamicClass});

QZ::Owner<QZ::Object> TestRoutingSegment::ConstructorFunction() {
    return QZ::Construct<TestRoutingSegment>();
}

TestRoutingSegment::TestRoutingSegment() : MEPElem::RoutingSegment(&dynamicClass) {}
TestRoutingSegment::TestRoutingSegment(const TestRoutingSegment& other) = default;
TestRoutingSegment::~TestRoutingSegment() = default;

QZ::Owner<QZ::Object> TestRoutingSegment::Clone() const {
    return std::make_unique<TestRoutingSegment>(*this);
}

ODB::Ref<MEPElem::RigidSegment> TestRoutingSegment::CreateRigidSegment(
    const MEPElem::RigidSegmentConstructionParameters& /*parameters*/) {
    return nullptr;
}

QZ::Owner<MEPElem::RoutingSegmentDefault> TestRoutingSegment::CreateDefault() {
    return nullptr;
}

ODB::DynamicClass TestRoutingElement::dynamicClass("Testing::TestRoutingElement",
                                                   {QZ::Guid("{2F91C6D8-57E3-4A0B-8D14-C7B3E9026A5F}"),
                                                    &MEPElem::RoutingElement::dynamicClass,
                                                    QZ::Constructor{&TestRoutingElement::ConstructorFunction},
                                                    MEPElem::RegisterEmptyClassHistory() +
                                                        MEPElem::RoutingElement::dynamicClass});

QZ::Owner<QZ::Object> TestRoutingElement::ConstructorFunction() {
    return QZ::Construct<TestRoutingElement>();
}

TestRoutingElement::TestRoutingElement() : MEPElem::RoutingElement(&dynamicClass) {}
TestRoutingElement::TestRoutingElement(const TestRoutingElement& other) = default;
TestRoutingElement::~TestRoutingElement() = default;

// The copy keeps the domain but is not entered in the cleaner's list, because only New does that.
QZ::Owner<QZ::Object> TestRoutingElement::Clone() const {
    return std::make_unique<TestRoutingElement>(*this);
}

ODB::Ref<TestRoutingElement> TestRoutingElement::New(XQAttr::MEPDomain domain) {
    const ODB::Ref<TestRoutingElement> element = ODB::New<TestRoutingElement>();
    // Registered before the rest is built, so the run is cleaned up even if a later step ends the
    // test early.
    TestRunCleaner::Runs().push_back(element);
    element->domain = domain;
    const ODB::Ref<TestRoutingSegment> segment = ODB::New<TestRoutingSegment>();
    // The section data is of the duct kind whatever domain was passed in.
    segment->SetCrossSectionData(
        ODB::New<MEPElem::RoutingSegmentCrossSectionData>(ODB::New<MEPElem::DuctCrossSectionData>()));
    // The default roles mark these two as templates; New attaches no member through the ordinary
    // roles.
    DefaultRoutingSegmentRole().Connect(element, segment);
    DefaultRoutingNodeRole().Connect(element, ODB::New<TestRoutingNode>());
    return element;
}

// Links consecutive points: three points give three nodes and two segments, one point gives a lone
// node, and an empty list leaves just the templates.
ODB::Ref<TestRoutingElement> TestRoutingElement::NewChain(
    const QZ::Array<Geometry::Vector3<double>>& points) {
    const ODB::Ref<TestRoutingElement> element = New();
    ODB::Ref<MEPElem::RoutingNode> previous;
    for (const Geometry::Vector3<double>& point : points) {
        const ODB::Ref<MEPElem::RoutingNode> node = element->CreateRoutingNode();
        node->SetPosition(point);
        // The first point has no predecessor, so no segment is made for it.
        if (!previous.IsNull()) {
            element->CreateRoutingSegment(previous, node);
        }
        previous = node;
    }
    return element;
}

QZ::HashSet<MEPElem::ConnectorShape> TestRoutingElement::GetSupportedShapes() const {
    QZ::HashSet<MEPElem::ConnectorShape> shapes;
    shapes.Add(MEPElem::ConnectorShape::Rectangular);
    shapes.Add(MEPElem::ConnectorShape::Circular);
    return shapes;
}

ODB::Ref<MEPElem::RoutingSegment> TestRoutingElement::CreateRoutingSegment(
    const ODB::Ref<MEPElem::RoutingNode>& beginNode, const ODB::Ref<MEPElem::RoutingNode>& endNode) const {
    // The override is const, but connecting a segment changes the run, so the constness is cast
    // away from the run's own reference.
    const ODB::Ref<RoutingElement> self = ODB::ConstCast(ThisRoutingElement());
    // Checked before the segment is created, so a refused pair of nodes returns null and leaves
    // nothing half connected.
    if (!AreNodesValidForConnectToSegment(self, beginNode, endNode)) {
        return nullptr;
    }
    const ODB::Ref<TestRoutingSegment> segment = ODB::New<TestRoutingSegment>();
    // Each segment gets section data of its own, so changing one segment's size does not touch its
    // neighbours.
    segment->SetCrossSectionData(
        ODB::New<MEPElem::RoutingSegmentCrossSectionData>(ODB::New<MEPElem::DuctCrossSectionData>()));
    RoutingSegmentRole().Connect(self, segment);
    ConnectNodesToSegment(segment, beginNode, endNode);
    return segment;
}

// The settings are ignored, so the result is the same as from the overload without them.
ODB::Ref<MEPElem::RoutingSegment> TestRoutingElement::CreateRoutingSegment(
    const MEPElem::RoutingSegmentDefault& /*defaults*/, const ODB::Ref<MEPElem::RoutingNode>& beginNode,
    const ODB::Ref<MEPElem::RoutingNode>& endNode) const {
    return CreateRoutingSegment(beginNode, endNode);
}

// The node is attached to the run but given no position; NewChain sets that afterwards.
ODB::Ref<MEPElem::RoutingNode> TestRoutingElement::CreateRoutingNode() const {
    const ODB::Ref<TestRoutingNode> node = ODB::New<TestRoutingNode>();
    RoutingNodeRole().Connect(ODB::ConstCast(ThisRoutingElement()), node);
    return node;
}

ODB::Ref<MEPElem::RoutingNode> TestRoutingElement::CreateRoutingNode(
    const MEPElem::RoutingNodeDefault& /*defaults*/) const {
    return CreateRoutingNode();
}

}  // namespace Testing
