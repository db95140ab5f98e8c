// The project reader, reached below its checksum: the input is a whole project file whose body length and
// checksum are set to match the body, so that mutated bodies are read rather than refused at the header.
// Every run that the reader accepts is then updated, as the host does after opening.

#include <filesystem>
#include <numbers>

#include <unistd.h>
#include <zlib.h>

#include "Bend/BendDefault.hpp"
#include "DuctFlexibleSegment/DuctFlexibleSegment.hpp"
#include "DuctRouting/DuctRoutingElementDefault.hpp"
#include "DuctTakeOff/DuctTakeOff.hpp"
#include "DuctTerminal/DuctTerminal.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementDatabase/Project.hpp"
#include "ElementSets/ElemSet.hpp"
#include "ObjectDatabase/IdSpace.hpp"
#include "PipeRouting/PipeRoutingElementDefault.hpp"
#include "Port/MEPPort.hpp"
#include "PreferenceTable.hpp"
#include "RouteGenerator/Routing.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNodeDefault.hpp"
#include "Routing/RoutingSegmentDefault.hpp"
#include "Targets/FuzzEnvironment.hpp"
#include "Targets/FuzzTargets.hpp"
#include "Tools/EditTools.hpp"
#include "Tools/ElementTools.hpp"
#include "Tools/RunTools.hpp"
#include "Tools/TableTools.hpp"

namespace Fuzzing {

namespace {

using Vector = Geometry::Vector3<double>;

// The file's header: an 8-byte tag, the format and two reserved bytes, then the body's length (UInt64) and
// a CRC-32 of the header before it and of the body.
constexpr std::size_t LengthOffset = 12;
// The length at 12 takes 8 bytes, which puts the checksum at 20; its 4 bytes end the header at 24.
constexpr std::size_t ChecksumOffset = 20;
constexpr std::size_t HeaderSize = 24;

// Overwrites bytes in place with the value as an output channel encodes it. It does not grow the
// array, so the offset plus the encoded size must lie within it.
template <class T>
void Patch(QZ::Bytes& bytes, std::size_t offset, T value) {
    QZ::OChannel oc;
    QZ::Write(oc, value);
    std::copy(oc.GetBytes().begin(), oc.GetBytes().end(),
              bytes.begin() + static_cast<std::ptrdiff_t>(offset));
}

// An input shorter than the header has no room for the fields and is returned unchanged. A
// 100-byte input gets the length 76; one of exactly 24 bytes gets the length 0.
QZ::Bytes WithMatchingChecksum(std::span<const UInt8> input) {
    QZ::Bytes bytes(input.begin(), input.end());
    if (bytes.size() < HeaderSize) {
        return bytes;
    }
    // The length is set before the checksum is computed, because the checksum covers bytes 0 to 19
    // and the length is among them.
    Patch(bytes, LengthOffset, static_cast<UInt64>(bytes.size() - HeaderSize));
    uLong crc = crc32(0, bytes.data(), static_cast<uInt>(ChecksumOffset));
    // Passing the first result back in continues the same CRC over the body, which leaves out only
    // the checksum's own four bytes.
    crc = crc32(crc, bytes.data() + HeaderSize, static_cast<uInt>(bytes.size() - HeaderSize));
    Patch(bytes, ChecksumOffset, static_cast<UInt32>(crc));
    return bytes;
}

/// A file of this process's own, so that two fuzz programs running side by side do not share one.
std::filesystem::path ScratchFile() {
    return std::filesystem::temp_directory_path() /
           ("MEPFuzzProject-" + std::to_string(getpid()) + ".project");
}

// Opening with "wb" empties an existing file, so no tail of a longer earlier one is left behind.
void WriteFile(const std::filesystem::path& path, std::span<const UInt8> bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file != nullptr) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
}

// Returns no bytes when the file cannot be opened. Reading goes on in pieces of up to 4096 bytes
// until one comes back empty.
QZ::Bytes ReadFile(const std::filesystem::path& path) {
    QZ::Bytes bytes;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        UInt8 buffer[4096];
        for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
            bytes.insert(bytes.end(), buffer, buffer + count);
        }
        std::fclose(file);
    }
    return bytes;
}

