#pragma once

#include "Export.hpp"
#include "Foundation/Types.hpp"
#include "ModelElements/LabelAdditionalData.hpp"
#include "ObjectDatabase/Field.hpp"

namespace MEPElem {

class Bend;
class Transition;

/// What a label on a bend or a transition keeps to name it again after the run regenerates its parts: the
/// kind of part and its place among those of its routing node.
class MEP_API RoutingNodeLabelAdditionalData : public XQElem::LabelAdditionalData {
public:
    /// Stored as a 32-bit integer.
    enum class SubelemType : Int32 { Bend = 0, Transition = 1 };

    /// The index of the routing node's generator bend or transition.
    static constexpr UInt32 GeneratorIndex = 0xFFFFFFFF;

    /// "MEPElem::RoutingNodeLabelAdditionalData".
    static ODB::DynamicClass dynamicClass;
    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static QZ::Owner<QZ::Object> ConstructorFunction();

    static const ODB::InternalField<Int32, 0> mRoutingNodeSubelemType;
    static const ODB::InternalField<UInt32, 0> mRoutingNodeSubelemIndex;

    /// A bend, index 0.
    RoutingNodeLabelAdditionalData();
    RoutingNodeLabelAdditionalData(const RoutingNodeLabelAdditionalData& other);
    /// The bend's index at its node, or GeneratorIndex for the node's generator bend.
    explicit RoutingNodeLabelAdditionalData(const ODB::ConstRef<Bend>& bend);
    /// The transition's index at its node, or GeneratorIndex for the node's generator transition.
    explicit RoutingNodeLabelAdditionalData(const ODB::ConstRef<Transition>& transition);
    ~RoutingNodeLabelAdditionalData() override;

    const QZ::ClassInfo* GetClassInfo() const override { return &dynamicClass; }
    /// Both are node label data of the same kind and index; false for null and for any other class.
    bool IsEqual(const ODB::ConstRef<XQElem::LabelAdditionalData>& other) const override;

    SubelemType GetSubelemType() const;
    UInt32 GetSubelemIndex() const;
};

}  // namespace MEPElem
