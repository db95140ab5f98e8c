/*
 * Builds small duct, pipe or cable carrier networks for tests: runs are drawn into the stock
 * project and joined by a stock tee where they meet. The chosen domain decides which concrete
 * settings sit behind the two base-class pointers, and tee creation casts back by that same
 * domain, so both switches must change together. Drawn runs are collected in a shared list that
 * the final refresh walks, so runs come first and the tee second.
 */
#include "TeeSupport.hpp"

#include <numbers>

#include "CableCarrierRouting/CableCarrierRoutingElementDefault.hpp"
#include "CableCarrierTee/CableCarrierTee.hpp"
#include "DuctRouting/DuctRoutingElementDefault.hpp"
#include "DuctTee/DuctTee.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementDatabase/Project.hpp"
#include "ElementSets/ElemSet.hpp"
#include "MEPElement/MEPElement.hpp"
#include "PipeRouting/PipeRoutingElementDefault.hpp"
#include "PipeTee/PipeTee.hpp"
#include "Port/MEPPort.hpp"
#include "Routing/RoutingNode.hpp"
#include "Tee/Tee.hpp"
#include "Tee/TeeConstructionParameters.hpp"
#include "Tools/ElementTools.hpp"
#include "Tools/RunTools.hpp"

namespace Testing {

using MEPElem::RoutingElement;

// A fixture that overrides this must still call it: until a domain is chosen both settings
// pointers are null, and drawing a run or creating a tee dereferences them.
void TeeOnRuns::SetUp() {
    UseDomain(XQAttr::MEPDomain::Duct);
}

void TeeOnRuns::UseDomain(XQAttr::MEPDomain chosen) {
    domain = chosen;
    // The default case below leaves this value as it is, so it must stay the duct part.
    Workbench::StockPart tee = Workbench::StockPart::DuctTee;
    switch (domain) {
        case XQAttr::MEPDomain::Pipe:
            runSettings = std::make_unique<MEPElem::PipeRoutingElementDefault>();
            teeSettings = std::make_unique<MEPElem::PipeTeeDefault>();
            tee = Workbench::StockPart::PipeTee;
            break;
        case XQAttr::MEPDomain::CableCarrier:
            runSettings = std::make_unique<MEPElem::CableCarrierRoutingElementDefault>();
            teeSettings = std::make_unique<MEPElem::CableCarrierTeeDefault>();
            tee = Workbench::StockPart::CableCarrierTee;
            break;
        default:
            runSettings = std::make_unique<MEPElem::DuctRoutingElementDefault>();
            teeSettings = std::make_unique<MEPElem::DuctTeeDefault>();
            break;
    }
    // A failed assertion ends only this function. Called from SetUp, it makes gtest skip the test
    // body; called from a test body, that body carries on.
    ASSERT_EQ(Workbench::SetUpRunSettings(*runSettings, project.GetLibrarySet()), QZ::NoError);
    ASSERT_EQ(Workbench::SetUpToolSettings(*teeSettings, tee, project.GetLibrarySet()), QZ::NoError);
}

ODB::Ref<MEPElem::Tee> TeeOnRuns::CreateTee(const Vector& position) {
    // The tee starts with a right angle whatever the runs look like; it takes the angle of its
    // real branch only once it is joined to the runs.
    const MEPElem::TeeConstructionParameters parameters(position, {1, 0, 0}, {0, 1, 0}, std::numbers::pi / 2);
    const ODB::Ref<XQES::ElemSet> elements = project.GetProject()->GetMainElemSet();
    const ODB::Ref<EDB::FloorStructure> stories = project.GetProject()->GetFloorStructure();
    switch (domain) {
        case XQAttr::MEPDomain::Pipe:
            // The unchecked cast holds because UseDomain sets the domain and the settings
            // together. Assigning `domain` alone would make it undefined behaviour.
            return MEPElem::PipeTee::Create(parameters,
                                            static_cast<const MEPElem::PipeTeeDefault&>(*teeSettings),
                                            elements, stories, ODB::NullId);
        case XQAttr::MEPDomain::CableCarrier:
            return MEPElem::CableCarrierTee::Create(
                parameters, static_cast<const MEPElem::CableCarrierTeeDefault&>(*teeSettings), elements,
                stories, ODB::NullId);
        default:
            return MEPElem::DuctTee::Create(parameters,
                                            static_cast<const MEPElem::DuctTeeDefault&>(*teeSettings),
                                            elements, stories, ODB::NullId);
    }
}

TeeOnRuns::Section TeeOnRuns::Rectangle(double width, double height) {
    return {width, height, MEPElem::ConnectorShape::Rectangular, std::nullopt};
}

TeeOnRuns::Section TeeOnRuns::Circle(double diameter, QZ::Optional<UInt32> dn) {
    return {diameter, diameter, MEPElem::ConnectorShape::Circular, dn};
}

ODB::Ref<RoutingElement> TeeOnRuns::Run(const QZ::Array<Vector>& points, const Section& section) {
    Workbench::RunSketch sketch{points, {}};
    // Counting starts at 1 because n points span n - 1 legs: two points give one leg, three give
    // two.
    for (size_t index = 1; index < points.size(); ++index) {
        sketch.legs.push_back({section});
    }
    const ODB::Ref<RoutingElement> run = Workbench::DrawRun(*runSettings, sketch, *project.GetProject());
    // The ASSERT macros need a void function, so a failed drawing is recorded here without
    // stopping the test.
    EXPECT_FALSE(run.IsNull());
    runs.push_back(run);
    return run;
}

ODB::Ref<MEPElem::RoutingNode> TeeOnRuns::EndAt(const ODB::Ref<RoutingElement>& run, const Vector& point) {
    for (const ODB::Ref<MEPElem::RoutingNode>& node :
         {RoutingElement::GetFirstNode(run), RoutingElement::GetLastNode(run)}) {
        // The squared distance is compared, so 1e-24 means the end lies within 1e-12 of the point.
        // Only the two ends are looked at; a bend of the run at the point does not count.
        if (!node.IsNull() && (node->GetPosition() - point).GetLengthSqr() < 1e-24) {
            return node;
        }
    }
    return {};
}

ODB::Ref<MEPElem::Tee> TeeOnRuns::Join(const Vector& point, const ODB::Ref<RoutingElement>& firstMain,
                                       const ODB::Ref<RoutingElement>& secondMain,
                                       const ODB::Ref<RoutingElement>& branch) {
    const ODB::Ref<MEPElem::Tee> tee = CreateTee(point);
    if (tee.IsNull() || tee->GetPortCount() < 3) {
        ADD_FAILURE() << "no stock tee with three ports";
        return {};
    }
    // The position in this array is the port number, so the order of the arguments decides which
    // run is a main end and which the branch.
    const ODB::Ref<RoutingElement> joined[] = {firstMain, secondMain, branch};
    for (UInt32 index = 0; index < 3; ++index) {
        const ODB::Ref<MEPElem::RoutingNode> end = EndAt(joined[index], point);
        if (end.IsNull()) {
            ADD_FAILURE() << "run " << index << " does not end at the tee";
            return {};
        }
        RoutingElement::ConnectEndNodeToPort(end, tee->GetPort(index));
    }
    // Only now do all three ports have their runs, so the update sees the whole junction.
    Refresh(tee);
    return tee;
}

ODB::Ref<MEPElem::Tee> TeeOnRuns::Branching(const Vector& branchEnd, const Section& main,
                                            const Section& branch, bool leanBack) {
    const Vector meeting{3, 0, 0};
    // The drawing order matters to tests: after this call the west run is the third from last in
    // `runs` and the branch is `runs.back()`.
    const auto west = Run({{0, 0, 0}, meeting}, main);
    const auto east = Run({meeting, {6, 0, 0}}, main);
    const auto side = Run({meeting, branchEnd}, branch);
    // A branch from {3, 0, 0} to {0, 3, 0} makes 135 degrees with the +x direction, but 45 degrees
    // with the direction from the east run to the west run.
    return leanBack ? Join(meeting, east, west, side) : Join(meeting, west, east, side);
}

void TeeOnRuns::Refresh(const ODB::Ref<MEPElem::Tee>& tee) {
    MEPElem::Tee::UpdateAssociativePorts(tee);
    MEPElem::MEPElement::UpdateDerivedDataInSymb(tee);
    // This covers every run drawn so far, not just those of the given tee; a test with a second
    // network clears the list first.
    for (const ODB::Ref<RoutingElement>& run : runs) {
        Workbench::RefreshRun(run);
    }
    // Refreshing the runs may change what the tee is derived from, so it is brought up to date
    // with their final state.
    MEPElem::Tee::UpdateAssociativePorts(tee);
    MEPElem::MEPElement::UpdateDerivedDataInSymb(tee);
}

}  // namespace Testing
