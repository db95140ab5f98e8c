/*
 * Carries out random edits on a stock project and finds the first step that leaves something
 * wrong. RunSteps makes one RandomEditor and one ProjectChecker; for each step it lets the checker
 * remember the take-offs, applies the step and gathers reports, the editor's own faults and the
 * checker's. Apply seeds the generator from the step's number, clears the results of the step
 * before and calls one method of State, which picks a target from what the project holds at that
 * moment. An edit without a target says so in its text, while one that was expected to work and
 * did not leaves a fault.
 */
#include "RandomEditing/RandomEditor.hpp"

#include <cstdio>
#include <numbers>
#include <random>
#include <sstream>

#include "CableCarrierRouting/CableCarrierRoutingElementDefault.hpp"
#include "DuctAccessory/DuctAccessory.hpp"
#include "DuctAccessory/DuctAccessoryDefault.hpp"
#include "DuctFlexibleSegment/DuctFlexibleSegment.hpp"
#include "DuctFlexibleSegment/DuctFlexibleSegmentDefault.hpp"
#include "DuctRouting/DuctRoutingElementDefault.hpp"
#include "DuctTakeOff/DuctTakeOff.hpp"
#include "DuctTakeOff/DuctTakeOffDefault.hpp"
#include "DuctTerminal/DuctTerminal.hpp"
#include "DuctTerminal/DuctTerminalDefault.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementDatabase/Project.hpp"
#include "ElementSets/ElemSet.hpp"
#include "MEPElement/MEPElementConstructionParameters.hpp"
#include "ObjectDatabase/IdSpace.hpp"
#include "PipeAccessory/PipeAccessory.hpp"
#include "PipeAccessory/PipeAccessoryDefault.hpp"
#include "PipeFlexibleSegment/PipeFlexibleSegment.hpp"
#include "PipeFlexibleSegment/PipeFlexibleSegmentDefault.hpp"
#include "PipeRouting/PipeRoutingElementDefault.hpp"
#include "PipeTerminal/PipeTerminal.hpp"
#include "PipeTerminal/PipeTerminalDefault.hpp"
#include "Port/MEPPort.hpp"
#include "PreferenceTable.hpp"
#include "RandomEditing/ProjectChecker.hpp"
#include "RouteGenerator/ConnectionUpdate.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingElementCasts.hpp"
#include "Routing/RoutingElementDefault.hpp"
#include "Routing/RoutingHole.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "ShapedPreferenceTableT.hpp"
#include "TakeOff/TakeOff.hpp"
#include "TakeOff/TakeOffConstructionParameters.hpp"
#include "Tee/Tee.hpp"
#include "Tools/EditTools.hpp"
#include "Tools/ElementTools.hpp"
#include "Tools/RunTools.hpp"
#include "Tools/StockProject.hpp"
#include "Tools/TableTools.hpp"

namespace RandomEditing {

namespace {

using MEPElem::MEPElement;
using MEPElem::MEPPort;
using MEPElem::RoutingElement;
using MEPElem::RoutingNode;
using MEPElem::RoutingSegment;
using Kind = QZ::Report::Kind;
using Vector = Geometry::Vector3<double>;
using XQAttr::MEPDomain;
using Section = MEPElem::RouteGeneration::RoutingSegmentCrossSectionData;

/// Above this many runs, steps that add runs or elements change nothing, so that a long run stays small.
constexpr std::size_t FullProject = 30;
/// Positions lie on a grid of this pitch, so that ends and legs meet often.
constexpr double Grid = 0.5;
/// Ends closer than this meet (the squared distance that merging asks for is 1e-24).
constexpr double MeetDistance = 1e-12;

/// Pipe sizes DN 32 to DN 100 by outer diameter in metres, and the table that holds them.
constexpr double PipeDiameters[] = {0.0424, 0.0603, 0.0889, 0.1143};
// The rows match PipeDiameters entry by entry, in millimetres here and in metres there: 42.4 and
// 0.0424. State's constructor finds the table by the name Steel, so the name has to change in both
// places.
constexpr std::string_view PipeTable = R"(<PreferenceTables>
  <SegmentTables><PreferenceTable><Name>Steel</Name><Guid>5B0E3A62-7C41-4D9F-9E25-6A1B2C3D4E71</Guid>
    <ShapedTable_PipeSegmentDNTableEntry><Shape>Circular</Shape>
      <PipeSegmentDNTableEntry><SegmentDNTableEntry><DN>32</DN><WallThickness>2.6</WallThickness>
        <Diameter>42.4</Diameter><Description></Description></SegmentDNTableEntry></PipeSegmentDNTableEntry>
      <PipeSegmentDNTableEntry><SegmentDNTableEntry><DN>50</DN><WallThickness>2.9</WallThickness>
        <Diameter>60.3</Diameter><Description></Description></SegmentDNTableEntry></PipeSegmentDNTableEntry>
      <PipeSegmentDNTableEntry><SegmentDNTableEntry><DN>80</DN><WallThickness>3.2</WallThickness>
        <Diameter>88.9</Diameter><Description></Description></SegmentDNTableEntry></PipeSegmentDNTableEntry>
      <PipeSegmentDNTableEntry><SegmentDNTableEntry><DN>100</DN><WallThickness>3.6</WallThickness>
        <Diameter>114.3</Diameter><Description></Description></SegmentDNTableEntry></PipeSegmentDNTableEntry>
    </ShapedTable_PipeSegmentDNTableEntry></PreferenceTable></SegmentTables>
</PreferenceTables>)";

std::string Describe(const Vector& vector) {
    // Large enough for any three values: %.6g writes at most 13 characters, as in -1.23457e-308,
    // which makes 45 with the brackets and commas.
    char text[96];
    std::snprintf(text, sizeof text, "(%.6g, %.6g, %.6g)", vector.x, vector.y, vector.z);
    return text;
}

std::string_view NameOf(MEPDomain domain) {
    switch (domain) {
        case MEPDomain::Duct: return "duct";
        case MEPDomain::Pipe: return "pipe";
        case MEPDomain::CableCarrier: return "tray";
        case MEPDomain::None: break;
    }
    return "none";
}

/// The unit axes and their opposites.
constexpr Vector Axes[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};

// The limit scales with both lengths, so it is a limit on the angle alone. Opposite vectors count
// as parallel, and so does a zero vector with anything, which SketchStep has to allow for.
bool Parallel(const Vector& a, const Vector& b) {
    return Geometry::Cross(a, b).GetLength() <= 1e-9 * a.GetLength() * b.GetLength();
}

}  // namespace