// Takes the input through a real file, because the project is opened from a path. True means that
// the project opened, whatever the updates of its runs then return.
bool RunProjectReader(std::span<const UInt8> input) {
    Environment& environment = Environment::Get();
    const std::filesystem::path path = ScratchFile();
    WriteFile(path, WithMatchingChecksum(input));
    auto opened = EDB::Project::Open(path);
    // Removed before the result is looked at, so that a refused input leaves no file behind
    // either.
    std::filesystem::remove(path);
    if (!opened.IsOk()) {
        return false;
    }
    const ODB::Ref<EDB::Project>& project = opened.Unwrap();
    // The set belongs to the environment's stock project and is handed over as a plain pointer, so
    // the environment must outlive this project. It is set before the runs are updated.
    project->SetLibrarySet(&environment.GetStock().GetLibrarySet());
    for (const ODB::Ref<ODB::Object>& object : project->GetIdSpace()->GetObjects()) {
        // The cast gives null for objects of other classes, which are passed over.
        if (const auto run = ODB::DynamicCast<MEPElem::RoutingElement>(object); !run.IsNull()) {
            MEPElem::RouteGeneration::UpdateRoutingElement(run);
        }
    }
    project->Close();
    return true;
}

Workbench::RunLeg Rectangle(double width, double height) {
    return {{width, height, MEPElem::ConnectorShape::Rectangular, std::nullopt}, XQElem::Anchor::Center, {}};
}

Workbench::RunLeg Pipe(UInt32 dn, double diameter) {
    return {{diameter, diameter, MEPElem::ConnectorShape::Circular, dn}, XQElem::Anchor::Center, {}};
}

// Goes through the scratch file, since a project is saved to a path. A failed save gives empty
// bytes, and the file is removed in both cases.
QZ::Bytes SaveStock(const Workbench::StockProject& stock) {
    const std::filesystem::path path = ScratchFile();
    QZ::Bytes bytes;
    if (stock.GetProject()->Save(path).IsOk()) {
        bytes = ReadFile(path);
    }
    std::filesystem::remove(path);
    return bytes;
}

