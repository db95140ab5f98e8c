#pragma once

#include "ElementDatabase/GeneralElem.hpp"
#include "Kernel/RenovationStatus.hpp"

namespace XQElem {

/// The base of every building element: an element of the element database that takes part in renovation.
/// A new element takes part in none (`Phasing::RenovationStatusType::Undefined`).
class XQElement : public EDB::GeneralElem {
public:
    /// Abstract; its history holds the renovation status.
    static ODB::DynamicClass dynamicClass;

    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }

    ~XQElement() override;

    Phasing::RenovationStatusType GetRenovationStatus() const;
    void SetRenovationStatus(Phasing::RenovationStatusType status);

protected:
    explicit XQElement(const ODB::DynamicClass* dynamicClass);
    XQElement(const XQElement& other);
    XQElement& operator=(const XQElement& other);
};

}  // namespace XQElem
