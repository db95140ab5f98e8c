#pragma once

#include "Foundation/Extension.hpp"
#include "ObjectDatabase/Ref.hpp"

namespace EDB {
class GeneralElem;
}

namespace XQElem::Extensions {

/// The pen with which the host draws an element of a class as a whole, and its setting: one static object
/// per class, registered for the class information it gets.
class IElemPenProviderExtension : public QZ::ClassExtension {
public:
    explicit IElemPenProviderExtension(const QZ::ClassInfo* elementClass)
        : QZ::ClassExtension(elementClass, typeid(IElemPenProviderExtension)) {}

    static const IElemPenProviderExtension* Find(const QZ::ClassInfo* elementClass) {
        return QZ::ClassExtension::Find<IElemPenProviderExtension>(elementClass);
    }

    virtual Int16 GetPen(const ODB::ConstRef<EDB::GeneralElem>& element) const = 0;
    virtual void SetPen(const ODB::Ref<EDB::GeneralElem>& element, Int16 pen) const = 0;
};

}  // namespace XQElem::Extensions
