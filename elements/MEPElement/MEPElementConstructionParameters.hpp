#pragma once

#include "Export.hpp"
#include "Foundation/Containers.hpp"
#include "Geometry/Vector3.hpp"
#include "ModelElements/ModelElementConstructionParameters.hpp"
#include "ObjectDatabase/Ref.hpp"

namespace MEPElem {

class MEPPort;
class RoutingNode;

/// What a tool hands to the creation of an MEP element: where to put it, optionally how to turn it, and
/// optionally the port or the routing node that the user clicked to attach the new element to. A transient
/// value that the caller owns; it has a binary form and is never stored in a project.
class MEP_API MEPElementConstructionParameters : public XQElem::ModelElementConstructionParameters {
public:
    /// "MEP::MEPElementConstructionParameters", version 1.0.
    static QZ::ClassInfo classInfo;
    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }
    /// A new default-constructed object; null when it cannot be made.
    static QZ::Owner<QZ::Object> ConstructorFunction();

    /// At the origin, with nothing else.
    MEPElementConstructionParameters();
    explicit MEPElementConstructionParameters(const Geometry::Vector3<double>& position);
    MEPElementConstructionParameters(const Geometry::Vector3<double>& position,
                                     const Geometry::Vector3<double>& directionVector,
                                     const Geometry::Vector3<double>& widthVector);
    /// Shares the references.
    MEPElementConstructionParameters(const MEPElementConstructionParameters& other);
    /// The source keeps its position and loses everything else.
    MEPElementConstructionParameters(MEPElementConstructionParameters&& other) noexcept;
    MEPElementConstructionParameters& operator=(const MEPElementConstructionParameters& other);
    MEPElementConstructionParameters& operator=(MEPElementConstructionParameters&& other) noexcept;
    ~MEPElementConstructionParameters() override;

    QZ::Owner<QZ::Object> Clone() const override;
    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }
    /// The class of MEP elements.
    const QZ::ClassInfo* GetElementClassInfo() const override;

    /// In metres.
    const Geometry::Vector3<double>& GetPosition() const { return position; }
    void SetPosition(const Geometry::Vector3<double>& newPosition) { position = newPosition; }
    QZ::Optional<Geometry::Vector3<double>> GetDirectionVector() const { return directionVector; }
    void SetDirectionVector(const Geometry::Vector3<double>& vector) { directionVector = vector; }
    QZ::Optional<Geometry::Vector3<double>> GetWidthVector() const { return widthVector; }
    void SetWidthVector(const Geometry::Vector3<double>& vector) { widthVector = vector; }
    QZ::Optional<ODB::Ref<MEPPort>> GetClickedPort() const;
    void SetClickedPort(const ODB::Ref<MEPPort>& port);
    QZ::Optional<ODB::Ref<RoutingNode>> GetClickedNode() const;
    void SetClickedNode(const ODB::Ref<RoutingNode>& node);

    /// Positions and vectors compare exactly; references compare by the object they name.
    bool operator==(const MEPElementConstructionParameters& other) const;

    /// Reading another main version fails with BadParameter (-7003) and changes nothing; so does a damaged
    /// record. Both answer the first error.
    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;

private:
    Geometry::Vector3<double> position;
    QZ::Optional<ODB::Ref<MEPPort>> clickedPort;
    QZ::Optional<ODB::Ref<RoutingNode>> clickedNode;
    QZ::Optional<Geometry::Vector3<double>> directionVector;
    QZ::Optional<Geometry::Vector3<double>> widthVector;
};

}  // namespace MEPElem
