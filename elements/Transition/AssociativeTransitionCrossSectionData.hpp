#pragma once

#include "Export.hpp"
#include "Port/MEPPortData.hpp"

namespace MEPElem {

class RoutingNode;

/// The cross section of one end of a transition. It has no size of its own: it follows a section around the
/// transition's owner node (the incoming or outgoing segment, the node's bend, or the port the run is
/// connected to there) and answers that section's width and height exchanged when the source lies turned by
/// 90 degrees against the transition's frame. The frame is that of the segment the transition sits on.
class MEP_API AssociativeTransitionCrossSectionData : public AssociativeCrossSectionData {
public:
    /// "MEPElem::AssociativeTransitionCrossSectionData".
    static ODB::DynamicClass dynamicClass;
    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }
    static QZ::Owner<QZ::Object> ConstructorFunction();

    static const ODB::InternalField<ODB::ConstRef<RoutingNode>, 0> mTransitionOwnerNode;
    /// True for port 0's section, false for port 1's.
    static const ODB::InternalField<bool, 0> mIsBeginCrossSection;

    AssociativeTransitionCrossSectionData();
    /// Follows the begin or end source of the node.
    AssociativeTransitionCrossSectionData(const ODB::ConstRef<RoutingNode>& node, bool begin);
    AssociativeTransitionCrossSectionData(const AssociativeTransitionCrossSectionData& other);
    AssociativeTransitionCrossSectionData& operator=(const AssociativeTransitionCrossSectionData& other);
    ~AssociativeTransitionCrossSectionData() override;

    QZ::Owner<QZ::Object> Clone() const override;

    /// Stores the node and follows its source on this side; without a source the earlier one stays.
    void Update(const ODB::ConstRef<RoutingNode>& node);
    ODB::ConstRef<RoutingNode> GetOwnerNode() const;
    bool IsBeginCrossSection() const;

    bool DimensionsAreSwapped() const override;

    /// The section that the begin or end side of a transition at the node follows; null when there is none.
    static ODB::ConstRef<MEPCrossSectionData> GetBeginCrossSectionData(
        const ODB::ConstRef<RoutingNode>& node);
    static ODB::ConstRef<MEPCrossSectionData> GetEndCrossSectionData(const ODB::ConstRef<RoutingNode>& node);
    /// Whether that side's source lies turned by 90 degrees against the transition's frame.
    static bool BegDimensionsAreSwapped(const ODB::ConstRef<RoutingNode>& node);
    static bool EndDimensionsAreSwapped(const ODB::ConstRef<RoutingNode>& node);

private:
    /// The last answer of DimensionsAreSwapped, kept while neither the database nor the routing scopes
    /// change: the width and height of both ends are asked many times in one update of a transition.
    struct SwapAnswer {
        bool known = false;
        bool swapped = false;
        UInt64 changeStamp = 0;
        UInt64 scopeEpoch = 0;
    };
    mutable SwapAnswer swapAnswer;
};

}  // namespace MEPElem
