#include "TestRoutingSettings.hpp"

#include "DuctBend/DuctBendDefault.hpp"
#include "DuctRigidSegment/DuctRigidSegmentDefault.hpp"
#include "DuctTransition/DuctTransitionDefault.hpp"
#include "PartRuntime/Parameters.hpp"
#include "elements/MEPElement/TestMEPSettings.hpp"

namespace Testing {

QZ::ClassInfo TestSegmentSettings::classInfo("Testing::TestSegmentSettings",
                                             {QZ::Guid("{3C1F6A52-8D47-4E0B-9A21-5B7E6C3D2F10}"),
                                              QZ::ClassVersion{1, 0},
                                              MEPElem::RoutingSegmentDefault::GetClassInfoStatic()});
QZ::ClassInfo TestNodeSettings::classInfo("Testing::TestNodeSettings",
                                          {QZ::Guid("{9A4E2B71-6C35-4D8F-B102-7E3F5A6C8D21}"),
                                           QZ::ClassVersion{1, 0},
                                           MEPElem::RoutingNodeDefault::GetClassInfoStatic()});
QZ::ClassInfo TestRunSettings::classInfo("Testing::TestRunSettings",
                                         {QZ::Guid("{5E7D3C29-1B48-4A6F-8E53-2D9C1B4A7F32}"),
                                          QZ::ClassVersion{1, 0},
                                          MEPElem::RoutingElementDefault::GetClassInfoStatic()});

namespace {

/// Settings are initialised with no library part; these give their parts one.
void GiveStraightPart(MEPElem::RoutingSegmentDefault& settings) {
    KPS::Parameters parameters = MakeFittingParameters(0.4, 0.2);
    parameters.AddNumber("MEP_StraightLength", 1.0);
    settings.GetRigidSegmentDefault().SetMainSymbParameters(parameters);
}

void GiveFittingParts(MEPElem::RoutingNodeDefault& settings) {
    settings.GetBendDefault().SetMainSymbParameters(MakeFittingParameters(0.4, 0.2));
    settings.GetTransitionDefault().SetMainSymbParameters(MakeFittingParameters(0.4, 0.2));
}

}  // namespace

TestSegmentSettings::TestSegmentSettings()
    : RoutingSegmentDefault(classInfo, std::make_unique<MEPElem::DuctRigidSegmentDefault>()) {
    GiveStraightPart(*this);
}

QZ::Owner<QZ::Object> TestSegmentSettings::Clone() const {
    return std::make_unique<TestSegmentSettings>(*this);
}

void TestSegmentSettings::SetCrossSectionWidth(double value) {
    if (value != width) {
        width = value;
        NotifyField(CrossSectionWidth);
    }
}

void TestSegmentSettings::SetCrossSectionHeight(double value) {
    if (value != height) {
        height = value;
        NotifyField(CrossSectionHeight);
    }
}

void TestSegmentSettings::SetCrossSectionShape(MEPElem::ConnectorShape value) {
    if (value != shape) {
        shape = value;
        NotifyField(CrossSectionShape);
    }
}

TestNodeSettings::TestNodeSettings()
    : RoutingNodeDefault(classInfo, std::make_unique<MEPElem::DuctBendDefault>(),
                         std::make_unique<MEPElem::DuctTransitionDefault>()) {
    GiveFittingParts(*this);
}

QZ::Owner<QZ::Object> TestNodeSettings::Clone() const {
    return std::make_unique<TestNodeSettings>(*this);
}

TestRunSettings::TestRunSettings()
    : RoutingElementDefault(classInfo, std::make_unique<TestSegmentSettings>(),
                            std::make_unique<TestNodeSettings>()) {}

QZ::Owner<QZ::Object> TestRunSettings::Clone() const {
    return std::make_unique<TestRunSettings>(*this);
}

KPS::Parameters MakeFittingParameters(double width, double height) {
    KPS::Parameters parameters =
        MakeMEPParameters({{.width = width, .height = height}, {.width = width, .height = height}}, 2);
    parameters.AddInteger("qz_cont_pen", 0);
    parameters.AddAttribute("qz_fill_type", ADB::CreateAttributeIndex(0));
    parameters.AddInteger("qz_fill_pen", 0);
    parameters.AddInteger("qz_back_pen", 0);
    return parameters;
}

}  // namespace Testing
