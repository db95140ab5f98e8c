#pragma once

#include "Foundation/UnID.hpp"
#include "ObjectDatabase/Ref.hpp"
#include "PartRuntime/LibPartId.hpp"

namespace ADB {
class IAttributeNewIndexTable;
class IUsedAttrCollection;
class IUsedPenCollection;
}  // namespace ADB

namespace EDB {
class GeneralElem;
}

namespace KPS {
class Parameters;
}

namespace LM {
class LibrarySet;
}

namespace XQElem {

class LibPartExtension;
class LibPartReference;
class SymbDefault;

/// The library part of any element, through the library-part extension of its class. For an element whose
/// class has none, or a null element, the queries answer null, the null id, the null set or false, and the
/// changes do nothing and answer false.
///
/// Getting and setting parameters only gets and stores. RecalculateCurrentKPSParamList copies, adjusts and
/// stores.
class LibPartConnections {
public:
    static const LibPartExtension* GetExtension(const ODB::ConstRef<EDB::GeneralElem>& element);

    static ODB::Ref<LibPartReference> GetLibPartReference(const ODB::Ref<EDB::GeneralElem>& element);
    static ODB::ConstRef<LibPartReference> GetLibPartReference(
        const ODB::ConstRef<EDB::GeneralElem>& element);

    static const KPS::Parameters& GetParameters(const ODB::ConstRef<EDB::GeneralElem>& element);
    /// Without a library set, the element's is taken.
    static bool SetParameters(const ODB::Ref<EDB::GeneralElem>& element, const KPS::Parameters& parameters,
                              const LM::LibrarySet* librarySet);
    static bool ExistsAddPar(const ODB::ConstRef<EDB::GeneralElem>& element);
    static void RecalculateCurrentKPSParamList(const ODB::Ref<EDB::GeneralElem>& element);

    static LM::LibPartId GetLibPartId(const ODB::ConstRef<EDB::GeneralElem>& element);
    static void SetLibPartId(const ODB::Ref<EDB::GeneralElem>& element, const LM::LibPartId& id,
                             const LM::LibrarySet* librarySet);
    static bool SetCreatorToolUnID(const ODB::Ref<EDB::GeneralElem>& element, const QZ::UnID& id);

    /// The library set of the element's project; the session's (LM's default set) for an element in no
    /// project or in a project without its own; null when there is none.
    static const LM::LibrarySet* GetLibrarySetOfElem(const ODB::ConstRef<EDB::GeneralElem>& element);

    /// The attributes that the element's parameters name, as surface materials: the parameters have no other
    /// attribute kind. Pens are plain numbers among the parameters, so none is collected.
    static void CollectUsedAttrs(const ODB::ConstRef<EDB::GeneralElem>& element,
                                 ADB::IUsedAttrCollection& collection);
    static void CollectUsedPens(const ODB::ConstRef<EDB::GeneralElem>& element,
                                ADB::IUsedPenCollection& collection);
    /// Replaces the materials that the table renumbers in the element's parameters, and stores them when one
    /// changed.
    static void ReindAttr(const ODB::Ref<EDB::GeneralElem>& element,
                          const ADB::IAttributeNewIndexTable& table);
};

/// The library part of tool settings.
class LibPartDefaultConnections {
public:
    /// The default parameters of the settings' library part, looked up in the current library set; the null
    /// set when the part is not found.
    static const KPS::Parameters& GetLibraryPartParameters(const SymbDefault& settings);
};

}  // namespace XQElem
