#pragma once

#include "Foundation/ErrorCode.hpp"
#include "ObjectDatabase/Ref.hpp"
#include "SharedProjects/Object.hpp"

namespace EDB {
class GeneralElem;
class Project;
}  // namespace EDB

namespace XQES {

/// A set of connected elements: the main elements of a model (or of a part of one) that belong together.
/// The set owns its elements, so deleting the set deletes them; their sub-elements belong to the set of
/// their main element.
class ElemSet : public JZ::Object {
public:
    static ODB::DynamicClass dynamicClass;

    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }

    ElemSet();
    ElemSet(const ElemSet& other);
    ElemSet& operator=(const ElemSet& other);
    ~ElemSet() override;

    /// The set that the element belongs to, else the set of its nearest owner that belongs to one; null
    /// when none does.
    static ODB::Ref<ElemSet> GetConnectedElemSet(const ODB::ConstRef<EDB::GeneralElem>& element);

    /// Takes the element in, at the end or, with `atFront`, before the others. With `addToProject`, when
    /// the set is in a project, the project then takes the element in too (EDB::Project::Add). An element of
    /// this set stays where it is; one of another set moves here. InvalidArgument for a null element.
    QZ::ErrorCode Add(const ODB::Ref<EDB::GeneralElem>& element, bool addToProject, bool atFront);
    /// Lets the element go without deleting it; it lives while something holds it.
    QZ::ErrorCode Release(const ODB::Ref<EDB::GeneralElem>& element);

    bool Contains(const ODB::ConstRef<EDB::GeneralElem>& element) const;
    /// In the set's order.
    ODB::RefList<EDB::GeneralElem> GetElems();
    ODB::ConstRefList<EDB::GeneralElem> GetElems() const;
    UInt32 GetElemCount() const;

    /// The project that holds the set; null when none does.
    ODB::Ref<EDB::Project> GetProject() const;

protected:
    explicit ElemSet(const ODB::DynamicClass* dynamicClass);
};

}  // namespace XQES
