/*
 * Carries settings and a stock part through to an element that stands in the project and is linked
 * to its neighbour. SetUpToolSettings prepares the settings first; CreateElement then makes an
 * element from them, and PlaceAtPort wraps that call, giving it a position beforehand and passing
 * the result to ConnectPorts afterwards. Nothing is remembered between calls: the state is in the
 * settings, elements and project that the caller passes in.
 */
#include "Tools/ElementTools.hpp"

#include "ElementDatabase/Floor.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementDatabase/Project.hpp"
#include "MEPElement/MEPElementConstructionParameters.hpp"
#include "Port/MEPPort.hpp"
#include "ToolSettings/FieldMask.hpp"

namespace Workbench {

QZ::UnID CreatorToolOf(const MEPElem::MEPElementDefault& settings) {
    return QZ::UnID(settings.GetClassInfo()->GetGuid());
}

QZ::ErrorCode SetUpToolSettings(MEPElem::MEPElementDefault& settings, StockPart part,
                                const LM::LibrarySet& set) {
    const LM::LibPart* libPart = FindStockPart(set, part);
    if (libPart == nullptr) {
        return QZ::ErrorCode::BadParameter;
    }
    // The id is written before the parameters, so a refusal of the parameters has to put the
    // former id back. The creator tool id is written only once both have been accepted.
    const LM::LibPartId formerId = settings.GetMainSymbLibPartId();
    settings.SetMainSymbLibPartId(libPart->GetId());
    if (!settings.SetMainSymbParameters(libPart->GetDefaultParameters())) {
        settings.SetMainSymbLibPartId(formerId);
        return QZ::ErrorCode::BadParameter;
    }
    settings.SetCreatorToolUnID(CreatorToolOf(settings));
    return QZ::NoError;
}

ODB::Ref<MEPElem::MEPElement> CreateElement(const ODB::Ref<MEPElem::MEPElement>& element,
                                            const MEPElem::MEPElementDefault& settings,
                                            const MEPElem::MEPElementConstructionParameters& parameters,
                                            EDB::Project* project) {
    if (element.IsNull()) {
        return {};
    }
    MEPElem::MEPElement::ConnectNewLibPart(element);
    // The element goes onto its home story first, so that the absolute level it is given can be kept
    // relative to that story.
    if (project != nullptr) {
        const ODB::Ref<EDB::Floor> home =
            project->GetFloorStructure()->GetFloorRefFromNumber(settings.GetHomeStory());
        if (!home.IsNull()) {
            EDB::Floor::ConnectElementToHome(home, element);
        }
    }
    if (element->FillWithDefaults(settings, XQUtil::FieldMask::Full(settings.GetClassInfo())) != 0) {
        return {};
    }
    // Applied after the fill, so that values given for this one placement have the last word over
    // the settings.
    element->ApplyConstructionParameters(parameters);
    if (project != nullptr && project->AddElem(element, nullptr, nullptr) != QZ::NoError) {
        return {};
    }
    return element;
}

bool ConnectPorts(const ODB::Ref<MEPElem::MEPPort>& left, const ODB::Ref<MEPElem::MEPPort>& right) {
    if (left.IsNull() || right.IsNull()) {
        return false;
    }
    MEPElem::MEPPort::Connect(left, right);
    // Both owners are updated whether or not the ports were linked. A port without an owning
    // element is skipped.
    for (const ODB::Ref<MEPElem::MEPPort>& port : {left, right}) {
        const ODB::Ref<MEPElem::MEPElement> owner = MEPElem::MEPElement::GetMEPElement(port);
        if (!owner.IsNull()) {
            MEPElem::MEPElement::UpdateDerivedDataInSymb(owner);
        }
    }
    return left->IsConnected(right);
}

ODB::Ref<MEPElem::MEPElement> PlaceAtPort(const ODB::Ref<MEPElem::MEPElement>& element,
                                          const MEPElem::MEPElementDefault& settings,
                                          const ODB::Ref<MEPElem::MEPPort>& clickedPort,
                                          EDB::Project* project) {
    MEPElem::MEPElementConstructionParameters parameters;
    // With a null port the parameters stay as constructed, and the element is made without being
    // linked.
    if (!clickedPort.IsNull()) {
        parameters.SetPosition(clickedPort->GetPosition());
        parameters.SetClickedPort(clickedPort);
    }
    ODB::Ref<MEPElem::MEPElement> placed = CreateElement(element, settings, parameters, project);
    // The count is checked before port 0 is fetched. The result of ConnectPorts is not used, so an
    // element that could not be linked is still returned.
    if (!placed.IsNull() && !clickedPort.IsNull() && placed->GetPortCount() > 0) {
        ConnectPorts(clickedPort, placed->GetPort(0));
    }
    return placed;
}

}  // namespace Workbench
