#pragma once

#include "Export.hpp"
#include "MEPElement/MEPElementExtensions.hpp"

namespace MEPElem {

/// A tee is shown on exactly the stories on which its branch run is shown; a tee without branch run is
/// shown as any MEP element. Registered once for the tee class, so found for every domain's tee.
class MEP_API TeeVisibilityExtension final : public MEPElementVisibilityExtension {
public:
    TeeVisibilityExtension();

    bool IsShownOnStory(const EDB::StoryWithRange& story, const ODB::ConstRef<EDB::GeneralElem>& element,
                        const StoryViewContext* context,
                        const FloorStructureProvider& structure) const override;
};

}  // namespace MEPElem
