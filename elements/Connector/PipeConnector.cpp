/*
 * Gives pipe ports their diameter, depth, sex, nominal diameter and wall thickness, all kept in
 * the port's row of the owner's parameters. Numbers and the sex go to the numeric array, the
 * nominal diameter to the string array under the same row number. Each setter opens its own
 * WriteOwnerParameters step and marks what it made dirty. SetToConnectable builds on these
 * accessors to fit the port to a partner.
 */
#include "Connector/PipeConnector.hpp"

#include "AddParWrapper.hpp"
#include "MEPElement/MEPElement.hpp"
#include "PartRuntime/Parameters.hpp"

namespace MEPElem {

namespace {

/// The sex a partner needs: male and female swap, neutral stays; nothing for a value outside the three.
QZ::Optional<ConnectionSex> MirroredSex(ConnectionSex sex) {
    // There is no default case, so a stored integer outside the enumerators drops to the nullopt
    // below, and SetToConnectable then leaves the sex as it is.
    switch (sex) {
        case ConnectionSex::Neutral: return ConnectionSex::Neutral;
        case ConnectionSex::Male: return ConnectionSex::Female;
        case ConnectionSex::Female: return ConnectionSex::Male;
    }
    return std::nullopt;
}

}  // namespace

PipeConnector::PipeConnector() : DomainConnector(&dynamicClass) {}
PipeConnector::PipeConnector(const ODB::DynamicClass* dynamicClass) : DomainConnector(dynamicClass) {}
PipeConnector::PipeConnector(const PipeConnector& other) = default;
PipeConnector::PipeConnector(PipeConnector&& other) noexcept = default;
PipeConnector& PipeConnector::operator=(const PipeConnector& other) = default;
PipeConnector& PipeConnector::operator=(PipeConnector&& other) noexcept = default;
PipeConnector::~PipeConnector() = default;

// The style comes from the argument, not from the port, so the result can differ from what the
// port's own connection type would give.
double PipeConnector::GetDepth(const ConnectionType& type) const {
    return type.GetStyle() == ConnectionStyle::Plain ? 0.0 : GetConnectorDepth();
}

Geometry::Vector3<double> PipeConnector::GetConnectedPosition() const {
    return GetPosition();
}

// In this class both branches yield the port's position. A derived class that overrides
// GetConnectedPosition moves the coincidence point of female connectors only.
Geometry::Vector3<double> PipeConnector::GetCoincidencePosition() const {
    return GetSex() == ConnectionSex::Female ? GetConnectedPosition() : GetPosition();
}

void PipeConnector::SetToConnectable(const ODB::ConstRef<MEPPort>& other, bool swapped) {
    MEPPort::SetToConnectable(other, swapped);
    const ODB::ConstRef<PipeConnector> pipe = ODB::DynamicCast<PipeConnector>(other);
    if (pipe.IsNull()) {
        return;
    }
    // The partner's getter applies the plain rule: if the partner is plain, 0.0 is written here
    // even when its row holds a diameter.
    SetConnectorDiameter(pipe->GetConnectorDiameter());
    // A male partner makes this port female, a female one makes it male, and a neutral one makes
    // it neutral.
    if (const QZ::Optional<ConnectionSex> sex = MirroredSex(pipe->GetSex())) {
        SetSex(*sex);
    }
}

double PipeConnector::GetConnectorDiameter() const {
    if (GetConnectionType().GetStyle() == ConnectionStyle::Plain) {
        return 0.0;
    }
    // The diameter is read through the height getter. The setter below writes the ConnectorSize
    // column, the same one a duct connector uses for its height.
    return MEPPortParamGetter(*this).GetConnectorHeight(GetRow());
}

void PipeConnector::SetConnectorDiameter(double diameter) {
    WriteOwnerParameters([&](KPS::Parameters& parameters) {
        AddParWrapper::SetDoubleArrayOneValue(parameters, PortParameter::NumConnectionData, GetRow(),
                                              PortColumn::ConnectorSize, diameter);
        SetAsDirty(parameters, DirtyFlagType::Geometry);
    });
}

double PipeConnector::GetWallThickness() const {
    return MEPPortParamGetter(*this).GetWallThickness(static_cast<unsigned int>(GetRow()));
}

void PipeConnector::SetWallThickness(double thickness) {
    WriteOwnerParameters([&](KPS::Parameters& parameters) {
        AddParWrapper::SetDoubleArrayOneValue(parameters, PortParameter::NumConnectionData, GetRow(),
                                              PortColumn::WallThickness, thickness);
        SetAsDirty(parameters, DirtyFlagType::Geometry);
    });
}

// Returns the row's value for a plain port too, unlike the diameter; the zero for plain types is
// applied in GetDepth.
double PipeConnector::GetConnectorDepth() const {
    return MEPPortParamGetter(*this).GetConnectorDepth(GetRow());
}

void PipeConnector::SetConnectorDepth(double depth) {
    WriteOwnerParameters([&](KPS::Parameters& parameters) {
        AddParWrapper::SetDoubleArrayOneValue(parameters, PortParameter::NumConnectionData, GetRow(),
                                              PortColumn::ConnectorDepth, depth);
        SetAsDirty(parameters, DirtyFlagType::Geometry);
    });
}

ConnectionSex PipeConnector::GetSex() const {
    return MEPPortParamGetter(*this).GetSex(GetRow());
}

void PipeConnector::SetSex(ConnectionSex sex) {
    WriteOwnerParameters([&](KPS::Parameters& parameters) {
        // The sex is stored as the enumerator's integer value, so renumbering ConnectionSex would
        // change the meaning of rows already written.
        AddParWrapper::SetIntArrayOneValue(parameters, PortParameter::NumConnectionData, GetRow(),
                                           PortColumn::Sex, static_cast<int>(sex));
        SetAsDirty(parameters, DirtyFlagType::Geometry);
    });
}

QZ::UniString PipeConnector::GetNominalDiameter() const {
    return MEPPortParamGetter(*this).GetNominalDiameter(GetRow());
}

void PipeConnector::SetNominalDiameter(const QZ::UniString& nominalDiameter) {
    WriteOwnerParameters([&](KPS::Parameters& parameters) {
        AddParWrapper::SetStringArrayOneValue(parameters, PortParameter::StrConnectionData, GetRow(),
                                              PortColumn::NominalDiameter, nominalDiameter);
        // Marks the attributes, not the geometry as the other setters here do: the nominal
        // diameter is text, and the connector diameter has its own column.
        SetAsDirty(parameters, DirtyFlagType::Attributes);
    });
}

}  // namespace MEPElem
