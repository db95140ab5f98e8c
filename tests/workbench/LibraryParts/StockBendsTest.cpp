/*
 * Checks that the stock bends for ducts, pipes and cable carriers come with default parameters for
 * a right angle, with radius, throat and port positions that follow from the part's own width.
 */
#include <gtest/gtest.h>

#include "AddParWrapper.hpp"
#include "LibraryParts/StockLibrary.hpp"
#include "Port/MEPPortParameters.hpp"
#include "Support/Elements/PortCheckers.hpp"

using MEPElem::AddParWrapper;
namespace Column = MEPElem::PortColumn;
namespace Parameter = MEPElem::PortParameter;

// A stock bend is a right angle whose radius is its width: port 1 at the origin facing back, port 2 one
// radius along and one across, facing across.
TEST(StockBendsTest, ADefaultBendTurnsARightAngleAtARadiusOfItsWidth) {
    for (const Workbench::StockPart part : {Workbench::StockPart::DuctBend, Workbench::StockPart::PipeBend,
                                            Workbench::StockPart::CableCarrierBend}) {
        SCOPED_TRACE(Workbench::StockPartId(part).GetName().ToUtf8());
        ASSERT_TRUE(Workbench::IsBend(part));
        // No script is called in this test, so the port poses checked below have to be in the
        // default parameters already.
        const KPS::Parameters defaults = Workbench::MakeStockPart(part).GetDefaultParameters();
        // The measure for the checks that follow: they name no size of their own, so they hold for
        // parts of different widths.
        const double width =
            AddParWrapper::GetDoubleArrayOneValue(defaults, Parameter::NumConnectionData, 1, Column::Width);
        EXPECT_EQ(AddParWrapper::GetDouble(defaults, "MEP_BendAngle"), 90.0);
        EXPECT_EQ(AddParWrapper::GetInt(defaults, "MEP_BendStyleID"), 1);
        EXPECT_EQ(AddParWrapper::GetDouble(defaults, "MEP_BendRadius"), width);
        // The throat is the radius less half the width: width - width / 2.
        EXPECT_EQ(AddParWrapper::GetDouble(defaults, "ConThroatLength_1"), width / 2);
        EXPECT_TRUE(Testing::PosesNear(Testing::RowPose(defaults, 1), {{0, 0, 0}, {-1, 0, 0}, {0, -1, 0}}));
        EXPECT_TRUE(
            Testing::PosesNear(Testing::RowPose(defaults, 2), {{width, width, 0}, {0, 1, 0}, {-1, 0, 0}}));
    }
}
