#pragma once

#include "Connector/ConnectionType.hpp"
#include "Connector/ConnectorEnums.hpp"
#include "Export.hpp"
#include "Foundation/Containers.hpp"
#include "Segment/Segment.hpp"

namespace MEPElem {

class MEPCrossSectionData;
class RigidSegmentConstructionParameters;
class RoutingSegment;

/// The straight, cut-to-length piece that route generation places on a routing segment between the fittings
/// at its nodes. It never stands alone: a routing segment owns it, either as its generator (the template of
/// the settings of the leg's pieces) or in its ordered list of derived pieces.
///
/// Ports. Port 0 is the begin end, port 1 the far end; port k >= 2 is hole k - 2, an opening in the side
/// wall where a take-off connects. Port k owns row k + 1 of the connection arrays. Holes are added and
/// removed at the end only, so hole i is always port i + 2. The end ports' cross sections follow the routing
/// segment's once the piece is owned and is no default sub-element.
///
/// Geometry follows the routing segment: Transform does nothing, and route generation sets length,
/// position and orientation through ApplyConstructionParameters.
class MEP_API RigidSegment : public Segment {
public:
    /// What the shared creation of generated elements needs to know of the rigid-segment family.
    struct GeneratedFamily {
        using Owner = RoutingSegment;
        using ConstructionParameters = RigidSegmentConstructionParameters;
        /// The roles in which a new piece joins its routing segment: as its generator, or in its list.
        static const XQElem::SubElementRole& GeneratorRole();
        static const XQElem::SubElementRole& DerivedRole();
        /// The segment's generator piece, from which derived pieces take their settings; null when none.
        static ODB::ConstRef<EDB::GeneralElem> GetGenerator(const ODB::ConstRef<RoutingSegment>& segment);
        /// The routing segment that owns the piece; null when none does.
        static ODB::Ref<RoutingSegment> GetOwner(const ODB::Ref<EDB::GeneralElem>& rigidSegment);
        /// Whether the piece is its segment's generator.
        static bool IsGenerator(const ODB::ConstRef<EDB::GeneralElem>& rigidSegment);
    };

    /// How the library part draws the piece in the floor plan ("qz_symb_display_option_id").
    enum class FloorPlanDisplayOption : Int32 { Symbolic = 0, Detailed = 1 };

    /// Abstract; "MEP::RigidSegment", version 1.1, one field.
    static ODB::DynamicClass dynamicClass;
    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }

    /// Length of the piece, metres; 1.0 by default.
    static const ODB::InternalField<double, 0> mLength;

    ~RigidSegment() override;

    /// A deleted hole port leaves the piece in place; a lost end port deletes it, as for every element.
    void ObjectDeleted(const ODB::Association& association, const ODB::Object& deletedPartner) override;
    /// Nothing: the geometry is route generation's.
    void Transform(const TRANMAT& tm, const SelType* selection, const TransformEnv* environment) override;

    /// The generator piece of the owning routing segment, whose settings derived pieces follow; null for a
    /// default sub-element and for a piece that no routing segment owns.
    ODB::Ref<EDB::GeneralElem> GetDerivationSource() override;
    /// Equal port counts and insulation (with thickness within 1e-5): the route updater may keep the piece.
    /// Length, place and size do not count. False for an element that is no rigid segment.
    bool IsEqualForRouteUpdater(const ODB::ConstRef<MEPElement>& other) const override;
    /// Gives each end port without an associative cross section one that follows the routing segment.
    /// Nothing for a piece without routing segment or routing element, for a default sub-element, or without
    /// both end ports.
    void UpdateAssociativePorts() override;
    /// The base's rows, the override parameters, "MEP_StraightLength", and the routing segment's connection
    /// type (when the catalogue has it), flange size and wall thickness in rows 1 and 2. Nothing without
    /// routing segment or element, or without both end ports.
    void UpdateDerivedDataInSymb(KPS::Parameters& parameters) const override;
    /// The number of holes.
    UInt32 GetExtraPortCount() const override;
    /// The length, then the base's placement from position and vectors.
    void ApplyConstructionParameters(const MEPElementConstructionParameters& parameters) override;
    /// Metres; 0.0 here, whatever the argument.
    virtual double GetMinimumLength(bool unused) const;

    // Holes. The parameter list is a working copy of the element's parameters that the caller writes back.

    /// Appends a port for port 0's connector class and its row: name, style-1 connection type, connector
    /// class, the routing segment's wall thickness and port 0's MEP system.
    void AddNewHole(KPS::Parameters& parameters);
    /// Lowers the count and detaches the last hole; nothing with two connections or fewer. The element is
    /// never deleted by it, and the connection arrays keep their size.
    void DeleteLastHole(KPS::Parameters& parameters);
    /// The hole's cross section; reported and null for an index past the last hole.
    ODB::ConstRef<MEPCrossSectionData> GetHoleCrossSection(UInt32 holeIndex) const;
    /// Reported and changes nothing for an index past the last hole.
    void SetHoleCrossSection(UInt32 holeIndex, const ODB::Ref<MEPCrossSectionData>& crossSection);
    /// Writes the hole's place (on the outer face of the wall, relative to the element's position, in model
    /// axes), direction, width vector and MEP system into row holeIndex + 3. Nothing for an index past the
    /// last hole.
    void UpdateHolePosition(KPS::Parameters& parameters, UInt32 holeIndex,
                            const Geometry::Vector3<double>& refLinePoint,
                            const Geometry::Vector3<double>& direction,
                            const Geometry::Vector3<double>& width) const;
    /// Moves a point of the reference line to the outer face of the wall on the given side: by half the width
    /// along the width vector (either way), by half the height in every other direction, plus the wall.
    Geometry::Vector3<double> ProjectRefLineCoordToSide(const Geometry::Vector3<double>& refLinePoint,
                                                        const Geometry::Vector3<double>& side) const;

    double GetLength() const;
    /// Stores the value as it is.
    void SetLength(double length);
    /// Detailed for any stored value but 0.
    FloorPlanDisplayOption GetFloorPlanDisplayOption() const;
    void SetFloorPlanDisplayOption(FloorPlanDisplayOption option);

    /// The routing segment that owns the piece; null when none does.
    ODB::ConstRef<RoutingSegment> GetOwnerRoutingSegment() const;

protected:
    explicit RigidSegment(const ODB::DynamicClass* dynamicClass);
    RigidSegment(const RigidSegment& other);
    RigidSegment& operator=(const RigidSegment& other);

    /// The depths that the connectors of ports 0 and 1 take up for the routing segment's connection type.
    double GetEndConnectorDepths() const;

private:
    bool HasOwningRoutingElement() const;
};

/// True when the object behind the reference is a reference element cache: elements shown from another
/// project, under which nothing is generated.
MEP_API bool IsReferenceElemCache(const ODB::ConstRef<ODB::Object>& object);

/// Copies of the catalogue's connection types of the style and connector class, in catalogue order.
MEP_API QZ::Array<ConnectionType> GetConnectionTypesOfStyleAndClass(ConnectionStyle style,
                                                                    ConnectorClass connectorClass);

}  // namespace MEPElem