// Writes the project as text without any ids, for the failure report and for SaveAndReopen, which
// compares two such texts. The text follows the order of the element set and of the parts, so a
// changed order shows as a difference, while a position that differs only beyond six significant
// digits does not.
std::string DescribeProject(const ODB::Ref<EDB::Project>& project) {
    std::string text;
    const auto describePorts = [&text](const ODB::ConstRef<MEPElement>& element) {
        for (const auto& port : MEPElement::GetPorts(element)) {
            // Each port gives its position and size, with a plus sign when it is connected, so a
            // lost connection changes the text as well.
            text += " " + Describe(port->GetPosition()) + " " + std::to_string(port->GetWidth()) + "x" +
                    std::to_string(port->GetHeight()) + (port->IsConnected() ? "+" : "");
        }
        text += "\n";
    };
    for (const ODB::Ref<EDB::GeneralElem>& element : project->GetMainElemSet()->GetElems()) {
        // A run gets a line with its nodes and then one line for each part; any other MEP element
        // gets a single line, and the rest of the set is left out.
        if (const auto run = MEPElem::AsRoutingElementRef(element); !run.IsNull()) {
            text += "run";
            for (UInt32 index = 0; index < run->GetNodeCount(); ++index) {
                text += " " + Describe(RoutingElement::GetNode(run, index)->GetPosition());
            }
            text += "\n";
            for (const auto& part : Workbench::PartsAlong(run)) {
                text += " " + std::string(part->GetClassInfo()->GetName());
                describePorts(part);
            }
        } else if (const auto placed = ODB::DynamicCast<MEPElement>(element); !placed.IsNull()) {
            text += std::string(placed->GetClassInfo()->GetName());
            describePorts(placed);
        }
    }
    return text;
}

// Holds what the steps share. The steps change the project in place until SaveAndReopen puts
// another in its stead. The members from allowed to reopened are the results of one step: Apply
// clears them at its start, and the getters hand them out until the next step.
struct RandomEditor::State {
    explicit State(std::filesystem::path folder);

    // Choices, all drawn from the step's own numbers.
    std::size_t Below(std::size_t count) { return static_cast<std::size_t>(random() % count); }
    // Plain remainders of the generator's output, here and in Below, give the same choice with
    // every standard library, which the standard distributions do not promise. Replaying a step
    // depends on that.
    bool Chance(UInt32 percent) { return random() % 100 < percent; }
    template <class T>
    const T& Pick(const QZ::Array<T>& items) {
        // Needs at least one item: for an empty array Below would take a remainder by zero.
        return items[Below(items.size())];
    }
    // Gives one of the given number of multiples of Grid, counted from zero: GridValue(7) lies
    // between 0 and 3.
    double GridValue(int steps) { return Grid * static_cast<double>(Below(static_cast<std::size_t>(steps))); }
    // Covers 0 to 12 m in plan on two levels, 0 and 3 m. The braces make the three draws run from
    // left to right, so a seed gives the same point everywhere.
    Vector GridPoint() { return {GridValue(25), GridValue(25), 3.0 * static_cast<double>(Below(2))}; }
    /// A step of a sketch along an axis, or at times across the plan, 1 to 4 m long.
    Vector SketchStep(const Vector& avoid);
    // Picks from a short list of sizes for the domain, so that equal sections turn up often.
    Section SectionOf(MEPDomain domain);
    MEPDomain AnyDomain() {
        return Pick(QZ::Array<MEPDomain>{MEPDomain::Duct, MEPDomain::Pipe, MEPDomain::CableCarrier});
    }
    void Allow(Kind kind, std::string_view text, std::string_view reason) {
        allowed.push_back({kind, text, reason});
    }

    // What the project holds.
    QZ::Array<ODB::Ref<RoutingElement>> Runs() const;
    QZ::Array<ODB::Ref<MEPElem::Tee>> Tees() const;
    /// Elements that are neither runs nor tees.
    QZ::Array<ODB::Ref<MEPElement>> Placed() const;
    /// Ports of placed elements that nothing is linked to, or of that domain only.
    QZ::Array<ODB::Ref<MEPPort>> FreePorts(QZ::Optional<MEPDomain> domain = std::nullopt) const;
    /// The run's end node when nothing is linked to the end of the run or to its part there.
    static bool IsFreeEnd(const ODB::Ref<RoutingNode>& node);
    /// The run's part's port at the end node; null when the run has no parts.
    static ODB::Ref<MEPPort> EndPort(const ODB::Ref<RoutingNode>& node);
    // Returns the member itself, not a copy; anything but pipe and cable carrier gets the duct
    // settings.
    MEPElem::RoutingElementDefault& SettingsOf(MEPDomain domain);
    const ODB::IdSpace& Ids() const { return *project->GetIdSpace(); }
    EDB::Project* Where() const { return project.Get(); }

    /// Re-evaluates the connections at the end nodes given and generates the runs again, as the tools do
    /// after an edit.
    void Refresh(QZ::Array<ODB::Ref<RoutingNode>> ends, QZ::Array<ODB::Ref<RoutingElement>> runs);
    // Reads the ends as they are now, so it is called after an edit that may have changed which
    // nodes come first and last.
    static QZ::Array<ODB::Ref<RoutingNode>> EndsOf(const ODB::Ref<RoutingElement>& run) {
        return {RoutingElement::GetFirstNode(run), RoutingElement::GetLastNode(run)};
    }

    std::string Draw();
    std::string Move();
    std::string Insert();
    std::string Split();
    std::string Merge();
    std::string Reverse();
    std::string Offset();
    std::string Branch();
    std::string Dissolve();
    std::string Place();
    std::string PlaceAtRunEnd();
    std::string PlaceTakeOff();
    std::string PlaceFlexible();
    std::string PlaceFree();
    std::string Delete();
    std::string ChangeTable();
    std::string SaveAndReopen();

    std::filesystem::path folder;
    // Declared before project, which the constructor reads from it, and kept after a reopening
    // because its library set is handed to each reopened project.
    Workbench::StockProject stock;
    ODB::Ref<EDB::Project> project;
    MEPElem::DuctRoutingElementDefault duct;
    MEPElem::PipeRoutingElementDefault pipe;
    MEPElem::CableCarrierRoutingElementDefault tray;
    MEPElem::DuctTerminalDefault ductTerminal;
    MEPElem::PipeTerminalDefault pipeTerminal;
    MEPElem::DuctAccessoryDefault ductAccessory;
    MEPElem::PipeAccessoryDefault pipeAccessory;
    MEPElem::DuctTakeOffDefault takeOff;
    MEPElem::DuctFlexibleSegmentDefault ductFlexible;
    MEPElem::PipeFlexibleSegmentDefault pipeFlexible;
    // An id and not a reference, because SaveAndReopen replaces the project and ChangeTable must
    // find the table in the new one.
    ODB::Id pipeTable;

    // Seeded anew by Apply for each step, so no draw carries over from one step to the next.
    std::mt19937_64 random;
    QZ::Array<AllowedReport> allowed;
    QZ::Array<std::string> faults;
    // Ids of placed elements that Delete removed in this step. The checker needs them to tell a
    // take-off deleted on purpose from one that was lost.
    QZ::Array<ODB::Id> deleted;
    // Tells RunSteps that the project was replaced, so that the take-offs remembered from the old
    // one are forgotten.
    bool reopened = false;
    UInt32 saves = 0;
};

