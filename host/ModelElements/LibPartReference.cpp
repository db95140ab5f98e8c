#include "ModelElements/LibPartReference.hpp"

#include <atomic>

#include "ElementDatabase/GeneralElem.hpp"
#include "Foundation/Report.hpp"
#include "ModelElements/AddParAdjuster.hpp"
#include "ModelElements/ElemParameterQueryFactory.hpp"
#include "ModelElements/LibPartConnections.hpp"
#include "ModelElements/LibPartExtension.hpp"
#include "ModelElements/Markers.hpp"
#include "ObjectDatabase/Association.hpp"
#include "ObjectDatabase/ChangeStamp.hpp"
#include "PartRuntime/LibrarySet.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace XQElem {

namespace {

const ODB::InternalField<LM::LibPartId, 0> libPartIdField("libPartId", LM::LibPartId());
const ODB::InternalField<QZ::UniString, 0> libraryNameField("libraryName", QZ::UniString());
const ODB::InternalField<QZ::UnID, 0> creatorToolField("creatorToolUnID", QZ::NULLUnID);
const ODB::InternalField<KPS::Parameters, 0> parametersField("parameters", KPS::Parameters());
const ODB::InternalField<ODB::Id, 0> contentIdField("addParContentId", ODB::NullId);

UInt64 NextTransientId() {
    static std::atomic<UInt64> next{1};
    return next++;
}

/// The associations that name an adjuster, with their adjusters, in the order of registration. Every
/// element's parameters pass here, so the list is drawn from the registry only when that changes.
const QZ::Array<QZ::Pair<const ODB::Association*, AddParHdlDerivedDataAdjusterFunc>>& AssociationAdjusters() {
    static QZ::Array<QZ::Pair<const ODB::Association*, AddParHdlDerivedDataAdjusterFunc>> adjusters;
    static QZ::Optional<UInt64> drawnAt;
    const UInt64 version = ODB::Association::GetRegistryVersion();
    if (drawnAt != version) {
        adjusters.clear();
        for (const ODB::Association* association : ODB::Association::GetAll()) {
            const auto* adjuster =
                association->GetProperties().Find(AddParHdlDerivedDataAdjusterFuncProperty);
            if (adjuster != nullptr && adjuster->value != nullptr) {
                adjusters.emplace_back(association, adjuster->value);
            }
        }
        drawnAt = version;
    }
    return adjusters;
}

}  // namespace

ODB::DynamicClass LibPartReference::dynamicClass(
    "XQElem::LibPartReference",
    {QZ::Guid("{E7B35A20-4C91-4D6F-8B2E-5A0F9D3C7E18}"), JZ::Object::GetDynamicClassStatic(),
     QZ::Constructor{&QZ::Construct<LibPartReference>}, XQUtil::ClassSinceVQ27, JZ::JZClass,
     ODB::ClassHistory() + ODB::MakeAddFieldOperation(libPartIdField) +
         ODB::MakeAddFieldOperation(libraryNameField) + ODB::MakeAddFieldOperation(creatorToolField) +
         ODB::MakeAddFieldOperation(parametersField) + ODB::MakeAddFieldOperation(contentIdField)});

LibPartReference::LibPartReference() : JZ::Object(&dynamicClass), transientId(NextTransientId()) {}

LibPartReference::LibPartReference(const LibPartReference& other)
    : JZ::Object(other), transientId(NextTransientId()), migrated(other.migrated) {}

LibPartReference::~LibPartReference() = default;

const LM::LibPartId& LibPartReference::GetLibPartId() const {
    return GetField(libPartIdField);
}

void LibPartReference::SetLibPartId(const LM::LibPartId& id) {
    SetField(libPartIdField, id);
}

const QZ::UniString& LibPartReference::GetLibraryName() const {
    return GetField(libraryNameField);
}

void LibPartReference::SetLibraryName(const QZ::UniString& name) {
    SetField(libraryNameField, name);
}

const QZ::UnID& LibPartReference::GetCreatorToolUnID() const {
    return GetField(creatorToolField);
}

bool LibPartReference::SetCreatorToolUnID(const QZ::UnID& id, bool keepExisting) {
    if (id.IsNull()) {
        return false;
    }
    if (!keepExisting || GetCreatorToolUnID().IsNull()) {
        SetField(creatorToolField, id);
    }
    return true;
}

