/*
 * Builds runs and dampers in one stock project and inspects the tees that form between them. SetUp
 * has to fill the duct, pipe and tray settings before Draw can use them. Runs and Tees keep no
 * list of their own: they scan the project's main element set at each call, so they show its state
 * at that moment. Snapshot turns that state into text for comparing before and after an edit,
 * while TeeJoinsItsRuns checks one tee port by port against the end parts of the runs connected to
 * it.
 */
#include "elements/RouteGenerator/TeeFormingFixture.hpp"

#include <algorithm>
#include <cstdio>

#include "ElementSets/ElemSet.hpp"
#include "MEPElement/MEPElement.hpp"
#include "MEPElement/MEPElementConstructionParameters.hpp"
#include "Port/MEPPort.hpp"
#include "Routing/RoutingElementCasts.hpp"
#include "Routing/RoutingNode.hpp"
#include "Support/Elements/PortCheckers.hpp"
#include "Support/Elements/RunCheckers.hpp"
#include "Support/Elements/TestElement.hpp"
#include "Tools/EditTools.hpp"
#include "Tools/ElementTools.hpp"

namespace Testing {

using MEPElem::RoutingElement;

Workbench::RunLeg Rect(double width, double height) {
    // The centre anchor keeps the leg's centre line on the drawn points, so expected coordinates
    // need no offset for the section's size.
    return {{width, height, MEPElem::ConnectorShape::Rectangular, std::nullopt}, XQElem::Anchor::Center, {}};
}

Workbench::RunLeg Round(double diameter) {
    // A circular section carries its diameter as both width and height, so code that compares
    // sizes needs no separate case for it.
    return {
        {diameter, diameter, MEPElem::ConnectorShape::Circular, std::nullopt}, XQElem::Anchor::Center, {}};
}

void TeeFormingFixture::SetUp() {
    // The casts to the common base let one loop go through three settings objects of different
    // types. A failed assertion leaves SetUp at once, and GoogleTest then skips the test body, so
    // no test draws with half-filled settings.
    for (MEPElem::RoutingElementDefault* settings : {static_cast<MEPElem::RoutingElementDefault*>(&duct),
                                                     static_cast<MEPElem::RoutingElementDefault*>(&pipe),
                                                     static_cast<MEPElem::RoutingElementDefault*>(&tray)}) {
        ASSERT_EQ(Workbench::SetUpRunSettings(*settings, project.GetLibrarySet()), QZ::NoError);
    }
}

// Returns the fixture's own object, not a copy: a change made through the reference affects later
// Draw calls for that domain. Every domain other than pipe and cable carrier gets the duct
// settings.
MEPElem::RoutingElementDefault& TeeFormingFixture::SettingsOf(XQAttr::MEPDomain domain) {
    switch (domain) {
        case XQAttr::MEPDomain::Pipe: return pipe;
        case XQAttr::MEPDomain::CableCarrier: return tray;
        default: return duct;
    }
}

ODB::Ref<RoutingElement> TeeFormingFixture::Draw(XQAttr::MEPDomain domain,
                                                 const QZ::Array<Geometry::Vector3<double>>& points,
                                                 const QZ::Array<Workbench::RunLeg>& legs) {
    const ODB::Ref<RoutingElement> run =
        Workbench::DrawRun(SettingsOf(domain), {points, legs}, *project.GetProject());
    // ASSERT macros need a function returning void, so a failed draw is only recorded here and the
    // null run still reaches the caller.
    EXPECT_FALSE(run.IsNull());
    return run;
}

ODB::Ref<MEPElem::MEPElement> TeeFormingFixture::PlaceDamper(const Geometry::Vector3<double>& position) {
    Testing::TestElementDefault settings;
    EXPECT_EQ(
        Workbench::SetUpToolSettings(settings, Workbench::StockPart::DuctAccessory, project.GetLibrarySet()),
        QZ::NoError);
    // Both vectors are fixed, so dampers differ only in their position.
    const ODB::Ref<MEPElem::MEPElement> damper =
        Workbench::CreateElement(ODB::New<Testing::TestElement>(), settings,
                                 MEPElem::MEPElementConstructionParameters(position, {1, 0, 0}, {0, 1, 0}),
                                 project.GetProject().Get());
    EXPECT_FALSE(damper.IsNull());
    return damper;
}

QZ::Array<ODB::Ref<RoutingElement>> TeeFormingFixture::Runs() const {
    QZ::Array<ODB::Ref<RoutingElement>> runs;
    for (const auto& element : project.GetProject()->GetMainElemSet()->GetElems()) {
        // The cast yields null for elements of another kind, which is what filters the set. The
        // order of the set is kept, and Snapshot's run numbers depend on it.
        if (const auto run = MEPElem::AsRoutingElementRef(element); !run.IsNull()) {
            runs.push_back(run);
        }
    }
    return runs;
}

QZ::Array<ODB::Ref<MEPElem::Tee>> TeeFormingFixture::Tees() const {
    QZ::Array<ODB::Ref<MEPElem::Tee>> tees;
    for (const ODB::Ref<EDB::GeneralElem>& element : project.GetProject()->GetMainElemSet()->GetElems()) {
        if (const auto tee = MEPElem::AsTeeRef(element); !tee.IsNull()) {
            tees.push_back(tee);
        }
    }
    return tees;
}

// Writes one line per run with its node positions, then one line per tee with the run number at
// each port. A tee on the first and third runs with one open port reads "tee 0 2 -". Sections and
// connection types are left out, so a change to those alone does not show.
std::string TeeFormingFixture::Snapshot() const {
    const QZ::Array<ODB::Ref<RoutingElement>> runs = Runs();
    std::string text;
    for (const ODB::Ref<RoutingElement>& run : runs) {
        text += "run";
        for (UInt32 index = 0; index < run->GetNodeCount(); ++index) {
            text +=
                " " +
                Describe(RoutingElement::GetNode(ODB::ConstRef<RoutingElement>(run), index)->GetPosition());
        }
        text += "\n";
    }
    for (const ODB::Ref<MEPElem::Tee>& tee : Tees()) {
        text += "tee";
        for (const auto& port : MEPElem::MEPElement::GetPorts(ODB::ConstRef<MEPElem::MEPElement>(tee))) {
            const auto run = RoutingElement::GetConnectedRoutingElementAtPort(port);
            // Runs holds no null entries, so an unconnected port is never found and gets the dash.
            // The number is the run's place in this snapshot's list, not a lasting identity.
            const auto at = std::find(runs.begin(), runs.end(), run);
            text += " " + (at == runs.end() ? std::string("-") : std::to_string(at - runs.begin()));
        }
        text += "\n";
    }
    return text;
}

// Takes port 0 of the first part at the run's first node and port 1 of the last part otherwise.
// Any node but the first counts as the far end, so pass only end nodes. A run without parts gives
// null.
ODB::ConstRef<MEPElem::MEPPort> EndPortOfRunAt(const ODB::ConstRef<MEPElem::RoutingNode>& node) {
    const ODB::ConstRef<RoutingElement> run = RoutingElement::GetOwnerRoutingElement(node);
    const auto parts = Workbench::PartsAlong(run);
    if (parts.empty()) {
        return nullptr;
    }
    return node == RoutingElement::GetFirstNode(run) ? MEPElem::MEPElement::GetPort(parts.front(), 0)
                                                     : MEPElem::MEPElement::GetPort(parts.back(), 1);
}

testing::AssertionResult TeeJoinsItsRuns(const ODB::ConstRef<MEPElem::Tee>& tee) {
    if (tee.IsNull() || tee->GetPortCount() != 3) {
        return testing::AssertionFailure() << "there is no tee with three ports";
    }
    QZ::Array<ODB::ConstRef<RoutingElement>> runs;
    for (UInt32 index = 0; index < 3; ++index) {
        const auto port = MEPElem::MEPElement::GetPort(ODB::ConstRef<MEPElem::MEPElement>(tee), index);
        const auto run = RoutingElement::GetConnectedRoutingElementAtPort(port);
        // Also rejects a run met at an earlier port, so a run that returns to the same tee with
        // its other end fails.
        if (run.IsNull() || std::find(runs.begin(), runs.end(), run) != runs.end()) {
            return testing::AssertionFailure() << "port " << index << " is not on a run of its own";
        }
        runs.push_back(run);
        const auto end = EndPortOfRunAt(RoutingElement::GetConnectedNodeAtPort(port));
        if (end.IsNull()) {
            return testing::AssertionFailure() << "the run at port " << index << " has no parts";
        }
        if (auto meet = PortsMeet(PoseOf(port), PoseOf(end)); !meet) {
            return testing::AssertionFailure() << "port " << index << ": " << meet.message();
        }
        // Sizes are compared as smaller and larger side, so swapped width and height still match:
        // 0.4 x 0.2 against 0.2 x 0.4 gives 0.2 and 0.4 on both sides.
        const double small = std::min(port->GetWidth(), port->GetHeight());
        const double large = std::max(port->GetWidth(), port->GetHeight());
        const double endSmall = std::min(end->GetWidth(), end->GetHeight());
        const double endLarge = std::max(end->GetWidth(), end->GetHeight());
        // The shape has to be compared too, since a round 0.3 port and a square 0.3 x 0.3 one have
        // equal sides.
        if (port->GetShape() != end->GetShape() || std::abs(small - endSmall) > 1e-5 ||
            std::abs(large - endLarge) > 1e-5) {
            return testing::AssertionFailure()
                   << "port " << index << " is " << port->GetWidth() << " x " << port->GetHeight()
                   << ", its run ends " << end->GetWidth() << " x " << end->GetHeight();
        }
        // Covers the run's whole chain of parts, not just the one at the tee, so a break further
        // along is reported as well.
        if (auto joins = ChainJoinsUp(Workbench::PartsAlong(run)); !joins) {
            return testing::AssertionFailure() << "the run at port " << index << ": " << joins.message();
        }
    }
    return testing::AssertionSuccess();
}

}  // namespace Testing
