#pragma once

#include <unordered_map>

#include "Export.hpp"
#include "Foundation/Containers.hpp"
#include "ObjectDatabase/Ref.hpp"
#include "RouteGenerator/RefLineAdapter.hpp"

namespace MEPElem {
class RoutingElement;
class RoutingNode;
class RoutingSegment;
}  // namespace MEPElem

namespace MEPElem::RouteCalculation {

/// The reference line of a routing element: its node positions in run order, and the width vectors of the
/// ports that its two ends are connected to. An adapter is a small value made for one question or one
/// calculation; it caches nothing. An adapter of a null element answers as an empty run.
class MEP_API RoutingElementRefLineAdapter final : public RefLineAdapter {
public:
    explicit RoutingElementRefLineAdapter(const ODB::ConstRef<RoutingElement>& element);
    /// The run that owns the node or segment; null when it has no owner.
    explicit RoutingElementRefLineAdapter(const ODB::ConstRef<RoutingNode>& node);
    explicit RoutingElementRefLineAdapter(const ODB::ConstRef<RoutingSegment>& segment);
    /// Shares the reference.
    RoutingElementRefLineAdapter(const RoutingElementRefLineAdapter& other);
    /// Takes the reference over and leaves the source holding the null reference.
    RoutingElementRefLineAdapter(RoutingElementRefLineAdapter&& other) noexcept;
    RoutingElementRefLineAdapter& operator=(const RoutingElementRefLineAdapter& other);
    RoutingElementRefLineAdapter& operator=(RoutingElementRefLineAdapter&& other) noexcept;
    ~RoutingElementRefLineAdapter() override;

    unsigned GetLastSegmentIndex() const override;
    unsigned GetLastNodeIndex() const override;

    const ODB::ConstRef<RoutingElement>& GetRoutingElement() const { return element; }

private:
    Geometry::Vector3<double> GetCoordOfNode(unsigned nodeIndex) const override;
    Geometry::Vector3<double> GetBeginCoordOfSegment(unsigned segmentIndex) const override;
    Geometry::Vector3<double> GetEndCoordOfSegment(unsigned segmentIndex) const override;
    /// The own width vector of the port connected at the run's end (begin); nothing when none is.
    QZ::Optional<Geometry::Vector3<double>> GetWidthVectorFromEndConnection(
        bool lookThroughTees) const override;
    QZ::Optional<Geometry::Vector3<double>> GetWidthVectorFromBeginConnection(
        bool lookThroughTees) const override;
    /// Those of the innermost FixedRefLineScope of the run, if one lives.
    const RefLineAnswers* GetFixedAnswers() const override;
    /// True for a segment that measures its split points from its end node: reversing a run swaps that node.
    bool IsSeenFromEndNode(unsigned segmentIndex) const override;

    ODB::ConstRef<RoutingElement> element;
};

/// What a node of a fixed run answers about its place and its cross section, kept from the first time it
/// is asked.
struct FixedNodeAnswers {
    QZ::Optional<Geometry::Vector3<double>> position;
    QZ::Optional<bool> usesNextSection;
    QZ::Optional<bool> dimensionsSwapped;
};

/// Declares that the run's nodes, its segments' cross sections and its end connections stay as they are
/// while the object lives, as they do through one generation of the run's parts. Meanwhile every adapter of
/// the run answers directions and width vectors from a table made once, so that a long stack of risers
/// costs no more than a level run, and its nodes keep their positions and what they worked out about their
/// cross sections (until a node is moved or a cross section is written after all). The answers are the
/// same as without it. Scopes nest; main thread only.
class MEP_API FixedRefLineScope {
public:
    explicit FixedRefLineScope(const ODB::ConstRef<RoutingElement>& element);
    FixedRefLineScope(const FixedRefLineScope&) = delete;
    FixedRefLineScope& operator=(const FixedRefLineScope&) = delete;
    ~FixedRefLineScope();

    /// The answers of the innermost scope of the run; null when none lives.
    static const RefLineAnswers* Find(const RoutingElement* element);
    /// The kept answers of a node of a run with a live scope, empty at first; null when no scope of the
    /// node's run lives. Valid until the next call that may forget them.
    static FixedNodeAnswers* FindNodeAnswers(const RoutingNode& node);
    /// Forgets what every live scope keeps for its nodes: a node moved or a segment's cross section changed.
    static void ForgetNodeAnswers();
    /// Grows whenever a scope begins or ends or its node answers are forgotten: with the database's change
    /// stamp it tells when an answer worked out under the live scopes may still be kept.
    static UInt64 GetEpoch() { return epoch; }

private:
    ODB::ConstRef<RoutingElement> element;
    RefLineAnswers answers;
    std::unordered_map<const RoutingNode*, FixedNodeAnswers> nodeAnswers;
    FixedRefLineScope* outer;
    static UInt64 epoch;
};

/// The run itself, followed by the branch runs met at the tees along its main line, looking backwards from
/// its begin and then forwards from its end. A run connected to no tee gives a list of just itself. Each tee
/// is passed along its main axis once, so a ring ends; a branch met twice is listed twice.
MEP_API ODB::RefList<RoutingElement> CollectRoutingElementsPastBranches(
    const ODB::Ref<RoutingElement>& element);

}  // namespace MEPElem::RouteCalculation
