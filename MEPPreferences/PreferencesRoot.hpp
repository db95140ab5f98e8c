#pragma once

#include "DomainContainer.hpp"
#include "ElementDatabase/Project.hpp"
#include "Export.hpp"
#include "SharedProjects/ResolvingObjectSet.hpp"

namespace MEPPreferences {

/// The store of a project's preference tables: one per project, under a fixed id, holding a domain container
/// for ducts, pipes and cable carriers. It is the shared-project layer's resolvable set for the whole tree.
class MEP_API PreferencesRoot : public JZ::Object, public JZ::IResolvingObjectSet {
public:
    static ODB::DynamicClass dynamicClass;

    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }

    /// What a user needs to create, and to change or delete, the tables of a shared project.
    static constexpr JZCB::PermissionID PreferencesPermission = 1103;

    PreferencesRoot();
    PreferencesRoot(const PreferencesRoot& other);
    PreferencesRoot& operator=(const PreferencesRoot& other);
    ~PreferencesRoot() override;

    /// Creates the root and its tree of empty containers. A project that has a root already is reported and
    /// keeps it: the result is that root, and nothing is made.
    static ODB::Ref<PreferencesRoot> CreatePreferencesRoot(const ODB::Ref<EDB::Project>& project);
    static ODB::Ref<PreferencesRoot> FindPreferencesRoot(const ODB::Ref<EDB::Project>& project);
    static ODB::ConstRef<PreferencesRoot> FindPreferencesRoot(const ODB::ConstRef<EDB::Project>& project);
    static ODB::Ref<PreferencesRoot> FindOrCreatePreferencesRoot(const ODB::Ref<EDB::Project>& project);
    static ODB::Ref<EDB::Project> GetProject(const ODB::Ref<PreferencesRoot>& root);
    static QZ::ErrorCode DisconnectPreferencesRoot(const ODB::Ref<EDB::Project>& project);

    /// The domains are Duct, Pipe and CableCarrier; another one is reported and gives null.
    static ODB::Ref<DomainContainer> GetDomainContainer(const ODB::Ref<PreferencesRoot>& root,
                                                        XQAttr::MEPDomain domain);
    static ODB::ConstRef<DomainContainer> GetDomainContainer(const ODB::ConstRef<PreferencesRoot>& root,
                                                             XQAttr::MEPDomain domain);
    static ODB::Ref<PreferencesRoot> GetPreferencesRootFromDomainContainer(
        const ODB::Ref<DomainContainer>& container, XQAttr::MEPDomain domain);
    static QZ::Guid GetRootDomainContainerAssociationGuid(XQAttr::MEPDomain domain);
    /// Sets the container's domain, then connects it.
    static QZ::ErrorCode ConnectDomainContainer(const ODB::Ref<PreferencesRoot>& root,
                                                const ODB::Ref<DomainContainer>& container,
                                                XQAttr::MEPDomain domain);
    static QZ::ErrorCode DisconnectDomainContainer(const ODB::Ref<DomainContainer>& container,
                                                   XQAttr::MEPDomain domain);
    static QZ::ErrorCode DisconnectRootOfDomainContainer(const ODB::Ref<PreferencesRoot>& root,
                                                         XQAttr::MEPDomain domain);

    JZCB::PermissionID GetCreatePermissionID() const override { return PreferencesPermission; }
    JZCB::PermissionID GetDeleteModifyPermissionID() const override { return PreferencesPermission; }
    QZ::Array<QZ::Guid> GetAssociationsForModificationDetection() const override;
    /// Reconciles each domain with the server's version of it. Another object than a root is reported.
    void ResolveConflicts(const ODB::ConstIRef<JZ::IResolvableObjectSet>& serverSet) override;

    /// The domains that the tree holds, in order.
    static constexpr XQAttr::MEPDomain Domains[] = {XQAttr::MEPDomain::Duct, XQAttr::MEPDomain::Pipe,
                                                    XQAttr::MEPDomain::CableCarrier};

private:
    static QZ::Owner<QZ::Object> ConstructorFunction();
};

}  // namespace MEPPreferences
