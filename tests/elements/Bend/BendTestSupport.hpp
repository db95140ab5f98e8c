#pragma once

#include <gtest/gtest.h>

#include "LibraryParts/StockLibrary.hpp"
#include "MEPElement/MEPElementConstructionParameters.hpp"
#include "Tools/ElementTools.hpp"
#include "Tools/StockProject.hpp"

namespace BendTests {

/// A stock project, and bends of its stock parts made as a tool makes them, outside any run.
class StandaloneBendTest : public testing::Test {
protected:
    /// A new bend of the domain, filled from settings with the stock bend part; in the project when asked.
    template <class Element, class Settings>
    ODB::Ref<Element> Make(Workbench::StockPart part, bool inProject = false,
                           const MEPElem::MEPElementConstructionParameters& parameters = {}) {
        Settings settings;
        EXPECT_EQ(Workbench::SetUpToolSettings(settings, part, stock.GetLibrarySet()), QZ::NoError);
        return ODB::DynamicCast<Element>(Workbench::CreateElement(
            ODB::New<Element>(), settings, parameters, inProject ? stock.GetProject().Get() : nullptr));
    }

    Workbench::StockProject stock;
};

}  // namespace BendTests