RandomEditor::State::State(std::filesystem::path folder)
    : folder(std::move(folder)), project(stock.GetProject()) {
    const LM::LibrarySet& set = stock.GetLibrarySet();
    // The casts give the three settings one pointer type, as a braced list cannot be formed from
    // different ones.
    for (MEPElem::RoutingElementDefault* settings : {static_cast<MEPElem::RoutingElementDefault*>(&duct),
                                                     static_cast<MEPElem::RoutingElementDefault*>(&pipe),
                                                     static_cast<MEPElem::RoutingElementDefault*>(&tray)}) {
        if (QZ::Failed(Workbench::SetUpRunSettings(*settings, set))) {
            faults.push_back("the run settings cannot be set up");
        }
    }
    using Workbench::StockPart;
    // Pairs each tool's settings with the stock part it places; a new tool needs a member in State
    // and a row here.
    const std::pair<MEPElem::MEPElementDefault*, StockPart> tools[] = {
        {&ductTerminal, StockPart::DuctTerminal},
        {&pipeTerminal, StockPart::PipeTerminal},
        {&ductAccessory, StockPart::DuctAccessory},
        {&pipeAccessory, StockPart::PipeAccessory},
        {&takeOff, StockPart::DuctTakeOff},
        {&ductFlexible, StockPart::DuctFlexibleSegment},
        {&pipeFlexible, StockPart::PipeFlexibleSegment}};
    for (const auto& [settings, part] : tools) {
        if (QZ::Failed(Workbench::SetUpToolSettings(*settings, part, set))) {
            faults.push_back("the tool settings cannot be set up");
        }
    }
    // The table is imported into the project first and then looked up there, because the id has to
    // be that of the project's own table.
    if (QZ::Failed(Workbench::ImportTables(project, MEPDomain::Pipe, PipeTable))) {
        faults.push_back("the pipe table cannot be imported");
    } else if (const auto table =
                   Workbench::FindTable(project, MEPDomain::Pipe, Workbench::TableKind::Segment, "Steel")) {
        pipeTable = table->GetId();
    }
}

// Draws a length and then directions until one fits. The argument is the last leg of the sketch,
// or a zero vector when there is none.
Vector RandomEditor::State::SketchStep(const Vector& avoid) {
    // Gives 1 to 4 m in half metres, as GridValue(7) adds 0 to 3.
    const double length = 1.0 + GridValue(7);
    for (;;) {
        Vector direction = Axes[Below(std::size(Axes))];
        if (Chance(15)) {
            // A diagonal is not scaled to unit length, so both coordinates move by the whole
            // length and stay on the grid: a length of 2 leads to (2, 2, 0) and its mirror images.
            direction = {Chance(50) ? 1.0 : -1.0, Chance(50) ? 1.0 : -1.0, 0.0};
        }
        // A sketch never doubles back on its last leg.
        if (avoid.GetLength() == 0.0 || !Parallel(direction, avoid) || Geometry::Dot(direction, avoid) > 0) {
            return length * direction;
        }
    }
}

// Round sections carry the diameter as both width and height. Ducts are drawn in the default case,
// round for about one in four and rectangular otherwise.
Section RandomEditor::State::SectionOf(MEPDomain domain) {
    using MEPElem::ConnectorShape;
    switch (domain) {
        case MEPDomain::Pipe: {
            const double diameter = PipeDiameters[Below(std::size(PipeDiameters))];
            return {diameter, diameter, ConnectorShape::Circular, std::nullopt};
        }
        case MEPDomain::CableCarrier: {
            constexpr std::pair<double, double> sizes[] = {{0.3, 0.1}, {0.5, 0.1}, {0.2, 0.06}};
            const auto [width, height] = sizes[Below(std::size(sizes))];
            return {width, height, ConnectorShape::Rectangular, std::nullopt};
        }
        default: {
            if (Chance(25)) {
                const double diameter = Chance(50) ? 0.2 : 0.315;
                return {diameter, diameter, ConnectorShape::Circular, std::nullopt};
            }
            constexpr std::pair<double, double> sizes[] = {{0.4, 0.2}, {0.3, 0.2}, {0.5, 0.3}, {0.2, 0.1}};
            const auto [width, height] = sizes[Below(std::size(sizes))];
            return {width, height, ConnectorShape::Rectangular, std::nullopt};
        }
    }
}

QZ::Array<ODB::Ref<RoutingElement>> RandomEditor::State::Runs() const {
    QZ::Array<ODB::Ref<RoutingElement>> runs;
    for (const auto& element : project->GetMainElemSet()->GetElems()) {
        if (const auto run = MEPElem::AsRoutingElementRef(element); !run.IsNull()) {
            runs.push_back(run);
        }
    }
    return runs;
}

QZ::Array<ODB::Ref<MEPElem::Tee>> RandomEditor::State::Tees() const {
    QZ::Array<ODB::Ref<MEPElem::Tee>> tees;
    for (const auto& element : project->GetMainElemSet()->GetElems()) {
        if (const auto tee = MEPElem::AsTeeRef(element); !tee.IsNull()) {
            tees.push_back(tee);
        }
    }
    return tees;
}

// Runs and tees are left out because they have steps of their own; what remains is what Place
// makes and Delete may remove one by one.
QZ::Array<ODB::Ref<MEPElement>> RandomEditor::State::Placed() const {
    QZ::Array<ODB::Ref<MEPElement>> placed;
    for (const auto& element : project->GetMainElemSet()->GetElems()) {
        if (MEPElem::AsRoutingElementRef(element).IsNull() && MEPElem::AsTeeRef(element).IsNull()) {
            if (const auto mep = ODB::DynamicCast<MEPElement>(element); !mep.IsNull()) {
                placed.push_back(mep);
            }
        }
    }
    return placed;
}

// Looks only at placed elements, so the free ends of runs are not in the list; those are found
// with IsFreeEnd.
QZ::Array<ODB::Ref<MEPPort>> RandomEditor::State::FreePorts(QZ::Optional<MEPDomain> domain) const {
    QZ::Array<ODB::Ref<MEPPort>> ports;
    for (const ODB::Ref<MEPElement>& element : Placed()) {
        for (const ODB::Ref<MEPPort>& port : MEPElement::GetPorts(element)) {
            // A take-off's port 0 sits on its duct.
            if (ODB::IsType<MEPElem::TakeOff>(element) && port->GetIndex() == 0) {
                continue;
            }
            // A port can be linked to another port or straight to a run, and it is free only when
            // both are absent.
            if (!port->IsConnected() && RoutingElement::GetConnectedRoutingElementAtPort(port).IsNull() &&
                (!domain || port->GetMEPDomain() == *domain)) {
                ports.push_back(port);
            }
        }
    }
    return ports;
}

// The node must be the first or the last of its run, since every node but the first is answered
// with the far end.
ODB::Ref<MEPPort> RandomEditor::State::EndPort(const ODB::Ref<RoutingNode>& node) {
    const ODB::Ref<RoutingElement> run = RoutingElement::GetOwnerRoutingElement(node);
    const auto parts = Workbench::PartsAlong(run);
    if (parts.empty()) {
        return nullptr;
    }
    // A run is walked from port 0 of its first part to port 1 of its last, so these two are its
    // outer ports. With a single part both belong to that part.
    return ODB::ConstCast(node == RoutingElement::GetFirstNode(run) ? MEPElement::GetPort(parts.front(), 0)
                                                                    : MEPElement::GetPort(parts.back(), 1));
}

// A link can sit in two places, on the node itself or on the port of the part generated there, so
// both are looked at. Without parts the node alone decides.
bool RandomEditor::State::IsFreeEnd(const ODB::Ref<RoutingNode>& node) {
    if (node.IsNull() || !RoutingElement::GetConnectedPortAtNode(node).IsNull()) {
        return false;
    }
    const ODB::Ref<MEPPort> port = EndPort(node);
    return port.IsNull() || !port->IsConnected();
}

MEPElem::RoutingElementDefault& RandomEditor::State::SettingsOf(MEPDomain domain) {
    switch (domain) {
        case MEPDomain::Pipe: return pipe;
        case MEPDomain::CableCarrier: return tray;
        default: return duct;
    }
}

