/*
 * Builds, finds and links the tree that holds a project's preferences: the project, its root, and
 * below that a container for each of three domains. The links are one-to-one associations at file
 * scope, and the static methods look them up or edit them, so the root object keeps no pointers of
 * its own. Calls that take a domain first turn it into its association through one switch, and
 * give an empty result or InvalidArgument when there is none. Creation runs from the top down;
 * conflict resolution walks the same list of domains and leaves the work to the containers.
 */
#include "PreferencesRoot.hpp"

#include "Foundation/Report.hpp"
#include "ModelElements/Markers.hpp"
#include "Registration/ClassHistorySteps.hpp"
#include "SharedProjects/ClassProperties.hpp"
#include "Undo/Markers.hpp"

namespace MEPPreferences {

namespace {

/// The id of every project's root.
const QZ::Guid& RootId() {
    // Built on the first call, so its use does not depend on the order in which file-level objects
    // are initialised. Since the id is fixed, roots created separately in two copies of a project
    // carry the same one.
    static const QZ::Guid id("{27101799-39B5-4DA8-B4C8-883BB17C796D}");
    return id;
}

// Shared by the three domain associations, so that ownership, persistence, propagation and undo
// behaviour cannot drift apart between domains.
QZ::PropertyList DomainAssociationProperties() {
    return {ODB::Ownership::LeftOwnsRight,
            ODB::Persistency::Persistent,
            ODB::OwnerUserPropagation(2),
            JZ::RightResolvableObjectSetPropagation,
            XQUtil::SinceVQ28,
            Undo::NotUndoableAssociation};
}

}  // namespace

// Has to stand above the associations below, which are built from it: objects of one source file
// are initialised in the order of their definitions.
ODB::DynamicClass PreferencesRoot::dynamicClass("MEPPreferences::PreferencesRoot",
                                                {QZ::Guid("{2D96A527-1B38-4F84-87B2-EAAF9B51553F}"),
                                                 QZ::Constructor{ConstructorFunction}, XQUtil::ClassSinceVQ27,
                                                 &JZ::Object::dynamicClass, JZ::JZClass,
                                                 JZ::ViolatesOwnershipRules,
                                                 MEPElem::RegisterEmptyClassHistory()});

namespace {

// One-to-one, so a project has at most one root. CreatePreferencesRoot checks for a present root
// before it connects a new one.
const ODB::Association11<EDB::Project, PreferencesRoot> projectPreferencesRootAssoc(
    QZ::Guid("{A62D3FB9-E76B-42E0-8326-C55203F93544}"), EDB::Project::dynamicClass,
    PreferencesRoot::dynamicClass,
    {ODB::Ownership::LeftOwnsRight, ODB::Persistency::Persistent, Undo::NotUndoableAssociation,
     XQUtil::SinceVQ27});
// Each domain has an association of its own, so a container is found by the link it hangs on and
// not by a search through the containers' domain values.
const ODB::Association11<PreferencesRoot, DomainContainer> ductDomainAssoc(
    QZ::Guid("{6D6A8F4C-3E1A-4605-B1B3-C1CA7EB538CF}"), PreferencesRoot::dynamicClass,
    DomainContainer::dynamicClass, DomainAssociationProperties());
const ODB::Association11<PreferencesRoot, DomainContainer> pipeDomainAssoc(
    QZ::Guid("{30A6F7F2-E169-46B2-924E-3F50ABA3BDBA}"), PreferencesRoot::dynamicClass,
    DomainContainer::dynamicClass, DomainAssociationProperties());
const ODB::Association11<PreferencesRoot, DomainContainer> cableCarrierDomainAssoc(
    QZ::Guid("{3845D32E-E401-4FB9-A743-A7BF64A754AC}"), PreferencesRoot::dynamicClass,
    DomainContainer::dynamicClass, DomainAssociationProperties());

/// Null, reported, for a domain that the tree does not hold.
const ODB::Association11<PreferencesRoot, DomainContainer>* DomainAssociation(XQAttr::MEPDomain domain) {
    // A further domain needs three things together: an association above, a case here and an entry
    // in Domains. With the entry alone, CreatePreferencesRoot would make a container that
    // ConnectDomainContainer refuses.
    switch (domain) {
        case XQAttr::MEPDomain::Duct: return &ductDomainAssoc;
        case XQAttr::MEPDomain::Pipe: return &pipeDomainAssoc;
        case XQAttr::MEPDomain::CableCarrier: return &cableCarrierDomainAssoc;
        default: QZ::Precondition(false, "domain is Duct, Pipe or CableCarrier"); return nullptr;
    }
}

}  // namespace

PreferencesRoot::PreferencesRoot() : JZ::Object(&dynamicClass) {}
PreferencesRoot::PreferencesRoot(const PreferencesRoot& other) = default;
PreferencesRoot& PreferencesRoot::operator=(const PreferencesRoot& other) = default;
PreferencesRoot::~PreferencesRoot() = default;

QZ::Owner<QZ::Object> PreferencesRoot::ConstructorFunction() {
    return QZ::Construct<PreferencesRoot>();
}

// Works from the top down: the root gets its id and is tied to the project, then each domain's
// container gets an id, is connected and is initialised. Without an id space the same tree is
// built, but no ids are assigned here.
ODB::Ref<PreferencesRoot> PreferencesRoot::CreatePreferencesRoot(const ODB::Ref<EDB::Project>& project) {
    if (!QZ::Precondition(!project.IsNull(), "project != nullptr")) {
        return {};
    }
    // A second tree could hang under nothing and would still be saved with the project: the root that
    // the project has stays its one.
    if (ODB::Ref<PreferencesRoot> present = projectPreferencesRootAssoc(project);
        !QZ::Precondition(present == ODB::NullRef, "projectPreferencesRootAssoc (project) == ODB::NullRef")) {
        return present;
    }
    ODB::IdSpace* idSpace = project.GetIdSpace();
    ODB::Ref<PreferencesRoot> root = ODB::New<PreferencesRoot>();
    if (idSpace != nullptr) {
        root.SetId(idSpace, RootId());
    }
    QZ::Precondition(!QZ::Failed(projectPreferencesRootAssoc.Connect(project, root)),
                     "projectPreferencesRootAssoc.Connect (project, root) == NoError");
    // A root that still has no id after the attempt with the fixed one takes a generated id.
    if (!root.HasId() && idSpace != nullptr) {
        root.GenerateId(idSpace);
    }
    for (const XQAttr::MEPDomain domain : Domains) {
        const ODB::Ref<DomainContainer> container = ODB::New<DomainContainer>();
        if (idSpace != nullptr) {
            container.GenerateId(idSpace);
        }
        // Connecting also writes the domain into the container, so Init runs on a container that
        // knows its domain and already hangs in the tree.
        ConnectDomainContainer(root, container, domain);
        DomainContainer::Init(container, idSpace);
    }
    return root;
}

ODB::Ref<PreferencesRoot> PreferencesRoot::FindPreferencesRoot(const ODB::Ref<EDB::Project>& project) {
    return projectPreferencesRootAssoc(project);
}

ODB::ConstRef<PreferencesRoot> PreferencesRoot::FindPreferencesRoot(
    const ODB::ConstRef<EDB::Project>& project) {
    return projectPreferencesRootAssoc(project);
}

// Looks first, because CreatePreferencesRoot reports a root that is already present as a broken
// precondition.
ODB::Ref<PreferencesRoot> PreferencesRoot::FindOrCreatePreferencesRoot(
    const ODB::Ref<EDB::Project>& project) {
    const ODB::Ref<PreferencesRoot> found = FindPreferencesRoot(project);
    return found.IsNull() ? CreatePreferencesRoot(project) : found;
}

ODB::Ref<EDB::Project> PreferencesRoot::GetProject(const ODB::Ref<PreferencesRoot>& root) {
    return projectPreferencesRootAssoc.GetLeft(root);
}

QZ::ErrorCode PreferencesRoot::DisconnectPreferencesRoot(const ODB::Ref<EDB::Project>& project) {
    return projectPreferencesRootAssoc.DisconnectLeft(project);
}

// An unsupported domain ends here with null, before the root is used.
ODB::Ref<DomainContainer> PreferencesRoot::GetDomainContainer(const ODB::Ref<PreferencesRoot>& root,
                                                              XQAttr::MEPDomain domain) {
    const auto* association = DomainAssociation(domain);
    return association != nullptr ? association->GetRight(root) : ODB::Ref<DomainContainer>();
}

ODB::ConstRef<DomainContainer> PreferencesRoot::GetDomainContainer(const ODB::ConstRef<PreferencesRoot>& root,
                                                                   XQAttr::MEPDomain domain) {
    const auto* association = DomainAssociation(domain);
    return association != nullptr ? association->GetRight(root) : ODB::ConstRef<DomainContainer>();
}

// The caller has to name the domain under which the container hangs. For a container connected as
// Duct, a call with Pipe searches the pipe association and does not find the root.
ODB::Ref<PreferencesRoot> PreferencesRoot::GetPreferencesRootFromDomainContainer(
    const ODB::Ref<DomainContainer>& container, XQAttr::MEPDomain domain) {
    const auto* association = DomainAssociation(domain);
    return association != nullptr ? association->GetLeft(container) : ODB::Ref<PreferencesRoot>();
}

// An unsupported domain gives a default-constructed Guid, so callers have to tell that apart from
// a real association id.
QZ::Guid PreferencesRoot::GetRootDomainContainerAssociationGuid(XQAttr::MEPDomain domain) {
    const auto* association = DomainAssociation(domain);
    return association != nullptr ? association->GetId().ToGuid() : QZ::Guid();
}

// Both arguments that could stop the work are checked before anything is written, so
// InvalidArgument means that the container is unchanged. The null check is also needed because
// SetDomain is called through the reference.
QZ::ErrorCode PreferencesRoot::ConnectDomainContainer(const ODB::Ref<PreferencesRoot>& root,
                                                      const ODB::Ref<DomainContainer>& container,
                                                      XQAttr::MEPDomain domain) {
    const auto* association = DomainAssociation(domain);
    if (association == nullptr || container.IsNull()) {
        return QZ::ErrorCode::InvalidArgument;
    }
    container->SetDomain(domain);
    return association->Connect(root, container);
}

// Cuts the link from the container's side; DisconnectRootOfDomainContainer cuts the same link from
// the root's side, for callers that hold no container.
QZ::ErrorCode PreferencesRoot::DisconnectDomainContainer(const ODB::Ref<DomainContainer>& container,
                                                         XQAttr::MEPDomain domain) {
    const auto* association = DomainAssociation(domain);
    return association != nullptr ? association->DisconnectRight(container) : QZ::ErrorCode::InvalidArgument;
}

QZ::ErrorCode PreferencesRoot::DisconnectRootOfDomainContainer(const ODB::Ref<PreferencesRoot>& root,
                                                               XQAttr::MEPDomain domain) {
    const auto* association = DomainAssociation(domain);
    return association != nullptr ? association->DisconnectLeft(root) : QZ::ErrorCode::InvalidArgument;
}

// The root adds no associations of its own to the list that the container class supplies.
QZ::Array<QZ::Guid> PreferencesRoot::GetAssociationsForModificationDetection() const {
    return DomainContainer::GetAssociationsForModificationDetection();
}

// The server's set arrives as a general interface, and the cast gives null when it is not a root;
// the local tree then stays as it is. Otherwise the domains are paired by name, server container
// first and local one second, and swapping the two arguments would reverse the roles.
void PreferencesRoot::ResolveConflicts(const ODB::ConstIRef<JZ::IResolvableObjectSet>& serverSet) {
    const ODB::ConstRef<PreferencesRoot> serverRoot = ODB::DynamicCast<PreferencesRoot>(serverSet);
    if (!QZ::Assert(!serverRoot.IsNull(), "serverRoot != nullptr")) {
        return;
    }
    const ODB::Ref<PreferencesRoot> localRoot(this);
    for (const XQAttr::MEPDomain domain : Domains) {
        DomainContainer::ResolveConflicts(GetDomainContainer(serverRoot, domain),
                                          GetDomainContainer(localRoot, domain));
    }
}

}  // namespace MEPPreferences
