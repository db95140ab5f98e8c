#pragma once

#include "Export.hpp"
#include "ModelElements/ElemPenProviderExtension.hpp"
#include "ModelElements/ElemVisibilityExtension.hpp"
#include "ModelElements/LibPartExtension.hpp"

namespace MEPElem {

/// The host's questions about an MEP element's library part. The part, its library and its parameters are
/// those of the element's library-part reference; the placement and the attributes with which the part is
/// drawn are the element's own fields. Registered once for MEPElement, and so found for every MEP element
/// class. Elements that are no MEP elements answer as an element without reference: null, 0 and false.
class MEP_API MEPElementLibPartExtension final : public XQElem::LibPartBasedElemExtension {
public:
    MEPElementLibPartExtension();

    ODB::Ref<XQElem::LibPartReference> GetLibPartReference(
        const ODB::Ref<EDB::GeneralElem>& element) const override;
    ODB::ConstRef<XQElem::LibPartReference> GetLibPartReference(
        const ODB::ConstRef<EDB::GeneralElem>& element) const override;

    bool IsOnePen(const ODB::ConstRef<EDB::GeneralElem>& element) const override;
    Int16 GetMainPen(const ODB::ConstRef<EDB::GeneralElem>& element) const override;
    void SetMainPen(const ODB::Ref<EDB::GeneralElem>& element, Int16 pen) const override;
    /// The cut line pen.
    Int16 GetContourPen(const ODB::ConstRef<EDB::GeneralElem>& element) const override;
    /// The cut fill and its foreground and background pens.
    ADB::AttributeIndex GetSideFill(const ODB::ConstRef<EDB::GeneralElem>& element) const override;
    Int16 GetSideFillPen(const ODB::ConstRef<EDB::GeneralElem>& element) const override;
    Int16 GetSideFillBkgPen(const ODB::ConstRef<EDB::GeneralElem>& element) const override;
    bool IsUseLineType(const ODB::ConstRef<EDB::GeneralElem>& element) const override;
    ADB::AttributeIndex GetLineType(const ODB::ConstRef<EDB::GeneralElem>& element) const override;
    bool IsUseMaterial(const ODB::ConstRef<EDB::GeneralElem>& element) const override;
    ADB::AttributeIndex GetMaterial(const ODB::ConstRef<EDB::GeneralElem>& element) const override;
    void SetMaterial(const ODB::Ref<EDB::GeneralElem>& element,
                     const ADB::AttributeIndex& material) const override;

    bool GetReflected(const ODB::ConstRef<EDB::GeneralElem>& element) const override;
    Geometry::Point2<double> GetPosition(const ODB::ConstRef<EDB::GeneralElem>& element) const override;
    double GetAngle(const ODB::ConstRef<EDB::GeneralElem>& element) const override;
    /// The level above the home story, as the host keeps the level of a library-part element.
    double GetLevel(const ODB::ConstRef<EDB::GeneralElem>& element) const override;
    double GetXSize(const ODB::ConstRef<EDB::GeneralElem>& element) const override;
    double GetYSize(const ODB::ConstRef<EDB::GeneralElem>& element) const override;

    void GetOwnInfoString(const ODB::ConstRef<EDB::GeneralElem>& element,
                          QZ::UniString& infoString) const override;
    void SetOwnInfoString(const ODB::Ref<EDB::GeneralElem>& element,
                          const QZ::UniString& infoString) const override;

    /// The host's context; for a flexible segment also the points of its centre line, in the element's
    /// own frame, which is the frame of the part.
    LM::ScriptContext GetScriptContext(const ODB::ConstRef<EDB::GeneralElem>& element) const override;

    /// Writes the X and Y sizes into A and B where they differ by more than 1e-5; true when one changed.
    bool CopyABParametersToAddParHdl(const ODB::ConstRef<EDB::GeneralElem>& element,
                                     KPS::ParameterAccessor& parameters) const override;
    void CopyABParametersToMembers(const ODB::Ref<EDB::GeneralElem>& element,
                                   const KPS::ParameterGetter& parameters) const override;
};

/// The pen of an MEP element as a whole: its main pen.
class MEP_API MEPElementPenProviderExtension final : public XQElem::Extensions::IElemPenProviderExtension {
public:
    MEPElementPenProviderExtension();

    /// 0 for an element that is no MEP element.
    Int16 GetPen(const ODB::ConstRef<EDB::GeneralElem>& element) const override;
    void SetPen(const ODB::Ref<EDB::GeneralElem>& element, Int16 pen) const override;
};

/// On which stories an MEP element is drawn. A manual element follows its story-visibility record; an
/// automatic one is drawn on the stories that its extent, from its level plus the part's "vq_bottomlevel" to
/// its level plus "vq_toplevel", reaches into, and on its home story only when the part gives no such extent.
/// The host answers the other story questions.
class MEP_API MEPElementVisibilityExtension : public XQElem::Extensions::GeneralElemVisibilityExtension {
public:
    /// Registers the extension for MEPElement.
    MEPElementVisibilityExtension();
    /// Registers the extension for another element class.
    explicit MEPElementVisibilityExtension(const QZ::ClassInfo* elementClass);

    /// False for an element that is no MEP element.
    bool IsShownOnStory(const EDB::StoryWithRange& story, const ODB::ConstRef<EDB::GeneralElem>& element,
                        const StoryViewContext* context,
                        const FloorStructureProvider& structure) const override;
};

}  // namespace MEPElem
