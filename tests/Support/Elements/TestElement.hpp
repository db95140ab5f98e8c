#pragma once

#include "MEPElement/MEPElement.hpp"
#include "MEPElement/MEPElementDefault.hpp"

namespace Testing {

/// The one concrete MEP element of the module's tests: it adds nothing to the base element, so that every
/// behaviour a test sees is the base's, drawn by whatever library part its settings name.
class TestElement final : public MEPElem::MEPElement {
public:
    static constexpr UInt32 Neig = 91;
    static constexpr UInt32 OnNeig = 92;

    static ODB::DynamicClass dynamicClass;
    static QZ::Owner<QZ::Object> ConstructorFunction();

    TestElement();
    TestElement(const TestElement& other);
    ~TestElement() override;

    QZ::Owner<QZ::Object> Clone() const override;
    UInt32 GetNeig() const override { return Neig; }
    UInt32 GetOnNeig() const override { return OnNeig; }
};

/// Tool settings for test elements: the domain is that of the part's first port, the comparison mask the
/// full mask, and the class has no members of its own.
class TestElementDefault final : public MEPElem::MEPElementDefault {
public:
    static QZ::ClassInfo classInfo;
    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }

    TestElementDefault() : MEPElementDefault(classInfo) {}
    TestElementDefault(const TestElementDefault&) = default;
    TestElementDefault& operator=(const TestElementDefault&) = default;

    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }
    QZ::Owner<QZ::Object> Clone() const override { return std::make_unique<TestElementDefault>(*this); }
    XQAttr::MEPDomain GetDomain() const override;
    void UpdateAddpar() override {}
    QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetComparisonMask() const override { return GetFullFieldMask(); }
};

}  // namespace Testing
