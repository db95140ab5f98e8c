#pragma once

#include "MEPElement/MEPElementDefault.hpp"
#include "ToolSettings/FieldMask.hpp"

namespace MEPElem {

/// Which settings a class compares with: those of its own class only, or whatever its base takes.
enum class ComparedSettings : UInt8 { Own, Base };

/// Tool settings that hold nothing of their own: the abstract bases between the MEP settings and those of a
/// family (flow devices, terminals, accessories, general fittings, take-offs, flexible segments), and under
/// FamilyDefault every concrete family's. They report no domain, and copy, compare, notify and assign against
/// their own class only. `Self` declares `static QZ::ClassInfo classInfo`, and may hide `Comparison`; its
/// record, XML and object state are the base's.
template <class Self, class Base>
class AbstractFamilyDefault : public Base {
public:
    static constexpr ComparedSettings Comparison = ComparedSettings::Own;

    static const QZ::ClassInfo* GetClassInfoStatic() { return &Self::classInfo; }
    static QZ::Owner<XQUtil::FieldMask> FieldMaskFunction(const XQUtil::FieldMask* source) {
        return XQUtil::MakeFieldMask<Self>(source);
    }

    const QZ::ClassInfo* GetClassInfo() const override { return &Self::classInfo; }
    /// Nothing: the concrete settings set their own values.
    void Init() override {}
    XQAttr::MEPDomain GetDomain() const override { return XQAttr::MEPDomain::None; }

    QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetFieldMask() const override {
        return XQUtil::CreateFieldMask(&Self::classInfo);
    }
    QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetFullFieldMask() const override {
        return XQUtil::CreateFieldMask(&Self::classInfo, &XQUtil::FieldMask::FullOf(&Self::classInfo));
    }
    QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetComparisonMask() const override { return GetFullFieldMask(); }

protected:
    explicit AbstractFamilyDefault(const QZ::ClassInfo& ownClass) : Base(ownClass) {}
    AbstractFamilyDefault(const AbstractFamilyDefault&) = default;
    /// Nothing for itself; otherwise, under one guard, the base's assignment, UpdateAddpar and one
    /// notification with the full mask of the class.
    AbstractFamilyDefault& operator=(const AbstractFamilyDefault& other) {
        if (this != &other) {
            const EDB::DefaultElem::NotificationGuard guard(*this);
            Base::operator=(other);
            this->UpdateAddpar();
            this->NotifyObservers(XQUtil::FieldMask::Full(&Self::classInfo));
        }
        return *this;
    }

    /// From other settings of the class only, then UpdateAddpar.
    void CopyInternal(const EDB::DefaultElem& source, const XQUtil::FieldMask& mask) override {
        if (&source != this && dynamic_cast<const Self*>(&source) != nullptr) {
            Base::CopyInternal(source, mask);
            this->UpdateAddpar();
        }
    }
    /// Settings of another class are not compared and answer 0 (Equal), as the rigid segments' settings
    /// do; callers compare settings of one domain only. With `Comparison` Base, the base decides which
    /// settings it compares.
    typename Base::CompareResult CompareInternal(const EDB::DefaultElem& other, const XQUtil::FieldMask& mask,
                                                 XQUtil::FieldMask* differences) const override {
        if constexpr (Self::Comparison == ComparedSettings::Own) {
            if (dynamic_cast<const Self*>(&other) == nullptr) {
                return EDB::DefaultElem::Equal;
            }
        }
        return Base::CompareInternal(other, mask, differences) == EDB::DefaultElem::Different
                   ? EDB::DefaultElem::Different
                   : EDB::DefaultElem::Equal;
    }
    /// Only with both the observer and the changed fields given.
    void Notify(EDB::IDefaultObserver* observer, const XQUtil::FieldMask* changed,
                const XQUtil::FieldMask* further) override {
        if (observer != nullptr && changed != nullptr) {
            Base::Notify(observer, changed, further);
        }
    }
};

}  // namespace MEPElem
