#pragma once

#include "AttributeDatabase/AttributeIndex.hpp"
#include "Foundation/Extension.hpp"
#include "Foundation/UnID.hpp"
#include "Geometry/Point2.hpp"
#include "ModelElements/AdjustAddParResult.hpp"
#include "ObjectDatabase/Id.hpp"
#include "ObjectDatabase/Ref.hpp"
#include "PartRuntime/LibPart.hpp"

namespace EDB {
class GeneralElem;
}

namespace KPS {
class ParameterAccessor;
class ParameterGetter;
}  // namespace KPS

namespace LM {
class LibrarySet;
}

namespace XQElem {

class ElemParameterQueryFactory;
class LibPartReference;

/// What the host asks of an element that a library part draws: its part and parameters, and the placement
/// and attributes with which the part is drawn. One static object per class, registered for the class
/// information it gets and found for the class and its subclasses (LibPartConnections::GetExtension).
/// Queries take the element as a constant reference, changes as a reference; every operation must accept an
/// element of the class it is registered for.
class LibPartExtension : public QZ::ClassExtension {
public:
    explicit LibPartExtension(const QZ::ClassInfo* elementClass)
        : QZ::ClassExtension(elementClass, typeid(LibPartExtension)) {}

    static const LibPartExtension* Find(const QZ::ClassInfo* elementClass) {
        return QZ::ClassExtension::Find<LibPartExtension>(elementClass);
    }

    // The library part.
    virtual LM::LibPartId GetLibPartId(const ODB::ConstRef<EDB::GeneralElem>& element) const = 0;
    virtual void SetLibPartId(const ODB::Ref<EDB::GeneralElem>& element, const LM::LibPartId& id,
                              const LM::LibrarySet* librarySet) const = 0;
    virtual QZ::UnID GetCreatorToolUnID(const ODB::ConstRef<EDB::GeneralElem>& element) const = 0;
    virtual bool SetCreatorToolUnID(const ODB::Ref<EDB::GeneralElem>& element, const QZ::UnID& id) const = 0;
    virtual QZ::UniString GetLibraryName(const ODB::ConstRef<EDB::GeneralElem>& element) const = 0;
    virtual void SetLibraryName(const ODB::Ref<EDB::GeneralElem>& element,
                                const QZ::UniString& name) const = 0;
    /// The element type id of the element's owner (of its topmost owner); 0 for an element without owner.
    virtual Int16 GetOwnerIDElem(const ODB::ConstRef<EDB::GeneralElem>& element) const = 0;
    virtual Int16 GetTopmostOwnerIDElem(const ODB::ConstRef<EDB::GeneralElem>& element) const = 0;

    // The parameters.
    /// The stored parameters; the null set for an element without library-part reference.
    virtual const KPS::Parameters& GetParameters(const ODB::ConstRef<EDB::GeneralElem>& element) const = 0;
    virtual bool SetParameters(const ODB::Ref<EDB::GeneralElem>& element, const KPS::Parameters& parameters,
                               const LM::LibrarySet* librarySet) const = 0;
    virtual void DeleteDerivedKPSParamLists(const ODB::Ref<EDB::GeneralElem>& element) const = 0;
    virtual void RecalculateCurrentKPSParamList(const ODB::Ref<EDB::GeneralElem>& element) const = 0;
    virtual ODB::Id GetAddParContentId(const ODB::ConstRef<EDB::GeneralElem>& element) const = 0;
    virtual bool ExistsAddPar(const ODB::ConstRef<EDB::GeneralElem>& element) const = 0;
    virtual UInt64 GetTransientId(const ODB::ConstRef<EDB::GeneralElem>& element) const = 0;
    virtual AdjustAddParResult AdjustAddParHdlWithInstance(const ODB::ConstRef<EDB::GeneralElem>& element,
                                                           const ElemParameterQueryFactory& factory,
                                                           KPS::Parameters& parameters) const = 0;
    virtual bool SetParametersForLibraryMigration(const ODB::Ref<EDB::GeneralElem>& element,
                                                  const KPS::Parameters& parameters) const = 0;
    virtual const KPS::Parameters& GetParametersForMigration(
        const ODB::ConstRef<EDB::GeneralElem>& element) const = 0;
    virtual bool FinalizeTempMigratedKPSParamList(const ODB::Ref<EDB::GeneralElem>& element) const = 0;
    virtual ODB::Ref<LibPartReference> GetLibPartReference(
        const ODB::Ref<EDB::GeneralElem>& element) const = 0;
    virtual ODB::ConstRef<LibPartReference> GetLibPartReference(
        const ODB::ConstRef<EDB::GeneralElem>& element) const = 0;
    virtual bool ReplaceFontsInUserAddParByTextEngine(const ODB::Ref<EDB::GeneralElem>& element) const = 0;
    virtual void SetABToAddParAfterFileRead(const ODB::Ref<EDB::GeneralElem>& element) const = 0;

