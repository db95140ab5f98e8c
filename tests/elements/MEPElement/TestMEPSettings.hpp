#pragma once

#include "Foundation/Containers.hpp"
#include "MEPElement/MEPElementDefault.hpp"
#include "PartRuntime/Parameters.hpp"

namespace Testing {

/// The smallest concrete MEP tool settings: duct settings whose comparison mask is the full mask.
class TestMEPSettings : public MEPElem::MEPElementDefault {
public:
    static QZ::ClassInfo classInfo;
    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }

    TestMEPSettings() : MEPElementDefault(classInfo) {}
    TestMEPSettings(const TestMEPSettings&) = default;
    TestMEPSettings& operator=(const TestMEPSettings&) = default;

    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }
    QZ::Owner<QZ::Object> Clone() const override { return std::make_unique<TestMEPSettings>(*this); }
    XQAttr::MEPDomain GetDomain() const override { return XQAttr::MEPDomain::Duct; }
    void UpdateAddpar() override {}
    void UpdateMembersFromAddpar() override { ++membersUpdated; }
    QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetComparisonMask() const override { return GetFullFieldMask(); }

    using MEPElementDefault::CompareInternal;

    int membersUpdated = 0;
};

/// One port of a parameter list: the cells that the tool settings read.
struct PortRow {
    double width = 0.0;
    double height = 0.0;
    MEPElem::ConnectorShape shape = MEPElem::ConnectorShape::Rectangular;
    QZ::UniString connectionType;
    QZ::UniString mepSystem;
};

/// The parameters of an MEP library part with these ports and the insulation parameters, plus one parameter
/// ("Colour") that comparisons ignore. `declaredPorts` is "MEP_NumberConnections"; the arrays have a row per
/// entry of `rows`.
KPS::Parameters MakeMEPParameters(const QZ::Array<PortRow>& rows, Int32 declaredPorts,
                                  bool withInsulation = true);

}  // namespace Testing