// Callers pass the ends whose joins may have changed and the runs whose shape did. Either list may
// be empty, as after a split, which passes runs only.
void RandomEditor::State::Refresh(QZ::Array<ODB::Ref<RoutingNode>> ends,
                                  QZ::Array<ODB::Ref<RoutingElement>> runs) {
    Workbench::RefreshAfterEdit({std::move(ends), std::move(runs)}, Ids());
}

// Makes a sketch of two to five points, starting at a free port or on the grid and at times ending
// on the free end of another run. It draws the sketch as a run first and joins it afterwards, the
// start before the end.
std::string RandomEditor::State::Draw() {
    // Tested before anything is drawn from the generator, so in a full project the step has no
    // effect at all.
    if (Runs().size() >= FullProject) {
        return "nothing drawn: the project is full";
    }
    MEPDomain domain = AnyDomain();
    QZ::Array<Vector> points;
    ODB::Ref<MEPPort> from;
    if (Chance(30)) {
        if (const auto ports = FreePorts(); !ports.empty()) {
            from = Pick(ports);
            domain = from->GetMEPDomain();
            // The second point lies 1 to 3 m straight out of the port, so the run leaves it in the
            // direction it faces. The domain comes from the port as well, in place of the one
            // drawn above.
            points = {from->GetPosition(),
                      from->GetPosition() + (1.0 + GridValue(5)) * from->GetDirectionVector()};
        }
    }
    if (points.empty()) {
        points.push_back(GridPoint());
    }
    // Counts all points, so a sketch that starts at a port already has two and gains none when the
    // count is 2.
    const std::size_t count = 2 + Below(4);
    while (points.size() < count) {
        // The first leg has none before it, and the zero vector lets SketchStep take any
        // direction.
        const Vector last = points.size() < 2 ? Vector{} : points.back() - points[points.size() - 2];
        points.push_back(points.back() + SketchStep(last));
    }
    // At times the sketch ends on the free end of a run of its domain.
    ODB::Ref<RoutingNode> onto;
    if (Chance(25)) {
        QZ::Array<ODB::Ref<RoutingNode>> ends;
        for (const auto& run : Runs()) {
            if (run->GetMEPDomain() == domain) {
                for (const auto& node : EndsOf(run)) {
                    if (IsFreeEnd(node)) {
                        ends.push_back(node);
                    }
                }
            }
        }
        if (!ends.empty()) {
            onto = Pick(ends);
            const Vector target = onto->GetPosition();
            // The last point moves onto the free end only if its leg stays longer than 0.5 m;
            // otherwise the sketch keeps its own end and joins nothing there.
            if ((target - points[points.size() - 2]).GetLength() > 0.5) {
                points.back() = target;
            } else {
                onto = nullptr;
            }
        }
    }
    Workbench::RunSketch sketch{points, {}};
    const Section section = SectionOf(domain);
    for (std::size_t index = 1; index < points.size(); ++index) {
        // One leg for each pair of neighbouring points. About four in five legs share the first
        // section and the others draw their own, which gives runs that change size along the way.
        sketch.legs.push_back({Chance(80) ? section : SectionOf(domain)});
    }
    const ODB::Ref<RoutingElement> run = Workbench::DrawRun(SettingsOf(domain), sketch, *project);
    if (run.IsNull()) {
        // The sketch was built to be drawable, so getting no run is a fault and not a refusal.
        faults.push_back("a sketch of " + std::to_string(points.size()) + " points was not drawn");
        return "draw failed";
    }
    std::string done = "drew a " + std::string(NameOf(domain)) + " run";
    for (const Vector& point : points) {
        done += " " + Describe(point);
    }
    if (from) {
        // A join that is turned down is only noted in the text. The run stays in the project
        // unjoined, and the checker looks at it as it is.
        const bool joined = Workbench::ConnectRunToPort(RoutingElement::GetFirstNode(run), from).IsOk();
        done += joined ? " from a port" : " (not joined to the port it starts at)";
    }
    if (onto) {
        const bool joined = Workbench::ConnectRunToNode(RoutingElement::GetLastNode(run), onto).IsOk();
        done += joined ? " onto a free end" : " (not joined to the end it reaches)";
    }
    return done;
}

// Moves one node of a run, an end node as likely as any other, and lets the run be generated again
// around it.
std::string RandomEditor::State::Move() {
    const auto runs = Runs();
    if (runs.empty()) {
        return "nothing to move";
    }
    const ODB::Ref<RoutingElement> run = Pick(runs);
    const auto nodes = RoutingElement::GetNodes(run);
    const std::size_t index = Below(nodes.size());
    const ODB::Ref<RoutingNode>& node = nodes[index];
    // Half a sketch step is 0.5 to 2 m long along an axis, in quarter metres, so nodes also come
    // to lie between the grid points.
    const Vector to = node->GetPosition() + 0.5 * SketchStep({});
    // For node 0, index - 1 wraps round to the largest value and fails the test against the size,
    // as index + 1 does for the last node, so the ends need no case of their own.
    for (const std::size_t neighbour : {index - 1, index + 1}) {
        if (neighbour < nodes.size() && (nodes[neighbour]->GetPosition() - to).GetLength() < Grid) {
            return "nothing moved: the node would meet its neighbour";
        }
    }
    node->SetPosition(to);
    // A join at an end depends on the node beside it too.
    Refresh(EndsOf(run), {run});
    return "moved node " + std::to_string(index) + " to " + Describe(to);
}

// Adds a node to a leg, on its line or beside it. A node beside the line turns a straight leg into
// two that meet at a corner.
std::string RandomEditor::State::Insert() {
    const auto runs = Runs();
    if (runs.empty()) {
        return "nowhere to insert";
    }
    const ODB::Ref<RoutingElement> run = Pick(runs);
    const auto segments = RoutingElement::GetSegments(run);
    const ODB::Ref<RoutingSegment> segment = Pick(segments);
    const Vector begin = RoutingElement::GetBeginNodeOfSegment(segment)->GetPosition();
    const Vector end = RoutingElement::GetEndNodeOfSegment(segment)->GetPosition();
    // Gives a quarter, a half or three quarters of the leg, so the new node never falls on an end
    // of it.
    const double share = 0.25 * static_cast<double>(1 + Below(3));
    Vector at = begin + share * (end - begin);
    if (Chance(50)) {
        for (const Vector& axis : Axes) {
            // Each axis that is not parallel to the leg gets a 40 percent chance in turn, and the
            // first to win shifts the point by 0.5 or 1 m. On a leg from (0, 0, 0) to (4, 0, 0)
            // the middle may thus move to (2, 0.5, 0). If none wins, the node stays on the line.
            if (!Parallel(axis, end - begin) && Chance(40)) {
                at = at + (Grid + GridValue(2)) * axis;
                break;
            }
        }
    }
    const ODB::Ref<RoutingNode> node = run->InsertNodeIntoSegment(segment, at);
    if (node.IsNull()) {
        return "no node inserted";
    }
    Refresh(EndsOf(run), {run});
    return "inserted a node at " + Describe(at);
}

