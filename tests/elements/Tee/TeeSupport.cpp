#include "TeeSupport.hpp"

#include <numbers>

#include "ElementDatabase/FloorStructure.hpp"
#include "ElementDatabase/Project.hpp"
#include "ElementSets/ElemSet.hpp"
#include "MEPElement/MEPElement.hpp"
#include "Port/MEPPort.hpp"
#include "Routing/RoutingNode.hpp"
#include "Tee/Tee.hpp"
#include "Tee/TeeConstructionParameters.hpp"
#include "Tools/ElementTools.hpp"
#include "Tools/RunTools.hpp"

namespace Testing {

using MEPElem::RoutingElement;

void TeeOnRuns::SetUp() {
    ASSERT_EQ(Workbench::SetUpRunSettings(runSettings, project.GetLibrarySet()), QZ::NoError);
    ASSERT_EQ(
        Workbench::SetUpToolSettings(teeSettings, Workbench::StockPart::DuctTee, project.GetLibrarySet()),
        QZ::NoError);
}

TeeOnRuns::Section TeeOnRuns::Rectangle(double width, double height) {
    return {width, height, MEPElem::ConnectorShape::Rectangular, std::nullopt};
}

TeeOnRuns::Section TeeOnRuns::Circle(double diameter, QZ::Optional<UInt32> dn) {
    return {diameter, diameter, MEPElem::ConnectorShape::Circular, dn};
}

ODB::Ref<RoutingElement> TeeOnRuns::Run(const QZ::Array<Vector>& points, const Section& section) {
    Workbench::RunSketch sketch{points, {}};
    for (size_t index = 1; index < points.size(); ++index) {
        sketch.legs.push_back({section});
    }
    const ODB::Ref<RoutingElement> run = Workbench::DrawRun(runSettings, sketch, *project.GetProject());
    EXPECT_FALSE(run.IsNull());
    runs.push_back(run);
    return run;
}

ODB::Ref<MEPElem::RoutingNode> TeeOnRuns::EndAt(const ODB::Ref<RoutingElement>& run, const Vector& point) {
    for (const ODB::Ref<MEPElem::RoutingNode>& node :
         {RoutingElement::GetFirstNode(run), RoutingElement::GetLastNode(run)}) {
        if (!node.IsNull() && (node->GetPosition() - point).GetLengthSqr() < 1e-24) {
            return node;
        }
    }
    return {};
}

ODB::Ref<MEPElem::Tee> TeeOnRuns::Join(const Vector& point, const ODB::Ref<RoutingElement>& firstMain,
                                       const ODB::Ref<RoutingElement>& secondMain,
                                       const ODB::Ref<RoutingElement>& branch) {
    const MEPElem::TeeConstructionParameters parameters(point, {1, 0, 0}, {0, 1, 0}, std::numbers::pi / 2);
    const ODB::Ref<MEPElem::Tee> tee =
        MEPElem::DuctTee::Create(parameters, teeSettings, project.GetProject()->GetMainElemSet(),
                                 project.GetProject()->GetFloorStructure(), ODB::NullId);
    if (tee.IsNull() || tee->GetPortCount() < 3) {
        ADD_FAILURE() << "no stock tee with three ports";
        return {};
    }
    const ODB::Ref<RoutingElement> joined[] = {firstMain, secondMain, branch};
    for (UInt32 index = 0; index < 3; ++index) {
        const ODB::Ref<MEPElem::RoutingNode> end = EndAt(joined[index], point);
        if (end.IsNull()) {
            ADD_FAILURE() << "run " << index << " does not end at the tee";
            return {};
        }
        RoutingElement::ConnectEndNodeToPort(end, tee->GetPort(index));
    }
    Refresh(tee);
    return tee;
}

ODB::Ref<MEPElem::Tee> TeeOnRuns::Branching(const Vector& branchEnd, const Section& main,
                                            const Section& branch, bool leanBack) {
    const Vector meeting{3, 0, 0};
    const auto west = Run({{0, 0, 0}, meeting}, main);
    const auto east = Run({meeting, {6, 0, 0}}, main);
    const auto side = Run({meeting, branchEnd}, branch);
    return leanBack ? Join(meeting, east, west, side) : Join(meeting, west, east, side);
}

void TeeOnRuns::Refresh(const ODB::Ref<MEPElem::Tee>& tee) {
    MEPElem::Tee::UpdateAssociativePorts(tee);
    MEPElem::MEPElement::UpdateDerivedDataInSymb(tee);
    for (const ODB::Ref<RoutingElement>& run : runs) {
        Workbench::RefreshRun(run);
    }
    MEPElem::Tee::UpdateAssociativePorts(tee);
    MEPElem::MEPElement::UpdateDerivedDataInSymb(tee);
}

}  // namespace Testing
