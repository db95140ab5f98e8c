#include <gtest/gtest.h>

#include "AddParWrapper.hpp"
#include "LibraryParts/StockLibrary.hpp"
#include "Port/MEPPortParameters.hpp"
#include "Support/Elements/PortCheckers.hpp"

using MEPElem::AddParWrapper;
namespace Parameter = MEPElem::PortParameter;

// A stock tee is square: its main run lies along d from the origin, its branch leaves along w from the
// branch offset. Ducts and cable carriers are 1 m long with the branch at 0.5 m reaching 0.8 m out; pipes
// 0.2 m, 0.1 m and 0.1 m.
TEST(StockTeesTest, ADefaultTeeBranchesSquareFromTheMiddleOfItsMainRun) {
    struct Case {
        Workbench::StockPart part;
        double length;
        double offset;
        double reach;
    };
    const Case cases[] = {
        {Workbench::StockPart::DuctTee, 1.0, 0.5, 0.8},
        {Workbench::StockPart::PipeTee, 0.2, 0.1, 0.1},
        {Workbench::StockPart::CableCarrierTee, 1.0, 0.5, 0.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Workbench::StockPartId(c.part).GetName().ToUtf8());
        ASSERT_TRUE(Workbench::IsTee(c.part));
        EXPECT_FALSE(Workbench::IsBend(c.part) || Workbench::IsTransition(c.part) ||
                     Workbench::IsStraight(c.part));
        const KPS::Parameters defaults = Workbench::MakeStockPart(c.part).GetDefaultParameters();
        EXPECT_EQ(AddParWrapper::GetInt(defaults, Parameter::NumberConnections), 3);
        EXPECT_EQ(AddParWrapper::GetDouble(defaults, "MEP_BranchAngle"), 90.0);
        EXPECT_TRUE(Testing::PosesNear(Testing::RowPose(defaults, 1), {{0, 0, 0}, {-1, 0, 0}, {0, -1, 0}}));
        EXPECT_TRUE(
            Testing::PosesNear(Testing::RowPose(defaults, 2), {{c.length, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
        EXPECT_TRUE(Testing::PosesNear(Testing::RowPose(defaults, 3),
                                       {{c.offset, c.reach, 0}, {0, 1, 0}, {-1, 0, 0}}));
    }
}
