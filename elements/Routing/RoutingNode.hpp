#pragma once

#include "Export.hpp"
#include "Foundation/Guid.hpp"
#include "Geometry/Vector3.hpp"
#include "ModelElements/ModelElement.hpp"
#include "ObjectDatabase/Association.hpp"
#include "ObjectDatabase/Field.hpp"
#include "Routing/RoutingNodeTransitionPlacement.hpp"

namespace MEPElem {

class Bend;
class BendConstructionParameters;
class RoutingElement;
class RoutingSegment;
class Transition;
class TransitionConstructionParameters;

/// One vertex of a run: a point of its routing element with at most one incoming and one outgoing segment
/// (the links are the routing element's). The node owns the bends and transitions that route generation
/// places at it: of each kind one persistent generator, whose settings the generated ones copy, and a
/// derived, client-only list of the elements placed.
///
/// Life cycle. A domain node constructs the node with its own dynamic class, which gives it a fresh logical
/// id, and creates its generators with it outside feedback mode. The stored z of the position is relative to
/// the level of the run's home story; GetPosition and SetPosition convert. Moving a node keeps the split
/// points of its two segments where they are, measured from the far node of each segment.
class MEP_API RoutingNode : public XQElem::ModelElement {
public:
    /// Abstract; "MEP::RoutingNode".
    static ODB::DynamicClass dynamicClass;

    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }

    // Stored fields, in the order of their history steps.

    /// Metres; z relative to the level of the run's home story.
    static const ODB::InternalField<Geometry::Vector3<double>, 0> position;
    static const ODB::InternalField<RouteGeneration::PreferredTransitionPlacement, 0>
        mPreferredTransitionPlacement;
    /// Nodes stored before the field existed read a GUID generated once per loading of the module.
    static const ODB::InternalField<QZ::Guid, 0> mLogicalRoutingNodeId;

    // Associations; the node owns the right-hand elements.

    static const ODB::Association11<RoutingNode, Bend>& GetGeneratorBendAssociation();
    static const ODB::Association11<RoutingNode, Transition>& GetGeneratorTransitionAssociation();
    /// Derived and client-only: route generation rebuilds them.
    static const ODB::Association1N<RoutingNode, Bend>& GetBendsAssociation();
    static const ODB::Association1N<RoutingNode, Transition>& GetTransitionsAssociation();

    ~RoutingNode() override;

    // Host slots.

    /// With a selection, the node moves only when the selection holds its plan point.
    void Transform(const TRANMAT& tm, const SelType* selection, const TransformEnv* environment) override;
    /// Takes the node tool settings' values under the mask, its bends' and transitions' ones too (outside
    /// feedback mode); the first error of the base or of a generated element's fill is returned.
    Int32 FillWithDefaults(const EDB::DefaultElem& defaults, const XQUtil::FieldMask& mask) override;
    /// Always true.
    bool IsSubElem() const override;
    /// True for the run's template node.
    bool IsDefaultSubElement() const override;
    /// The owner routing element.
    ODB::Ref<EDB::GeneralElem> GetOwnerElem() override;
    /// Pen 1.
    Int16 GetMainPenForSectionDisplay() const override;

    // The node's own slots, in slot order; the domain nodes supply them.

    /// Whether the node's settings differ from those of the run's template node.
    virtual bool IsCustomSubElement() const = 0;
    virtual ODB::Ref<Bend> CreateBend(const BendConstructionParameters& parameters) = 0;
    virtual ODB::Ref<Bend> CreateBendGenerator() = 0;
    virtual ODB::Ref<Transition> CreateTransition(const TransitionConstructionParameters& parameters) = 0;
    virtual ODB::Ref<Transition> CreateTransitionGenerator() = 0;

    // Position (model coordinates, metres).

    /// The stored position with the level of the run's home story added to z.
    Geometry::Vector3<double> GetPosition() const;
    /// Stores the position relative to the home story; split points keep their distance from the far node
    /// of each of the node's segments unless a SplitPointReferenceDistanceGuard lives.
    void SetPosition(const Geometry::Vector3<double>& newPosition);
    double GetLevel() const;
    /// Keeps x and y.
    void SetLevel(double level);

    RouteGeneration::PreferredTransitionPlacement GetPreferredTransitionPlacement() const;
    void SetPreferredTransitionPlacement(RouteGeneration::PreferredTransitionPlacement placement);
    QZ::Guid GetLogicalRoutingElemId() const;

    /// The owner routing element's first or last node.
    bool IsEndNode() const;

    /// Which neighbouring cross section the node uses: true for the outgoing one. End nodes answer false.
    bool ShouldUseNextCrossSectionDataForNode() const;
    /// Whether width and height of the node's cross section are exchanged at the node. End nodes and
    /// symmetric sections answer false.
    bool DimensionsAreSwapped() const;

