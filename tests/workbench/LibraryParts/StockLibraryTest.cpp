/*
 * Builds stock library parts through Workbench and checks their default parameters against the
 * names, array sizes and value ranges the tests expect of each part. The port classes that
 * StockPortClasses returns set the expected row count, and each port row is then read back cell by
 * cell. A second check runs a part's own script again on a copy of its defaults, and a third loads
 * the whole library into a set and finds each part by its id. The tests share no state, as each
 * builds its own parts.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "AddParWrapper.hpp"
#include "Connector/ConnectionType.hpp"
#include "LibraryParts/StockLibrary.hpp"
#include "Port/MEPPortParameters.hpp"

using MEPElem::AddParWrapper;
using MEPElem::ConnectorClass;
namespace Column = MEPElem::PortColumn;
namespace Parameter = MEPElem::PortParameter;

namespace {

/// The names that the module reads from every MEP part.
const char* const ElementNames[] = {
    "MEP_NumberConnections",
    "MEP_Position",
    "SetProgram",
    "ui_current_con",
    "qz_ui_current_page",
    "ui_page_idx",
    "qz_detlevel_3D",
    "qz_detlevel_3D_m",
    "useSysMat",
    "MEP_InsShow",
    "MEP_InsThickness",
    "MEP_version",
    "vq_toplevel",
    "vq_bottomlevel",
    "vq_mep_connectionpage_active",
    "qz_Connections",
    "MEP_NumConnectionData",
    "same_con",
    "MEP_NumConnectedConnectionData",
    "MEP_StrConnectionData",
    "ZZYZX",
    "A",
    "B",
};

/// What segment settings ask of their part, and the run's pen overrides.
const char* const StraightNames[] = {
    "MEP_StraightLength", "qz_symb_display_option_id", "qz_cont_pen", "qz_fill_type", "qz_fill_pen",
    "qz_back_pen",
};

// The ASSERT leaves only this helper when the parameter can't be read, so the calling test goes on
// to its next check. The trace adds the parameter name to a failure, because the same lines serve
// several arrays.
void ExpectArray(const KPS::Parameters& parameters, const char* name, int rows, int columns) {
    SCOPED_TRACE(name);
    bool isArray = false;
    int dim1 = 0;
    int dim2 = 0;
    ASSERT_EQ(AddParWrapper::GetVarType(parameters, name, nullptr, &isArray, &dim1, &dim2), 0);
    EXPECT_TRUE(isArray);
    EXPECT_EQ(dim1, rows);
    EXPECT_EQ(dim2, columns);
}

// Rows and columns count from 1, as the loops below do.
double Cell(const KPS::Parameters& parameters, int row, int column) {
    return AddParWrapper::GetDoubleArrayOneValue(parameters, Parameter::NumConnectionData, row, column);
}

}  // namespace

TEST(StockLibraryTest, EveryPartDeclaresItsPortsWithWhatTheModuleReads) {
    for (const Workbench::StockPart part : Workbench::AllStockParts()) {
        const LM::LibPart libPart = Workbench::MakeStockPart(part);
        SCOPED_TRACE(libPart.GetName().ToUtf8());
        const KPS::Parameters& defaults = libPart.GetDefaultParameters();
        for (const char* name : ElementNames) {
            EXPECT_TRUE(AddParWrapper::IsParamAvailable(defaults, name)) << name;
        }
        // Only straights must carry these extra names; for other parts nothing is checked about
        // them.
        if (Workbench::IsStraight(part)) {
            for (const char* name : StraightNames) {
                EXPECT_TRUE(AddParWrapper::IsParamAvailable(defaults, name)) << name;
            }
        }
        // Ports stay where the module's placement puts them: no part turns its rows.
        EXPECT_FALSE(AddParWrapper::IsParamAvailable(defaults, "x_rotation_angle"));

        // The class list is the reference for the port count: the stored count and the rows of
        // three arrays must all agree with it. A part with three classes needs a count of 3 and
        // three rows in each.
        const auto classes = Workbench::StockPortClasses(part);
        const int ports = static_cast<int>(QZ::Count(classes));
        EXPECT_EQ(AddParWrapper::GetInt(defaults, Parameter::NumberConnections), ports);
        ExpectArray(defaults, Parameter::Position, 3, 3);
        ExpectArray(defaults, Parameter::NumConnectionData, ports, Column::Count);
        ExpectArray(defaults, Parameter::NumConnectedConnectionData, ports, Column::Count);
        ExpectArray(defaults, Parameter::StrConnectionData, ports, Column::TextCount);

        for (int row = 1; row <= ports; ++row) {
            SCOPED_TRACE(row);
            // The list counts from 0 and the rows from 1, so row 1 belongs to classes[0].
            const ConnectorClass connectorClass = classes[row - 1];
            EXPECT_EQ(Cell(defaults, row, Column::ConnectorClass), static_cast<double>(connectorClass));
            const double shape = Cell(defaults, row, Column::Shape);
            // A pipe port has to be exactly circular. Any other class may take a shape from
            // Rectangular to UShape, both ends included, so this relies on the numeric order of
            // the enumerators.
            if (connectorClass == ConnectorClass::Pipe) {
                EXPECT_EQ(shape, static_cast<double>(MEPElem::ConnectorShape::Circular));
            } else {
                EXPECT_GE(shape, static_cast<double>(MEPElem::ConnectorShape::Rectangular));
                EXPECT_LE(shape, static_cast<double>(MEPElem::ConnectorShape::UShape));
            }
            EXPECT_GT(Cell(defaults, row, Column::Width), 0.0);
            EXPECT_NE(Cell(defaults, row, Column::Visible), 0.0);
            // Both sides are booleans: row 1 must hold a value above zero, and each later row must
            // hold zero or less.
            EXPECT_EQ(Cell(defaults, row, Column::Representative) > 0.0, row == 1);

            const QZ::UniString typeText =
                AddParWrapper::GetStringArrayOneValue(defaults, Parameter::StrConnectionData, row, 1);
            // The text has to parse to the id of a registered connection type whose class matches
            // the row's. The ASSERT must come before the type is dereferenced, since Find can
            // return an empty optional.
            const auto type = MEPElem::ConnectionType::Find(QZ::Guid(typeText.ToUtf8()));
            ASSERT_TRUE(type.has_value()) << typeText.ToUtf8();
            EXPECT_EQ(type->GetConnectorClass(), connectorClass);
            EXPECT_EQ(typeText.ToUtf8().front(), '{');
        }
    }
}

// The defaults are what the script makes of them, so an element that has not moved reads true rows.
TEST(StockLibraryTest, EveryPartsDefaultsAreTheResultOfItsScript) {
    for (const Workbench::StockPart part : Workbench::AllStockParts()) {
        const LM::LibPart libPart = Workbench::MakeStockPart(part);
        SCOPED_TRACE(libPart.GetName().ToUtf8());
        // Without this stop, the call two lines down would go through an empty script.
        ASSERT_NE(libPart.GetScript(), nullptr);
        // The script changes the parameters it is given, so it runs on a copy and the part's
        // defaults stay available for the comparison.
        KPS::Parameters rerun = libPart.GetDefaultParameters();
        libPart.GetScript()(rerun, {});
        EXPECT_EQ(rerun, libPart.GetDefaultParameters());
        // Guards against an equality of two unfilled results. A first port facing (-1, 0, 0) adds
        // up to -1, while a row left at zero adds up to 0 and fails.
        EXPECT_NE(Cell(rerun, 1, Column::DirectionVector) + Cell(rerun, 1, Column::DirectionVector + 1) +
                      Cell(rerun, 1, Column::DirectionVector + 2),
                  0.0);
    }
}

TEST(StockLibraryTest, TheStockLibraryHoldsEveryPartUnderItsOwnId) {
    LM::LibrarySet set;
    const LM::LoadedLibrary& library = Workbench::AddStockLibrary(set);
    EXPECT_EQ(library.GetLibPartCount(), QZ::Count(Workbench::AllStockParts()));
    // The sets drop duplicates, so their sizes reach the number of parts only if no two parts
    // share a main GUID or a name.
    std::set<std::string> mainGuids;
    std::set<std::string> names;
    for (const Workbench::StockPart part : Workbench::AllStockParts()) {
        const LM::LibPart* found = Workbench::FindStockPart(set, part);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->GetId(), Workbench::StockPartId(part));
        mainGuids.insert(found->GetId().GetMainGuid().ToUniString().ToUtf8());
        names.insert(found->GetName().ToUtf8());
    }
    EXPECT_EQ(mainGuids.size(), QZ::Count(Workbench::AllStockParts()));
    EXPECT_EQ(names.size(), QZ::Count(Workbench::AllStockParts()));
}
