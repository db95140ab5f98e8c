#pragma once

#include "Export.hpp"
#include "Geometry/Vector3.hpp"
#include "ObjectDatabase/Ref.hpp"

namespace MEPElem {
class MEPElement;
class RoutingElement;
class RoutingNode;
class RoutingSegment;
}  // namespace MEPElem

namespace MEPElem::RouteGeneration {

/// Three runs that end at one point, sorted into the two main runs that are in line and the branch that is
/// in line with neither. A generated tee joins the first main at port 0, the second main at port 1 and the
/// branch at port 2. The record is valid only when the three runs form a tee there; otherwise all three
/// references are null.
class MEP_API RoutingElementsAroundTee {
public:
    RoutingElementsAroundTee(const ODB::ConstRef<RoutingElement>& a, const ODB::ConstRef<RoutingElement>& b,
                             const ODB::ConstRef<RoutingElement>& c,
                             const Geometry::Vector3<double>& position);
    /// The runs connected at the element's ports 0, 1 and 2, in that order.
    RoutingElementsAroundTee(const ODB::ConstRef<MEPElement>& element,
                             const Geometry::Vector3<double>& position);
    RoutingElementsAroundTee(const RoutingElementsAroundTee& other);
    RoutingElementsAroundTee& operator=(const RoutingElementsAroundTee& other);
    ~RoutingElementsAroundTee();

    bool IsValid() const { return valid; }
    const ODB::ConstRef<RoutingElement>& GetBranch() const { return branch; }
    const ODB::ConstRef<RoutingElement>& GetFirstMain() const { return firstMain; }
    /// Of the two in-line runs, the one whose segment lies closer to the far end of the branch segment.
    const ODB::ConstRef<RoutingElement>& GetSecondMain() const { return secondMain; }
    const Geometry::Vector3<double>& GetPosition() const { return position; }

    /// The end segments of the three runs at the position; null for an invalid record.
    ODB::ConstRef<RoutingSegment> GetBranchSegment() const;
    ODB::ConstRef<RoutingSegment> GetFirstMainSegment() const;
    ODB::ConstRef<RoutingSegment> GetSecondMainSegment() const;

    /// Whether an end node and an inner node of another run, both at the position, can be joined by a tee:
    /// two of the three segments that meet there are in line.
    static bool CanFormTeeAtNodes(const ODB::ConstRef<RoutingNode>& a, const ODB::ConstRef<RoutingNode>& b,
                                  const Geometry::Vector3<double>& position);

private:
    void Classify(const ODB::ConstRef<RoutingElement>& a, const ODB::ConstRef<RoutingElement>& b,
                  const ODB::ConstRef<RoutingElement>& c);
    bool AreInLineAtPosition(const ODB::ConstRef<RoutingElement>& x,
                             const ODB::ConstRef<RoutingElement>& y) const;
    ODB::ConstRef<RoutingElement> SelectSecondMain(const ODB::ConstRef<RoutingElement>& x,
                                                   const ODB::ConstRef<RoutingElement>& y,
                                                   const ODB::ConstRef<RoutingElement>& z) const;

    bool valid = false;
    ODB::ConstRef<RoutingElement> branch;
    ODB::ConstRef<RoutingElement> firstMain;
    ODB::ConstRef<RoutingElement> secondMain;
    Geometry::Vector3<double> position;
};

/// The run's first node when it lies at the point (squared distance below 1e-24), else its last node when
/// that one does, else null. Node levels come from story levels, so an exact comparison would miss.
MEP_API ODB::ConstRef<RoutingNode> GetEndNodeAtPosition(const ODB::ConstRef<RoutingElement>& element,
                                                        const Geometry::Vector3<double>& point);
MEP_API ODB::Ref<RoutingNode> GetEndNodeAtPosition(const ODB::Ref<RoutingElement>& element,
                                                   const Geometry::Vector3<double>& point);
/// The run's first segment when its first node lies at the point, else its last segment when its last node
/// does, else null.
MEP_API ODB::ConstRef<RoutingSegment> GetEndSegmentAtPosition(const ODB::ConstRef<RoutingElement>& element,
                                                              const Geometry::Vector3<double>& point);
/// Both segments have length and lie on one line, in either sense.
MEP_API bool AreSegmentsColinear(const ODB::ConstRef<RoutingSegment>& first,
                                 const ODB::ConstRef<RoutingSegment>& second);
/// The angle between the two segments' directions, folded into [0, π] (radians); a segment without length is
/// reported and stands at a right angle.
MEP_API double GetAngleBetweenSegments(const ODB::ConstRef<RoutingSegment>& first,
                                       const ODB::ConstRef<RoutingSegment>& second);

}  // namespace MEPElem::RouteGeneration
