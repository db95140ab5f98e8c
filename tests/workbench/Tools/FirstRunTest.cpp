#include <sstream>

#include <gtest/gtest.h>

#include "DuctRouting/DuctRoutingElementDefault.hpp"
#include "MEPElement/MEPElement.hpp"
#include "Port/MEPPort.hpp"
#include "Routing/RoutingElement.hpp"
#include "Tools/RunTools.hpp"
#include "Tools/StockProject.hpp"

// The lines that the README shows to draw a first run: what they print is what the README says.
TEST(FirstRunTest, TheReadmesRunHasAStraightABendAndAStraight) {
    Workbench::StockProject stock({{0, 0.0, 3.0}});  // one story, the stock library, empty size tables
    MEPElem::DuctRoutingElementDefault duct;         // the duct tool's settings, with the stock parts
    ASSERT_EQ(Workbench::SetUpRunSettings(duct, stock.GetLibrarySet()), QZ::NoError);

    const Workbench::RunLeg leg{{0.4, 0.2, MEPElem::ConnectorShape::Rectangular, std::nullopt}};
    const auto run =
        Workbench::DrawRun(duct, {{{0, 0, 2.5}, {6, 0, 2.5}, {6, 4, 2.5}}, {leg, leg}}, *stock.GetProject());
    std::ostringstream out;
    for (const auto& part : Workbench::PartsAlong(run)) {  // each part, in order along the run
        const auto at = MEPElem::MEPElement::GetPort(part, 0)->GetPosition();
        out << part->GetClassInfo()->GetName() << " at " << at.x << ", " << at.y << "\n";
    }

    // The bend's radius is the duct's width, so it begins 0.4 m before the corner and ends 0.4 m after it.
    EXPECT_EQ(out.str(),
              "MEP::DuctRigidSegment at 0, 0\n"
              "MEP::DuctBend at 5.6, 0\n"
              "MEP::DuctRigidSegment at 6, 0.4\n");
}