    // The attributes with which the part is drawn.
    virtual bool IsOnePen(const ODB::ConstRef<EDB::GeneralElem>& element) const = 0;
    virtual Int16 GetMainPen(const ODB::ConstRef<EDB::GeneralElem>& element) const = 0;
    virtual void SetMainPen(const ODB::Ref<EDB::GeneralElem>& element, Int16 pen) const = 0;
    virtual Int16 GetContourPen(const ODB::ConstRef<EDB::GeneralElem>& element) const = 0;
    virtual ADB::AttributeIndex GetSideFill(const ODB::ConstRef<EDB::GeneralElem>& element) const = 0;
    virtual Int16 GetSideFillPen(const ODB::ConstRef<EDB::GeneralElem>& element) const = 0;
    virtual Int16 GetSideFillBkgPen(const ODB::ConstRef<EDB::GeneralElem>& element) const = 0;
    virtual bool IsUseLineType(const ODB::ConstRef<EDB::GeneralElem>& element) const = 0;
    virtual ADB::AttributeIndex GetLineType(const ODB::ConstRef<EDB::GeneralElem>& element) const = 0;
    virtual bool IsUseMaterial(const ODB::ConstRef<EDB::GeneralElem>& element) const = 0;
    virtual ADB::AttributeIndex GetMaterial(const ODB::ConstRef<EDB::GeneralElem>& element) const = 0;
    virtual void SetMaterial(const ODB::Ref<EDB::GeneralElem>& element,
                             const ADB::AttributeIndex& material) const = 0;

    // The placement: plan position, rotation about the vertical in radians, level above the home story.
    virtual bool GetReflected(const ODB::ConstRef<EDB::GeneralElem>& element) const = 0;
    virtual Geometry::Point2<double> GetPosition(const ODB::ConstRef<EDB::GeneralElem>& element) const = 0;
    virtual double GetAngle(const ODB::ConstRef<EDB::GeneralElem>& element) const = 0;
    virtual double GetLevel(const ODB::ConstRef<EDB::GeneralElem>& element) const = 0;
    /// The part's sizes along x and y.
    virtual double GetXSize(const ODB::ConstRef<EDB::GeneralElem>& element) const = 0;
    virtual double GetYSize(const ODB::ConstRef<EDB::GeneralElem>& element) const = 0;

    virtual void GetOwnInfoString(const ODB::ConstRef<EDB::GeneralElem>& element,
                                  QZ::UniString& infoString) const = 0;
    virtual void SetOwnInfoString(const ODB::Ref<EDB::GeneralElem>& element,
                                  const QZ::UniString& infoString) const = 0;

