/*
 * Fills an MEP element from tool settings, switches it to another library part, and builds a main
 * symbol from it. The field mask decides which settings are taken. FillWithDefaults goes from the
 * base class fields to the library part, its parameters, the ports, the port sizes and last the
 * symbol fields of a table. The order matters: ports are created once part and parameters are in
 * place, and sizes are written to the ports after that. SetValidLibPartId follows a similar path
 * with the part's own default parameters. Both finish with UpdateDerivedDataInSymb, so that
 * derived data reflects the final values.
 */
#include <cmath>

#include "Foundation/Report.hpp"
#include "MEPElement/MEPElement.hpp"
#include "MEPElement/MEPElementDefault.hpp"
#include "ModelElements/AddOnData.hpp"
#include "ModelElements/LibPartConnections.hpp"
#include "ModelElements/LibPartReference.hpp"
#include "ModelElements/Symb.hpp"
#include "ModelElements/SymbConstructionParameters.hpp"
#include "PartRuntime/LibPart.hpp"
#include "PartRuntime/LibrarySet.hpp"
#include "PartRuntime/Parameters.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortData.hpp"
#include "ToolSettings/FieldMask.hpp"
#include "ToolSettings/SymbDefault.hpp"

namespace MEPElem {

namespace {

/// Sizes that differ from the part's A or B by no more than this are kept (metres).
constexpr double SizeTolerance = 1e-5;

// Guards the static_casts to MEPElementDefault below. The test is for compatibility, so settings
// of a derived class pass as well.
bool IsMEPElementDefault(const EDB::DefaultElem& defaults) {
    return defaults.GetClassInfo()->IsCompatibleWith(MEPElementDefault::GetClassInfoStatic());
}

/// A value of the main-symbol settings that filling copies onto the element when its field is in the mask.
struct SymbolFieldCopy {
    // Held by reference in a table that lives until the program ends, so a field listed there must
    // live as long, as the static members of KPSDefault do.
    const XQUtil::Field& field;
    // A plain function pointer: the lambdas in the table convert to it because they capture
    // nothing.
    void (*copy)(MEPElement& element, const XQElem::SymbDefault& symbol);
};

using KPSDefault = XQElem::KPSObjectDefault;

/// In the order in which filling copies them.
const QZ::Array<SymbolFieldCopy>& SymbolFieldCopies() {
    // Built on the first call and shared by later ones. The library part id and its data have no
    // row here, since FillWithDefaults handles them before the ports are created. A further plain
    // field needs a row of its own and no other change to the filling code.
    static const QZ::Array<SymbolFieldCopy> copies = {
        {KPSDefault::OpLevel,
         [](MEPElement& e, const XQElem::SymbDefault& s) { e.SetRelativeLevel(s.GetLevel()); }},
        {KPSDefault::HomeStory,
         [](MEPElement& e, const XQElem::SymbDefault& s) { e.SetFloorNumber(s.GetHomeStory()); }},
        {KPSDefault::VisibilityOnStories,
         [](MEPElement& e, const XQElem::SymbDefault& s) { e.SetOnStoryVisibility(s.GetShowContour()); }},
        {KPSDefault::AutoOnStoryVisibility,
         [](MEPElement& e, const XQElem::SymbDefault& s) {
             // While this flag is set the visibility record copied by the row above has no effect
             // on display, but it is still stored for when the flag is cleared.
             e.SetAutoOnStoryVisibility(s.GetAutoOnStoryVisibility());
         }},
        {KPSDefault::XRatioOrSize,
         [](MEPElement& e, const XQElem::SymbDefault& s) { e.SetXSize(s.GetXRatioOrSize()); }},
        {KPSDefault::YRatioOrSize,
         [](MEPElement& e, const XQElem::SymbDefault& s) { e.SetYSize(s.GetYRatioOrSize()); }},
        {KPSDefault::SideFill,
         [](MEPElement& e, const XQElem::SymbDefault& s) { e.SetCutFill(s.GetSideFill()); }},
        {KPSDefault::ContourPen,
         [](MEPElement& e, const XQElem::SymbDefault& s) { e.SetCutLinePen(s.GetContourPen()); }},
        {KPSDefault::SideFillPen,
         [](MEPElement& e, const XQElem::SymbDefault& s) { e.SetCutFillForegroundPen(s.GetSideFillPen()); }},
        {KPSDefault::SideFillBGPen,
         [](MEPElement& e, const XQElem::SymbDefault& s) {
             e.SetCutFillBackgroundPen(s.GetSideFillBGPen());
         }},
        {KPSDefault::UseSymbSectAttrs,
         [](MEPElement& e, const XQElem::SymbDefault& s) {
             e.SetOverrideCutFillAttributes(s.GetUseSymbSectAttrs());
         }},
        {KPSDefault::FixPoint,
         [](MEPElement& e, const XQElem::SymbDefault& s) {
             // Cast to the Int16 in which the element keeps its fix point.
             e.SetFixPoint(static_cast<Int16>(s.GetFixPoint()));
         }},
        {KPSDefault::Pen, [](MEPElement& e, const XQElem::SymbDefault& s) { e.SetMainPen(s.GetPen()); }},
        {KPSDefault::OnePen, [](MEPElement& e, const XQElem::SymbDefault& s) { e.SetOnePen(s.GetOnePen()); }},
        {KPSDefault::Material,
         [](MEPElement& e, const XQElem::SymbDefault& s) { e.SetMaterial(s.GetMaterial()); }},
        {KPSDefault::LineType,
         [](MEPElement& e, const XQElem::SymbDefault& s) { e.SetLineType(s.GetLineType()); }},
        {KPSDefault::UseSymbLineType,
         [](MEPElement& e, const XQElem::SymbDefault& s) { e.SetUseLineType(s.GetUseSymbLineType()); }},
        {KPSDefault::UseSymbMaterial,
         [](MEPElement& e, const XQElem::SymbDefault& s) { e.SetUseMaterial(s.GetUseSymbMaterial()); }},
        {KPSDefault::Reflected,
         [](MEPElement& e, const XQElem::SymbDefault& s) { e.SetReflected(s.GetReflected()); }},
        {KPSDefault::Angle,
         [](MEPElement& e, const XQElem::SymbDefault& s) { e.SetBaseRotation(s.GetAngle()); }},
    };
    return copies;
}

}  // namespace

// Returns 0 on success and an error code otherwise. A failure does not undo the steps before it:
// if the parameters are refused, the base class fields and the new library part stay on the
// element.
Int32 MEPElement::FillWithDefaults(const EDB::DefaultElem& defaults, const XQUtil::FieldMask& mask) {
    if (!QZ::Precondition(
            IsMEPElementDefault(defaults),
            "defElem.GetClassInfo ()->IsCompatibleWith (MEPElementDefault::GetClassInfoStatic ())")) {
        return static_cast<Int32>(QZ::ErrorCode::InvalidArgument);
    }
    // The base class goes first, and its failure ends the filling before the library part is
    // touched.
    if (const Int32 result = XQElem::ModelElement::FillWithDefaults(defaults, mask); result != 0) {
        return result;
    }

    const auto& settings = static_cast<const MEPElementDefault&>(defaults);
    const XQElem::SymbDefault& symbol = settings.GetMainSymbDefault();
    const ODB::Ref<MEPElement> element = ThisMEPElement();
    // The LibPartConnections functions take a general element, so the reference is converted once
    // for them.
    const ODB::Ref<EDB::GeneralElem> general(element);

    // Symbol fields are looked up in this sub-mask, while the info string and the layer further
    // down are looked up in the mask itself.
    const XQUtil::FieldMask& symbolMask = mask.GetSubMask(MEPElementDefault::MainSymbSubFieldMaskId);
    // A sub-element's level follows its owner, not the main symbol's.
    const bool subElem = IsSubElem();
    // Each symbol field goes through this test, so the exception for sub-elements holds for the
    // table as well. With the level field set, a main element takes the symbol's level and a
    // sub-element keeps its own.
    const auto takesSymbolField = [&](const XQUtil::Field& field) {
        return symbolMask.IsFieldSet(field) && !(subElem && field.GetGuid() == KPSDefault::OpLevel.GetGuid());
    };

    const QZ::UnID creator = symbol.GetCreatorToolUnID();
    // Fetched before the part changes and passed to both SetLibPartId and SetParameters, so the
    // two calls work with the same set.
    const LM::LibrarySet* librarySet = XQElem::LibPartConnections::GetLibrarySetOfElem(general);

    bool libPartChanged = false;
    if (takesSymbolField(KPSDefault::LibPartId)) {
        const LM::LibPartId before = XQElem::LibPartConnections::GetLibPartId(general);
        XQElem::LibPartConnections::SetLibPartId(general, symbol.GetLibPartId(), librarySet);
        // The id is read back instead of being compared with the requested one, so a request that
        // left the element's part as it was does not count as a change.
        libPartChanged = XQElem::LibPartConnections::GetLibPartId(general) != before;
    }
    // The parameters in the settings belong to the settings' part. If the mask holds the part data
    // but not the part id, and the element has a different part, the main GUIDs differ and both
    // parameters and port sizes are passed over.
    const bool sameLibPart = XQElem::LibPartConnections::GetLibPartId(general).GetMainGuid() ==
                             symbol.GetLibPartId().GetMainGuid();
    const bool takeLibPartData = takesSymbolField(KPSDefault::LibraryPartData) && sameLibPart;

    bool portCountChanged = false;
    if (takeLibPartData) {
        // The count before the change is 0 for an element that has no parameters yet. If its first
        // parameters bring two ports, 2 is compared with 0 and the ports are created.
        const UInt32 countBefore = XQElem::LibPartConnections::ExistsAddPar(general) ? GetKPSPortCount() : 0;
        Int32 result = 0;
        // Settings without parameters leave the element's parameters and creator tool alone, yet
        // the port sizes are still taken further down.
        if (!symbol.GetParameters().IsNull()) {
            if (!XQElem::LibPartConnections::SetParameters(general, symbol.GetParameters(), librarySet)) {
                // The error is held back, so the creator tool is still tried before the function
                // returns.
                result = static_cast<Int32>(QZ::ErrorCode::BadParameter);
            }
            // Settings without a creator tool are reported; the element keeps the tool it has.
            if (QZ::Assert(creator != QZ::NULLUnID, "creator != QZ::NULLUnID") &&
                !XQElem::LibPartConnections::SetCreatorToolUnID(general, creator)) {
                result = static_cast<Int32>(QZ::ErrorCode::BadParameter);
            }
        }
        portCountChanged = GetKPSPortCount() != countBefore;
        if (result != 0) {
            return result;
        }
    }

    if (mask.IsFieldSet(MEPElementDefault::InfoString)) {
        SetOwnInfoString(settings.GetInfoString());
    }
    if (mask.IsFieldSet(MEPElementDefault::Layer)) {
        SetLayer(settings.GetLayer());
    }
    // With the same part and the same number of ports the existing ports stay and just receive new
    // sizes. A new part with an equal count, say two for two, still gets new ports through
    // libPartChanged.
    if (portCountChanged || libPartChanged) {
        CreatePorts();
    }
    // Has to follow CreatePorts, since it writes into the ports that the element has at this
    // moment.
    if (takeLibPartData) {
        if (const Int32 result = FillWithDefaultsFromLibPartData(defaults); result != 0) {
            return result;
        }
    }
    // Runs after the part and its parameters, so the symbol's values stand whatever the steps
    // above wrote to the same members.
    for (const SymbolFieldCopy& copy : SymbolFieldCopies()) {
        if (takesSymbolField(copy.field)) {
            copy.copy(*this, symbol);
        }
    }
    // Comes after the last setter, because values written later would not be in the derived data.
    UpdateDerivedDataInSymb(element);
    return 0;
}

Int32 MEPElement::FillWithDefaultsFromLibPartData(const EDB::DefaultElem& defaults) {
    if (!IsMEPElementDefault(defaults)) {
        return static_cast<Int32>(QZ::ErrorCode::InvalidArgument);
    }
    const auto& settings = static_cast<const MEPElementDefault&>(defaults);
    const ODB::RefList<MEPPort> ports = GetPorts();
    // With four ports and one extra the loop covers ports 0, 1 and 2; with one port and two extra
    // it covers none.
    const UInt32 extra = GetExtraPortCount();
    // The extra ports come last and keep their sizes; compared by adding so that a count below the extra
    // ports cannot wrap.
    for (UInt32 index = 0; index + extra < ports.GetSize(); ++index) {
        const ODB::Ref<MEPPort>& port = ports[index];
        // A skipped port still uses up its index, so the settings stay matched by position: if
        // port 1 is passed over, port 2 still takes the settings of port 2.
        if (port.IsNull() || IsAssociativeCrossSectionData(MEPPort::GetCrossSetionData(port))) {
            continue;
        }
        port->SetShape(settings.GetShapeOfPort(index));
        port->SetHeight(settings.GetHeightOfPort(index));
        port->SetWidth(settings.GetWidthOfPort(index));
    }
    return 0;
}

// Switches the element to another part together with that part's default parameters, sizes and
// ports. When the set does not hold the id, the element stays as it is and the caller gets no
// message.
void MEPElement::SetValidLibPartId(const LM::LibPartId& id, const LM::LibrarySet* librarySet) {
    if (librarySet == nullptr) {
        librarySet = LM::GetDefaultLibrarySet();
    }
    if (!QZ::Assert(librarySet != nullptr, "librarySet != nullptr")) {
        return;
    }
    const ODB::Ref<MEPElement> element = ThisMEPElement();
    const ODB::Ref<XQElem::LibPartReference> reference = GetLibPartReference(element);
    // A call with the id already in place ends here, which keeps the element's current parameters
    // from being reset to the part's defaults.
    if (reference.IsNull() || reference->GetLibPartId() == id) {
        return;
    }
    // Looked up before the first write, so an unknown id cannot leave the element half switched.
    const LM::LibPart* libPart = librarySet->GetLibPart(id);
    if (libPart == nullptr) {
        return;
    }
    XQElem::LibPartConnections::SetLibPartId(ODB::Ref<EDB::GeneralElem>(element), id, librarySet);
    const KPS::Parameters& parameters = libPart->GetDefaultParameters();
    // Brings the element's sizes in line with A and B of the new part; sizes set for the former
    // part are replaced.
    CopyABParametersToMembers(element, parameters);
    // The stored number chose a point of the former part, so it goes back to 0.
    SetFixPoint(0);
    XQElem::LibPartReference::SetParameters(reference, parameters, librarySet);
    // Needs the new parameters in place, as in FillWithDefaults.
    CreatePorts();
    UpdateDerivedDataInSymb(element);
}

// Called by SetValidLibPartId and by the library part extension. The setter is not called for a
// difference within the tolerance: an X size of 0.3 stays when A is 0.3000005.
void MEPElement::CopyABParametersToMembers(const ODB::Ref<MEPElement>& element,
                                           const KPS::ParameterGetter& parameters) {
    if (element.IsNull()) {
        return;
    }
    // A part without A or B leaves the size as it is rather than taking the 0 of a failed read.
    Int16 status = KPS::StatusOk;
    const double a = parameters.GetParamA(&status);
    if (status == KPS::StatusOk && std::abs(a - element->GetXSize()) > SizeTolerance) {
        element->SetXSize(a);
    }
    // Reset so that B is judged by its own read and not by how the read of A ended.
    status = KPS::StatusOk;
    const double b = parameters.GetParamB(&status);
    if (status == KPS::StatusOk && std::abs(b - element->GetYSize()) > SizeTolerance) {
        element->SetYSize(b);
    }
}

Int32 MEPElement::CreateMainSymbForBackwardConversion(const XQElem::SymbDefault& symbolDefault,
                                                      const Geometry::Point2<double>& position,
                                                      double level) {
    // The symbol is constructed at the origin; the calls at the end of the function put it at its
    // real place.
    const XQElem::SymbConstructionParameters parameters(Geometry::Point2<double>(0.0, 0.0),
                                                        symbolDefault.GetCreatorToolUnID(), false);
    const ODB::Ref<XQElem::Symb> mainSymb = XQElem::Symb::CreateSubElement(
        ODB::Ref<EDB::GeneralElem>(ThisMEPElement()), MainSymbRole(), parameters, symbolDefault, ODB::NullId);
    if (!QZ::Assert(!mainSymb.IsNull(), "mainSymb != nullptr")) {
        return 0;
    }
    XQElem::AddOnData::Clear(mainSymb);
    // Draw index, info string and layer are the element's own and replace what the symbol got from
    // the settings at creation.
    mainSymb->SetDrawIndex(GetDrawIndex());
    QZ::UniString infoString;
    GetOwnInfoString(infoString);
    mainSymb->SetOwnInfoString(infoString);
    mainSymb->SetLayer(GetGeneralElemLayer());
    // Position and level are written as the caller gives them; no story level is subtracted here.
    mainSymb->SetPosition(position);
    mainSymb->SetLevel(level);
    return 0;
}

}  // namespace MEPElem
