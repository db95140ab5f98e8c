/*
 * Keeps track of which elements belong to which set through the relation EDB::Imp::elemSetElems,
 * with the set on the left and its elements on the right; the set object has no list of its own.
 * Queries read that relation directly, while Add and Release test it before they change it. Add
 * takes an element out of its earlier set before connecting it here, and passes it to the project
 * only as a last step.
 */
#include "ElementSets/ElemSet.hpp"

#include "ElementDatabase/ElementAssociations.hpp"
#include "ElementDatabase/GeneralElem.hpp"
#include "ElementDatabase/Project.hpp"
#include "Foundation/Report.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace XQES {

namespace {

/// More owners than this stand for a cycle of owners.
constexpr UInt32 MaxOwnerDepth = 1024;

}  // namespace

ODB::DynamicClass ElemSet::dynamicClass("XQES::ElemSet",
                                        {QZ::Guid("{2A91F6D4-83C7-4E5B-A0D9-47B16E3C8F52}"),
                                         &JZ::Object::dynamicClass, QZ::Constructor{&QZ::Construct<ElemSet>},
                                         JZ::JZClass, ODB::ClassHistory()});

ElemSet::ElemSet() : ElemSet(&dynamicClass) {}

// Derived classes hand in their own dynamic class here.
ElemSet::ElemSet(const ODB::DynamicClass* dynamicClass) : JZ::Object(dynamicClass) {}

ElemSet::ElemSet(const ElemSet& other) = default;

ElemSet& ElemSet::operator=(const ElemSet& other) = default;

ElemSet::~ElemSet() = default;

// Walks upwards from the element itself, so its own set wins over an owner's. A null element gives
// null, since the loop body never runs.
ODB::Ref<ElemSet> ElemSet::GetConnectedElemSet(const ODB::ConstRef<EDB::GeneralElem>& element) {
    ODB::ConstRef<EDB::GeneralElem> current = element;
    for (UInt32 depth = 0; current; ++depth) {
        // Depth 0 is the element itself, so up to 1024 objects are looked up; a chain that still
        // goes on at depth 1024 ends the search with null. Without the bound a cycle would loop
        // forever.
        if (!QZ::Assert(depth < MaxOwnerDepth, "depth < MaxOwnerDepth",
                        "the owners of an element form a cycle")) {
            break;
        }
        if (const ODB::ConstRef<ElemSet> set = EDB::Imp::elemSetElems.GetLeft(current)) {
            return ODB::ConstCast(set);
        }
        current = current->GetConstOwnerElem();
    }
    return {};
}

QZ::ErrorCode ElemSet::Add(const ODB::Ref<EDB::GeneralElem>& element, bool addToProject, bool atFront) {
    if (!QZ::Precondition(!element.IsNull(), "element != nullptr")) {
        return QZ::ErrorCode::InvalidArgument;
    }
    const ODB::Ref<ElemSet> self(this);
    // An element already in this set skips the block, so atFront does not move it, yet it still
    // reaches the project step below.
    if (!EDB::Imp::elemSetElems.IsConnected(self, element)) {
        if (!EDB::Imp::elemSetElems.GetLeft(element).IsNull()) {
            static_cast<void>(EDB::Imp::elemSetElems.DisconnectRight(element));
        }
        const QZ::ErrorCode code = atFront ? EDB::Imp::elemSetElems.ConnectAt(self, element, 0)
                                           : EDB::Imp::elemSetElems.Connect(self, element);
        if (QZ::Failed(code)) {
            return code;
        }
    }
    if (addToProject) {
        if (const ODB::Ref<EDB::Project> project = GetProject()) {
            return project->Add(element);
        }
    }
    return QZ::NoError;
}

QZ::ErrorCode ElemSet::Release(const ODB::Ref<EDB::GeneralElem>& element) {
    if (!QZ::Precondition(!element.IsNull(), "element != nullptr")) {
        return QZ::ErrorCode::InvalidArgument;
    }
    // DisconnectRight is given only the element, not the set, so membership in this set has to be
    // tested first.
    if (!EDB::Imp::elemSetElems.IsConnected(ODB::Ref<ElemSet>(this), element)) {
        return QZ::ErrorCode::BadParameter;
    }
    return EDB::Imp::elemSetElems.DisconnectRight(element);
}

bool ElemSet::Contains(const ODB::ConstRef<EDB::GeneralElem>& element) const {
    return EDB::Imp::elemSetElems.IsConnected(ODB::ConstRef<ElemSet>(this), element);
}

ODB::RefList<EDB::GeneralElem> ElemSet::GetElems() {
    return EDB::Imp::elemSetElems.GetRights(ODB::Ref<ElemSet>(this));
}

ODB::ConstRefList<EDB::GeneralElem> ElemSet::GetElems() const {
    return EDB::Imp::elemSetElems.GetRights(ODB::ConstRef<ElemSet>(this));
}

UInt32 ElemSet::GetElemCount() const {
    return EDB::Imp::elemSetElems.GetRightCount(ODB::ConstRef<ElemSet>(this));
}

ODB::Ref<EDB::Project> ElemSet::GetProject() const {
    return EDB::Project::Find(*this);
}

}  // namespace XQES