const KPS::Parameters& LibPartReference::GetParameters() const {
    return GetField(parametersField);
}

bool LibPartReference::SetParameters(const KPS::Parameters& parameters, const LM::LibrarySet* librarySet) {
    if (parameters.IsNull()) {
        return false;
    }
    if (librarySet != nullptr) {
        const LM::LibPart* part = librarySet->GetLibPart(GetLibPartId());
        if (part != nullptr && !KPS::HoldsParametersOf(parameters, part->GetDefaultParameters())) {
            return false;
        }
    }
    StoreParameters(parameters);
    return true;
}

bool LibPartReference::SetParameters(const ODB::Ref<LibPartReference>& reference,
                                     const KPS::Parameters& parameters, const LM::LibrarySet* librarySet) {
    return !reference.IsNull() && reference->SetParameters(parameters, librarySet);
}

void LibPartReference::StoreParameters(const KPS::Parameters& parameters) {
    SetField(parametersField, parameters);
    SetField(contentIdField, ODB::Id::Generate());
    transientId = NextTransientId();
}

bool LibPartReference::ExistsAddPar() const {
    return !GetParameters().IsNull();
}

ODB::Id LibPartReference::GetAddParContentId() const {
    return GetField(contentIdField);
}

AdjustAddParResult LibPartReference::AdjustAddParHdlWithInstance(
    const ODB::ConstRef<EDB::GeneralElem>& element, const ElemParameterQueryFactory& factory,
    KPS::Parameters& parameters) const {
    if (element.IsNull()) {
        return AdjustAddParResult::NotAdjusted;
    }
    if (recalculated.changeStamp == ODB::GetChangeStamp() &&
        recalculated.element == static_cast<const ODB::Object*>(element.GetPointer()) &&
        &factory == &ElemParameterQueryFactory::GetDefault() &&
        parameters.SharesValuesWith(GetParameters())) {
        return recalculated.result;
    }
    for (const auto& [association, adjust] : AssociationAdjusters()) {
        if (association->GetLeftObject(this) == static_cast<const ODB::Object*>(element.GetPointer())) {
            return adjust(element, factory, parameters);
        }
    }
    if (const auto* adjuster =
            element->GetClassInfo()->FindInherited(AddParHdlDerivedDataAdjusterFuncProperty);
        adjuster != nullptr && *adjuster != nullptr) {
        return (*adjuster)(element, factory, parameters);
    }
    return AdjustAddParResult::NotAdjusted;
}

void LibPartReference::RecalculateCurrentKPSParamList(const ODB::ConstRef<EDB::GeneralElem>& element) {
    KPS::Parameters parameters = GetParameters();
    if (parameters.IsNull()) {
        return;
    }
    const AdjustAddParResult result =
        AdjustAddParHdlWithInstance(element, ElemParameterQueryFactory::GetDefault(), parameters);
    StoreParameters(parameters);
    recalculated = {ODB::GetChangeStamp(), element.GetPointer(), result};
}

void LibPartReference::DeleteDerivedKPSParamLists() {
    migrated.reset();
}

bool LibPartReference::SetParametersForLibraryMigration(const KPS::Parameters& parameters) {
    if (parameters.IsNull()) {
        return false;
    }
    migrated = parameters;
    return true;
}

const KPS::Parameters& LibPartReference::GetParametersForMigration() const {
    return migrated.has_value() ? *migrated : GetParameters();
}

bool LibPartReference::FinalizeTempMigratedKPSParamList() {
    if (!migrated.has_value()) {
        return false;
    }
    StoreParameters(*migrated);
    migrated.reset();
    return true;
}

bool LibPartReference::ReplaceFontsInUserAddParByTextEngine() {
    return false;
}

void LibPartReference::SetABToAddParAfterFileRead(const ODB::Ref<EDB::GeneralElem>& element) {
    const LibPartExtension* extension = LibPartConnections::GetExtension(element);
    if (extension == nullptr || !ExistsAddPar()) {
        return;
    }
    KPS::Parameters parameters = GetParameters();
    if (extension->CopyABParametersToAddParHdl(element, parameters)) {
        StoreParameters(parameters);
    }
}

}  // namespace XQElem
