/*
 * Records which part of a routing node a label belongs to, as a pair of stored fields: the kind of
 * part, bend or transition, and its index. The constructors derive the pair from the element
 * itself, and IsEqual compares the pair. The node is not recorded, so an index has meaning only
 * together with a node known from elsewhere.
 */
#include "Routing/RoutingNodeLabelAdditionalData.hpp"

#include "Bend/Bend.hpp"
#include "ModelElements/Markers.hpp"
#include "Registration/ClassHistorySteps.hpp"
#include "Routing/RoutingNode.hpp"
#include "SharedProjects/ClassProperties.hpp"
#include "Transition/Transition.hpp"

namespace MEPElem {

namespace {

// Names the base class first and then the two stored fields. A field added to the class has to be
// added here too.
ODB::ClassHistory BuildHistory() {
    ODB::ClassHistory history = RegisterEmptyClassHistory() + XQElem::LabelAdditionalData::dynamicClass;
    AddFieldToClassHistory(history, RoutingNodeLabelAdditionalData::mRoutingNodeSubelemType);
    AddFieldToClassHistory(history, RoutingNodeLabelAdditionalData::mRoutingNodeSubelemIndex);
    return history;
}

}  // namespace

// Data built by the default constructor describes the bend at index 0 until the fields are set.
const ODB::InternalField<Int32, 0> RoutingNodeLabelAdditionalData::mRoutingNodeSubelemType(
    "mRoutingNodeSubelemType", static_cast<Int32>(SubelemType::Bend));
const ODB::InternalField<UInt32, 0> RoutingNodeLabelAdditionalData::mRoutingNodeSubelemIndex(
    "mRoutingNodeSubelemIndex", 0u);

// Must stay below the two field definitions: BuildHistory runs while this object is initialised
// and uses both fields.
ODB::DynamicClass RoutingNodeLabelAdditionalData::dynamicClass(
    "MEPElem::RoutingNodeLabelAdditionalData",
    {QZ::Guid("{d00c1a88-7bf3-41f9-a199-1be131be3300}"),
     // The history names the base too; the property makes the class compatible with it.
     &XQElem::LabelAdditionalData::dynamicClass,
     QZ::Constructor{RoutingNodeLabelAdditionalData::ConstructorFunction}, JZ::JZClass,
     XQUtil::ClassSinceVQ28, BuildHistory()});

QZ::Owner<QZ::Object> RoutingNodeLabelAdditionalData::ConstructorFunction() {
    return QZ::Construct<RoutingNodeLabelAdditionalData>();
}

RoutingNodeLabelAdditionalData::RoutingNodeLabelAdditionalData() : LabelAdditionalData(&dynamicClass) {}

RoutingNodeLabelAdditionalData::RoutingNodeLabelAdditionalData(const RoutingNodeLabelAdditionalData& other) =
    default;

RoutingNodeLabelAdditionalData::RoutingNodeLabelAdditionalData(const ODB::ConstRef<Bend>& bend)
    : RoutingNodeLabelAdditionalData() {
    SetField(mRoutingNodeSubelemType, static_cast<Int32>(SubelemType::Bend));
    // A generator gets the special GeneratorIndex instead of a position among the node's bends. An
    // ordinary bend whose GetBendIndex is 2 is stored as Bend with index 2.
    SetField(mRoutingNodeSubelemIndex,
             RoutingNode::IsGeneratorElem(bend) ? GeneratorIndex : RoutingNode::GetBendIndex(bend));
}

RoutingNodeLabelAdditionalData::RoutingNodeLabelAdditionalData(const ODB::ConstRef<Transition>& transition)
    : RoutingNodeLabelAdditionalData() {
    SetField(mRoutingNodeSubelemType, static_cast<Int32>(SubelemType::Transition));
    // The index is the transition's own, so a bend and a transition may both hold 2; the type
    // field tells them apart.
    SetField(mRoutingNodeSubelemIndex, RoutingNode::IsGeneratorElem(transition)
                                           ? GeneratorIndex
                                           : RoutingNode::GetTransitionIndex(transition));
}

RoutingNodeLabelAdditionalData::~RoutingNodeLabelAdditionalData() = default;

// Data of another class fails the cast and is unequal. Two generator bends of different nodes
// compare equal, because both hold Bend and GeneratorIndex.
bool RoutingNodeLabelAdditionalData::IsEqual(const ODB::ConstRef<XQElem::LabelAdditionalData>& other) const {
    const auto* data = dynamic_cast<const RoutingNodeLabelAdditionalData*>(other.Get());
    return data != nullptr && data->GetSubelemType() == GetSubelemType() &&
           data->GetSubelemIndex() == GetSubelemIndex();
}

RoutingNodeLabelAdditionalData::SubelemType RoutingNodeLabelAdditionalData::GetSubelemType() const {
    // The field holds the enumerator's number as an Int32, so changing the enumerators' values
    // would change the meaning of stored labels.
    return static_cast<SubelemType>(GetField(mRoutingNodeSubelemType));
}

UInt32 RoutingNodeLabelAdditionalData::GetSubelemIndex() const {
    return GetField(mRoutingNodeSubelemIndex);
}

}  // namespace MEPElem