// Only runs with an inner node can be split, so those with two nodes are sorted out first.
std::string RandomEditor::State::Split() {
    QZ::Array<ODB::Ref<RoutingElement>> runs;
    for (const auto& run : Runs()) {
        if (run->GetNodeCount() > 2) {
            runs.push_back(run);
        }
    }
    if (runs.empty()) {
        return "nothing to split";
    }
    const ODB::Ref<RoutingElement> run = Pick(runs);
    // Picks an inner node, never an end: with four nodes the draw gives 0 or 1 and the index 1 or
    // 2.
    const UInt32 index = 1 + static_cast<UInt32>(Below(run->GetNodeCount() - 2));
    const ODB::Ref<RoutingElement> split =
        RoutingElement::SplitRoutingElementAtNode(run, RoutingElement::GetNode(run, index));
    if (split.IsNull()) {
        faults.push_back("a run was not split at its inner node " + std::to_string(index));
        return "split failed";
    }
    // The old run keeps one side and the new run holds the other, so both are generated again.
    Refresh({}, {run, split});
    return "split a run at node " + std::to_string(index);
}

// Looks at each pair of runs once and at all four pairings of their ends. Both ends must be free
// and lie at the same place, and the runs must be of one domain.
std::string RandomEditor::State::Merge() {
    QZ::Array<std::pair<ODB::Ref<RoutingElement>, ODB::Ref<RoutingElement>>> pairs;
    const auto runs = Runs();
    for (std::size_t a = 0; a < runs.size(); ++a) {
        for (std::size_t b = a + 1; b < runs.size(); ++b) {
            if (runs[a]->GetMEPDomain() != runs[b]->GetMEPDomain()) {
                continue;
            }
            for (const auto& one : EndsOf(runs[a])) {
                for (const auto& other : EndsOf(runs[b])) {
                    if (IsFreeEnd(one) && IsFreeEnd(other) &&
                        (one->GetPosition() - other->GetPosition()).GetLength() < MeetDistance) {
                        // Two runs that meet at both ends are listed twice and are then twice as
                        // likely to be picked.
                        pairs.push_back({runs[a], runs[b]});
                    }
                }
            }
        }
    }
    if (pairs.empty()) {
        return "nothing to merge";
    }
    const auto [keep, other] = Pick(pairs);
    // Merging tries the pairs of ends in a fixed order, and the first that meets decides: it may be joined.
    if (keep->MergeWith(other) != 0) {
        // Zero means merged. A refusal is no fault, as the comment above explains, and the runs
        // are left without a refresh.
        return "merge refused";
    }
    // Only the run that was kept is refreshed, with the ends it has after the merge.
    Refresh(EndsOf(keep), {keep});
    return "merged two runs";
}

std::string RandomEditor::State::Reverse() {
    const auto runs = Runs();
    if (runs.empty()) {
        return "nothing to reverse";
    }
    const ODB::Ref<RoutingElement> run = Pick(runs);
    run->ReverseDirection();
    // The path is the same but first and last have changed places, so both joins are evaluated
    // again.
    Refresh(EndsOf(run), {run});
    return "reversed a run";
}

// Shifts one leg sideways along an axis at right angles to it.
std::string RandomEditor::State::Offset() {
    const auto runs = Runs();
    if (runs.empty()) {
        return "nothing to offset";
    }
    const ODB::Ref<RoutingElement> run = Pick(runs);
    const ODB::Ref<RoutingSegment> segment = Pick(RoutingElement::GetSegments(run));
    const Vector along = RoutingElement::GetEndNodeOfSegment(segment)->GetPosition() -
                         RoutingElement::GetBeginNodeOfSegment(segment)->GetPosition();
    QZ::Array<Vector> across;
    for (const Vector& axis : Axes) {
        // Keeps the axes at right angles to the leg. A leg along x leaves four, a diagonal in plan
        // only the two vertical ones, and a leg that leans in all three directions none.
        if (std::abs(Geometry::Dot(axis, along)) <= 1e-9) {
            across.push_back(axis);
        }
    }
    if (across.empty()) {
        return "nothing offset: the leg is oblique";
    }
    // The shift is 0.25 to 1 m in quarter metres.
    const Vector by = (0.25 * static_cast<double>(1 + Below(4))) * Pick(across);
    segment->Offset(by);
    Refresh(EndsOf(run), {run});
    return "offset a leg by " + Describe(by);
}

// Draws a run of one leg that ends on another run, at an inner node or along a leg, and joins it
// there. The sketch starts away from the main run, so the last node of the branch is the one to
// connect.
std::string RandomEditor::State::Branch() {
    if (Runs().size() >= FullProject) {
        return "no branch: the project is full";
    }
    const auto runs = Runs();
    if (runs.empty()) {
        return "nothing to branch from";
    }
    const ODB::Ref<RoutingElement> main = Pick(runs);
    const MEPDomain domain = main->GetMEPDomain();
    // The count is tested first, so a run without inner nodes goes straight to a leg.
    const bool atNode = main->GetNodeCount() > 2 && Chance(30);
    Vector at;
    Vector along;
    ODB::Ref<RoutingSegment> segment;
    ODB::Ref<RoutingNode> node;
    if (atNode) {
        node = RoutingElement::GetNode(main, 1 + static_cast<UInt32>(Below(main->GetNodeCount() - 2)));
        at = node->GetPosition();
        // At a node the direction of the leg that leaves it stands for the run, and the branch is
        // set at right angles to that leg.
        along = RoutingElement::GetOutgoingSegmentOfNode(node)
                    ? RoutingElement::GetOppositeNodeOnSegment(node,
                                                               RoutingElement::GetOutgoingSegmentOfNode(node))
                              ->GetPosition() -
                          at
                    : Vector{};
    } else {
        segment = Pick(RoutingElement::GetSegments(main));
        const Vector begin = RoutingElement::GetBeginNodeOfSegment(segment)->GetPosition();
        const Vector end = RoutingElement::GetEndNodeOfSegment(segment)->GetPosition();
        along = end - begin;
        // The branch meets the leg at a quarter, a half or three quarters of its length, away from
        // the nodes.
        at = begin + (0.25 * static_cast<double>(1 + Below(3))) * along;
    }
    QZ::Array<Vector> across;
    for (const Vector& axis : Axes) {
        if (std::abs(Geometry::Dot(axis, along)) <= 1e-9) {
            across.push_back(axis);
        }
    }
    if (across.empty()) {
        return "no branch: the leg is oblique";
    }
    // The branch is 1.5 to 3 m long and at right angles to the leg: from a point (2, 0, 0) on a
    // leg along x it may start at (2, 1.5, 0).
    const Vector start = at + (1.5 + GridValue(4)) * Pick(across);
    Section section = SectionOf(domain);
    if (Chance(50)) {
        // Half of the branches take the size and shape of the leg they meet. At a node segment is
        // null, and the outgoing leg is asked instead.
        const auto leg = segment ? segment : RoutingElement::GetOutgoingSegmentOfNode(node);
        section = {leg->GetCrossSectionWidth(), leg->GetCrossSectionHeight(), leg->GetCrossSectionShape(),
                   std::nullopt};
    }
    const ODB::Ref<RoutingElement> branch =
        Workbench::DrawRun(SettingsOf(domain), {{start, at}, {{section}}}, *project);
    if (branch.IsNull()) {
        faults.push_back("a branch sketch was not drawn");
        return "branch failed";
    }
    // Unlike a sketch that cannot be drawn, a refused connection is no fault: the branch stays as
    // a run of its own and the text says so.
    const auto result = atNode ? Workbench::ConnectRunToNode(RoutingElement::GetLastNode(branch), node)
                               : Workbench::ConnectRunToSegment(RoutingElement::GetLastNode(branch), segment);
    return std::string("branched a ") + std::string(NameOf(domain)) + " run from " + Describe(start) +
           " to " + (atNode ? "a node" : "a leg") + " at " + Describe(at) +
           (result.IsOk() ? "" : " (refused)");
}

