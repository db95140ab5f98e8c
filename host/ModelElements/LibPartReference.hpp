#pragma once

#include "Foundation/UnID.hpp"
#include "ModelElements/AdjustAddParResult.hpp"
#include "PartRuntime/LibPartId.hpp"
#include "PartRuntime/Parameters.hpp"
#include "SharedProjects/Object.hpp"

namespace EDB {
class GeneralElem;
}

namespace LM {
class LibrarySet;
}

namespace XQElem {

class ElemParameterQueryFactory;

/// An element's link to the library part that draws it: the part's id and library, the part's parameters as
/// the element stores them, and the tool that created the element. A persistent object that the element owns
/// through an association of its class; elements reach it through their library-part extension
/// (LibPartConnections).
///
/// Getting and setting the parameters only gets and stores them. Recalculating them copies the stored set,
/// lets the element's adjuster write the element's data into the copy and stores the copy; the adjuster
/// always starts from the stored set, so asking for parameters never adjusts.
class LibPartReference : public JZ::Object {
public:
    static ODB::DynamicClass dynamicClass;

    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }

    /// No library part, null parameters, no creator tool.
    LibPartReference();
    LibPartReference(const LibPartReference& other);
    ~LibPartReference() override;

    const LM::LibPartId& GetLibPartId() const;
    void SetLibPartId(const LM::LibPartId& id);
    /// The name of the library that holds the part; empty when none was found.
    const QZ::UniString& GetLibraryName() const;
    void SetLibraryName(const QZ::UniString& name);

    const QZ::UnID& GetCreatorToolUnID() const;
    /// False, changing nothing, for the null id; with `keepExisting` an id that is held already stays.
    bool SetCreatorToolUnID(const QZ::UnID& id, bool keepExisting);

    /// The stored parameters; the null set until some are stored.
    const KPS::Parameters& GetParameters() const;
    /// Stores the parameters. False, changing nothing, for a null set, and when the library set holds the
    /// reference's part and the set lacks one of the part's parameters or holds it with another type.
    bool SetParameters(const KPS::Parameters& parameters, const LM::LibrarySet* librarySet);
    /// The same on a reference; false for a null one.
    static bool SetParameters(const ODB::Ref<LibPartReference>& reference, const KPS::Parameters& parameters,
                              const LM::LibrarySet* librarySet);
    /// True when parameters are stored.
    bool ExistsAddPar() const;
    /// A new id at every store of parameters, saved with them: equal ids mean equal parameters.
    ODB::Id GetAddParContentId() const;
    /// A number that changes at every store of parameters, for caches of this session; not saved.
    UInt64 GetTransientId() const { return transientId; }

    /// Copies the stored parameters, lets the element's adjuster write into the copy and stores the copy.
    void RecalculateCurrentKPSParamList(const ODB::ConstRef<EDB::GeneralElem>& element);
    /// Runs the adjuster of the element on the parameters: that of the association through which the element
    /// links this reference, else that of the element's class. NotAdjusted when there is none.
    /// Parameters that still share their values with those that the last recalculation for the element
    /// stored, with nothing in the database changed since, already hold what the adjuster writes: they are
    /// left as they are and the recalculation's answer is given again.
    AdjustAddParResult AdjustAddParHdlWithInstance(const ODB::ConstRef<EDB::GeneralElem>& element,
                                                   const ElemParameterQueryFactory& factory,
                                                   KPS::Parameters& parameters) const;
    /// Drops the lists derived from the stored parameters for this session: the list being migrated.
    void DeleteDerivedKPSParamLists();

    /// Migrating to another library: the migrated parameters are kept aside until they are finalized, which
    /// stores them. Setting refuses a null set; finalizing without a migrated set fails.
    bool SetParametersForLibraryMigration(const KPS::Parameters& parameters);
    /// The migrated parameters, else the stored ones.
    const KPS::Parameters& GetParametersForMigration() const;
    bool FinalizeTempMigratedKPSParamList();

    /// Parameters carry no fonts in this host: nothing to replace, false.
    bool ReplaceFontsInUserAddParByTextEngine();
    /// After reading old data: writes the element's sizes into the part's A and B parameters through its
    /// library-part extension, and stores them when they changed.
    void SetABToAddParAfterFileRead(const ODB::Ref<EDB::GeneralElem>& element);

private:
    void StoreParameters(const KPS::Parameters& parameters);

    /// The last recalculation: the database's change stamp right after it stored, the element it adjusted
    /// for and the adjuster's answer. A stamp of 0 means none (storing moves the stamp).
    struct Recalculation {
        UInt64 changeStamp = 0;
        const ODB::Object* element = nullptr;
        AdjustAddParResult result = AdjustAddParResult::NotAdjusted;
    };

    UInt64 transientId;
    Recalculation recalculated;
    QZ::Optional<KPS::Parameters> migrated;
};

}  // namespace XQElem
