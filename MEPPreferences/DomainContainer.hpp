#pragma once

#include "Export.hpp"
#include "ModelElements/MEPDomain.hpp"
#include "PreferenceTableContainer.hpp"
#include "ReferenceSet.hpp"

namespace MEPPreferences {

/// The tables of one MEP domain: a segment container and, for ducts and pipes, elbow, branch and transition
/// containers and a reference set.
class MEP_API DomainContainer : public JZ::Object {
public:
    static ODB::DynamicClass dynamicClass;
    static const ODB::InternalField<XQAttr::MEPDomain, 0> mDomain;

    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }

    DomainContainer();
    DomainContainer(const DomainContainer& other);
    DomainContainer& operator=(const DomainContainer& other);
    ~DomainContainer() override;

    XQAttr::MEPDomain GetDomain() const;
    void SetDomain(XQAttr::MEPDomain domain);

    /// Creates the containers and the reference set that the container's domain has, with new ids in
    /// `idSpace`; those it has already stay. Set the domain first.
    static void Init(const ODB::Ref<DomainContainer>& container, ODB::IdSpace* idSpace);

    static ODB::Ref<PreferenceTableContainer> GetSegmentPreferenceContainer(
        const ODB::Ref<DomainContainer>& container);
    static ODB::Ref<PreferenceTableContainer> GetElbowPreferenceContainer(
        const ODB::Ref<DomainContainer>& container);
    static ODB::Ref<PreferenceTableContainer> GetBranchPreferenceContainer(
        const ODB::Ref<DomainContainer>& container);
    static ODB::Ref<PreferenceTableContainer> GetTransitionPreferenceContainer(
        const ODB::Ref<DomainContainer>& container);
    static ODB::Ref<ReferenceSet> GetReferenceSet(const ODB::Ref<DomainContainer>& container);
    static ODB::ConstRef<PreferenceTableContainer> GetSegmentPreferenceContainer(
        const ODB::ConstRef<DomainContainer>& container);
    static ODB::ConstRef<PreferenceTableContainer> GetElbowPreferenceContainer(
        const ODB::ConstRef<DomainContainer>& container);
    static ODB::ConstRef<PreferenceTableContainer> GetBranchPreferenceContainer(
        const ODB::ConstRef<DomainContainer>& container);
    static ODB::ConstRef<PreferenceTableContainer> GetTransitionPreferenceContainer(
        const ODB::ConstRef<DomainContainer>& container);
    static ODB::ConstRef<ReferenceSet> GetReferenceSet(const ODB::ConstRef<DomainContainer>& container);

    static QZ::ErrorCode ConnectSegmentPreferenceContainer(const ODB::Ref<DomainContainer>& container,
                                                           const ODB::Ref<PreferenceTableContainer>& tables);
    static QZ::ErrorCode ConnectElbowPreferenceContainer(const ODB::Ref<DomainContainer>& container,
                                                         const ODB::Ref<PreferenceTableContainer>& tables);
    static QZ::ErrorCode ConnectBranchPreferenceContainer(const ODB::Ref<DomainContainer>& container,
                                                          const ODB::Ref<PreferenceTableContainer>& tables);
    static QZ::ErrorCode ConnectTransitionPreferenceContainer(
        const ODB::Ref<DomainContainer>& container, const ODB::Ref<PreferenceTableContainer>& tables);
    static QZ::ErrorCode ConnectReferenceSet(const ODB::Ref<DomainContainer>& container,
                                             const ODB::Ref<ReferenceSet>& set);
    static QZ::ErrorCode ReleaseSegmentPreferenceContainer(const ODB::Ref<PreferenceTableContainer>& tables);
    static QZ::Guid GetSegmentPreferenceContainerAssociationGuid();

    /// The owner of a segment, elbow or branch container; null for a transition container.
    static ODB::Ref<DomainContainer> GetDomainContainer(const ODB::Ref<PreferenceTableContainer>& tables);
    static ODB::ConstRef<DomainContainer> GetDomainContainer(
        const ODB::ConstRef<PreferenceTableContainer>& tables);
    static ODB::Ref<DomainContainer> GetDomainContainer(const ODB::Ref<ReferenceSet>& set);
    static ODB::ConstRef<DomainContainer> GetDomainContainer(const ODB::ConstRef<ReferenceSet>& set);

    static QZ::Array<QZ::Guid> GetAssociationsForModificationDetection();

    /// Merges the source's containers into this one's, with every table taking part, and unites the
    /// reference sets. A container missing on either side is reported and skipped.
    void MergeFromOtherContainer(const ODB::Ref<DomainContainer>& source);

    /// Renames the local new tables that clash with the server's, keeps the last of entries with one id and
    /// adds the keys that the tables use to the reference set. A null container is reported and skipped.
    static void ResolveConflicts(const ODB::ConstRef<DomainContainer>& serverContainer,
                                 const ODB::Ref<DomainContainer>& localContainer);
    /// Adds to the reference set the DN keys that the tables use and it lacks.
    static void SynchronizeReferenceSetFromTables(const ODB::Ref<DomainContainer>& container);

private:
    static QZ::Owner<QZ::Object> ConstructorFunction();
};

}  // namespace MEPPreferences
