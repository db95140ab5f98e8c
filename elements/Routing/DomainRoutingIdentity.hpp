#pragma once

#include <memory>

#include "Foundation/Object.hpp"
#include "Foundation/Types.hpp"
#include "ObjectDatabase/DynamicClass.hpp"
#include "ToolSettings/FieldMask.hpp"

namespace MEPElem {

/// What makes a run, node or segment class of one domain itself: its persistent class, its constructor and
/// clone, and the element type id that the host gave its tool. `Self` declares `static ODB::DynamicClass
/// dynamicClass` and `static Int16 elemTypeId`.
template <class Self, class Base>
class DomainRoutingPartIdentity : public Base {
public:
    static const ODB::DynamicClass* GetDynamicClassStatic() { return &Self::dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &Self::dynamicClass; }
    static QZ::Owner<QZ::Object> ConstructorFunction() { return QZ::Construct<Self>(); }
    /// 0 until the host resolves the element tools.
    static Int16 GetStaticIDElem() { return Self::elemTypeId; }

    /// A copy of the fields; links are not copied.
    QZ::Owner<QZ::Object> Clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
    const QZ::ClassInfo* GetClassInfo() const override { return &Self::dynamicClass; }
    Int16 GetIDElem() const override { return GetStaticIDElem(); }

protected:
    using Base::Base;
};

/// The same for a class of tool settings of one domain: its class, constructor, clone and mask function.
/// `Self` declares `static QZ::ClassInfo classInfo`.
template <class Self, class Base>
class DomainRoutingSettingsIdentity : public Base {
public:
    static const QZ::ClassInfo* GetClassInfoStatic() { return &Self::classInfo; }
    static QZ::Owner<QZ::Object> ConstructorFunction() { return QZ::Construct<Self>(); }
    /// A new mask of the class: a copy of `source`, or an empty mask. The caller owns it.
    static QZ::Owner<XQUtil::FieldMask> FieldMaskFunction(const XQUtil::FieldMask* source) {
        return XQUtil::MakeFieldMask<Self>(source);
    }

    QZ::Owner<QZ::Object> Clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
    const QZ::ClassInfo* GetClassInfo() const override { return &Self::classInfo; }

protected:
    using Base::Base;
};

}  // namespace MEPElem
