/*
 * Runs the script of the flexible segments and checks where it puts the two ports. With a centre
 * line in the context the ports go to its first and last points and the frame is left aside;
 * without one the part is straight and follows the frame. The helpers write input, so they are
 * called before the script.
 */
#include <gtest/gtest.h>

#include "AddParWrapper.hpp"
#include "LibraryParts/StockLibrary.hpp"
#include "LibraryParts/StockScripts.hpp"
#include "Port/MEPPortParameters.hpp"
#include "Support/Elements/PortCheckers.hpp"

namespace {

using MEPElem::AddParWrapper;
using Testing::PortPose;
using Vector = Geometry::Vector3<double>;
namespace Column = MEPElem::PortColumn;
namespace Parameter = MEPElem::PortParameter;

// Writes origin, direction and width direction into rows 1, 2 and 3 of the position matrix.
void SetFrame(KPS::Parameters& parameters, const Vector& o, const Vector& d, const Vector& w) {
    AddParWrapper::SetVectorInMatrix(parameters, Parameter::Position, 1, 1, o);
    AddParWrapper::SetVectorInMatrix(parameters, Parameter::Position, 2, 1, d);
    AddParWrapper::SetVectorInMatrix(parameters, Parameter::Position, 3, 1, w);
}

void SetVectors(KPS::Parameters& parameters, int row, const Vector& direction, const Vector& width) {
    AddParWrapper::SetVectorInMatrix(parameters, Parameter::NumConnectionData, row, Column::DirectionVector,
                                     direction);
    AddParWrapper::SetVectorInMatrix(parameters, Parameter::NumConnectionData, row, Column::WidthVector,
                                     width);
}

}  // namespace

// The ends of the centre line are in the part's own frame already: the frame does not move them, and the
// vectors of the rows, which the module sets, stay as they are.
TEST(StockFlexibleTest, ThePortsSitAtTheEndsOfTheCentreLine) {
    for (const auto part :
         {Workbench::StockPart::DuctFlexibleSegment, Workbench::StockPart::PipeFlexibleSegment}) {
        SCOPED_TRACE(Workbench::StockPartId(part).GetName().ToUtf8());
        KPS::Parameters parameters = Workbench::MakeStockPart(part).GetDefaultParameters();
        // The frame is moved and turned away from the default, so a script that applied it to the
        // centre line would miss the expected points.
        SetFrame(parameters, {5, 6, 7}, {0, 1, 0}, {-1, 0, 0});
        SetVectors(parameters, 1, {0, -1, 0}, {1, 0, 0});
        SetVectors(parameters, 2, {0, 0, 1}, {1, 0, 0});
        AddParWrapper::SetInt(parameters, "SetProgram", 1);
        LM::ScriptContext context;
        // The middle point has no port: the first and the last, (0.5, 0, 0) and (2, 0, 1), are the
        // ones expected below.
        context.centreLine = {{0.5, 0, 0}, {1, 1, 0}, {2, 0, 1}};

        Workbench::Scripts::Flexible(parameters, context);

        EXPECT_TRUE(
            Testing::PosesNear(Testing::RowPose(parameters, 1), {{0.5, 0, 0}, {0, -1, 0}, {1, 0, 0}}));
        EXPECT_TRUE(Testing::PosesNear(Testing::RowPose(parameters, 2), {{2, 0, 1}, {0, 0, 1}, {1, 0, 0}}));
        EXPECT_EQ(AddParWrapper::GetInt(parameters, "SetProgram"), 0);
        // Row 1 lies flat, reaching half its height below and above z = 0; row 2 points up, its section flat.
        const bool pipe = part == Workbench::StockPart::PipeFlexibleSegment;
        const double halfHeight = pipe ? 0.05 : 0.1;
        EXPECT_NEAR(AddParWrapper::GetDouble(parameters, "vq_bottomlevel"), -halfHeight, 1e-9);
        // Port 2 sits at z = 1 and faces up, so its height adds nothing. Were it added, the top
        // would be 1.1 for the duct and 1.05 for the pipe.
        EXPECT_NEAR(AddParWrapper::GetDouble(parameters, "vq_toplevel"), 1.0, 1e-9);
    }
}

TEST(StockFlexibleTest, WithoutACentreLineThePartIsAStraightMetre) {
    KPS::Parameters parameters =
        Workbench::MakeStockPart(Workbench::StockPart::DuctFlexibleSegment).GetDefaultParameters();
    SetFrame(parameters, {1, 2, 3}, {0, 1, 0}, {-1, 0, 0});
    Workbench::Scripts::Flexible(parameters, {});
    // Here the frame counts: the part starts at (1, 2, 3) and one metre along y ends at (1, 3, 3).
    // Port 1 faces back, so its direction and width direction are the negatives of the frame's,
    // while port 2 has them unchanged.
    EXPECT_TRUE(Testing::PosesNear(Testing::RowPose(parameters, 1), {{1, 2, 3}, {0, -1, 0}, {1, 0, 0}}));
    EXPECT_TRUE(Testing::PosesNear(Testing::RowPose(parameters, 2), {{1, 3, 3}, {0, 1, 0}, {-1, 0, 0}}));
}
