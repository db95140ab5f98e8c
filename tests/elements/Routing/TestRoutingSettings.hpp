#pragma once

#include "Routing/RoutingElementDefault.hpp"
#include "Routing/RoutingNodeDefault.hpp"
#include "Routing/RoutingSegmentDefault.hpp"

namespace Testing {

/// Segment settings that keep their size themselves, as each domain's settings do, over duct straight parts.
class TestSegmentSettings final : public MEPElem::RoutingSegmentDefault {
public:
    static QZ::ClassInfo classInfo;

    TestSegmentSettings();
    TestSegmentSettings(const TestSegmentSettings& other) = default;
    TestSegmentSettings& operator=(const TestSegmentSettings& other) = default;

    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }
    QZ::Owner<QZ::Object> Clone() const override;
    MEPElem::SegmentDimensionConcept GetDimensionConcept() const override {
        return MEPElem::SegmentDimensionConcept::WidthAndHeight;
    }
    double GetCrossSectionWidth() const override { return width; }
    void SetCrossSectionWidth(double value) override;
    double GetCrossSectionHeight() const override { return height; }
    void SetCrossSectionHeight(double value) override;
    MEPElem::ConnectorShape GetCrossSectionShape() const override { return shape; }
    void SetCrossSectionShape(MEPElem::ConnectorShape value) override;
    XQAttr::MEPDomain GetDomain() const override { return XQAttr::MEPDomain::Duct; }

    using RoutingSegmentDefault::CompareInternal;

private:
    double width = 0.4;
    double height = 0.2;
    MEPElem::ConnectorShape shape = MEPElem::ConnectorShape::Rectangular;
};

/// Node settings over duct bends and transitions.
class TestNodeSettings final : public MEPElem::RoutingNodeDefault {
public:
    static QZ::ClassInfo classInfo;

    TestNodeSettings();
    TestNodeSettings(const TestNodeSettings& other) = default;
    TestNodeSettings& operator=(const TestNodeSettings& other) = default;

    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }
    QZ::Owner<QZ::Object> Clone() const override;
    XQAttr::MEPDomain GetDomain() const override { return XQAttr::MEPDomain::Duct; }
};

/// Duct run settings over the test node and segment settings.
class TestRunSettings final : public MEPElem::RoutingElementDefault {
public:
    static QZ::ClassInfo classInfo;

    TestRunSettings();
    TestRunSettings(const TestRunSettings& other) = default;
    TestRunSettings& operator=(const TestRunSettings& other) = default;

    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }
    QZ::Owner<QZ::Object> Clone() const override;
    XQAttr::MEPDomain GetDomain() const override { return XQAttr::MEPDomain::Duct; }

    using RoutingElementDefault::CompareInternal;
};

/// The parameters of a library part with two ports of the size and the pens that run settings write.
KPS::Parameters MakeFittingParameters(double width, double height);

}  // namespace Testing
