#pragma once

#include <memory>

#include "Foundation/ClassInfo.hpp"
#include "Foundation/Object.hpp"

namespace MEPElem {

/// The identity of construction parameters that add no data to `Base`, only the class of element they
/// make. `Self` declares `static QZ::ClassInfo classInfo`; `Element` is the element class.
template <class Self, class Base, class Element>
class ConstructionParametersIdentity : public Base {
public:
    using Base::Base;

    static const QZ::ClassInfo* GetClassInfoStatic() { return &Self::classInfo; }
    static QZ::Owner<QZ::Object> ConstructorFunction() { return QZ::Construct<Self>(); }

    QZ::Owner<QZ::Object> Clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
    const QZ::ClassInfo* GetClassInfo() const override { return &Self::classInfo; }
    const QZ::ClassInfo* GetElementClassInfo() const override { return Element::GetClassInfoStatic(); }
};

}  // namespace MEPElem
