#pragma once

#include "Export.hpp"
#include "Fitting/Fitting.hpp"

namespace MEPPreferences {
class PreferenceTable;
}

namespace MEPElem {

class MEPPort;
class RoutingNode;
class TransitionConstructionParameters;

/// The fitting that a run places at a routing node where its cross section changes in size or shape, or
/// where the centre line steps sideways. It has exactly two ports: port 0 is the begin side, port 1 the end
/// side; both carry cross sections that follow the run around the owner node, so the transition always spans
/// from the section before it to the section after it.
///
/// Life cycle. A transition exists only as a sub-element of a routing node: as the node's generator (the
/// template that carries the node's transition settings) or as a transition that route generation derived
/// from it. The domain classes create it, fill it from tool settings, attach it to the node, make its ports
/// follow the node (UpdateAssociativePorts) and place it (ApplyConstructionParameters). Each time the host
/// regenerates its library-part data, the length is computed again from the current port sizes.
///
/// Lengths in metres, the slope angle in radians. The offsets are the end centre minus the begin centre, in
/// the begin side's width (Y) and height (Z) directions.
class MEP_API Transition : public Fitting {
public:
    /// What the duct, pipe and cable-carrier transitions need of their family to be created at a node.
    struct GeneratedFamily {
        using Owner = RoutingNode;
        using ConstructionParameters = TransitionConstructionParameters;
        /// The roles in which a new transition joins its node: as its generator, or in its list.
        static const XQElem::SubElementRole& GeneratorRole();
        static const XQElem::SubElementRole& DerivedRole();
        /// The node's generator transition, from which derived transitions take their settings.
        static ODB::ConstRef<EDB::GeneralElem> GetGenerator(const ODB::ConstRef<RoutingNode>& node);
        /// The node that owns the transition; null when none does.
        static ODB::Ref<RoutingNode> GetOwner(const ODB::Ref<EDB::GeneralElem>& transition);
        static bool IsGenerator(const ODB::ConstRef<EDB::GeneralElem>& transition);
    };

    /// Abstract; "MEPElem::Transition".
    static ODB::DynamicClass dynamicClass;
    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }

    /// The slope angle of the wall against the centre line; default pi/3.
    static const ODB::InternalField<double, 0> angle;
    static const ODB::InternalField<double, 0> mTransitionOffsetY;
    static const ODB::InternalField<double, 0> mTransitionOffsetZ;

    /// Preference table (left, one) to transitions (right, many). No operation of the transition uses it.
    static const ODB::Association1N<MEPPreferences::PreferenceTable, Transition>&
    GetPreferenceTableAssociation();

    /// The length that a wall sloping at `slopeAngle` needs for the larger of the two steps between the
    /// sides, |bw - ew| / 2 + |oy| and |bh - eh| / 2 + |oz|: tan(angle) times that step. An angle within 1e-7
    /// of 0 gives 0; a step within 1e-5 of 0 (a change of shape only) gives the begin width.
    static double CalculateLength(double beginWidth, double beginHeight, double endWidth, double endHeight,
                                  double offsetY, double offsetZ, double slopeAngle);

    ~Transition() override;

    double GetAngle() const;
    void SetAngle(double slopeAngle);
    double GetOffsetY() const;
    void SetOffsetY(double offset);
    double GetOffsetZ() const;
    void SetOffsetZ(double offset);
    /// "MEP_StraightLength" of the element's own parameters.
    double GetLength() const;
    /// Computes the length from the ports' sizes, the offsets and the angle and hands it to SetLength.
    void UpdateLength(KPS::Parameters& parameters) const;

    // Host and element slots.

    /// Takes the angle under the mask, after the base filling; the tool settings must be transition
    /// settings. The preference table id is not taken over.
    Int32 FillWithDefaults(const EDB::DefaultElem& defaults, const XQUtil::FieldMask& mask) override;
    /// The owner node's generator transition, whose settings are this one's source; null for a default
    /// sub-element or without an owner node.
    ODB::Ref<EDB::GeneralElem> GetDerivationSource() override;
    /// Equal lengths and angles (1e-5) and the base's equality; false for an element that is no transition.
    bool IsEqualForRouteUpdater(const ODB::ConstRef<MEPElement>& other) const override;
    /// Makes both ports' cross sections follow the owner node; nothing for a default sub-element, without an
    /// owner node or its run, or without two ports.
    void UpdateAssociativePorts() override;
    /// False without an owner node or run, without two ports, and for a derived transition at an open run
    /// end; otherwise the base's answer.
    bool DerivedDataCanBeUpdated(const KPS::ParameterGetter& parameters) const override;
    /// The ends' connection data, the base's data, the run's override parameters, the offsets and the length.
    void UpdateDerivedDataInSymb(KPS::Parameters& parameters) const override;
    /// Takes the offsets of TransitionConstructionParameters, then places the element as the base does.
    void ApplyConstructionParameters(const MEPElementConstructionParameters& parameters) override;

    // Own slots.

    /// The port of the narrower cross section (port 0 on a tie); null when a port is missing.
    virtual ODB::ConstRef<MEPPort> GetNarrowerEnd() const;
    /// The other port; null when GetNarrowerEnd is null.
    virtual ODB::ConstRef<MEPPort> GetWiderEnd() const;
    /// Writes "MEP_StraightLength".
    virtual void SetLength(KPS::Parameters& parameters, double length) const;

protected:
    explicit Transition(const ODB::DynamicClass* dynamicClass);
    Transition(const Transition& other);
    Transition& operator=(const Transition& other);

private:
    /// The node that owns this transition; null when none does.
    ODB::ConstRef<RoutingNode> GetOwnerNodeOfThis() const;
};

}  // namespace MEPElem
