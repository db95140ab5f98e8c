/*
 * Answers the host's questions about an MEP element's library part, pen and visibility on stories
 * by casting the general element to MEPElement and forwarding to its members. Query and Change
 * wrap that cast for the plain getters and setters, so an element of another class yields a
 * fallback or stays as it is. The extension classes hold no fields of their own; what they report
 * is read from the element, its part parameters or the floor structure at each call.
 * IsShownOnStory finds the home story first and then chooses between the extent test and the
 * manual visibility record. The constants at the end create one instance of each extension.
 */
#include "MEPElement/MEPElementExtensions.hpp"

#include <cmath>
#include <cstdlib>

#include "AddParWrapper.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "FlexibleSegment/FlexibleSegment.hpp"
#include "FlexibleSegment/FlexibleSegmentCentreLine.hpp"
#include "MEPElement/MEPElement.hpp"
#include "ModelElements/LibPartReference.hpp"
#include "PartRuntime/ParameterAccessor.hpp"
#include "PartRuntime/Parameters.hpp"

namespace MEPElem {

namespace {

/// Sizes and levels agree within this tolerance; metres.
constexpr double LengthTolerance = 1e-5;
/// An element whose bottom and top lie closer than this is flat; metres.
constexpr double FlatElementHeight = 2e-5;

// Both names are looked up in the part's own parameters, and their values count from the element's
// level, which IsShownAutomatically adds to them.
constexpr const char* BottomOffsetParameter = "vq_bottomlevel";
constexpr const char* TopOffsetParameter = "vq_toplevel";

// The cast gives a null reference for an element of another class, so callers test IsNull before
// they use the result.
ODB::ConstRef<MEPElement> AsMEPElement(const ODB::ConstRef<EDB::GeneralElem>& element) {
    return ODB::DynamicCast<MEPElement>(element);
}

ODB::Ref<MEPElement> AsMEPElement(const ODB::Ref<EDB::GeneralElem>& element) {
    return ODB::DynamicCast<MEPElement>(element);
}

/// The getter's answer for an MEP element, else the fallback.
template <class T>
T Query(const ODB::ConstRef<EDB::GeneralElem>& element, T (MEPElement::*getter)() const, T fallback) {
    // T is deduced from the getter and from the fallback, and the two must agree exactly. That is
    // why the pen getters pass Int16{0}: a plain 0 would deduce int and not compile.
    const ODB::ConstRef<MEPElement> mepElement = AsMEPElement(element);
    return mepElement.IsNull() ? fallback : ((*mepElement).*getter)();
}

// Counterpart of Query for setters: the value reaches the setter if the element is an MEP element,
// and otherwise nothing happens and nothing is reported.
template <class T>
void Change(const ODB::Ref<EDB::GeneralElem>& element, void (MEPElement::*setter)(T), T value) {
    if (const ODB::Ref<MEPElement> mepElement = AsMEPElement(element); !mepElement.IsNull()) {
        ((*mepElement).*setter)(value);
    }
}

/// Whether an element with automatic visibility is shown on the story: from its extent, or on its home story
/// alone when the part gives none.
bool IsShownAutomatically(const MEPElement& element, const EDB::StoryWithRange& story, Int16 home,
                          const ODB::ConstRef<EDB::FloorStructure>& structure) {
    // The range starts inverted, 1.0 above 0.0, as the mark for "no extent". A part that gives
    // neither parameter keeps it so and ends in the home story test below.
    double bottom = 1.0;
    double top = 0.0;
    if (const KPS::Parameters& parameters = element.GetAddPar(); !parameters.IsNull()) {
        if (AddParWrapper::IsParamAvailable(parameters, BottomOffsetParameter)) {
            bottom = AddParWrapper::GetDouble(parameters, BottomOffsetParameter);
        }
        if (AddParWrapper::IsParamAvailable(parameters, TopOffsetParameter)) {
            top = AddParWrapper::GetDouble(parameters, TopOffsetParameter);
        }
    }
    // Without a structure there are no story levels to compare with, so that case also falls back
    // to the home story. Equal values pass on, because a flat extent is a valid one.
    if (bottom > top || structure.IsNull()) {
        return story.number == home;
    }
    // GetLevel includes the level of the story, which puts the extent on the same scale as the
    // story levels. An element 2.7 above a story at 3.0 with offsets -0.1 and 0.1 reaches from 5.6
    // to 5.8.
    const double level = element.GetLevel();
    bottom += level;
    top += level;
    const Int16 first = structure->GetFirstFloor();
    const Int16 last = structure->GetLastFloor();
    // An element below the lowest story shows on it, one above the highest story on that one.
    if (story.number == first && structure->GetFloorLevel(first) > top - LengthTolerance) {
        // With the lowest story at -3.0, an element whose top is at -3.5 is caught here, though it
        // reaches into no story's range. A top at exactly -3.0 counts as below too, since -3.0 >
        // -3.00001.
        return true;
    }
    // The level of the number after the last story serves as the upper edge of the highest story.
    // The sum is an int and has to be cast back to Int16.
    if (story.number == last &&
        bottom + LengthTolerance > structure->GetFloorLevel(static_cast<Int16>(last + 1))) {
        return true;
    }
    // A flat element shows on the story at whose level it lies.
    if (std::abs(top - bottom) < FlatElementHeight && std::abs(story.lowerLevel - bottom) < LengthTolerance) {
        // The overlap test at the end would drop such an element. At level 3.0 its top less the
        // tolerance is 2.99999, under the story that starts at 3.0, and its bottom plus the
        // tolerance is 3.00001, over the story that ends there.
        return true;
    }
    // Touching a boundary is not enough. An element from 0.0 to 3.0 shows on the story from 0.0 to
    // 3.0, but not on the one from 3.0 to 6.0, because 3.0 <= 2.99999 fails.
    return story.lowerLevel <= top - LengthTolerance && bottom + LengthTolerance <= story.upperLevel;
}

// The home story depends on its own flag alone, as both counted ranges leave it out. With home 2,
// one story below, two above and the flags off, stories 1, 3 and 4 show the element and story 2
// does not. The counts are taken without their sign.
bool IsShownManually(const XQElem::OnStoryVisibility& visibility, Int16 story, Int16 home) {
    const int below = std::abs(visibility.GetStoriesBelow());
    const int above = std::abs(visibility.GetStoriesAbove());
    return (visibility.GetShowOnHome() && story == home) || (visibility.GetShowAllBelow() && story < home) ||
           (visibility.GetShowAllAbove() && story > home) || (home - below <= story && story < home) ||
           (home < story && story <= home + above);
}

}  // namespace

MEPElementLibPartExtension::MEPElementLibPartExtension()
    : XQElem::LibPartBasedElemExtension(MEPElement::GetClassInfoStatic()) {}

// The reference is taken from the link itself: an element that has none yet answers as one without a part.
ODB::Ref<XQElem::LibPartReference> MEPElementLibPartExtension::GetLibPartReference(
    const ODB::Ref<EDB::GeneralElem>& element) const {
    const ODB::Ref<MEPElement> mepElement = AsMEPElement(element);
    return mepElement.IsNull()
               ? ODB::Ref<XQElem::LibPartReference>()
               : ODB::Ref<XQElem::LibPartReference>(MEPElement::GetLibPartAssociation().GetRight(mepElement));
}

ODB::ConstRef<XQElem::LibPartReference> MEPElementLibPartExtension::GetLibPartReference(
    const ODB::ConstRef<EDB::GeneralElem>& element) const {
    // Same path as the overload above, for read access; a change to one belongs in the other as
    // well.
    const ODB::ConstRef<MEPElement> mepElement = AsMEPElement(element);
    return mepElement.IsNull() ? ODB::ConstRef<XQElem::LibPartReference>()
                               : ODB::ConstRef<XQElem::LibPartReference>(
                                     MEPElement::GetLibPartAssociation().GetRight(mepElement));
}

bool MEPElementLibPartExtension::IsOnePen(const ODB::ConstRef<EDB::GeneralElem>& element) const {
    return Query(element, &MEPElement::IsOnePen, false);
}

Int16 MEPElementLibPartExtension::GetMainPen(const ODB::ConstRef<EDB::GeneralElem>& element) const {
    return Query(element, &MEPElement::GetMainPen, Int16{0});
}

void MEPElementLibPartExtension::SetMainPen(const ODB::Ref<EDB::GeneralElem>& element, Int16 pen) const {
    Change(element, &MEPElement::SetMainPen, pen);
}

Int16 MEPElementLibPartExtension::GetContourPen(const ODB::ConstRef<EDB::GeneralElem>& element) const {
    return Query(element, &MEPElement::GetCutLinePen, Int16{0});
}

ADB::AttributeIndex MEPElementLibPartExtension::GetSideFill(
    const ODB::ConstRef<EDB::GeneralElem>& element) const {
    // An element of another class gets the invalid index here, whereas the pen getters fall back
    // to 0.
    return Query(element, &MEPElement::GetCutFill, ADB::InvalidAttributeIndex);
}

Int16 MEPElementLibPartExtension::GetSideFillPen(const ODB::ConstRef<EDB::GeneralElem>& element) const {
    return Query(element, &MEPElement::GetCutFillForegroundPen, Int16{0});
}

Int16 MEPElementLibPartExtension::GetSideFillBkgPen(const ODB::ConstRef<EDB::GeneralElem>& element) const {
    return Query(element, &MEPElement::GetCutFillBackgroundPen, Int16{0});
}

bool MEPElementLibPartExtension::IsUseLineType(const ODB::ConstRef<EDB::GeneralElem>& element) const {
    return Query(element, &MEPElement::IsUseLineType, false);
}

ADB::AttributeIndex MEPElementLibPartExtension::GetLineType(
    const ODB::ConstRef<EDB::GeneralElem>& element) const {
    return Query(element, &MEPElement::GetLineType, ADB::InvalidAttributeIndex);
}

bool MEPElementLibPartExtension::IsUseMaterial(const ODB::ConstRef<EDB::GeneralElem>& element) const {
    return Query(element, &MEPElement::IsUseMaterial, false);
}

ADB::AttributeIndex MEPElementLibPartExtension::GetMaterial(
    const ODB::ConstRef<EDB::GeneralElem>& element) const {
    return Query(element, &MEPElement::GetMaterial, ADB::InvalidAttributeIndex);
}

void MEPElementLibPartExtension::SetMaterial(const ODB::Ref<EDB::GeneralElem>& element,
                                             const ADB::AttributeIndex& material) const {
    // T has to be spelled out as a reference: deduced from the value it would be the plain type,
    // which contradicts the setter's signature.
    Change<const ADB::AttributeIndex&>(element, &MEPElement::SetMaterial, material);
}

bool MEPElementLibPartExtension::GetReflected(const ODB::ConstRef<EDB::GeneralElem>& element) const {
    return Query(element, &MEPElement::GetReflected, false);
}

Geometry::Point2<double> MEPElementLibPartExtension::GetPosition(
    const ODB::ConstRef<EDB::GeneralElem>& element) const {
    // The element's position is three-dimensional with an absolute height; the host gets the plan
    // part here and asks for the level separately.
    const Geometry::Vector3<double> position =
        Query(element, &MEPElement::GetPosition, Geometry::Vector3<double>());
    return {position.x, position.y};
}

double MEPElementLibPartExtension::GetAngle(const ODB::ConstRef<EDB::GeneralElem>& element) const {
    // This is the turn about the vertical axis in radians. The direction and width vectors of the
    // element are not part of it.
    return Query(element, &MEPElement::GetBaseRotation, 0.0);
}

double MEPElementLibPartExtension::GetLevel(const ODB::ConstRef<EDB::GeneralElem>& element) const {
    // Differs from the absolute MEPElement::GetLevel that the visibility test uses.
    return Query(element, &MEPElement::GetRelativeLevel, 0.0);
}

double MEPElementLibPartExtension::GetXSize(const ODB::ConstRef<EDB::GeneralElem>& element) const {
    return Query(element, &MEPElement::GetXSize, 0.0);
}

double MEPElementLibPartExtension::GetYSize(const ODB::ConstRef<EDB::GeneralElem>& element) const {
    return Query(element, &MEPElement::GetYSize, 0.0);
}

void MEPElementLibPartExtension::GetOwnInfoString(const ODB::ConstRef<EDB::GeneralElem>& element,
                                                  QZ::UniString& infoString) const {
    // The text comes back through the argument, so Query does not fit. For an element of another
    // class the caller's string stays as it was passed in.
    if (const ODB::ConstRef<MEPElement> mepElement = AsMEPElement(element); !mepElement.IsNull()) {
        mepElement->GetOwnInfoString(infoString);
    }
}

void MEPElementLibPartExtension::SetOwnInfoString(const ODB::Ref<EDB::GeneralElem>& element,
                                                  const QZ::UniString& infoString) const {
    Change<const QZ::UniString&>(element, &MEPElement::SetOwnInfoString, infoString);
}

LM::ScriptContext MEPElementLibPartExtension::GetScriptContext(
    const ODB::ConstRef<EDB::GeneralElem>& element) const {
    // The base class fills the context first and the centre line is added to it; an element that
    // is no flexible segment gets the base context unchanged.
    LM::ScriptContext context = LibPartBasedElemExtension::GetScriptContext(element);
    if (const ODB::ConstRef<FlexibleSegment> flexible = ODB::DynamicCast<FlexibleSegment>(element)) {
        context.centreLine = FlexibleSegmentCentreLine::Points(flexible->GetLocalGeometry());
    }
    return context;
}

bool MEPElementLibPartExtension::CopyABParametersToAddParHdl(const ODB::ConstRef<EDB::GeneralElem>& element,
                                                             KPS::ParameterAccessor& parameters) const {
    // The element's sizes are the source and the part's parameters the target;
    // CopyABParametersToMembers goes the other way.
    const ODB::ConstRef<MEPElement> mepElement = AsMEPElement(element);
    if (mepElement.IsNull() || parameters.IsNull()) {
        return false;
    }
    bool changed = false;
    Int16 status = KPS::StatusOk;
    // A is compared after a successful read, so a part without A is not written to. With an X size
    // of 0.25, an A of 0.2 becomes 0.25 and the result is true, while an A of 0.250004 stays.
    if (const double a = parameters.GetParamA(&status);
        status == KPS::StatusOk && std::abs(mepElement->GetXSize() - a) > LengthTolerance) {
        parameters.ModifyParamA(mepElement->GetXSize());
        changed = true;
    }
    if (const double b = parameters.GetParamB(&status);
        status == KPS::StatusOk && std::abs(mepElement->GetYSize() - b) > LengthTolerance) {
        parameters.ModifyParamB(mepElement->GetYSize());
        changed = true;
    }
    return changed;
}

void MEPElementLibPartExtension::CopyABParametersToMembers(const ODB::Ref<EDB::GeneralElem>& element,
                                                           const KPS::ParameterGetter& parameters) const {
    if (const ODB::Ref<MEPElement> mepElement = AsMEPElement(element); !mepElement.IsNull()) {
        // The element's own routine compares with the same tolerance of 1e-5, so copying in one
        // direction and then back settles at once.
        MEPElement::CopyABParametersToMembers(mepElement, parameters);
    }
}

MEPElementPenProviderExtension::MEPElementPenProviderExtension()
    : XQElem::Extensions::IElemPenProviderExtension(MEPElement::GetClassInfoStatic()) {}

Int16 MEPElementPenProviderExtension::GetPen(const ODB::ConstRef<EDB::GeneralElem>& element) const {
    // The pen is read through the section display getter but written by SetPen through SetMainPen,
    // so a change to either member affects this pair.
    return Query(element, &MEPElement::GetMainPenForSectionDisplay, Int16{0});
}

void MEPElementPenProviderExtension::SetPen(const ODB::Ref<EDB::GeneralElem>& element, Int16 pen) const {
    Change(element, &MEPElement::SetMainPen, pen);
}

MEPElementVisibilityExtension::MEPElementVisibilityExtension()
    : MEPElementVisibilityExtension(MEPElement::GetClassInfoStatic()) {}

// The class is not final, so a derived extension can pass the class info of its own element class
// here.
MEPElementVisibilityExtension::MEPElementVisibilityExtension(const QZ::ClassInfo* elementClass)
    : XQElem::Extensions::GeneralElemVisibilityExtension(elementClass) {}

bool MEPElementVisibilityExtension::IsShownOnStory(const EDB::StoryWithRange& story,
                                                   const ODB::ConstRef<EDB::GeneralElem>& element,
                                                   const StoryViewContext* /*context*/,
                                                   const FloorStructureProvider& structure) const {
    const ODB::ConstRef<MEPElement> mepElement = AsMEPElement(element);
    if (mepElement.IsNull()) {
        return false;
    }
    // The provider may be empty, and the stories are then null. An automatic element is in that
    // case tested against its home story.
    const ODB::ConstRef<EDB::FloorStructure> stories = structure ? structure() : nullptr;
    // The number is asked for in the same structure that supplies the story levels to the extent
    // test.
    const Int16 home = mepElement->GetFloorNumberInArbitraryFloorStructure(stories);
    // The flag decides alone: while it is set, the manual record has no influence, whatever it
    // holds.
    if (mepElement->GetAutoOnStoryVisibility()) {
        return IsShownAutomatically(*mepElement, story, home, stories);
    }
    // The manual test compares story numbers and needs no levels.
    return IsShownManually(mepElement->GetOnStoryVisibility(), story.number, home);
}

namespace {

// Built at load, and taken away again when the module unloads.
const MEPElementLibPartExtension libPartExtension;
// Objects in one source file are constructed in the order written and destroyed in reverse. Their
// constructors call MEPElement::GetClassInfoStatic, which therefore has to work during static
// initialisation.
const MEPElementPenProviderExtension penProviderExtension;
const MEPElementVisibilityExtension visibilityExtension;

}  // namespace

}  // namespace MEPElem
