/*
 * Checks how fittings get their rotation, how creator extensions treat input of another class, and
 * what filling a fitting from foreign settings does. SettingsOf sets up tool settings for a stock
 * part; Create hands them to a fitting class directly, while CreateThroughExtension looks up the
 * creator by class info and passes base-class references, so that input of the wrong class can
 * reach it. These paths put their elements into the main set of the fixture's project. The last
 * test goes beneath them: it makes a bare fitting, connects its library part and calls
 * FillWithDefaults itself. Expected reports must be set up before the call that raises them.
 */
#include <gtest/gtest.h>

#include "CableCarrierFitting/CableCarrierFitting.hpp"
#include "CableCarrierFitting/CableCarrierFittingConstructionParameters.hpp"
#include "DuctFitting/DuctFitting.hpp"
#include "DuctFitting/DuctFittingConstructionParameters.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementDatabase/Project.hpp"
#include "ElementSets/ElemSet.hpp"
#include "LibraryParts/StockLibrary.hpp"
#include "MEPElement/MEPElementConstructionParameters.hpp"
#include "ModelElements/ModelElementCreatorExtension.hpp"
#include "ModelElements/SymbConstructionParameters.hpp"
#include "PartRuntime/Parameters.hpp"
#include "PipeFitting/PipeFitting.hpp"
#include "Support/Elements/PortCheckers.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "ToolSettings/FieldMask.hpp"
#include "ToolSettings/SymbDefault.hpp"
#include "Tools/ElementTools.hpp"
#include "Tools/StockProject.hpp"

namespace {

using MEPElem::GeneralFitting;
using MEPElem::MEPElement;
using MEPElem::MEPElementConstructionParameters;
using Vector = Geometry::Vector3<double>;
using Workbench::StockPart;

class GeneralFittingTest : public testing::Test {
protected:
    template <class Settings>
    Settings SettingsOf(StockPart part) const {
        // The check is an EXPECT because an ASSERT cannot be used in a function that returns a
        // value. After a failed set-up the test goes on with the settings as they are.
        Settings settings;
        EXPECT_EQ(Workbench::SetUpToolSettings(settings, part, project.GetLibrarySet()), QZ::NoError);
        return settings;
    }

    template <class Element, class Settings>
    ODB::Ref<Element> Create(const Settings& settings) const {
        return Element::Create(MEPElementConstructionParameters(), settings, Project()->GetMainElemSet(),
                               Project()->GetFloorStructure(), ODB::NullId);
    }

    // Null can mean that the extension made nothing, which some cases expect, or that there is no
    // extension. Only the second records a failure, so the two can be told apart in the test
    // output.
    ODB::Ref<MEPElement> CreateThroughExtension(const QZ::ClassInfo& elementClass,
                                                const XQElem::ModelElementConstructionParameters& parameters,
                                                const EDB::DefaultElem& settings) const {
        const XQElem::ModelElementCreatorExtension* extension =
            XQElem::ModelElementCreatorExtension::Find(&elementClass);
        if (extension == nullptr) {
            ADD_FAILURE() << "no creator extension";
            return {};
        }
        // The extension returns a more general element reference; the cast gives callers access to
        // ports and keeps null as null.
        return ODB::DynamicCast<MEPElement>(
            extension->Create(parameters, settings, Project()->GetFloorStructure(),
                              Project()->GetMainElemSet().Get(), ODB::NullId));
    }

    ODB::Ref<EDB::Project> Project() const { return project.GetProject(); }

    // GoogleTest builds a new fixture for each test, so each one has its own project. Cases in a
    // loop within one test share it.
    Workbench::StockProject project;
};

struct Angles {
    double aroundD;
    double aroundW;
    double aroundZ;
};

}  // namespace

