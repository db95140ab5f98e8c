#include <gtest/gtest.h>

#include "DuctRouting/DuctRoutingElementDefault.hpp"
#include "MEPElement/MEPElement.hpp"
#include "ObjectDatabase/IdSpace.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortData.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingSegmentCrossSectionData.hpp"
#include "Support/Elements/PortCheckers.hpp"
#include "Support/Elements/RunCheckers.hpp"
#include "Tools/RunTools.hpp"
#include "Tools/StockProject.hpp"

namespace {

using Vector = Geometry::Vector3<double>;
using MEPElem::ConnectorShape;
using Workbench::RunLeg;

RunLeg Duct(double width, double height, XQElem::Anchor anchor = XQElem::Anchor::Center) {
    return RunLeg{{width, height, ConnectorShape::Rectangular, std::nullopt}, anchor, {}};
}

/// A run of the reference table: where the part at its middle node begins and ends.
struct ReferenceRun {
    const char* name;
    QZ::Array<Vector> points;
    QZ::Array<RunLeg> legs;
    Vector begin;
    Vector end;
};

class RunToolsTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Workbench::SetUpRunSettings(settings, project.GetLibrarySet()), QZ::NoError);
    }

    Workbench::StockProject project;
    MEPElem::DuctRoutingElementDefault settings;
};

// Duct 0.4 x 0.2, centred, radius factor 1, slope 60 degrees: the part at the middle node of each run. A
// riser's bend turns about the duct's width, so it is 0.2 wide in its own plane and of radius 0.2.
TEST_F(RunToolsTest, TheFittingsOfTheReferenceRunsSitWhereTheirGeometrySaysAndJoinUp) {
    const double tan30 = std::tan(std::numbers::pi / 6.0);
    const QZ::Array<ReferenceRun> runs = {
        {"square corner",
         {{0, 0, 0}, {3, 0, 0}, {3, 3, 0}},
         {Duct(0.4, 0.2), Duct(0.4, 0.2)},
         {2.6, 0, 0},
         {3, 0.4, 0}},
        {"45 degrees down",
         {{0, 0, 0}, {3, 0, 0}, {6, -3, 0}},
         {Duct(0.4, 0.2), Duct(0.4, 0.2)},
         {3 - 0.4 * std::tan(std::numbers::pi / 8.0), 0, 0},
         {3 + 0.4 * std::tan(std::numbers::pi / 8.0) * std::sqrt(0.5),
          -0.4 * std::tan(std::numbers::pi / 8.0) * std::sqrt(0.5), 0}},
        {"riser",
         {{0, 0, 0}, {3, 0, 0}, {3, 0, 3}},
         {Duct(0.4, 0.2), Duct(0.4, 0.2)},
         {2.8, 0, 0},
         {3, 0, 0.2}},
        {"narrowing",
         {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}},
         {Duct(0.4, 0.2), Duct(0.2, 0.1)},
         {3 - 0.05 / tan30, 0, 0},
         {3 + 0.05 / tan30, 0, 0}},
        {"narrowing on anchor 8",
         {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}},
         {Duct(0.4, 0.2, XQElem::Anchor(8)), Duct(0.2, 0.1, XQElem::Anchor(8))},
         {3 - 0.1 / tan30, 0.2, 0.1},
         {3 + 0.1 / tan30, 0.1, 0.05}},
    };
    for (const ReferenceRun& reference : runs) {
        SCOPED_TRACE(reference.name);
        const ODB::Ref<MEPElem::RoutingElement> run =
            Workbench::DrawRun(settings, {reference.points, reference.legs}, *project.GetProject());
        ASSERT_FALSE(run.IsNull());
        const auto parts = Workbench::PartsAlong(run);
        ASSERT_EQ(parts.size(), 3u);
        const auto fitting = parts[1];
        EXPECT_TRUE(Testing::VectorsNear(MEPElem::MEPElement::GetPort(fitting, 0)->GetPosition(),
                                         reference.begin, 1e-5));
        EXPECT_TRUE(Testing::VectorsNear(MEPElem::MEPElement::GetPort(fitting, 1)->GetPosition(),
                                         reference.end, 1e-5));
        EXPECT_TRUE(Testing::ChainJoinsUp(parts));
    }
}

// Generating gives the parts' ports cross sections that follow the run in place of their first ones; the
// first ones must leave the project with them, or every file of the project carries them unowned.
TEST_F(RunToolsTest, EveryCrossSectionInTheProjectBelongsToAPortOrASegment) {
    const ODB::Ref<MEPElem::RoutingElement> run =
        Workbench::DrawRun(settings,
                           {{{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {3, 3, 3}, {6, 3, 3}},
                            {Duct(0.4, 0.2), Duct(0.4, 0.2), Duct(0.4, 0.2), Duct(0.3, 0.2)}},
                           *project.GetProject());
    ASSERT_FALSE(run.IsNull());
    std::size_t sections = 0;
    for (const ODB::Ref<ODB::Object>& object : project.GetProject()->GetIdSpace()->GetObjects()) {
        const auto section = ODB::DynamicCast<MEPElem::MEPCrossSectionData>(object);
        if (section.IsNull() || ODB::IsType<MEPElem::RoutingSegmentCrossSectionData>(section)) {
            continue;
        }
        const bool held =
            !MEPElem::MEPPort::GetPort(section).IsNull() ||
            !MEPElem::RoutingSegmentCrossSectionData::GetOwnerCrossSectionData(section).IsNull();
        EXPECT_TRUE(held) << object->GetClassInfo()->GetName();
        ++sections;
    }
    EXPECT_GT(sections, 0u);
}

}  // namespace
