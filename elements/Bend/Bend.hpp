#pragma once

#include "Connector/ConnectorEnums.hpp"
#include "Export.hpp"
#include "Fitting/Fitting.hpp"
#include "ObjectDatabase/Id.hpp"

namespace MEPPreferences {
class PreferenceTable;
}

namespace XQElem {
class SubElementRole;
}

namespace MEPElem {

class BendConstructionParameters;
class DEPRECATED_PreferenceData;
class RoutingNode;

/// How the library part sizes the bend: by a centre-line radius, or by throat lengths. The library part
/// reports the value; no other one is defined.
enum class BendStyle : Int32 { RadiusBased = 1, ThroatBased = 2 };

/// Passed to the library part unchanged.
using BendType = Int32;

/// The elbow that route generation places at an inner node of a run where the run turns. It is a
/// sub-element of its routing node (the node's generator bend, which carries the run's bend settings, or one
/// of the bends derived from it). Port 0 lies on the incoming leg, port 1 on the outgoing one; their cross
/// sections follow the node (AssociativeBendCrossSectionData). Lengths in metres, angles in radians unless a
/// name says degrees.
///
/// Life cycle. A domain variant constructs it; its creation fills it from tool settings, connects it to its
/// node, makes its ports follow the node (UpdateAssociativePorts) and places it
/// (ApplyConstructionParameters). Route generation repeats the last two steps on every update.
class MEP_API Bend : public Fitting {
public:
    /// What the shared creation of generated fittings needs to know of the bend family.
    struct GeneratedFamily {
        using Owner = RoutingNode;
        using ConstructionParameters = BendConstructionParameters;
        /// The roles in which a new bend joins its node: as its generator, or in its list of bends.
        static const XQElem::SubElementRole& GeneratorRole();
        static const XQElem::SubElementRole& DerivedRole();
        /// The node's generator bend, from which derived bends take their settings; null when none.
        static ODB::ConstRef<EDB::GeneralElem> GetGenerator(const ODB::ConstRef<RoutingNode>& node);
        /// The node that owns the bend; null when none does.
        static ODB::Ref<RoutingNode> GetOwner(const ODB::Ref<EDB::GeneralElem>& bend);
        /// Whether the bend is its node's generator.
        static bool IsGenerator(const ODB::ConstRef<EDB::GeneralElem>& bend);
    };

    /// Abstract; "MEPElem::Bend".
    static ODB::DynamicClass dynamicClass;
    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }

    /// Bend angle, degrees (default 90).
    static const ODB::InternalField<double, 0> mBendAngleDeg;
    /// Bend radius divided by the port width (default 1).
    static const ODB::InternalField<double, 0> radiusFactor;
    /// Known to old data only.
    static const ODB::InternalField<Int32, 0> sizingMethod;
    static const ODB::InternalField<DEPRECATED_PreferenceData, 0> preferenceData;

    /// Preference table (left, one) to bends (right, many).
    static const ODB::Association1N<MEPPreferences::PreferenceTable, Bend>& GetPreferencesBendAssociation();

    ~Bend() override;

    // Geometry.

    double GetAngle() const;
    void SetAngle(double angle);
    double GetRadiusFactor() const;
    /// Stored as given; the tool settings keep it in range.
    void SetRadiusFactor(double factor);
    static double CalculateRadius(double width, double factor);
    /// The distance from the node to a port along its leg. A style that is not defined cuts back as a
    /// radius-based one.
    static double CalculateCutbackLength(double angle, double width, double radius, BendStyle style);
    /// The radius of the bend's geometry: port 0's width times the factor, or the elbow entry of the
    /// preference table for a circular bend that follows its run with a DN.
    double GetRadius() const;
    double GetThroatLength() const;
    /// Of port 0.
    double GetWidth() const;
    double GetHeight() const;
    ConnectorShape GetShape() const;
    /// Of the port with the given index; a pipe bend adds the connector depth of the adjacent leg's
    /// connection type.
    double GetCutbackLength(int portIndex) const;
    /// The corner point: where the lines of the two ports meet; the origin when they do not meet in one
    /// point.
    Geometry::Vector3<double> GetZoomOrigin() const;

