#pragma once

#include "Bend/Bend.hpp"
#include "Connector/ConnectorEnums.hpp"
#include "Foundation/HashSet.hpp"
#include "RigidSegment/RigidSegment.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingElementDefault.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Transition/Transition.hpp"

namespace Testing {

/// A node of the test run: it generates nothing, and is custom only when a test says so.
class TestRoutingNode final : public MEPElem::RoutingNode {
public:
    static ODB::DynamicClass dynamicClass;
    static QZ::Owner<QZ::Object> ConstructorFunction();

    TestRoutingNode();
    TestRoutingNode(const TestRoutingNode& other);
    ~TestRoutingNode() override;

    QZ::Owner<QZ::Object> Clone() const override;
    bool IsCustomSubElement() const override { return custom; }
    ODB::Ref<MEPElem::Bend> CreateBend(const MEPElem::BendConstructionParameters& parameters) override;
    ODB::Ref<MEPElem::Bend> CreateBendGenerator() override;
    ODB::Ref<MEPElem::Transition> CreateTransition(
        const MEPElem::TransitionConstructionParameters& parameters) override;
    ODB::Ref<MEPElem::Transition> CreateTransitionGenerator() override;

    /// Whether filling the run from tool settings leaves the node alone.
    bool custom = false;
};

/// A segment of the test run: it generates nothing, and is custom only when a test says so.
class TestRoutingSegment final : public MEPElem::RoutingSegment {
public:
    static ODB::DynamicClass dynamicClass;
    static QZ::Owner<QZ::Object> ConstructorFunction();

    TestRoutingSegment();
    TestRoutingSegment(const TestRoutingSegment& other);
    ~TestRoutingSegment() override;

    QZ::Owner<QZ::Object> Clone() const override;
    void ConvertDeletedFieldsToCrossSectionData() override {}
    bool IsCustomSubElement() const override { return custom; }
    ODB::Ref<MEPElem::RigidSegment> CreateRigidSegment(
        const MEPElem::RigidSegmentConstructionParameters& parameters) override;
    QZ::Owner<MEPElem::RoutingSegmentDefault> CreateDefault() override;
    MEPElem::SegmentDimensionConcept GetDimensionConcept() override {
        return MEPElem::SegmentDimensionConcept::WidthAndHeight;
    }

    bool custom = false;
};

/// The run of the module's tests, in the duct domain: it makes test nodes and segments and takes node and
/// segment tool settings by nothing but their class. Its template node and segment are made on request.
class TestRoutingElement final : public MEPElem::RoutingElement {
public:
    static constexpr UInt32 Neig = 93;
    static constexpr UInt32 OnNeig = 94;

    static ODB::DynamicClass dynamicClass;
    static QZ::Owner<QZ::Object> ConstructorFunction();

    TestRoutingElement();
    TestRoutingElement(const TestRoutingElement& other);
    ~TestRoutingElement() override;

    /// A new run with its template node and segment; deleted when the test ends.
    static ODB::Ref<TestRoutingElement> New(XQAttr::MEPDomain domain = XQAttr::MEPDomain::Duct);
    /// A new run with one node per point and one segment between neighbours, made through the run's own
    /// creation slots.
    static ODB::Ref<TestRoutingElement> NewChain(const QZ::Array<Geometry::Vector3<double>>& points);

    QZ::Owner<QZ::Object> Clone() const override;
    UInt32 GetNeig() const override { return Neig; }
    UInt32 GetOnNeig() const override { return OnNeig; }
    const QZ::ClassInfo* GetBranchElemClassInfo() const override { return nullptr; }
    QZ::HashSet<MEPElem::ConnectorShape> GetSupportedShapes() const override;
    ODB::Ref<MEPElem::RoutingSegment> CreateRoutingSegment(
        const ODB::Ref<MEPElem::RoutingNode>& beginNode,
        const ODB::Ref<MEPElem::RoutingNode>& endNode) const override;
    ODB::Ref<MEPElem::RoutingSegment> CreateRoutingSegment(
        const MEPElem::RoutingSegmentDefault& defaults, const ODB::Ref<MEPElem::RoutingNode>& beginNode,
        const ODB::Ref<MEPElem::RoutingNode>& endNode) const override;
    ODB::Ref<MEPElem::RoutingNode> CreateRoutingNode() const override;
    ODB::Ref<MEPElem::RoutingNode> CreateRoutingNode(
        const MEPElem::RoutingNodeDefault& defaults) const override;
    XQAttr::MEPDomain GetDomain() const override { return domain; }
    XQAttr::MEPDomain GetMEPDomain() const override { return domain; }
    QZ::Owner<MEPElem::RoutingElementDefault> CreateDefault() const override { return nullptr; }

    using MEPElem::RoutingElement::ApplyConstructionParameters;

    XQAttr::MEPDomain domain = XQAttr::MEPDomain::Duct;
};

}  // namespace Testing