std::string RandomEditor::State::Dissolve() {
    const auto tees = Tees();
    if (tees.empty()) {
        return "no tee to dissolve";
    }
    const ODB::Ref<MEPElem::Tee> tee = Pick(tees);
    QZ::Array<ODB::Ref<RoutingElement>> runs;
    // The runs are found through the tee's ports, so they have to be collected before the tee is
    // removed.
    for (const ODB::Ref<MEPPort>& port : MEPElement::GetPorts(ODB::Ref<MEPElement>(tee))) {
        runs.push_back(RoutingElement::GetConnectedRoutingElementAtPort(port));
    }
    MEPElem::RouteGeneration::RemoveTeeAndJoin(tee);
    Refresh({}, runs);
    return "dissolved a tee";
}

// The limit counts placed elements only; runs have their own in Draw and Branch. Each of the four
// ways of placing is equally likely.
std::string RandomEditor::State::Place() {
    if (Placed().size() >= FullProject) {
        return "nothing placed: the project is full";
    }
    switch (Below(4)) {
        case 0: return PlaceAtRunEnd();
        case 1: return PlaceTakeOff();
        case 2: return PlaceFlexible();
        default: return PlaceFree();
    }
}

// Puts a terminal or an accessory on the free end of a duct or pipe run. Cable carriers are left
// out, as State has no terminal or accessory settings for them.
std::string RandomEditor::State::PlaceAtRunEnd() {
    QZ::Array<ODB::Ref<RoutingNode>> ends;
    for (const auto& run : Runs()) {
        if (run->GetMEPDomain() != MEPDomain::CableCarrier) {
            for (const auto& node : EndsOf(run)) {
                // The second test drops runs without parts, whose ends have no port to place at.
                if (IsFreeEnd(node) && EndPort(node)) {
                    ends.push_back(node);
                }
            }
        }
    }
    if (ends.empty()) {
        return "no free run end to place at";
    }
    const ODB::Ref<RoutingNode> end = Pick(ends);
    const bool isPipe = RoutingElement::GetOwnerRoutingElement(end)->GetMEPDomain() == MEPDomain::Pipe;
    const bool terminal = Chance(50);
    ODB::Ref<MEPElement> element;
    const MEPElem::MEPElementDefault* settings = nullptr;
    if (terminal) {
        // Both sides are turned into a reference to the base class, as a conditional needs one
        // common type.
        element = isPipe ? ODB::Ref<MEPElement>(ODB::New<MEPElem::PipeTerminal>())
                         : ODB::Ref<MEPElement>(ODB::New<MEPElem::DuctTerminal>());
        settings = isPipe ? static_cast<const MEPElem::MEPElementDefault*>(&pipeTerminal) : &ductTerminal;
    } else {
        element = isPipe ? ODB::Ref<MEPElement>(ODB::New<MEPElem::PipeAccessory>())
                         : ODB::Ref<MEPElement>(ODB::New<MEPElem::DuctAccessory>());
        settings = isPipe ? static_cast<const MEPElem::MEPElementDefault*>(&pipeAccessory) : &ductAccessory;
    }
    const ODB::Ref<MEPPort> clicked = EndPort(end);
    const ODB::Ref<MEPElement> placed = Workbench::PlaceAtPort(element, *settings, clicked, Where());
    if (placed.IsNull()) {
        faults.push_back("an element was not made at a run end");
        return "place failed";
    }
    // The port is asked again after placing, so the text tells whether the new element was really
    // joined to it.
    return std::string("placed a ") + (terminal ? "terminal" : "accessory") + " at a run end at " +
           Describe(clicked->GetPosition()) + (clicked->IsConnected() ? "" : " (not joined)");
}

// Cuts no leg itself: it picks a duct leg, a distance and a turn, and generates the run again once
// the take-off sits on it.
std::string RandomEditor::State::PlaceTakeOff() {
    QZ::Array<ODB::Ref<RoutingSegment>> legs;
    for (const auto& run : Runs()) {
        if (run->GetMEPDomain() == MEPDomain::Duct) {
            for (const auto& segment : RoutingElement::GetSegments(run)) {
                legs.push_back(segment);
            }
        }
    }
    if (legs.empty()) {
        return "no duct leg for a take-off";
    }
    const ODB::Ref<RoutingSegment> leg = Pick(legs);
    const double length = (RoutingElement::GetEndNodeOfSegment(leg)->GetPosition() -
                           RoutingElement::GetBeginNodeOfSegment(leg)->GetPosition())
                              .GetLength();
    // Gives 20, 40, 60 or 80 percent of the length, so the take-off keeps away from the nodes: on
    // a leg of 5 m that is 1, 2, 3 or 4 m.
    const double distance = length * (0.2 + 0.6 * static_cast<double>(Below(4)) / 3.0);
    // A quarter turn, in radians, taken 0 to 3 times.
    const double rotation = std::numbers::pi / 2 * static_cast<double>(Below(4));
    const auto placed =
        MEPElem::DuctTakeOff::Create({leg, distance, rotation}, takeOff, project->GetMainElemSet(),
                                     project->GetFloorStructure(), ODB::NullId);
    if (placed.IsNull()) {
        // A leg may be unfit for a take-off, so getting none is an ordinary outcome and not a
        // fault.
        return "no take-off made";
    }
    Refresh({}, {RoutingElement::GetOwnerRoutingElement(leg)});
    return "placed a take-off " + std::to_string(distance) + " along a leg, turned " +
           std::to_string(rotation);
}