/// A duct run with a corner; then the same project with a riser, a size change, a branch onto the first
/// leg (a tee), a pipe sized by its tables and a take-off feeding a terminal through a flexible duct.
QZ::Array<QZ::Bytes> ProjectSeeds() {
    Environment::Get();
    QZ::Array<QZ::Bytes> seeds;
    // A project of its own, so that the runs drawn here do not end up in the environment's shared
    // one.
    Workbench::StockProject stock;
    const ODB::Ref<EDB::Project>& project = stock.GetProject();
    for (const auto& [domain, file] : {std::pair{XQAttr::MEPDomain::Duct, "DuctTables.xml"},
                                       std::pair{XQAttr::MEPDomain::Pipe, "PipeTables.xml"}}) {
        Workbench::ImportTables(project, domain, ReadSampleTables(file));
    }
    MEPElem::DuctRoutingElementDefault duct;
    MEPElem::PipeRoutingElementDefault pipe;
    // Without settings for both kinds of run nothing can be drawn, so the list goes back empty.
    if (QZ::Failed(Workbench::SetUpRunSettings(duct, stock.GetLibrarySet())) ||
        QZ::Failed(Workbench::SetUpRunSettings(pipe, stock.GetLibrarySet()))) {
        return seeds;
    }
    // A run has one more point than it has legs: here three points and two legs, with the corner
    // at (6, 0, 2.5).
    const auto main = Workbench::DrawRun(
        duct, {{{0, 0, 2.5}, {6, 0, 2.5}, {6, 4, 2.5}}, {Rectangle(0.4, 0.2), Rectangle(0.4, 0.2)}},
        *project);
    // Saved before anything else is drawn, which keeps the first seed small; the second one
    // contains this run too.
    seeds.push_back(SaveStock(stock));

    // The width drops from 0.4 to 0.3 at the corner (6, 10, 2.5), and the last leg rises from 2.5
    // to 5.5.
    Workbench::DrawRun(duct,
                       {{{0, 10, 2.5}, {6, 10, 2.5}, {6, 14, 2.5}, {6, 14, 5.5}},
                        {Rectangle(0.4, 0.2), Rectangle(0.3, 0.2), Rectangle(0.3, 0.2)}},
                       *project);
    // Drawn towards the main run: it ends at (3, 0, 2.5), halfway along the first leg from x = 0
    // to x = 6. That is why its last node is the one to be connected.
    const auto branch =
        Workbench::DrawRun(duct, {{{3, 3, 2.5}, {3, 0, 2.5}}, {Rectangle(0.3, 0.2)}}, *project);
    if (!main.IsNull() && !branch.IsNull()) {
        Workbench::ConnectRunToSegment(MEPElem::RoutingElement::GetLastNode(branch),
                                       MEPElem::RoutingElement::GetFirstSegment(main));
    }
    using Workbench::TableKind;
    const auto pipeTable =
        Workbench::FindTable(project, XQAttr::MEPDomain::Pipe, TableKind::Segment, "Steel pipe");
    const auto elbowTable =
        Workbench::FindTable(project, XQAttr::MEPDomain::Pipe, TableKind::Elbow, "Steel elbows 3D");
    // The tables must be chosen before the pipe is drawn, as the settings are what the run is made
    // from. If either is not found, the pipe is drawn with the settings as they are.
    if (!pipeTable.IsNull() && !elbowTable.IsNull()) {
        pipe.GetRoutingSegmentDefault().SetPreferenceTable(pipeTable->GetId());
        pipe.GetRoutingNodeDefault().GetBendDefault().SetPreferenceTable(elbowTable->GetId());
    }
    Workbench::DrawRun(pipe, {{{0, 2, 0.3}, {5, 2, 0.3}, {5, 5, 0.3}}, {Pipe(50, 0.0603), Pipe(32, 0.0424)}},
                       *project);

    const auto supply =
        Workbench::DrawRun(duct, {{{0, 30, 2.5}, {6, 30, 2.5}}, {Rectangle(0.4, 0.2)}}, *project);
    MEPElem::DuctTakeOffDefault takeOffSettings;
    MEPElem::DuctFlexibleSegmentDefault flexibleSettings;
    MEPElem::DuctTerminalDefault terminalSettings;
    // Each step from here on needs the result of the one before. Where one fails, the rest is
    // skipped, but the project is still saved below with what was made so far.
    if (!supply.IsNull() &&
        !QZ::Failed(Workbench::SetUpToolSettings(takeOffSettings, Workbench::StockPart::DuctTakeOff,
                                                 stock.GetLibrarySet())) &&
        !QZ::Failed(Workbench::SetUpToolSettings(flexibleSettings, Workbench::StockPart::DuctFlexibleSegment,
                                                 stock.GetLibrarySet())) &&
        !QZ::Failed(Workbench::SetUpToolSettings(terminalSettings, Workbench::StockPart::DuctTerminal,
                                                 stock.GetLibrarySet()))) {
        const auto takeOff = MEPElem::DuctTakeOff::Create(
            {MEPElem::RoutingElement::GetFirstSegment(supply), 3.0, std::numbers::pi}, takeOffSettings,
            project->GetMainElemSet(), project->GetFloorStructure(), ODB::NullId);
        if (!takeOff.IsNull()) {
            Workbench::RefreshRun(supply);
            const ODB::Ref<MEPElem::MEPPort> outlet = takeOff->GetPort(1);
            const Vector from = outlet->GetPosition();
            const Vector out = outlet->GetDirectionVector();
            // The second point lies straight out from the port, so the line starts off along the
            // port's direction before it bends sideways. For an outlet at the origin facing (0, 0,
            // -1) the points are (0, 0, 0), (0, 0, -0.8) and (1, 0, -1.6).
            const auto centreLine = MEPElem::FlexibleSegmentSplineGeometry::Create(
                {from, from + 0.8 * out, from + 1.6 * out + Vector{1.0, 0, 0}});
            if (centreLine.has_value()) {
                MEPElem::FlexibleSegmentConstructionParameters parameters{
                    MEPElem::FlexibleSegmentGeometry(*centreLine)};
                parameters.SetClickedPort(outlet);
                // Shape and size are copied from the outlet, so that the duct matches the port it
                // is joined to.
                parameters.SetShape(outlet->GetShape());
                parameters.SetWidth(outlet->GetWidth());
                parameters.SetHeight(outlet->GetHeight());
                const auto flexible = MEPElem::DuctFlexibleSegment::Create(
                    parameters, flexibleSettings, project->GetMainElemSet(), project->GetFloorStructure(),
                    ODB::NullId);
                // Port 0 is the end at the take-off; port 1 is the free end, where the terminal is
                // placed and then connected.
                if (!flexible.IsNull() && Workbench::ConnectPorts(outlet, flexible->GetPort(0))) {
                    MEPElem::MEPElementConstructionParameters terminalParameters(
                        flexible->GetPort(1)->GetPosition());
                    terminalParameters.SetClickedPort(flexible->GetPort(1));
                    const auto terminal = MEPElem::DuctTerminal::Create(
                        terminalParameters, terminalSettings, project->GetMainElemSet(),
                        project->GetFloorStructure(), ODB::NullId);
                    if (!terminal.IsNull()) {
                        Workbench::ConnectPorts(flexible->GetPort(1), terminal->GetPort(0));
                    }
                }
            }
        }
    }
    seeds.push_back(SaveStock(stock));
    return seeds;
}

}  // namespace

// A const object at namespace scope has internal linkage by default; extern lets the target list
// in another source file refer to it.
extern const Target ProjectReaderTarget{"project-reader", &RunProjectReader, &ProjectSeeds};

}  // namespace Fuzzing
