#pragma once

#include "Export.hpp"
#include "Fitting/Junction.hpp"
#include "Geometry/Line3D.hpp"
#include "Tee/TeeSizingMethod.hpp"

namespace MEPElem {

class RoutingNode;
class RoutingSegment;

/// A fitting that joins three runs of one domain at one point: ports 0 and 1 are the ends of its main axis
/// (the first and second main run), port 2 is its branch. Route generation makes one where a run ends on
/// another run's inside; the tee then derives everything from the three runs: its position (where the main
/// line comes nearest to the branch line), its vectors, its branch angle and, through associative cross
/// sections, the sizes of its ports. Lengths in metres, angles in radians.
///
/// Life cycle. A domain class creates it unconnected; tee forming connects port 0 to the first main run,
/// port 1 to the second and port 2 to the branch, then calls UpdateAssociativePorts and updates its derived
/// data. While all three ports are connected the stored base position and level are not used. When a run
/// is lost, the next UpdateAssociativePorts gives the ports plain cross sections holding the last sizes,
/// and the stored position governs again.
class MEP_API Tee : public Junction {
public:
    /// Abstract; "MEPElem::Tee".
    static ODB::DynamicClass dynamicClass;
    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }

    /// Which main run sizes the tee (default LargerMainSegment).
    static const ODB::InternalField<RouteGeneration::TeeSizingMethod, 0> mSizingMethod;
    /// Known to old data only: the branch angle (radians) is computed now.
    static const ODB::InternalField<double, 0> mBranchAngle;

    ~Tee() override;

    // Topology.

    /// True when every port has a connected routing segment.
    bool AllPortsAreConnectedToRoutingElements() const;
    /// The routing node at the branch port; null when none.
    static ODB::ConstRef<RoutingNode> GetBranchingRoutingNode(const ODB::ConstRef<Tee>& tee);
    static ODB::Ref<RoutingNode> GetBranchingRoutingNode(const ODB::Ref<Tee>& tee);
    /// The routing segment at the branch port; null when none.
    ODB::ConstRef<RoutingSegment> GetBranchingRoutingSegment() const;
    static bool IsBranchingRoutingNode(const ODB::ConstRef<Tee>& tee, const ODB::ConstRef<RoutingNode>& node);
    /// The node at the other end of the main axis; a node that is neither main node is reported and answers
    /// the node at port 0.
    static ODB::ConstRef<RoutingNode> GetOtherRoutingNodeOfMainAxis(const ODB::ConstRef<Tee>& tee,
                                                                    const ODB::ConstRef<RoutingNode>& node);
    static ODB::Ref<RoutingNode> GetOtherRoutingNodeOfMainAxis(const ODB::Ref<Tee>& tee,
                                                               const ODB::ConstRef<RoutingNode>& node);
    /// The main segment that sizes a tee by the method: the larger (of equal ones the first) or the smaller
    /// (of equal ones the second); null when either is.
    static ODB::ConstRef<RoutingSegment> GetDominantSegment(const ODB::ConstRef<RoutingSegment>& first,
                                                            const ODB::ConstRef<RoutingSegment>& second,
                                                            RouteGeneration::TeeSizingMethod method);
    /// The dominant one of the segments at ports 0 and 1, by the tee's own method.
    ODB::ConstRef<RoutingSegment> GetDominantRoutingSegmentOfMainAxis() const;
    /// A stored value other than the two known ones reads as LargerMainSegment.
    RouteGeneration::TeeSizingMethod GetSizingMethod() const;
    void SetSizingMethod(RouteGeneration::TeeSizingMethod method);

    // Geometry.

    /// The position that the three runs give: the zoom origin on the point of the main line nearest to the
    /// branch line. The node at port 0 when the runs form no tee there or the lines give no such point.
    Geometry::Vector3<double> CalculatePosition() const;
    /// Where main axis and branch meet, relative to the tee's position; port 0's position when they do not
    /// meet on the main axis.
    Geometry::Vector3<double> GetRelativeZoomOrigin() const;
    Geometry::Vector3<double> GetZoomOrigin() const;
    // Sizes of the ports, and the branch angle.

    /// Ports 0 and 1.
    virtual void SetWidth(double width);
    /// Port 2.
    virtual void SetBranchWidth(double width);
    virtual void SetBranchHeight(double height);
    /// Of port 0.
    virtual double GetWidth() const;
    /// Of port 2.
    virtual double GetBranchWidth() const;
    virtual double GetBranchHeight() const;
    /// In [0, pi/2]; pi/2 while not all ports are connected.
    virtual double GetBranchAngle() const;