// Starts a flexible segment at a free port of a placed element and at times closes its far end
// with a terminal.
std::string RandomEditor::State::PlaceFlexible() {
    QZ::Array<ODB::Ref<MEPPort>> ports;
    for (const auto& port : FreePorts()) {
        if (port->GetMEPDomain() != MEPDomain::CableCarrier) {
            ports.push_back(port);
        }
    }
    if (ports.empty()) {
        return "no free port for a flexible segment";
    }
    const ODB::Ref<MEPPort> outlet = Pick(ports);
    const Vector from = outlet->GetPosition();
    const Vector out = outlet->GetDirectionVector();
    const Vector aside = Axes[Below(std::size(Axes))];
    // The line leaves the port straight and may then bend aside by 1 m: from the origin facing x
    // with y as the side it passes (0.8, 0, 0) and ends at (1.6, 1, 0). A side parallel to the
    // port is dropped, because the one pointing back would bring the end from 1.6 to 0.6 m.
    const auto centreLine = MEPElem::FlexibleSegmentSplineGeometry::Create(
        {from, from + 0.8 * out, from + 1.6 * out + (Parallel(aside, out) ? Vector{} : aside)});
    if (!centreLine) {
        return "no centre line for a flexible segment";
    }
    MEPElem::FlexibleSegmentConstructionParameters parameters{MEPElem::FlexibleSegmentGeometry(*centreLine)};
    // Shape and size are taken from the port, so that the two ends that are joined match.
    parameters.SetClickedPort(outlet);
    parameters.SetShape(outlet->GetShape());
    parameters.SetWidth(outlet->GetWidth());
    parameters.SetHeight(outlet->GetHeight());
    const bool isPipe = outlet->GetMEPDomain() == MEPDomain::Pipe;
    const ODB::Ref<MEPElement> flexible = isPipe ? ODB::Ref<MEPElement>(MEPElem::PipeFlexibleSegment::Create(
                                                       parameters, pipeFlexible, project->GetMainElemSet(),
                                                       project->GetFloorStructure(), ODB::NullId))
                                                 : ODB::Ref<MEPElement>(MEPElem::DuctFlexibleSegment::Create(
                                                       parameters, ductFlexible, project->GetMainElemSet(),
                                                       project->GetFloorStructure(), ODB::NullId));
    if (flexible.IsNull()) {
        return "no flexible segment made";
    }
    // Port 0 is the end at the outlet and port 1 the far end, where the terminal may go.
    const bool joined = Workbench::ConnectPorts(outlet, flexible->GetPort(0));
    std::string done = "placed a flexible segment at a free port at " + Describe(from);
    if (!joined) {
        done += " (not joined)";
    }
    if (Chance(50)) {
        const ODB::Ref<MEPElement> terminal = Workbench::PlaceAtPort(
            isPipe ? ODB::Ref<MEPElement>(ODB::New<MEPElem::PipeTerminal>())
                   : ODB::Ref<MEPElement>(ODB::New<MEPElem::DuctTerminal>()),
            isPipe ? static_cast<const MEPElem::MEPElementDefault&>(pipeTerminal) : ductTerminal,
            flexible->GetPort(1), Where());
        done += terminal ? " and a terminal at its end" : " (no terminal at its end)";
    }
    return done;
}

std::string RandomEditor::State::PlaceFree() {
    const bool isPipe = Chance(50);
    const Vector at = GridPoint();
    // Index 0 or 2, which is x or y. A vertical direction must not come up here, because the width
    // below is its cross product with z and would be zero; for x the width is y.
    const Vector direction = Axes[2 * Below(2)];
    const Vector width = Geometry::Cross(Vector{0, 0, 1}, direction);
    const auto element = isPipe ? ODB::Ref<MEPElement>(ODB::New<MEPElem::PipeAccessory>())
                                : ODB::Ref<MEPElement>(ODB::New<MEPElem::DuctAccessory>());
    const auto placed = Workbench::CreateElement(
        element, isPipe ? static_cast<const MEPElem::MEPElementDefault&>(pipeAccessory) : ductAccessory,
        MEPElem::MEPElementConstructionParameters(at, direction, width), Where());
    // Nothing around a free element can stand in its way here, so failing to make it is a fault.
    if (placed.IsNull()) {
        faults.push_back("a free accessory was not made");
        return "place failed";
    }
    return std::string("placed a ") + (isPipe ? "pipe" : "duct") + " accessory at " + Describe(at);
}

// Removes a run or a placed element. With both at hand a run is chosen six times in ten; with only
// one kind there, that kind is taken.
std::string RandomEditor::State::Delete() {
    const auto runs = Runs();
    const auto placed = Placed();
    if (!runs.empty() && (placed.empty() || Chance(60))) {
        Workbench::DeleteRun(Pick(runs), Ids());
        return "deleted a run";
    }
    if (placed.empty()) {
        return "nothing to delete";
    }
    const ODB::Ref<MEPElement> element = Pick(placed);
    QZ::Array<ODB::Ref<RoutingNode>> ends;
    QZ::Array<ODB::Ref<RoutingElement>> touched;
    // What the element touches is gathered while it still exists: the run ends linked to its ports
    // and, for an element in a hole, the run that holds the hole.
    for (const ODB::Ref<MEPPort>& port : MEPElement::GetPorts(element)) {
        if (const auto node = RoutingElement::GetConnectedNodeAtPort(port)) {
            ends.push_back(node);
        }
    }
    if (const auto hole = MEPElem::RoutingHole::GetOwnerHole(element)) {
        if (const auto leg =
                RoutingSegment::GetSplitPointOwnerSegment(ODB::Ref<MEPElem::RoutingSplitPoint>(hole))) {
            touched.push_back(RoutingElement::GetOwnerRoutingElement(leg));
        }
    }
    // The name is copied for the text before the element is deleted.
    const std::string name(element->GetClassInfo()->GetName());
    // Noted so that the checker does not report a take-off missing that was removed here.
    deleted.push_back(element->GetId());
    element.Delete();
    Refresh(ends, touched);
    return "deleted a " + name;
}

// Changes a row of the size table, or links a pipe leg to the table or unlinks it. Without any
// pipe run only the row can be changed.
std::string RandomEditor::State::ChangeTable() {
    const auto table = ODB::DynamicCast<MEPPreferences::PreferenceTable>(Ids().Find(pipeTable));
    if (table.IsNull()) {
        faults.push_back("the pipe size table is gone");
        return "no table";
    }
    QZ::Array<ODB::Ref<RoutingElement>> pipes;
    for (const auto& run : Runs()) {
        if (run->GetMEPDomain() == MEPDomain::Pipe) {
            pipes.push_back(run);
        }
    }
    if (Chance(40) || pipes.empty()) {
        // A row's sizes: the diameter of one size grows or shrinks a little.
        using Shaped = MEPPreferences::ShapedPreferenceTable<MEPPreferences::PipeSegmentDNTableEntry>;
        const auto shaped =
            ODB::DynamicCast<Shaped>(MEPPreferences::PreferenceTable::GetShapedPreferenceTable(
                table, MEPPreferences::PreferenceTableShape::Circular));
        if (shaped.IsNull() || shaped->GetEntryCount() == 0) {
            faults.push_back("the pipe size table has no circular rows");
            return "no rows";
        }
        const UInt32 index = static_cast<UInt32>(Below(shaped->GetEntryCount()));
        // The row is a copy, so the new diameter counts only after SetTableEntry writes it back.
        MEPPreferences::PipeSegmentDNTableEntry row = shaped->GetTableEntry(index);
        // The two factors undo each other: 100 becomes 105 and then 100 again, so sizes wander
        // around their start and do not grow with every step.
        const double factor = Chance(50) ? 1.05 : 1.0 / 1.05;
        row.SetDiameter(row.GetDiameter() * factor);
        shaped->SetTableEntry(index, row);
        // Which legs use the row is not looked up; all pipe runs are generated again.
        Refresh({}, pipes);
        return "changed the diameter of row " + std::to_string(index) + " to " +
               std::to_string(row.GetDiameter());
    }
    const ODB::Ref<RoutingElement> run = Pick(pipes);
    const ODB::Ref<RoutingSegment> leg = Pick(RoutingElement::GetSegments(run));
    // Linking is more likely than unlinking, so that changed rows find legs that use them.
    const bool link = Chance(70);
    leg->SetPreferenceTable(link ? pipeTable : ODB::NullId);
    Refresh(EndsOf(run), {run});
    return link ? "gave a pipe leg the size table" : "took the size table from a pipe leg";
}

