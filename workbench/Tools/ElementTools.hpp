#pragma once

#include "Foundation/UnID.hpp"
#include "LibraryParts/StockLibrary.hpp"
#include "MEPElement/MEPElement.hpp"
#include "MEPElement/MEPElementDefault.hpp"

namespace EDB {
class Project;
}

namespace MEPElem {
class MEPElementConstructionParameters;
}

/// What the host's MEP tools do around the module: give tool settings their stock part, create an element
/// from settings, place it at a clicked port and link the ports.
namespace Workbench {

/// The tool that creates elements from settings of this class: the id of the settings class.
QZ::UnID CreatorToolOf(const MEPElem::MEPElementDefault& settings);

/// Gives the settings the stock part of the set, its default parameters and the settings' creator tool id.
/// BadParameter when the set lacks the part or the settings refuse its parameters; the settings are then as
/// they were.
QZ::ErrorCode SetUpToolSettings(MEPElem::MEPElementDefault& settings, StockPart part,
                                const LM::LibrarySet& set);

/// Makes a new element from the settings as a creation function does: links a new library-part reference,
/// puts the element on the project's story of the settings' home story, fills it with a full mask, applies
/// the construction parameters and adds it to the project. Without a project the element stays in none.
/// Null, and nothing added, when filling fails.
ODB::Ref<MEPElem::MEPElement> CreateElement(const ODB::Ref<MEPElem::MEPElement>& element,
                                            const MEPElem::MEPElementDefault& settings,
                                            const MEPElem::MEPElementConstructionParameters& parameters,
                                            EDB::Project* project);

/// Links the two ports when they may connect, and brings both elements' rows up to date. True when they are
/// connected to each other afterwards.
bool ConnectPorts(const ODB::Ref<MEPElem::MEPPort>& left, const ODB::Ref<MEPElem::MEPPort>& right);

/// Makes a new element from the settings at the clicked port: its port 0 is snapped onto the clicked port,
/// facing it, and then the two are linked. Null when the element could not be made. When the ports cannot
/// connect, the element is put at the clicked port's position, unturned, and nothing is linked.
ODB::Ref<MEPElem::MEPElement> PlaceAtPort(const ODB::Ref<MEPElem::MEPElement>& element,
                                          const MEPElem::MEPElementDefault& settings,
                                          const ODB::Ref<MEPElem::MEPPort>& clickedPort,
                                          EDB::Project* project);

}  // namespace Workbench
