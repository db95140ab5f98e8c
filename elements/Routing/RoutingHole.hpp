#pragma once

#include "Connector/ConnectorEnums.hpp"
#include "Export.hpp"
#include "Routing/RoutingSplitPoint.hpp"

namespace MEPElem {

class AssociativeCrossSectionData;
class MEPCrossSectionData;

/// A split point with a cross section of its own: the opening in a leg through which a branch leaves. A
/// take-off creates it on its segment and gives it a cross section that follows the take-off's own; route
/// generation gives each generated hole port a cross section that follows the hole's.
///
/// The size accessors need the hole's cross section and throw the null-reference exception without one.
class MEP_API RoutingHole : public RoutingSplitPoint {
public:
    /// "MEP::RoutingHole".
    static ODB::DynamicClass dynamicClass;

    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }

    static const ODB::Association11<RoutingHole, MEPCrossSectionData>& GetCrossSectionAssociation();

    RoutingHole();
    RoutingHole(const RoutingHole& other);
    RoutingHole(RoutingHole&& other) noexcept;
    RoutingHole& operator=(const RoutingHole& other);
    ~RoutingHole() override;

    /// Deletes every cross section that follows the hole's.
    void ClearAssociatedData() override;
    /// Distance and rotation, then width and height as doubles and the shape as one byte.
    void WriteRoutingChecksum(QZ::OChannel& oc) const override;

    /// Null when the hole has none.
    ODB::ConstRef<MEPCrossSectionData> GetCrossSectionData() const;
    double GetWidth() const;
    double GetHeight() const;
    ConnectorShape GetShape() const;
    void SetWidth(double width);
    void SetHeight(double height);
    void SetShape(ConnectorShape shape);

    /// Gives the hole, as its own, a new cross section that follows the given one.
    void SetAssociatedCrossSection(const ODB::Ref<MEPCrossSectionData>& source);
    /// A new cross section that follows the hole's; not linked to the hole.
    ODB::Ref<AssociativeCrossSectionData> CreateAssociatedCrossSectionData();

    /// The direction in which the hole opens: the leg's width vector turned about the leg by the rotation.
    Geometry::Vector3<double> GetDirVector() const;
    /// Along the leg, oriented so that (width vector x direction) does not point down.
    Geometry::Vector3<double> GetWidthVector() const;

    /// The split point owned by the element when it is a hole; null otherwise.
    static ODB::Ref<RoutingHole> GetOwnerHole(const ODB::Ref<MEPElement>& element);
    static ODB::ConstRef<RoutingHole> GetOwnerHoleConst(const ODB::ConstRef<MEPElement>& element);

private:
    static QZ::Owner<QZ::Object> ConstructorFunction();

    ODB::Ref<MEPCrossSectionData> GetCrossSectionDataForModification();
};

}  // namespace MEPElem