    /// Writes the element's sizes into the part's A and B; true when one of them changed.
    virtual bool CopyABParametersToAddParHdl(const ODB::ConstRef<EDB::GeneralElem>& element,
                                             KPS::ParameterAccessor& parameters) const = 0;
    /// The holes that the element cuts, as the host's bit set; none for most parts.
    virtual UInt32 GetHoleBits(const ODB::ConstRef<EDB::GeneralElem>& element) const = 0;
    /// Takes the part's A and B as the element's sizes.
    virtual void CopyABParametersToMembers(const ODB::Ref<EDB::GeneralElem>& element,
                                           const KPS::ParameterGetter& parameters) const = 0;

    /// What the part's script knows of the element besides its parameters. Here: whether it is reflected.
    virtual LM::ScriptContext GetScriptContext(const ODB::ConstRef<EDB::GeneralElem>& element) const;
};

/// The library-part extension of elements that hold a LibPartReference: everything about the part and its
/// parameters goes to the reference that GetLibPartReference gives; without a reference the queries answer
/// the null id, the null set, empty texts and false, and the changes do nothing.
class LibPartBasedElemExtension : public LibPartExtension {
public:
    using LibPartExtension::LibPartExtension;

    LM::LibPartId GetLibPartId(const ODB::ConstRef<EDB::GeneralElem>& element) const override;
    /// Takes the library name from the library set (the element's when none is given): that of the library
    /// that holds the part, or empty. Then sets the id when it differs.
    void SetLibPartId(const ODB::Ref<EDB::GeneralElem>& element, const LM::LibPartId& id,
                      const LM::LibrarySet* librarySet) const override;
    QZ::UnID GetCreatorToolUnID(const ODB::ConstRef<EDB::GeneralElem>& element) const override;
    bool SetCreatorToolUnID(const ODB::Ref<EDB::GeneralElem>& element, const QZ::UnID& id) const override;
    QZ::UniString GetLibraryName(const ODB::ConstRef<EDB::GeneralElem>& element) const override;
    void SetLibraryName(const ODB::Ref<EDB::GeneralElem>& element, const QZ::UniString& name) const override;
    Int16 GetOwnerIDElem(const ODB::ConstRef<EDB::GeneralElem>& element) const override;
    Int16 GetTopmostOwnerIDElem(const ODB::ConstRef<EDB::GeneralElem>& element) const override;

    const KPS::Parameters& GetParameters(const ODB::ConstRef<EDB::GeneralElem>& element) const override;
    bool SetParameters(const ODB::Ref<EDB::GeneralElem>& element, const KPS::Parameters& parameters,
                       const LM::LibrarySet* librarySet) const override;
    void DeleteDerivedKPSParamLists(const ODB::Ref<EDB::GeneralElem>& element) const override;
    void RecalculateCurrentKPSParamList(const ODB::Ref<EDB::GeneralElem>& element) const override;
    ODB::Id GetAddParContentId(const ODB::ConstRef<EDB::GeneralElem>& element) const override;
    bool ExistsAddPar(const ODB::ConstRef<EDB::GeneralElem>& element) const override;
    UInt64 GetTransientId(const ODB::ConstRef<EDB::GeneralElem>& element) const override;
    AdjustAddParResult AdjustAddParHdlWithInstance(const ODB::ConstRef<EDB::GeneralElem>& element,
                                                   const ElemParameterQueryFactory& factory,
                                                   KPS::Parameters& parameters) const override;
    bool SetParametersForLibraryMigration(const ODB::Ref<EDB::GeneralElem>& element,
                                          const KPS::Parameters& parameters) const override;
    const KPS::Parameters& GetParametersForMigration(
        const ODB::ConstRef<EDB::GeneralElem>& element) const override;
    bool FinalizeTempMigratedKPSParamList(const ODB::Ref<EDB::GeneralElem>& element) const override;
    bool ReplaceFontsInUserAddParByTextEngine(const ODB::Ref<EDB::GeneralElem>& element) const override;
    void SetABToAddParAfterFileRead(const ODB::Ref<EDB::GeneralElem>& element) const override;
    UInt32 GetHoleBits(const ODB::ConstRef<EDB::GeneralElem>& element) const override;
};

}  // namespace XQElem