    // Library-part style.

    BendStyle GetStyle() const;
    BendType GetType() const;
    void SetStyle(BendStyle style);
    void SetType(BendType type);

    // Preference table.

    static ODB::ConstRef<MEPPreferences::PreferenceTable> GetPreferenceTable(const ODB::ConstRef<Bend>& bend);
    static ODB::Ref<MEPPreferences::PreferenceTable> GetPreferenceTable(const ODB::Ref<Bend>& bend);
    static ODB::ConstRefList<Bend> GetConnectedBends(
        const ODB::ConstRef<MEPPreferences::PreferenceTable>& table);
    static ODB::RefList<Bend> GetConnectedBends(const ODB::Ref<MEPPreferences::PreferenceTable>& table);
    /// Reconnects a bend that has a table, connects one that has none.
    static void Connect(const ODB::Ref<MEPPreferences::PreferenceTable>& table, const ODB::Ref<Bend>& bend);
    /// The null id removes the link. A table that does not exist yet is kept pending and linked once the
    /// bend is added to the project; a later choice replaces a pending one.
    void SetPreferenceTable(const ODB::Id& tableId);
    /// The id that waits for its table; null when none does.
    const ODB::Id& GetPendingPreferenceTableId() const { return mPendingPreferenceTableId; }

    // Element slots.

    /// Links a pending preference table that now exists.
    void AddedToDatabase(bool opened) override;
    /// Nothing: route generation places bends.
    void Transform(const TRANMAT& tm, const SelType* selection, const TransformEnv* environment) override;
    /// Takes the radius factor and the preference table from bend settings; other settings are reported and
    /// take the MEP element's steps only.
    Int32 FillWithDefaults(const EDB::DefaultElem& defaults, const XQUtil::FieldMask& mask) override;
    /// The node's generator bend; null for a default sub-element.
    ODB::Ref<EDB::GeneralElem> GetDerivationSource() override;
    /// False, after a report, for an element that is no bend.
    bool IsEqualForRouteUpdater(const ODB::ConstRef<MEPElement>& other) const override;
    /// Gives both ports a cross section that follows the owner node.
    void UpdateAssociativePorts() override;
    bool DerivedDataCanBeUpdated(const KPS::ParameterGetter& parameters) const override;
    /// The MEP element's data, the run's override parameters, the legs' connection data, the angle in
    /// degrees and the size parameters of the style.
    void UpdateDerivedDataInSymb(KPS::Parameters& parameters) const override;
    /// Makes both ports connectable to the partner, whichever was given.
    void AdjustPortToPort(const ODB::Ref<MEPPort>& ownPort, const ODB::ConstRef<MEPPort>& otherPort,
                          bool swap) override;
    /// Angle, then the MEP element's placement, then with both vectors the rotation and the position one
    /// cutback before the node. Other parameters than a bend's take the MEP element's placement only.
    void ApplyConstructionParameters(const MEPElementConstructionParameters& parameters) override;
    /// Whether a connector's depth comes on top of the cutback (pipes).
    virtual bool IsConnectorDepthExcludedFromCutback() const = 0;

protected:
    explicit Bend(const ODB::DynamicClass* dynamicClass);
    Bend(const Bend& other);
    Bend(Bend&& other) noexcept;
    Bend& operator=(const Bend& other);
    Bend& operator=(Bend&& other) noexcept;

private:
    void UpdateRadius(KPS::Parameters& parameters) const;
    void RaiseFromPreferenceData();
    /// The bend's owner node; null when it has none.
    ODB::ConstRef<RoutingNode> GetOwnerNode() const;

    ODB::Id mPendingPreferenceTableId;
};

/// True when the reference names a bend.
MEP_API bool IsBend(const ODB::ConstRef<ODB::Object>& object);
/// The reference when it names a bend; null otherwise.
MEP_API ODB::ConstRef<Bend> AsBendRef(const ODB::ConstRef<EDB::GeneralElem>& element);
MEP_API ODB::Ref<Bend> AsBendRef(const ODB::Ref<EDB::GeneralElem>& element);

}  // namespace MEPElem
