#pragma once

#include "Export.hpp"
#include "ModelElements/ElemDisplayOptions.hpp"
#include "ModelElements/ElemPenProviderExtension.hpp"
#include "ModelElements/ElemViewDepthLimitations.hpp"
#include "ModelElements/ElemVisibilityExtension.hpp"
#include "ObjectDatabase/Ref.hpp"
#include "PartRuntime/MEPRoutingElementAttributesDictParameters.hpp"
#include "Routing/CutPlanePosition.hpp"

namespace MEPElem {

class RoutingElement;
class Tee;

/// The library parts' numbers of the display settings: 1, 2 (and 3); 0 for a value they have no number for.
MEP_API Int32 GetCutPlanePositionKPSValue(CutPlanePosition position);
MEP_API Int32 GetElemDisplayOptionsKPSValue(XQElem::ElemDisplayOptions option);
MEP_API Int32 GetElemViewDepthLimitationsKPSValue(XQElem::ElemViewDepthLimitations limitation);

/// The run's display attributes for its generated elements' library parts: the MEP system's pens, fills and
/// surfaces where the override parameters follow an existing system, else the override parameters' own.
MEP_API KPS::MEPRoutingElementAttributesDictParameters GetMEPRoutingElementAttributesDictParameters(
    const ODB::ConstRef<RoutingElement>& element);
/// The display attributes of the run at the tee's branch while all three ports have runs; an empty record
/// otherwise.
MEP_API KPS::MEPRoutingElementAttributesDictParameters GetMEPRoutingElementAttributesDictParameters(
    const ODB::ConstRef<Tee>& tee);

/// Whether an automatically shown run reaches into the story by more than 1e-5; a flat run is shown on the
/// story at whose bottom it lies, one below the lowest story on that story, one above the highest on it.
MEP_API bool IsRoutingElementInStoryRange(
    const ODB::ConstRef<RoutingElement>& element, const EDB::StoryWithRange& story,
    const XQElem::Extensions::IElemVisibilityExtension::FloorStructureProvider& structure);

/// Shows an automatic run on the stories its extent reaches into, a manual one on those its record names.
class MEP_API RoutingElementVisibilityExtension : public XQElem::Extensions::GeneralElemVisibilityExtension {
public:
    RoutingElementVisibilityExtension();
    ~RoutingElementVisibilityExtension() override;

    bool IsShownOnStory(const EDB::StoryWithRange& story, const ODB::ConstRef<EDB::GeneralElem>& element,
                        const StoryViewContext* context,
                        const FloorStructureProvider& structure) const override;
};

/// The run's pen is the contour pen of its override parameters.
class MEP_API RoutingElementPenProviderExtension : public XQElem::Extensions::IElemPenProviderExtension {
public:
    RoutingElementPenProviderExtension();
    ~RoutingElementPenProviderExtension() override;

    Int16 GetPen(const ODB::ConstRef<EDB::GeneralElem>& element) const override;
    void SetPen(const ODB::Ref<EDB::GeneralElem>& element, Int16 pen) const override;
};

}  // namespace MEPElem