// The angles are degrees about the part's d axis, its w axis and the vertical, applied in that order; a
// positive W lifts the direction.
TEST_F(GeneralFittingTest, TheRotationAnglesTurnTheDirectionAndWidth) {
    // Trace of {90, 0, 90}: the direction starts at (1,0,0) and the width at (0,1,0). The quarter
    // about d leaves the direction and raises the width to (0,0,1); the quarter about the vertical
    // then takes the direction to (0,1,0) and leaves the upright width. The W row fixes a sign: a
    // right-handed quarter about (0,1,0) would send (1,0,0) to (0,0,-1), but (0,0,1) is expected.
    const struct {
        const char* name;
        Angles angles;
        Vector direction;
        Vector width;
    } cases[] = {
        {"none", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
        {"a quarter about the vertical", {0, 0, 90}, {0, 1, 0}, {-1, 0, 0}},
        {"a quarter about w", {0, 90, 0}, {0, 0, 1}, {0, 1, 0}},
        {"a quarter about d", {90, 0, 0}, {1, 0, 0}, {0, 0, 1}},
        {"about d, then about the vertical", {90, 0, 90}, {0, 1, 0}, {0, 0, 1}},
        {"half about the vertical", {0, 0, 180}, {-1, 0, 0}, {0, -1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GeneralFitting::Orientation orientation =
            GeneralFitting::OrientationFromAngles(c.angles.aroundD, c.angles.aroundW, c.angles.aroundZ);
        EXPECT_TRUE(Testing::VectorsNear(orientation.direction, c.direction));
        EXPECT_TRUE(Testing::VectorsNear(orientation.width, c.width));
    }
}

// A fitting whose part carries all three angles is turned by them; with one of them missing it keeps the
// rotation that a fitting of a part without angles has.
TEST_F(GeneralFittingTest, AFittingTakesItsRotationFromItsPartsAngles) {
    // This fitting supplies the expected rotation for the case with a missing angle, so the test
    // does not depend on what that rotation is.
    const auto plain =
        Create<MEPElem::DuctFitting>(SettingsOf<MEPElem::DuctFittingDefault>(StockPart::DuctFitting));
    ASSERT_TRUE(plain);
    Vector plainDirection;
    Vector plainWidth;
    plain->GetInnerRotation(plainDirection, plainWidth);

    const struct {
        const char* name;
        QZ::Array<const char*> given;
        Vector direction;
        Vector width;
    } cases[] = {
        {"all three",
         {"RotationAroundDAxis", "RotationAroundWAxis", "RotationAroundZAxis"},
         {0, 1, 0},
         {0, 0, 1}},
        {"no W", {"RotationAroundDAxis", "RotationAroundZAxis"}, plainDirection, plainWidth},
    };
    // W is 0 on purpose of the comparison: if a missing W were read as 0, the second case would
    // come out turned like the first instead of keeping the plain rotation.
    const Angles angles{90, 0, 90};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto settings = SettingsOf<MEPElem::DuctFittingDefault>(StockPart::DuctFitting);
        // The angles are added to a copy of the part's own parameters, since parameters lacking
        // those of the part can be refused by the element.
        KPS::Parameters parameters(settings.GetMainSymbParameters());
        for (const char* name : c.given) {
            // As a string_view the name is compared by its text; comparing the const char pointers
            // would compare addresses.
            const std::string_view text(name);
            parameters.AddNumber(text, text == "RotationAroundDAxis"   ? angles.aroundD
                                       : text == "RotationAroundWAxis" ? angles.aroundW
                                                                       : angles.aroundZ);
        }
        // The changed copy has no effect until it is handed back, so this must come before the
        // fitting is created.
        ASSERT_TRUE(settings.SetMainSymbParameters(parameters));
        const auto fitting = Create<MEPElem::DuctFitting>(settings);
        ASSERT_TRUE(fitting);
        Vector direction;
        Vector width;
        fitting->GetInnerRotation(direction, width);
        EXPECT_TRUE(Testing::VectorsNear(direction, c.direction));
        EXPECT_TRUE(Testing::VectorsNear(width, c.width));
    }
}

// The cable-carrier fitting's extension reports input of another class and makes the fitting from any MEP
// parameters and settings; input that is no MEP input makes nothing. The duct fitting's extension makes
// nothing from input of another class, silently.
TEST_F(GeneralFittingTest, CreatorExtensionsTreatInputOfAnotherClassByDomain) {
    const auto trays = SettingsOf<MEPElem::CableCarrierFittingDefault>(StockPart::CableCarrierFitting);
    const auto ducts = SettingsOf<MEPElem::DuctFittingDefault>(StockPart::DuctFitting);
    // Duct settings set up with the tray part: only the class of the settings is foreign, while
    // the part still suits a cable-carrier fitting and gives it three ports.
    const auto ductsOfTrays = SettingsOf<MEPElem::DuctFittingDefault>(StockPart::CableCarrierFitting);
    const MEPElementConstructionParameters plain;
    const MEPElem::CableCarrierFittingConstructionParameters trayParameters;
    const MEPElem::DuctFittingConstructionParameters ductParameters;
    const XQElem::SymbConstructionParameters notMEP;
    const XQElem::SymbDefault notMEPSettings;
    const char* const parametersReport = MEPElem::CableCarrierFitting::OwnParametersExpression;
    const char* const settingsReport = MEPElem::CableCarrierFitting::OwnSettingsExpression;
    const char* const fillingReport = "IsCompatibleWith (CableCarrierFittingDefault";
    // Parameters and settings are references to base classes, because a copy by value would cut
    // off the derived class that the extensions examine. Own parameters here means plain
    // MEPElementConstructionParameters; even the tray's derived ones count as another class. Tray
    // with duct settings expects two reports, one from the extension and one from the filling.
    const struct {
        const char* name;
        const QZ::ClassInfo& element;
        const XQElem::ModelElementConstructionParameters& parameters;
        const EDB::DefaultElem& settings;
        QZ::Array<const char*> reports;
        bool made;
    } cases[] = {
        {"tray, own input", MEPElem::CableCarrierFitting::dynamicClass, plain, trays, {}, true},
        {"tray, derived parameters",
         MEPElem::CableCarrierFitting::dynamicClass,
         trayParameters,
         trays,
         {parametersReport},
         true},
        {"tray, duct settings",
         MEPElem::CableCarrierFitting::dynamicClass,
         plain,
         ductsOfTrays,
         {settingsReport, fillingReport},
         true},
        {"tray, no MEP parameters",
         MEPElem::CableCarrierFitting::dynamicClass,
         notMEP,
         trays,
         {parametersReport},
         false},
        {"tray, no MEP settings",
         MEPElem::CableCarrierFitting::dynamicClass,
         plain,
         notMEPSettings,
         {settingsReport},
         false},
        {"duct, own input", MEPElem::DuctFitting::dynamicClass, plain, ducts, {}, true},
        {"duct, derived parameters", MEPElem::DuctFitting::dynamicClass, ductParameters, ducts, {}, false},
        {"duct, tray settings", MEPElem::DuctFitting::dynamicClass, plain, trays, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The expectations have to outlive the creation call below, and they end with the case so
        // that none carries over to the next.
        QZ::Array<std::unique_ptr<Testing::ExpectedReports>> expected;
        for (const char* report : c.reports) {
            expected.push_back(
                std::make_unique<Testing::ExpectedReports>(QZ::Report::Kind::Precondition, report));
        }
        // Counted anew for each case, since the elements of earlier cases stay in the shared
        // project.
        const UInt32 before = Project()->GetMainElemSet()->GetElemCount();
        const ODB::Ref<MEPElement> made = CreateThroughExtension(c.element, c.parameters, c.settings);
        EXPECT_EQ(made.IsNull(), !c.made);
        // A refused creation must also leave the set as it was, not just return null.
        EXPECT_EQ(Project()->GetMainElemSet()->GetElemCount(), before + (c.made ? 1u : 0u));
        if (made) {
            // Comparing class info pointers demands exactly the requested class; a class derived
            // from it would not pass.
            EXPECT_EQ(made->GetClassInfo(), &c.element);
            EXPECT_EQ(made->GetPortCount(), 3u);
        }
    }
}

// Settings of another fitting family are reported and fill the fitting all the same; settings that are no
// MEP settings are reported once and fill nothing.
TEST_F(GeneralFittingTest, AFittingFilledFromSettingsOfAnotherClassReportsThem) {
    const auto pipes = SettingsOf<MEPElem::PipeFittingDefault>(StockPart::PipeFitting);
    const ODB::Ref<MEPElem::DuctFitting> fitting = ODB::New<MEPElem::DuctFitting>();
    // This fitting does not go through Create, so its library part is connected here, before the
    // filling.
    MEPElement::ConnectNewLibPart(fitting);
    {
        // The inner block ends this expectation before the second one below, whose shorter text
        // also fits this report.
        const Testing::ExpectedReports expected(QZ::Report::Kind::Precondition,
                                                "IsCompatibleWith (DuctFittingDefault");
        EXPECT_EQ(fitting->FillWithDefaults(pipes,
                                            XQUtil::FieldMask::Full(&MEPElem::DuctFittingDefault::classInfo)),
                  0);
    }
    // The ports follow the part in the pipe settings, but the domain stays that of the fitting's
    // own class.
    EXPECT_EQ(fitting->GetPortCount(), Workbench::StockPortClasses(StockPart::PipeFitting).size());
    EXPECT_EQ(fitting->GetDomain(), XQAttr::MEPDomain::Duct);

    // A new fitting is needed: the first one already has ports, so it could not show that a
    // refused filling adds none.
    const ODB::Ref<MEPElem::DuctFitting> other = ODB::New<MEPElem::DuctFitting>();
    MEPElement::ConnectNewLibPart(other);
    const Testing::ExpectedReports expected(QZ::Report::Kind::Precondition, "IsCompatibleWith (");
    EXPECT_EQ(other->FillWithDefaults(XQElem::SymbDefault(),
                                      XQUtil::FieldMask::Full(&MEPElem::DuctFittingDefault::classInfo)),
              static_cast<Int32>(QZ::ErrorCode::InvalidArgument));
    EXPECT_EQ(other->GetPortCount(), 0u);
}
