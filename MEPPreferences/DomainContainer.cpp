/*
 * Keeps the tables of one domain as up to five separately owned objects, each reached through its
 * own one-to-one association that is local to this code. Init fills the roles according to the
 * stored domain, so the domain must be set before it runs. The static getters and connectors are
 * thin wrappers around the associations, and merging and conflict handling go through those
 * getters. The reference set is brought up to date last, from the DN keys that the tables use by
 * then. Cable carriers have a segment container only, which is why several paths stop early for
 * them.
 */
#include "DomainContainer.hpp"

#include "Foundation/Report.hpp"
#include "ModelElements/Markers.hpp"
#include "PreferenceTreeUtils.hpp"
#include "Registration/ClassHistorySteps.hpp"
#include "SharedProjects/ClassProperties.hpp"
#include "SharedProjects/Receiving.hpp"
#include "Undo/Markers.hpp"

namespace MEPPreferences {

namespace {

// One list serves all five associations, so a change here alters every role at once. The left
// side, the domain container, owns the part, and the link is persistent.
QZ::PropertyList OwnedPartProperties() {
    return {ODB::Ownership::LeftOwnsRight,
            ODB::Persistency::Persistent,
            ODB::OwnerUserPropagation(2),
            JZ::RightResolvableObjectSetPropagation,
            XQUtil::SinceVQ28,
            Undo::NotUndoableAssociation};
}

// The history names the stored field explicitly. A further field of this class needs its own step
// here besides its definition.
ODB::ClassHistory DomainContainerHistory() {
    ODB::ClassHistory history = MEPElem::RegisterEmptyClassHistory();
    MEPElem::AddFieldToClassHistory(history, DomainContainer::mDomain);
    return history;
}

}  // namespace

// A new container has the domain None until SetDomain is called. This definition has to stay above
// dynamicClass, whose initialiser reads the field through DomainContainerHistory; statics of one
// source file are initialised from top to bottom.
const ODB::InternalField<XQAttr::MEPDomain, 0> DomainContainer::mDomain("domain", XQAttr::MEPDomain::None);

ODB::DynamicClass DomainContainer::dynamicClass("MEPPreferences::DomainContainer",
                                                {QZ::Guid("{301884D7-9AD8-4EF8-BABA-21A7408D9BB2}"),
                                                 QZ::Constructor{ConstructorFunction}, XQUtil::ClassSinceVQ28,
                                                 &JZ::Object::dynamicClass, JZ::JZClass,
                                                 DomainContainerHistory()});

namespace {

using PartAssociation = ODB::Association11<DomainContainer, PreferenceTableContainer>;

// The associations come after dynamicClass because each one is built from it.
const ODB::Association11<DomainContainer, ReferenceSet> referenceSetAssoc(
    QZ::Guid("{0231554F-DC37-4B8F-8E60-848BA82ADB65}"), DomainContainer::dynamicClass,
    ReferenceSet::dynamicClass, OwnedPartProperties());
// The four table roles share one type and the same two end classes, so only the GUID tells them
// apart. Swapping two GUIDs would exchange the roles of containers that are already stored.
const PartAssociation segmentAssoc(QZ::Guid("{85B11E10-23E1-45E7-A2F6-5ABB709B19E2}"),
                                   DomainContainer::dynamicClass, PreferenceTableContainer::dynamicClass,
                                   OwnedPartProperties());
const PartAssociation elbowAssoc(QZ::Guid("{3C52DDA3-E8FF-48B7-B94B-30C917F707CD}"),
                                 DomainContainer::dynamicClass, PreferenceTableContainer::dynamicClass,
                                 OwnedPartProperties());
const PartAssociation branchAssoc(QZ::Guid("{07F10655-643A-45C7-ACA3-649D895611A4}"),
                                  DomainContainer::dynamicClass, PreferenceTableContainer::dynamicClass,
                                  OwnedPartProperties());
const PartAssociation transitionAssoc(QZ::Guid("{1FD239B4-5FB2-4A40-B915-DD12201B5A02}"),
                                      DomainContainer::dynamicClass, PreferenceTableContainer::dynamicClass,
                                      OwnedPartProperties());

/// Gives the container a new, empty part of that role, with a new id in the id space when there is one. A
/// part that the container has already stays: a second one would hang under nothing and still be saved.
template <class Part>
void AddPart(const ODB::Association11<DomainContainer, Part>& role,
             const ODB::Ref<DomainContainer>& container, ODB::IdSpace* idSpace) {
    // This check makes Init repeatable: a second call finds each role filled and creates nothing.
    if (!role(container).IsNull()) {
        return;
    }
    const ODB::Ref<Part> part = ODB::New<Part>();
    // Without an id space the part is still created and connected, but it gets no id here.
    if (idSpace != nullptr) {
        part.GenerateId(idSpace);
    }
    // A part that could not be connected has no owner, so it is deleted at once. The role then
    // stays empty and its getter returns null.
    if (QZ::Failed(role.Connect(container, part))) {
        part.Delete();
    }
}

}  // namespace

DomainContainer::DomainContainer() : JZ::Object(&dynamicClass) {}
DomainContainer::DomainContainer(const DomainContainer& other) = default;
DomainContainer& DomainContainer::operator=(const DomainContainer& other) = default;
DomainContainer::~DomainContainer() = default;

QZ::Owner<QZ::Object> DomainContainer::ConstructorFunction() {
    return QZ::Construct<DomainContainer>();
}

XQAttr::MEPDomain DomainContainer::GetDomain() const {
    return GetField(mDomain);
}

// Writes the field only. Parts that Init made for the earlier domain stay, and parts that the new
// domain needs are not created until Init runs again.
void DomainContainer::SetDomain(XQAttr::MEPDomain domain) {
    SetField(mDomain, domain);
}

// Only CableCarrier is treated specially; every other value, None included, gets all five parts.
// Calling Init on a fresh container and setting CableCarrier afterwards would therefore leave four
// parts that such a domain does not have.
void DomainContainer::Init(const ODB::Ref<DomainContainer>& container, ODB::IdSpace* idSpace) {
    if (!QZ::Precondition(!container.IsNull(), "container != nullptr")) {
        return;
    }
    AddPart(segmentAssoc, container, idSpace);
    // The segment container is added before this test because it is the one part that all domains
    // share.
    if (container->GetDomain() == XQAttr::MEPDomain::CableCarrier) {
        return;
    }
    AddPart(elbowAssoc, container, idSpace);
    AddPart(branchAssoc, container, idSpace);
    AddPart(transitionAssoc, container, idSpace);
    AddPart(referenceSetAssoc, container, idSpace);
}

// The getters follow one association from the container to its part. The result is null when the
// role is empty, as the elbow role is for a cable carrier set up by Init, so callers have to test
// it.
ODB::Ref<PreferenceTableContainer> DomainContainer::GetSegmentPreferenceContainer(
    const ODB::Ref<DomainContainer>& container) {
    return segmentAssoc(container);
}
ODB::Ref<PreferenceTableContainer> DomainContainer::GetElbowPreferenceContainer(
    const ODB::Ref<DomainContainer>& container) {
    return elbowAssoc(container);
}
ODB::Ref<PreferenceTableContainer> DomainContainer::GetBranchPreferenceContainer(
    const ODB::Ref<DomainContainer>& container) {
    return branchAssoc(container);
}
ODB::Ref<PreferenceTableContainer> DomainContainer::GetTransitionPreferenceContainer(
    const ODB::Ref<DomainContainer>& container) {
    return transitionAssoc(container);
}
ODB::Ref<ReferenceSet> DomainContainer::GetReferenceSet(const ODB::Ref<DomainContainer>& container) {
    return referenceSetAssoc(container);
}
// The const overloads use the same associations, so both forms find the same part; only the access
// to it differs.
ODB::ConstRef<PreferenceTableContainer> DomainContainer::GetSegmentPreferenceContainer(
    const ODB::ConstRef<DomainContainer>& container) {
    return segmentAssoc(container);
}
ODB::ConstRef<PreferenceTableContainer> DomainContainer::GetElbowPreferenceContainer(
    const ODB::ConstRef<DomainContainer>& container) {
    return elbowAssoc(container);
}
ODB::ConstRef<PreferenceTableContainer> DomainContainer::GetBranchPreferenceContainer(
    const ODB::ConstRef<DomainContainer>& container) {
    return branchAssoc(container);
}
ODB::ConstRef<PreferenceTableContainer> DomainContainer::GetTransitionPreferenceContainer(
    const ODB::ConstRef<DomainContainer>& container) {
    return transitionAssoc(container);
}
ODB::ConstRef<ReferenceSet> DomainContainer::GetReferenceSet(
    const ODB::ConstRef<DomainContainer>& container) {
    return referenceSetAssoc(container);
}

// The connectors hand back the association's own error code. Unlike AddPart, they do not look for
// a part already in the role, generate no id, and leave the part alone on failure, so all of that
// is up to the caller.
QZ::ErrorCode DomainContainer::ConnectSegmentPreferenceContainer(
    const ODB::Ref<DomainContainer>& container, const ODB::Ref<PreferenceTableContainer>& tables) {
    return segmentAssoc.Connect(container, tables);
}
QZ::ErrorCode DomainContainer::ConnectElbowPreferenceContainer(
    const ODB::Ref<DomainContainer>& container, const ODB::Ref<PreferenceTableContainer>& tables) {
    return elbowAssoc.Connect(container, tables);
}
QZ::ErrorCode DomainContainer::ConnectBranchPreferenceContainer(
    const ODB::Ref<DomainContainer>& container, const ODB::Ref<PreferenceTableContainer>& tables) {
    return branchAssoc.Connect(container, tables);
}
QZ::ErrorCode DomainContainer::ConnectTransitionPreferenceContainer(
    const ODB::Ref<DomainContainer>& container, const ODB::Ref<PreferenceTableContainer>& tables) {
    return transitionAssoc.Connect(container, tables);
}
QZ::ErrorCode DomainContainer::ConnectReferenceSet(const ODB::Ref<DomainContainer>& container,
                                                   const ODB::Ref<ReferenceSet>& set) {
    return referenceSetAssoc.Connect(container, set);
}

// Works from the part's side, so the caller need not know the owner. Only the segment role is
// concerned; a container that hangs under another role is not looked up there.
QZ::ErrorCode DomainContainer::ReleaseSegmentPreferenceContainer(
    const ODB::Ref<PreferenceTableContainer>& tables) {
    return segmentAssoc.ReleaseAsRight(tables);
}

// Lets other code name the segment link, although the association object itself is local to this
// source file.
QZ::Guid DomainContainer::GetSegmentPreferenceContainerAssociationGuid() {
    return segmentAssoc.GetId().ToGuid();
}

ODB::ConstRef<DomainContainer> DomainContainer::GetDomainContainer(
    const ODB::ConstRef<PreferenceTableContainer>& tables) {
    // Transition containers are left out: their tables take no part in the reference set.
    for (const PartAssociation* association : {&segmentAssoc, &elbowAssoc, &branchAssoc}) {
        // A container does not record its role, so the owner is searched for role by role, and the
        // first association with a left end wins.
        if (ODB::ConstRef<DomainContainer> owner = association->GetLeft(tables); !owner.IsNull()) {
            return owner;
        }
    }
    // Reached for a transition container and also for one that has no owner yet, so null does not
    // tell the two apart.
    return {};
}

ODB::Ref<DomainContainer> DomainContainer::GetDomainContainer(
    const ODB::Ref<PreferenceTableContainer>& tables) {
    // The explicit ConstRef selects the const overload, which holds the search. Passing `tables`
    // as it is would pick this very function again and recurse without end.
    return ODB::ConstCast(GetDomainContainer(ODB::ConstRef<PreferenceTableContainer>(tables)));
}

// A reference set can hang under one role only, so a single lookup is enough here.
ODB::Ref<DomainContainer> DomainContainer::GetDomainContainer(const ODB::Ref<ReferenceSet>& set) {
    return referenceSetAssoc.GetLeft(set);
}

ODB::ConstRef<DomainContainer> DomainContainer::GetDomainContainer(const ODB::ConstRef<ReferenceSet>& set) {
    return referenceSetAssoc.GetLeft(set);
}

// Joins the two lists, the table containers' GUIDs first and the reference set's after them.
// Duplicates are not filtered out.
QZ::Array<QZ::Guid> DomainContainer::GetAssociationsForModificationDetection() {
    QZ::Array<QZ::Guid> guids = PreferenceTableContainer::GetAssociationsForModificationDetection();
    for (const QZ::Guid& guid : ReferenceSet::GetAssociationsForModificationDetection()) {
        guids.push_back(guid);
    }
    return guids;
}

void DomainContainer::MergeFromOtherContainer(const ODB::Ref<DomainContainer>& source) {
    // The getters are static and take a reference, so `this` is wrapped in one to let both sides
    // go through the same code.
    const ODB::Ref<DomainContainer> target(this);
    if (!QZ::Precondition(!source.IsNull(), "source != nullptr")) {
        return;
    }
    // Pairs the getter of a role with the text that is reported when either side lacks that role.
    // The type of `get` also picks the non-const overload of the getter.
    struct Part {
        ODB::Ref<PreferenceTableContainer> (*get)(const ODB::Ref<DomainContainer>&);
        std::string_view expression;
    };
    // Kept apart from the other roles because it is merged for every domain, cable carriers
    // included.
    static constexpr Part segment{&GetSegmentPreferenceContainer,
                                  "!targetSegmentPreferenceContainer.IsNull () && "
                                  "!sourceSegmentPreferenceContainer.IsNull ()"};
    static constexpr Part others[] = {
        {&GetElbowPreferenceContainer,
         "!targetElbowPreferenceContainer.IsNull () && !sourceElbowPreferenceContainer.IsNull ()"},
        {&GetBranchPreferenceContainer,
         "!targetBranchPreferenceContainer.IsNull () && !sourceBranchPreferenceContainer.IsNull ()"},
        {&GetTransitionPreferenceContainer,
         "!targetTransitionPreferenceContainer.IsNull () && !sourceTransitionPreferenceContainer.IsNull ()"},
    };
    const auto merge = [&](const Part& part) {
        const ODB::Ref<PreferenceTableContainer> targetPart = part.get(target);
        const ODB::Ref<PreferenceTableContainer> sourcePart = part.get(source);
        // A missing part skips its own role only; the remaining roles are still merged.
        if (QZ::Precondition(!targetPart.IsNull() && !sourcePart.IsNull(), part.expression)) {
            targetPart->MergeFromOtherContainer(sourcePart, {});
        }
    };
    merge(segment);
    // The domain of the source decides, not that of the target. A pipe source merged into a cable
    // carrier target still tries the other roles, and each one that the target lacks is reported
    // and skipped.
    if (source->GetDomain() == XQAttr::MEPDomain::CableCarrier) {
        return;
    }
    for (const Part& part : others) {
        merge(part);
    }
    const ODB::Ref<ReferenceSet> targetSet = GetReferenceSet(target);
    const ODB::Ref<ReferenceSet> sourceSet = GetReferenceSet(source);
    if (QZ::Precondition(!targetSet.IsNull() && !sourceSet.IsNull(),
                         "!targetReferenceSet.IsNull () && !sourceReferenceSet.IsNull ()")) {
        targetSet->Unify(sourceSet);
    }
}

// The order matters: the tables are settled first, then repeated entries go, and the keys are
// collected at the end, so that they reflect the tables as they stand after the conflicts are
// resolved.
void DomainContainer::ResolveConflicts(const ODB::ConstRef<DomainContainer>& serverContainer,
                                       const ODB::Ref<DomainContainer>& localContainer) {
    if (!QZ::Precondition(!serverContainer.IsNull() && !localContainer.IsNull(),
                          "serverContainer != nullptr && localContainer != nullptr")) {
        return;
    }
    PreferenceTableContainer::ResolveConflicts(JZ::JZOperations::GetObjectsInServer(serverContainer),
                                               JZ::JZOperations::GetClientCreatedObjects(localContainer));
    const ODB::Ref<ReferenceSet> set = GetReferenceSet(localContainer);
    // Normal for a cable carrier, which has no reference set, so nothing is reported.
    if (set.IsNull()) {
        return;
    }
    // Of a run of entries with one id only the last stays. The others are deleted rather than only
    // disconnected, so that no entry is left in the project without a set.
    const ODB::RefList<ReferenceTableEntry> entries = ReferenceSet::GetTableEntries(set);
    // Only neighbours are compared, so equal entries must be adjacent in the list. Starting at 1
    // covers an empty list and a single entry. For ids 50, 50, 50, 80 the first two are deleted;
    // the earlier entry goes only after its comparison, so the next step never reads a deleted
    // one.
    for (std::size_t i = 1; i < entries.size(); ++i) {
        if (entries[i]->IsEqual(*entries[i - 1])) {
            entries[i - 1].Delete();
        }
    }
    SynchronizeReferenceSetFromTables(localContainer);
}

// Only adds, never removes. With tables using 50 and 80 and a set holding 50 and 65, an entry for
// 80 is added and 65 stays, although no table uses it.
void DomainContainer::SynchronizeReferenceSetFromTables(const ODB::Ref<DomainContainer>& container) {
    const QZ::Array<UInt32> used = PreferenceUtils::CollectPreferenceTableDNKeys(container);
    const ODB::Ref<ReferenceSet> set = GetReferenceSet(container);
    if (set.IsNull()) {
        return;
    }
    QZ::Array<UInt32> present;
    for (const ODB::Ref<ReferenceTableEntry>& entry : ReferenceSet::GetTableEntries(set)) {
        present.push_back(entry->GetReferenceId());
    }
    for (const UInt32 key : used) {
        if (std::ranges::find(present, key) == present.end()) {
            const ODB::Ref<ReferenceTableEntry> entry = ODB::New<ReferenceTableEntry>(key);
            // The entry follows the state of its set: it gets an id in the same id space if the
            // set is in a database, and otherwise stays without one, like the set.
            if (set.IsInDatabase()) {
                entry.GenerateId(set.GetIdSpace());
            }
            ReferenceSet::ConnectEntry(set, entry);
        }
    }
}

}  // namespace MEPPreferences
