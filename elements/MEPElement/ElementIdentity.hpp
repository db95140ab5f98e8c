#pragma once

#include <memory>

#include "ElementDatabase/Tool.hpp"
#include "Export.hpp"
#include "MEPElement/FamilySteps.hpp"
#include "MEPElement/MEPElement.hpp"
#include "ObjectDatabase/DynamicClass.hpp"
#include "ToolSettings/FieldMask.hpp"

namespace MEPElem {

/// Whether an element class reports tool settings of another family before it fills from them.
enum class SettingsCheck : UInt8 {
    /// Reports "defElem.GetClassInfo ()->IsCompatibleWith (<settings>::GetClassInfoStatic ())" and fills.
    Reported,
    /// Fills as the base class does.
    Base,
};

/// What a concrete element class holds: its identity. `Self` declares `static ODB::DynamicClass
/// dynamicClass`, `static Int16 elemTypeId`, `static UInt32 neig` and `static UInt32 onNeig`; `Settings`
/// is its tool-settings class, with `static QZ::ClassInfo classInfo`.
///
/// `Self` may hide two defaults: `static constexpr XQAttr::MEPDomain Domain`, the domain that the element
/// reports whatever its ports are (None: the domain of its ports, as every MEP element), and `static
/// constexpr SettingsCheck FillingCheck`. Generated fittings, tees and placed elements build on it.
///
/// `Self` declares its constructors, assignment and destructor and defaults them in its source file: made
/// inline, they would instantiate the shared bodies in every file that makes one, where the classes they
/// use (a run's node or owner) are only declared. Its source file registers the tool with
/// ElementToolRegistrator and names `ElementNeigInfo<Self>::Get` in its dynamic class.
template <class Self, class Base, class Settings>
class ElementIdentity : public Base {
public:
    static constexpr XQAttr::MEPDomain Domain = XQAttr::MEPDomain::None;
    static constexpr SettingsCheck FillingCheck = SettingsCheck::Reported;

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
    XQAttr::MEPDomain GetDomain() const override {
        if constexpr (Self::Domain == XQAttr::MEPDomain::None) {
            return Base::GetDomain();
        } else {
            return Self::Domain;
        }
    }
    /// Settings of another family are reported, and filled all the same; settings that are no MEP settings
    /// at all fill nothing and give InvalidArgument.
    Int32 FillWithDefaults(const EDB::DefaultElem& defaults, const XQUtil::FieldMask& mask) override {
        if constexpr (Self::FillingCheck == SettingsCheck::Reported) {
            if (!FamilySteps::CheckSettingsClass(defaults, Settings::classInfo) &&
                dynamic_cast<const MEPElementDefault*>(&defaults) == nullptr) {
                return static_cast<Int32>(QZ::ErrorCode::InvalidArgument);
            }
        }
        return Base::FillWithDefaults(defaults, mask);
    }

protected:
    ElementIdentity() : Base(&Self::dynamicClass) {}
    ElementIdentity(const ElementIdentity&) = default;
    ElementIdentity(ElementIdentity&&) noexcept = default;
    ElementIdentity& operator=(const ElementIdentity&) = default;
    ElementIdentity& operator=(ElementIdentity&&) noexcept = default;
};

}  // namespace MEPElem