    // Element slots.

    /// The MEP element's filling, then the sizing method from tee settings under the mask. Settings of
    /// another class are reported and filled all the same.
    Int32 FillWithDefaults(const EDB::DefaultElem& defaults, const XQUtil::FieldMask& mask) override;
    /// Same sizing method, branch-run attributes, lengths within 1e-5, branch-run story visibility, then the
    /// MEP element's comparison. False for an element that is no tee or a tee without branch run.
    bool IsEqualForRouteUpdater(const ODB::ConstRef<MEPElement>& other) const override;
    /// Always 0: the runs orient the tee.
    double GetBaseRotation() const override;
    /// Nothing.
    void SetBaseRotation(double angle) override;
    /// While connected, from the runs; otherwise the stored plan position. Level relative to the home story.
    Geometry::Point2<double> GetPosition2D() const override;
    void SetPosition2D(Geometry::Point2<double> position) override;
    double GetRelativeLevel() const override;
    void SetRelativeLevel(double level) override;
    /// Connected: ports 0 and 1 follow the dominant main run, port 2 the branch run. Otherwise every port
    /// that followed a run gets a plain cross section holding the last size.
    void UpdateAssociativePorts() override;
    static void UpdateAssociativePorts(const ODB::Ref<Tee>& tee);
    Geometry::Vector3<double> GetPosition() const override;
    /// Along the first main run towards the tee; (1, 0, 0) while not all ports are connected.
    Geometry::Vector3<double> GetDirVector() const override;
    /// Square to the direction, towards the far end of the branch; (0, 1, 0) while not all ports are
    /// connected.
    Geometry::Vector3<double> GetWidthVector() const override;
    /// A main port makes both main ports connectable to the partner. The branch port makes itself
    /// connectable and widens the main axis (straight length and height, never shrinking) where the
    /// partner would not fit.
    void AdjustPortToPort(const ODB::Ref<MEPPort>& ownPort, const ODB::ConstRef<MEPPort>& otherPort,
                          bool swapped) override;
    /// False: both main ends are alike.
    bool IsAsymmetrical() const override;
    /// A tee that has ports only updates their cross sections.
    void CreatePorts() override;

protected:
    explicit Tee(const ODB::DynamicClass* dynamicClass);
    Tee(const Tee& other);
    Tee(Tee&& other) noexcept;
    Tee& operator=(const Tee& other);
    Tee& operator=(Tee&& other) noexcept;

private:
    /// The branch angle, the connection data of each port from its run, the branch run's insulation and the
    /// calculator's lengths, then the MEP element's data.
    void UpdateDerivedDataInSymb(KPS::Parameters& parameters) const override;
};

/// True when the reference names a tee.
MEP_API bool IsTee(const ODB::ConstRef<ODB::Object>& object);
/// The reference when it names a tee; null otherwise.
MEP_API ODB::ConstRef<Tee> AsTeeRef(const ODB::ConstRef<EDB::GeneralElem>& element);
MEP_API ODB::Ref<Tee> AsTeeRef(const ODB::Ref<EDB::GeneralElem>& element);
inline ODB::ConstRef<Tee> AsTeeRef(const ODB::ConstRef<MEPElement>& element) {
    return AsTeeRef(ODB::ConstRef<EDB::GeneralElem>(element));
}
inline ODB::Ref<Tee> AsTeeRef(const ODB::Ref<MEPElement>& element) {
    return AsTeeRef(ODB::Ref<EDB::GeneralElem>(element));
}

/// True when the segment's end node lies within 1e-12 of its begin node.
MEP_API bool IsZeroLengthSegment(const ODB::ConstRef<RoutingSegment>& segment);
/// From the begin node's position to the end node's.
MEP_API Geometry::Line3D GetRoutingSegmentLine(const ODB::ConstRef<RoutingSegment>& segment);
/// The angle between the two segments' lines folded into [0, pi]; a segment of zero length is reported and
/// stands at a right angle to the other.
MEP_API double GetAngleOfSegments(const ODB::ConstRef<RoutingSegment>& first,
                                  const ODB::ConstRef<RoutingSegment>& second);

}  // namespace MEPElem
