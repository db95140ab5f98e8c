#pragma once

#include "Export.hpp"
#include "Port/MEPPortData.hpp"

namespace MEPElem {

class RoutingNode;

/// The cross section of a bend's port: it follows the cross section of the leg that the bend's node takes
/// (incoming or outgoing) and reports its size through the bend's geometry, so that a circular bend with a
/// preference table reports its elbow entry's diameter. Client-only derived data, rebuilt from the run.
/// Route generation also makes one on the stack to size a node's generator bend.
///
/// The size operations need an owner node and a port; without them they answer 0 and no DN.
class MEP_API AssociativeBendCrossSectionData : public AssociativeCrossSectionData {
public:
    /// "MEPElem::AssociativeBendCrossSectionData".
    static ODB::DynamicClass dynamicClass;
    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }
    static QZ::Owner<QZ::Object> ConstructorFunction();

    /// The routing node that owns the bend.
    static const ODB::InternalField<ODB::ConstRef<RoutingNode>, 0> mBendOwnerNode;

    AssociativeBendCrossSectionData();
    /// Follows the node's leg at once.
    explicit AssociativeBendCrossSectionData(const ODB::ConstRef<RoutingNode>& node);
    AssociativeBendCrossSectionData(const AssociativeBendCrossSectionData& other);
    AssociativeBendCrossSectionData& operator=(const AssociativeBendCrossSectionData& other);
    ~AssociativeBendCrossSectionData() override;

    QZ::Owner<QZ::Object> Clone() const override;

    /// Stores the node and follows the cross section of the leg it takes.
    void SetOwnerNode(const ODB::ConstRef<RoutingNode>& node);
    ODB::ConstRef<RoutingNode> GetOwnerNode() const;
    /// The outgoing leg's cross section when the node takes the next one, else the incoming leg's; null
    /// when that leg is missing.
    static ODB::ConstRef<MEPCrossSectionData> GetSourceCrossSectionData(
        const ODB::ConstRef<RoutingNode>& node);

    /// Through the bend's geometry.
    double GetWidth() const override;
    double GetHeight() const override;
    QZ::Optional<UInt32> GetDN() const override;
    /// The owner node's answer; false without a node.
    bool DimensionsAreSwapped() const override;
    /// Equal shapes, widths and heights within 1e-5 and equal DNs; false, after a report, for a section of
    /// another class.
    bool IsEqualForRouteUpdater(const ODB::ConstRef<MEPCrossSectionData>& other) const override;

    /// The followed source's width and height, within the maximum; what the bend's geometry starts from.
    double GetAssociativeWidth() const;
    double GetAssociativeHeight() const;
};

/// True when the reference names a bend's associative cross section.
MEP_API bool IsAssociativeBendCrossSectionData(const ODB::ConstRef<MEPCrossSectionData>& crossSection);

}  // namespace MEPElem