// Saves the project, opens the file as a second project and compares the texts of both. The edits
// then go on in the opened one, so later steps also test what was read back. If saving or opening
// fails, the old project stays in use.
std::string RandomEditor::State::SaveAndReopen() {
    const std::filesystem::path file = folder / ("edited-" + std::to_string(saves++ % 2) + ".project");
    // Written before saving, so it shows the project as edited.
    const std::string before = DescribeProject(project);
    if (const QZ::ErrorStatus saved = project->Save(file); !saved.IsOk()) {
        faults.push_back("the project was not saved: " + saved.GetMessage().ToUtf8());
        return "save failed";
    }
    auto opened = EDB::Project::Open(file);
    if (!opened.IsOk()) {
        faults.push_back("the saved project does not open: " + opened.UnwrapErr().GetMessage().ToUtf8());
        return "open failed";
    }
    const ODB::Ref<EDB::Project>& reopenedProject = opened.Unwrap();
    // Set before the project is described, and pointing to the library set of stock, which
    // therefore has to live as long as the reopened project is used.
    reopenedProject->SetLibrarySet(&stock.GetLibrarySet());
    const std::string after = DescribeProject(reopenedProject);
    if (after != before) {
        faults.push_back("the project opened again differs from the one saved:\n" + before + "---\n" + after);
    }
    // The first project belongs to stock and is closed through it; a project opened by an earlier
    // step is closed directly. Either is closed only after the comparison and before the reference
    // to it is replaced.
    if (project != stock.GetProject()) {
        project->Close();
    } else {
        stock.Close();
    }
    project = reopenedProject;
    reopened = true;
    std::filesystem::remove(file);
    return "saved and opened the project again";
}

RandomEditor::RandomEditor(std::filesystem::path folder)
    : state(std::make_unique<State>(std::move(folder))) {}

// Closes a project that SaveAndReopen opened; the first one is left to stock.
RandomEditor::~RandomEditor() {
    if (state->project && state->project != state->stock.GetProject()) {
        state->project->Close();
    }
}

// Seeding from the step's own number makes its draws independent of the steps before it. A step
// can thus be taken out of a list and the others still draw the same numbers, though they may meet
// another project. The results of the previous step are cleared here, so they must be read before
// the next call.
std::string RandomEditor::Apply(const Step& step) {
    State& s = *state;
    s.random.seed(step.draw);
    s.allowed.clear();
    s.faults.clear();
    s.deleted.clear();
    s.reopened = false;
    switch (step.kind) {
        case StepKind::Draw: return s.Draw();
        case StepKind::Move: return s.Move();
        case StepKind::Insert: return s.Insert();
        case StepKind::Split: return s.Split();
        case StepKind::Merge: return s.Merge();
        case StepKind::Reverse: return s.Reverse();
        case StepKind::Offset: return s.Offset();
        case StepKind::Branch: return s.Branch();
        case StepKind::Dissolve: return s.Dissolve();
        case StepKind::Place: return s.Place();
        case StepKind::Delete: return s.Delete();
        case StepKind::ChangeTable: return s.ChangeTable();
        case StepKind::SaveAndReopen: return s.SaveAndReopen();
    }
    // Reached only by a kind that has no case above; the project is left as it was.
    return "unknown step";
}

const QZ::Array<AllowedReport>& RandomEditor::GetAllowedReports() const {
    return state->allowed;
}

const QZ::Array<std::string>& RandomEditor::GetFaults() const {
    return state->faults;
}

const QZ::Array<ODB::Id>& RandomEditor::GetDeleted() const {
    return state->deleted;
}

const ODB::Ref<EDB::Project>& RandomEditor::GetProject() const {
    return state->project;
}

bool RandomEditor::Reopened() const {
    return state->reopened;
}

// Runs the steps until one leaves a fault and returns that failure, or nothing when all held or
// the list was empty. Each call has a new editor and with it a new stock project, so running a
// list again starts from the same place.
QZ::Optional<Failure> RunSteps(const QZ::Array<Step>& steps, const std::filesystem::path& folder,
                               const std::function<void(UInt32 index, const std::string& done)>& progress) {
    RandomEditor editor(folder);
    ProjectChecker checker;
    QZ::Array<std::string> unexpected;
    // From here on reports come to this function, which drops those that match an allowed one in
    // kind and text and keeps the rest as faults. The editor is made before, so reports from its
    // set-up still go to the former sink.
    const QZ::ReportSink former = QZ::SetReportSink([&](const QZ::Report& report) {
        for (const AllowedReport& allowed : editor.GetAllowedReports()) {
            if (report.kind == allowed.kind && report.text.find(allowed.text) != std::string::npos) {
                return;
            }
        }
        unexpected.push_back("unexpected report from " + report.function + " (" + report.file + ":" +
                             std::to_string(report.line) + "): " + report.text +
                             (report.description.empty() ? "" : " (" + report.description + ")"));
    });
    Failure failure{0, {}, {}, {}};
    bool failed = false;
    for (UInt32 index = 0; index < steps.size() && !failed; ++index) {
        // Has to come before Apply, as it notes where the take-offs sit before the edit.
        checker.Remember(editor.GetProject());
        failure.done.push_back(editor.Apply(steps[index]));
        if (progress) {
            progress(index, failure.done.back());
        }
        // Comes before Check, which would otherwise look for the old project's take-offs in the
        // new one.
        if (editor.Reopened()) {
            checker.Forget();
        }
        // Takes the reports raised so far in this step. The list is then cleared, so that it holds
        // only what the checks below raise.
        QZ::Array<std::string> faults = std::move(unexpected);
        unexpected.clear();
        for (const std::string& fault : editor.GetFaults()) {
            faults.push_back(fault);
        }
        for (std::string& fault : checker.Check(editor.GetProject(), editor.GetDeleted())) {
            faults.push_back(std::move(fault));
        }
        // Reading the project can raise reports too; they are added last and count against this
        // step.
        faults.insert(faults.end(), unexpected.begin(), unexpected.end());
        unexpected.clear();
        if (!faults.empty()) {
            failure.step = index;
            // Described at once, while the editor still holds the project as the failing step left
            // it.
            failure.project = DescribeProject(editor.GetProject());
            for (const std::string& fault : faults) {
                failure.message += fault + "\n";
            }
            failed = true;
        }
    }
    // The sink refers to local variables of this function, so the former one has to be back before
    // they go. Whatever the editor reports while it is destroyed goes to the former sink as well.
    QZ::SetReportSink(former);
    if (!failed) {
        return std::nullopt;
    }
    return failure;
}

// Expects the same list of steps that RunSteps was given, because the failure refers to it by
// index. Steps count from 0 in the text.
std::string DescribeFailure(UInt64 seed, const QZ::Array<Step>& steps, const Failure& failure) {
    std::ostringstream os;
    os << "seed " << seed << ", step " << failure.step << " of " << steps.size() << " failed:\n"
       << failure.message << "the project then:\n"
       << failure.project << "what the steps did:\n";
    // What was done has an entry for each step that ran, the failing one included, so the index
    // fits both lists.
    for (std::size_t index = 0; index < failure.done.size(); ++index) {
        os << "  " << index << " " << NameOf(steps[index].kind) << ":" << steps[index].draw << " "
           << failure.done[index] << "\n";
    }
    // The failing step is part of the replay: a failure at step 4 lists the five steps 0 to 4.
    // Later steps did not run and are left out.
    const QZ::Array<Step> upTo(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(failure.step) + 1);
    os << "replay with --steps-list \"" << DescribeSteps(upTo) << "\"\n";
    return os.str();
}

}  // namespace RandomEditing