    /// Equal placement, position (exactly), generators, end-node state, and connected elements at end nodes
    /// or bends elsewhere. Both nodes need their generators.
    bool IsEqualForRouteUpdater(const ODB::ConstRef<RoutingNode>& other) const;

    // Place in the run. A missing neighbour is null, a missing index 0xFFFFFFFF.

    static UInt32 GetIndex(const ODB::ConstRef<RoutingNode>& node);
    static ODB::Ref<RoutingNode> GetNextNode(const ODB::Ref<RoutingNode>& node);
    static ODB::ConstRef<RoutingNode> GetNextNode(const ODB::ConstRef<RoutingNode>& node);
    static ODB::Ref<RoutingNode> GetPreviousNode(const ODB::Ref<RoutingNode>& node);
    static ODB::ConstRef<RoutingNode> GetPreviousNode(const ODB::ConstRef<RoutingNode>& node);

    // Bends and transitions.

    /// The generator; in feedback mode a node other than the template node answers the template node's.
    static ODB::Ref<Bend> GetBendGenerator(const ODB::Ref<RoutingNode>& node);
    static ODB::ConstRef<Bend> GetBendGenerator(const ODB::ConstRef<RoutingNode>& node);
    static ODB::Ref<Transition> GetTransitionGenerator(const ODB::Ref<RoutingNode>& node);
    static ODB::ConstRef<Transition> GetTransitionGenerator(const ODB::ConstRef<RoutingNode>& node);
    /// The generators of the run's template node.
    static ODB::Ref<Bend> GetDefaultBend(const ODB::Ref<RoutingNode>& node);
    static ODB::ConstRef<Bend> GetDefaultBend(const ODB::ConstRef<RoutingNode>& node);
    static ODB::Ref<Transition> GetDefaultTransition(const ODB::Ref<RoutingNode>& node);
    static ODB::ConstRef<Transition> GetDefaultTransition(const ODB::ConstRef<RoutingNode>& node);

    /// The generated elements, in the order of the lists.
    static ODB::RefList<Bend> GetBends(const ODB::Ref<RoutingNode>& node);
    static ODB::ConstRefList<Bend> GetBends(const ODB::ConstRef<RoutingNode>& node);
    static ODB::RefList<Transition> GetTransitions(const ODB::Ref<RoutingNode>& node);
    static ODB::ConstRefList<Transition> GetTransitions(const ODB::ConstRef<RoutingNode>& node);
    static UInt32 GetBendCount(const ODB::ConstRef<RoutingNode>& node);
    static UInt32 GetTransitionCount(const ODB::ConstRef<RoutingNode>& node);
    /// Null past the end of the list.
    static ODB::Ref<Bend> GetBendAtIndex(const ODB::Ref<RoutingNode>& node, UInt32 index);
    static ODB::ConstRef<Bend> GetBendAtIndexConst(const ODB::ConstRef<RoutingNode>& node, UInt32 index);
    static ODB::Ref<Transition> GetTransitionAtIndex(const ODB::Ref<RoutingNode>& node, UInt32 index);
    static ODB::ConstRef<Transition> GetTransitionAtIndexConst(const ODB::ConstRef<RoutingNode>& node,
                                                               UInt32 index);
    /// 0 for every element: label data store it.
    static UInt32 GetBendIndex(const ODB::ConstRef<Bend>& bend);
    static UInt32 GetTransitionIndex(const ODB::ConstRef<Transition>& transition);

    /// The node whose generator or list holds the element; null when none.
    static ODB::Ref<RoutingNode> GetOwnerNode(const ODB::Ref<Bend>& bend);
    static ODB::ConstRef<RoutingNode> GetOwnerNodeConst(const ODB::ConstRef<Bend>& bend);
    static ODB::Ref<RoutingNode> GetOwnerNode(const ODB::Ref<Transition>& transition);
    static ODB::ConstRef<RoutingNode> GetOwnerNodeConst(const ODB::ConstRef<Transition>& transition);
    static bool IsGeneratorElem(const ODB::ConstRef<Bend>& bend);
    static bool IsGeneratorElem(const ODB::ConstRef<Transition>& transition);

protected:
    /// The domain node's dynamic class; a freshly generated logical id.
    explicit RoutingNode(const ODB::DynamicClass* dynamicClass);
    RoutingNode(const RoutingNode& other);
    RoutingNode& operator=(const RoutingNode& other);

private:
    ODB::ConstRef<RoutingElement> GetOwnerRoutingElement() const;
    double GetHomeStoryLevel() const;
    /// The node's incoming and outgoing segments; null at the ends of the run.
    ODB::ConstRef<RoutingSegment> GetIncomingSegment() const;
    ODB::ConstRef<RoutingSegment> GetOutgoingSegment() const;
    /// The answers of ShouldUseNextCrossSectionDataForNode and DimensionsAreSwapped, worked out afresh.
    bool CalculateUsesNextCrossSection() const;
    bool CalculateDimensionsAreSwapped() const;
};

}  // namespace MEPElem
