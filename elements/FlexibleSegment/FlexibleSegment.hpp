#pragma once

#include "AttributeDatabase/AttributeIndex.hpp"
#include "Connector/ConnectorEnums.hpp"
#include "Export.hpp"
#include "FlexibleSegment/FlexibleSegmentGeometry.hpp"
#include "Foundation/FunctionRef.hpp"
#include "ObjectDatabase/Field.hpp"
#include "Segment/Segment.hpp"

namespace MEPElem {

class RoutingElement;

/// The element behind flexible ducts and pipes: a segment whose two ports sit at the ends of a free centre
/// line, port 0 at its start and port 1 at its end. The centre line is kept in the element's own frame, so
/// that moving or turning the element carries the curve along. The duct and pipe variants are the
/// constructible classes; the operations below expect both ports to exist.
///
/// Stored objects of the first releases kept the control points of a spline in "mControlPoints"; reading
/// one makes its centre line from them.
class MEP_API FlexibleSegment : public Segment {
public:
    /// Abstract; "MEP::FlexibleSegment", with its class history.
    static ODB::DynamicClass dynamicClass;
    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }

    /// Control points of old data, in the element's frame; deleted from the class.
    static const ODB::InternalField<QZ::Array<Geometry::Vector3<double>>, 0> mControlPoints;
    /// Kept for callers; nothing in the element reads or sets it.
    static const ODB::InternalField<bool, 0> mNeedsParamScriptUpdate;
    /// The centre line in the element's frame.
    static const ODB::InternalField<FlexibleSegmentGeometry, 0> mLocalGeometry;

    /// The resolution (steps per span) at which the length is measured and the port directions are set
    /// after construction.
    static constexpr double LengthResolution = 100.0;
    static constexpr double ConstructionResolution = 10.0;

    ~FlexibleSegment() override;

    /// The centre line in model coordinates.
    FlexibleSegmentGeometry GetGeometry() const;
    /// The stored centre line, in the element's frame.
    const FlexibleSegmentGeometry& GetLocalGeometry() const;
    /// Takes a centre line in model coordinates and tells the variant (OnGeometryUpdated).
    void SetGeometry(FlexibleSegmentGeometry geometry);

    /// Metres along the centre line, with the ports' directions and width vectors at its ends; 0 for an
    /// empty centre line.
    double GetLength() const;

    /// Each applies to port 0, then to port 1.
    void SetShape(ConnectorShape shape);
    void SetWidth(double width);
    void SetHeight(double height);
    void SetMEPSystem(const ADB::AttributeIndex& system);

    /// Marks each own port connected when its partner is given and turns both ports along the centre line,
    /// facing the partners; unit vectors. Nothing for an empty centre line.
    void UpdatePortDirections(const ODB::ConstRef<MEPPort>& startPort, const ODB::ConstRef<MEPPort>& endPort,
                              double resolution);

    /// True when `port` lies at an end of the run (its centre line, through the end segment's alignment),
    /// no port is connected there, and the own port of that index (0 or 1) has the run's domain and MEP
    /// system. Shapes and sizes do not count.
    bool CanConnectToRoutingElement(const ODB::ConstRef<RoutingElement>& element, UInt32 ownPortIndex,
                                    ODB::Ref<MEPPort> port) const;
    /// Joins the run end at which `port` lies to the own port of that index, after both own ports took the
    /// run's MEP system: 0. BadParameter (-7003), with nothing changed, for a null run or port, a run without
    /// segments, an index above 1 or a port at neither end.
    Int32 ConnectToRoutingElement(const ODB::Ref<RoutingElement>& element, UInt32 ownPortIndex,
                                  const ODB::Ref<MEPPort>& port);

    bool NeedsParamScriptUpdate() const;
    void SetNeedsParamScriptUpdate(bool needsUpdate);

    /// Fills from flexible-segment tool settings and keeps the ports' directions (those longer than 1e-5)
    /// and connected flags. Other MEP settings are reported and used; settings of no MEP class are reported
    /// and give InvalidArgument (-50), changing nothing; a part that leaves the element fewer than two ports
    /// gives BadParameter (-7003).
    Int32 FillWithDefaults(const EDB::DefaultElem& defaults, const XQUtil::FieldMask& mask) override;
    /// Places the element, takes the centre line, sizes and system, joins the end port and the runs at
    /// either end, and turns the ports along the centre line. Parameters of another class are reported and
    /// only placed.
    void ApplyConstructionParameters(const MEPElementConstructionParameters& parameters) override;

protected:
    explicit FlexibleSegment(const ODB::DynamicClass* dynamicClass);
    FlexibleSegment(const FlexibleSegment& other);
    FlexibleSegment& operator=(const FlexibleSegment& other);

private:
    /// For old data: the spline through the stored control points, less those that repeat the point before
    /// them within 1e-5 (the empty centre line where fewer than two remain); the base's answer for any other
    /// field.
    ODB::FieldValue CalculateNewField(const ODB::FieldId& field) const override;

    /// Port 0, then port 1, those of them that exist.
    void ForEachEndPort(QZ::FunctionRef<void(MEPPort&)> change);

    /// After every SetGeometry; nothing here.
    virtual void OnGeometryUpdated();
};

/// True for an object of a flexible-segment class.
MEP_API bool IsFlexibleSegment(const ODB::ConstRef<ODB::Object>& object);

}  // namespace MEPElem
