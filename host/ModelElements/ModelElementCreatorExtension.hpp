#pragma once

#include "Foundation/Extension.hpp"
#include "ObjectDatabase/Id.hpp"
#include "ObjectDatabase/Ref.hpp"

namespace EDB {
class DefaultElem;
class FloorStructure;
class GeneralElem;
}  // namespace EDB

namespace XQES {
class ElemSet;
}

namespace XQElem {

class ModelElementConstructionParameters;

/// Creates elements of one class (and of its subclasses, unless they register their own) from construction
/// parameters and tool settings: one static object per class, registered for the class information it gets.
class ModelElementCreatorExtension : public QZ::ClassExtension {
public:
    explicit ModelElementCreatorExtension(const QZ::ClassInfo* elementClass);

    /// The extension that creates elements of the class; null when none does.
    static const ModelElementCreatorExtension* Find(const QZ::ClassInfo* elementClass) {
        return QZ::ClassExtension::Find<ModelElementCreatorExtension>(elementClass);
    }

    /// A new element on a story of the floor structure, in the element set when one is given, with the id
    /// when it is not null; a null reference when nothing could be created, and then nothing is left behind.
    virtual ODB::Ref<EDB::GeneralElem> Create(const ModelElementConstructionParameters& parameters,
                                              const EDB::DefaultElem& defaults,
                                              const ODB::Ref<EDB::FloorStructure>& floorStructure,
                                              XQES::ElemSet* elemSet, const ODB::Id& id) const = 0;
};

}  // namespace XQElem
