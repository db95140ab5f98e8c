#pragma once

#include <memory>

#include "ElementDatabase/Tool.hpp"
#include "Export.hpp"
#include "MEPElement/MEPElement.hpp"
#include "ObjectDatabase/DynamicClass.hpp"
#include "ToolSettings/FieldMask.hpp"

namespace EDB {
class DefaultElem;
}

namespace MEPElem {

namespace GeneratedFittingSteps {
/// Reports "defElem.GetClassInfo ()->IsCompatibleWith (<name>::GetClassInfoStatic ())" unless the settings
/// are of the class; the answer.
MEP_API bool CheckSettingsClass(const EDB::DefaultElem& defaults, const QZ::ClassInfo& expected);
}  // namespace GeneratedFittingSteps

/// What a fitting class of one domain holds: its identity. `Self` declares `static ODB::DynamicClass
/// dynamicClass`, `static Int16 elemTypeId`, `static UInt32 neig`, `static UInt32 onNeig` and `static
/// constexpr XQAttr::MEPDomain Domain`; `Default` is the domain's tool settings, with `static QZ::ClassInfo
/// classInfo`. Generated fittings (GeneratedFitting.hpp) and tees build on it.
template <class Self, class Base, class Default>
class FittingIdentity : public Base {
public:
    static const ODB::DynamicClass* GetDynamicClassStatic() { return &Self::dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &Self::dynamicClass; }
    static QZ::Owner<QZ::Object> ConstructorFunction() { return QZ::Construct<Self>(); }
    /// 0 until the host resolved the tools.
    static Int16 GetStaticIDElem() { return Self::elemTypeId; }
    static EDB::Tool GetTool() { return {Self::elemTypeId, 0}; }

    QZ::Owner<QZ::Object> Clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }

    Int16 GetIDElem() const override { return Self::elemTypeId; }
    UInt32 GetNeig() const override { return Self::neig; }
    UInt32 GetOnNeig() const override { return Self::onNeig; }
    XQAttr::MEPDomain GetDomain() const override { return Self::Domain; }
    /// Settings of another class are reported, and filled all the same.
    Int32 FillWithDefaults(const EDB::DefaultElem& defaults, const XQUtil::FieldMask& mask) override {
        GeneratedFittingSteps::CheckSettingsClass(defaults, Default::classInfo);
        return Base::FillWithDefaults(defaults, mask);
    }

protected:
    FittingIdentity() : Base(&Self::dynamicClass) {}
    FittingIdentity(const FittingIdentity&) = default;
    FittingIdentity(FittingIdentity&&) noexcept = default;
    FittingIdentity& operator=(const FittingIdentity&) = default;
    FittingIdentity& operator=(FittingIdentity&&) noexcept = default;
};

}  // namespace MEPElem
