/*
 * Checks where the Transition script puts the two ports of a stock transition, and which length
 * the defaults start with. The first test reads the defaults of all three transition parts. The
 * second sets a frame, a length and two offsets on a duct transition, runs the script with and
 * without mirroring, and compares both port rows with poses worked out from the same vectors.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "AddParWrapper.hpp"
#include "LibraryParts/StockLibrary.hpp"
#include "LibraryParts/StockScripts.hpp"
#include "Port/MEPPortParameters.hpp"
#include "Support/Elements/PortCheckers.hpp"

using MEPElem::AddParWrapper;
using Vector = Geometry::Vector3<double>;
namespace Parameter = MEPElem::PortParameter;

namespace {

const Workbench::StockPart Transitions[] = {Workbench::StockPart::DuctTransition,
                                            Workbench::StockPart::PipeTransition,
                                            Workbench::StockPart::CableCarrierTransition};

}  // namespace

// Equal default ends change only the shape, so a stock transition starts as long as its begin side is wide.
TEST(StockTransitionsTest, ADefaultTransitionIsAsLongAsItsBeginSideIsWide) {
    for (const Workbench::StockPart part : Transitions) {
        SCOPED_TRACE(Workbench::StockPartId(part).GetName().ToUtf8());
        const KPS::Parameters defaults = Workbench::MakeStockPart(part).GetDefaultParameters();
        const double width = AddParWrapper::GetDoubleArrayOneValue(defaults, Parameter::NumConnectionData, 1,
                                                                   MEPElem::PortColumn::Width);
        // The length must equal the width exactly, as both are read from the defaults, and the far
        // port must lie that distance along x.
        EXPECT_EQ(AddParWrapper::GetDouble(defaults, "MEP_StraightLength"), width);
        EXPECT_TRUE(Testing::PosesNear(Testing::RowPose(defaults, 2), {{width, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
        // Compares two booleans: the cable carrier transition must have this parameter and the
        // other two must not.
        EXPECT_EQ(AddParWrapper::IsParamAvailable(defaults, "MEP_TransitionLength"),
                  part == Workbench::StockPart::CableCarrierTransition);
    }
}

// Port 1 lies at o + L d + offset y w + offset z h, facing d; a mirrored part offsets along -h.
TEST(StockTransitionsTest, TheFarPortTakesTheLengthAndBothOffsets) {
    const Vector o{1, 2, 3};
    const Vector d{0, 1, 0};
    const Vector w{-1, 0, 0};
    const Vector h{0, 0, 1};  // d x w
    for (const bool reflected : {false, true}) {
        SCOPED_TRACE(reflected);
        // Fresh parameters for each pass, so the mirrored run doesn't build on the plain one.
        KPS::Parameters parameters =
            Workbench::MakeStockPart(Workbench::StockPart::DuctTransition).GetDefaultParameters();
        AddParWrapper::SetVectorInMatrix(parameters, Parameter::Position, 1, 1, o);
        AddParWrapper::SetVectorInMatrix(parameters, Parameter::Position, 2, 1, d);
        AddParWrapper::SetVectorInMatrix(parameters, Parameter::Position, 3, 1, w);
        AddParWrapper::SetDouble(parameters, "MEP_StraightLength", 0.34641);
        AddParWrapper::SetDouble(parameters, "MEP_offset_y", -0.1);
        AddParWrapper::SetDouble(parameters, "MEP_offset_z", -0.05);
        // Mirroring reaches the script through the context, not through the part's parameters.
        LM::ScriptContext context;
        context.reflected = reflected;
        Workbench::Scripts::Transition(parameters, context);

        // Worked through: x = 1 + 0.1 = 1.1 because w points along -x, y = 2 + 0.34641 = 2.34641,
        // and z = 3 - 0.05 = 2.95. Mirrored, the last step changes sign and z = 3.05.
        const Vector far = o + 0.34641 * d - 0.1 * w - 0.05 * (reflected ? -h : h);
        // The near port stays at the origin of the frame in both passes; neither the length nor
        // the offsets move it.
        EXPECT_TRUE(Testing::PosesNear(Testing::RowPose(parameters, 1), {o, -d, -w}));
        EXPECT_TRUE(Testing::PosesNear(Testing::RowPose(parameters, 2), {far, d, w}));
    }
}
