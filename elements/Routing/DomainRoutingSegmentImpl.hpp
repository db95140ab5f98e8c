/*
 * Builds routing segments with a generator rigid segment and a cross section, recovers cross
 * sections from the fields of old data, and holds, reads and writes the segment tool settings. The
 * Sizes parameter fixes at compile time which of width, height and shape a domain has, and
 * creation, conversion, binary and XML forms and accessors all branch on it or on the classes
 * chosen with it. A domain with one diameter keeps it in the width field. The setters pass a value
 * on to the owned rigid-segment settings before they decide whether to store and announce it,
 * whereas Init and the readers assign the size fields directly.
 */
#pragma once

// The member bodies of the segment templates; included only by the sources that instantiate them.

#include <cmath>

#include "Foundation/Channel.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "Kernel/FeedbackMode.hpp"
#include "ObjectDatabase/DynamicClass.hpp"
#include "Port/MEPPortData.hpp"
#include "Registration/ObjectStateSchemas.hpp"
#include "RigidSegment/RigidSegment.hpp"
#include "RigidSegment/RigidSegmentConstructionParameters.hpp"
#include "RigidSegment/RigidSegmentDefault.hpp"
#include "Routing/DomainRoutingNodeImpl.hpp"
#include "Routing/DomainRoutingObjectState.hpp"
#include "Routing/DomainRoutingSegment.hpp"
#include "Routing/RoutingSegmentCrossSectionData.hpp"
#include "Segment/SegmentDefault.hpp"

namespace MEPElem::DomainRoutingSteps {

/// Sizes within this of each other are the same size (metres).
inline constexpr double SizeTolerance = 1e-5;

/// The value that an object read from old data carried for a deleted field; none when it carried none or
/// one of another type.
template <class T, int Flags>
QZ::Optional<T> ReadDeletedField(const ODB::DynamicObject& object,
                                 const ODB::InternalField<T, Flags>& field) {
    // The field's descriptor supplies only the name here; the value is looked up among the deleted
    // fields that the object carried over from old data.
    try {
        const ODB::DeletedField<T, Flags> deleted{QZ::String(field.GetName())};
        const T* value = object.GetDynamicClass()->GetDeletedField(object, deleted);
        return value != nullptr ? QZ::Optional<T>(*value) : QZ::Optional<T>();
    } catch (const ODB::DynamicClass::FieldPropertyConversionError&) {
        // A stored value of another type surfaces as this exception. Turning it into an empty
        // result lets callers treat it just like a field that was never there.
        return {};
    }
}

}  // namespace MEPElem::DomainRoutingSteps

namespace MEPElem {

template <class Self, class CrossSection, class Rigid, class Settings, SegmentSizes Sizes>
DomainRoutingSegment<Self, CrossSection, Rigid, Settings, Sizes>::DomainRoutingSegment()
    : RoutingSegment(&Self::dynamicClass) {}

template <class Self, class CrossSection, class Rigid, class Settings, SegmentSizes Sizes>
DomainRoutingSegment<Self, CrossSection, Rigid, Settings, Sizes>::DomainRoutingSegment(
    const DomainRoutingSegment& other)
    : RoutingSegment(other) {}

template <class Self, class CrossSection, class Rigid, class Settings, SegmentSizes Sizes>
DomainRoutingSegment<Self, CrossSection, Rigid, Settings, Sizes>::~DomainRoutingSegment() = default;

// Makes a segment in the same order as the node template makes a node: check, generator,
// placement, settings, link. The cross section is the extra step, and the link stays last so that
// a failure leaves nothing attached to the owner.
template <class Self, class CrossSection, class Rigid, class Settings, SegmentSizes Sizes>
ODB::Ref<RoutingSegment> DomainRoutingSegment<Self, CrossSection, Rigid, Settings, Sizes>::CreateSubElement(
    const ODB::Ref<RoutingElement>& owner, const XQElem::SubElementRole& role,
    const RoutingSegmentDefault& defaults, const ODB::Id& id) {
    if (!DomainRoutingSteps::CanOwnSubElements(owner)) {
        return nullptr;
    }
    const ODB::Ref<Self> segment = ODB::New<Self>();
    DomainRoutingSteps::SetRequestedId(*owner, *segment, id);
    // A segment made during feedback has no generator rigid segment, and its rigid settings are
    // not even cast, so their class is not checked then.
    if (!MEPUtils::IsFeedbackModeActive()) {
        const auto& rigidSettings =
            dynamic_cast<const typename Settings::RigidSettingsType&>(defaults.GetRigidSegmentDefault());
        if (Rigid::CreateGeneratorSubElement(segment, RigidSegmentConstructionParameters(), rigidSettings,
                                             ODB::NullId)
                .IsNull()) {
            // Nothing but the segment itself needs deleting here, since it has not been linked to
            // the owner yet.
            segment->Delete();
            return nullptr;
        }
    }
    segment->SetFloorNumber(owner->GetFloorNumberInConnectedFloorStructure());
    segment->SetDrawIndex(owner->GetDrawIndex());
    // The new cross section is in place before the settings are filled in, so the fill works on a
    // segment that already has one.
    segment->SetCrossSectionData(ODB::New<RoutingSegmentCrossSectionData>(ODB::New<CrossSection>()));
    // Zero means that the settings were taken; any other value discards the segment.
    if (segment->FillWithDefaults(defaults, XQUtil::FieldMaskT<RoutingSegmentDefault>::Full()) != 0) {
        segment->Delete();  // with its generator and cross section
        return nullptr;
    }
    DomainRoutingSteps::Attach(owner, role, segment);
    return segment;
}

// Collects the old values in a cross section that is not yet attached, and attaches it only when
// every field the domain needs was found. Each early return therefore leaves the segment exactly
// as it was.
template <class Self, class CrossSection, class Rigid, class Settings, SegmentSizes Sizes>
void DomainRoutingSegment<Self, CrossSection, Rigid, Settings,
                          Sizes>::ConvertDeletedFieldsToCrossSectionData() {
    using DomainRoutingSteps::ReadDeletedField;
    const ODB::Ref<CrossSection> crossSection = ODB::New<CrossSection>();
    if constexpr (Sizes == SegmentSizes::Diameter) {
        const QZ::Optional<double> diameter = ReadDeletedField(*this, Self::mCrossSectionDiameter);
        if (!diameter.has_value()) {
            return;
        }
        // One diameter is enough for this domain; an old value of 0.1 becomes a cross section of
        // width 0.1, and no height or shape is looked for.
        crossSection->SetWidth(*diameter);
    } else {
        const QZ::Optional<double> width = ReadDeletedField(*this, Self::mCrossSectionWidth);
        const QZ::Optional<double> height = ReadDeletedField(*this, Self::mCrossSectionHeight);
        // Half a pair is not used: a width without a height ends the conversion.
        if (!width.has_value() || !height.has_value()) {
            return;
        }
        if constexpr (Sizes == SegmentSizes::WidthHeightAndShape) {
            const QZ::Optional<ConnectorShape> shape = ReadDeletedField(*this, Self::mCrossSectionShape);
            // A domain with a choice of shape needs the shape too; width and height alone do not
            // get converted.
            if (!shape.has_value()) {
                return;
            }
            crossSection->SetShape(*shape);
        }
        crossSection->SetHeight(*height);
        crossSection->SetWidth(*width);
    }
    SetCrossSectionData(ODB::New<RoutingSegmentCrossSectionData>(crossSection));
}

// Compares this segment's settings with those of the template segment of its run, and answers
// false for the template without comparing.
template <class Self, class CrossSection, class Rigid, class Settings, SegmentSizes Sizes>
bool DomainRoutingSegment<Self, CrossSection, Rigid, Settings, Sizes>::IsCustomSubElement() const {
    if (IsDefaultSubElement()) {
        return false;
    }
    const ODB::ConstRef<RoutingSegment> self(this);
    return DomainRoutingSteps::DiffersFromTemplate<Settings, RoutingSegmentDefaultNotificationGuard>(
        self, RoutingElement::GetDefaultRoutingSegment(RoutingElement::GetOwnerRoutingElement(self)));
}

// This segment becomes the owner of the rigid segment, and the null id leaves the choice of id
// open.
template <class Self, class CrossSection, class Rigid, class Settings, SegmentSizes Sizes>
ODB::Ref<RigidSegment> DomainRoutingSegment<Self, CrossSection, Rigid, Settings, Sizes>::CreateRigidSegment(
    const RigidSegmentConstructionParameters& parameters) {
    return Rigid::CreateDerivedSubElement(ODB::Ref<RoutingSegment>(this), parameters, ODB::NullId);
}

// Returns new settings with the domain's initial values; nothing is picked up from this segment,
// so a caller that wants its values must do that next. The caller owns the result.
template <class Self, class CrossSection, class Rigid, class Settings, SegmentSizes Sizes>
QZ::Owner<RoutingSegmentDefault>
DomainRoutingSegment<Self, CrossSection, Rigid, Settings, Sizes>::CreateDefault() {
    return std::make_unique<Settings>();
}

// The shape matters only where the domain has a choice; for the other two kinds of sizes the
// answer is the same whatever the section reports.
template <class Self, class CrossSection, class Rigid, class Settings, SegmentSizes Sizes>
SegmentDimensionConcept
DomainRoutingSegment<Self, CrossSection, Rigid, Settings, Sizes>::GetDimensionConcept() {
    return DimensionConceptOf(Sizes, GetCrossSectionShape());
}

// Tool settings.

template <class Self, class RigidSettings, SegmentSizes Sizes, XQAttr::MEPDomain Domain>
DomainRoutingSegmentDefault<Self, RigidSettings, Sizes, Domain>::DomainRoutingSegmentDefault()
    : RoutingSegmentDefault(Self::classInfo, std::make_unique<RigidSettings>()) {
    // The qualified name makes it plain that this class's version runs: during construction an
    // override in Self could not be reached.
    DomainRoutingSegmentDefault::Init();
    // The rigid-segment settings complete their schema once their whole chain is registered, which may be
    // after the class's own registration: the first settings made take the complete one.
    static const bool schemaComplete = [] {
        // The static makes this run once for each instantiation of the template. Assigning into
        // the schema object that is already registered, rather than making another, means that
        // pointers to it see the completed keys.
        if (const QZ::ObjectState::Schema* own = DomainRoutingObjectState::GetSchema(Self::classInfo)) {
            // The whole chain's keys; the bases can be read only now that loading is over.
            const_cast<QZ::ObjectState::Schema&>(*own) =
                BuildDefaultObjectStateSchema(RigidSettings::classInfo);
        }
        return true;
    }();
    // The value is never needed; the cast only keeps the variable from being reported as unused.
    static_cast<void>(schemaComplete);
}

template <class Self, class RigidSettings, SegmentSizes Sizes, XQAttr::MEPDomain Domain>
DomainRoutingSegmentDefault<Self, RigidSettings, Sizes, Domain>::DomainRoutingSegmentDefault(
    const DomainRoutingSegmentDefault& other) = default;

template <class Self, class RigidSettings, SegmentSizes Sizes, XQAttr::MEPDomain Domain>
DomainRoutingSegmentDefault<Self, RigidSettings, Sizes, Domain>&
DomainRoutingSegmentDefault<Self, RigidSettings, Sizes, Domain>::operator=(
    const DomainRoutingSegmentDefault& other) {
    // Self-assignment returns before the guard and NotifyAll, so it announces nothing.
    if (this == &other) {
        return *this;
    }
    // The guard has to exist before the base assignment, so that whatever the base and the copies
    // below announce falls within its scope.
    const NotificationGuard guard(*this);
    RoutingSegmentDefault::operator=(other);
    width = other.width;
    height = other.height;
    shape = other.shape;
    NotifyAll();
    return *this;
}

template <class Self, class RigidSettings, SegmentSizes Sizes, XQAttr::MEPDomain Domain>
DomainRoutingSegmentDefault<Self, RigidSettings, Sizes, Domain>::~DomainRoutingSegmentDefault() = default;

// Sets the fields directly, not through the setters, so the rigid-segment settings are not handed
// these sizes. The constructor relies on this to give the fields their first values.
template <class Self, class RigidSettings, SegmentSizes Sizes, XQAttr::MEPDomain Domain>
void DomainRoutingSegmentDefault<Self, RigidSettings, Sizes, Domain>::Init() {
    width = Self::InitialWidth;
    height = Self::InitialHeight;
    shape = Self::InitialShape;
    // An initial DN of 0 means none, and the branch is then compiled out; otherwise the DN and the
    // selected DN start out equal.
    if constexpr (Self::InitialDN != 0) {
        SetCrossSectionDN(QZ::Optional<UInt32>(Self::InitialDN));
        SetCrossSectionSelectedDN(QZ::Optional<UInt32>(Self::InitialDN));
    }
}

namespace DomainRoutingSteps {

/// The major version of the segment settings' sizes block.
inline constexpr UInt8 SegmentSizesMainVersion = 1;

}  // namespace DomainRoutingSteps

// Reads the base's block and then the sizes that the domain has, in the order in which Write puts
// them. The frame must stay alive until the last item is read, because it delimits the block and
// supplies the version that decides what to expect.
template <class Self, class RigidSettings, SegmentSizes Sizes, XQAttr::MEPDomain Domain>
QZ::ErrorCode DomainRoutingSegmentDefault<Self, RigidSettings, Sizes, Domain>::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &Self::classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    if (frame.GetVersion().main != DomainRoutingSteps::SegmentSizesMainVersion) {
        return QZ::NoError;  // a block of another release: nothing of it is taken
    }
    if (const QZ::ErrorCode code = RoutingSegmentDefault::Read(ic); QZ::Failed(code)) {
        return code;
    }
    // Without sizes in the block, the fields keep the values they had before the call, such as the
    // initial ones.
    if (frame.GetVersion().minor == 0) {
        return ic.GetStatus();  // the first form held the base's settings only
    }
    // Reading into a local first means that a failed read leaves the field with its old value.
    const auto readDouble = [&](double& target) {
        double value = 0.0;
        const QZ::ErrorCode code = QZ::Read(ic, value);
        if (!QZ::Failed(code)) {
            target = value;
        }
        return code;
    };
    QZ::ErrorCode code = readDouble(width);
    if constexpr (Sizes != SegmentSizes::Diameter) {
        // Passing the earlier code in as the first step carries an error in the width through, so
        // it is the one reported.
        code = QZ::FirstError([&] { return code; }, [&] { return readDouble(height); });
    }
    if constexpr (Sizes == SegmentSizes::WidthHeightAndShape) {
        code = QZ::FirstError([&] { return code; },
                              [&] {
                                  // The shape is stored as an Int16, the same type that Write
                                  // uses; changing it on one side would shift everything read
                                  // after it.
                                  Int16 stored = 0;
                                  const QZ::ErrorCode shapeCode = QZ::Read(ic, stored);
                                  if (!QZ::Failed(shapeCode)) {
                                      shape = static_cast<ConnectorShape>(stored);
                                  }
                                  return shapeCode;
                              });
    }
    // Even when each item was read without an error, the channel's own status has the last word.
    return QZ::Failed(code) ? code : ic.GetStatus();
}

// Writes the form that the frame's version asks for, which may be the older one. In version 1.1 a
// domain with width, height and shape writes the base, width, height and an Int16 shape, while a
// pipe writes the base and its diameter; in version 1.0 both write the base alone.
template <class Self, class RigidSettings, SegmentSizes Sizes, XQAttr::MEPDomain Domain>
QZ::ErrorCode DomainRoutingSegmentDefault<Self, RigidSettings, Sizes, Domain>::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &Self::classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    // For another major version nothing goes into the frame, which mirrors how Read skips such a
    // block.
    if (frame.GetVersion().main != DomainRoutingSteps::SegmentSizesMainVersion) {
        return QZ::NoError;
    }
    // A minor version of 0 has no room for sizes, so the steps below then succeed without writing.
    const bool withSizes = frame.GetVersion().minor > 0;
    const QZ::ErrorCode code = QZ::FirstError(
        [&] { return RoutingSegmentDefault::Write(oc); },
        [&] { return withSizes ? QZ::Write(oc, width) : QZ::NoError; },
        [&] { return withSizes && Sizes != SegmentSizes::Diameter ? QZ::Write(oc, height) : QZ::NoError; },
        [&] {
            return withSizes && Sizes == SegmentSizes::WidthHeightAndShape
                       ? QZ::Write(oc, static_cast<Int16>(shape))
                       : QZ::NoError;
        });
    return QZ::Failed(code) ? code : oc.GetStatus();
}

namespace DomainRoutingSteps {

// These names are part of the stored XML and are shared by WriteXML and ReadXML; renaming one
// would make existing files unreadable for that size.
inline constexpr const char* WidthElement = "CrossSectionWidth";
inline constexpr const char* HeightElement = "CrossSectionHeight";
inline constexpr const char* ShapeElement = "CrossSectionShape";
inline constexpr const char* DiameterElement = "CrossSectionDiameter";

}  // namespace DomainRoutingSteps

// Writes an element named after the class with its version, the base's content and then the sizes.
// The tag's status is the first step, so a failure to open the element is the error returned. A
// pipe's width goes out under the diameter name, so a width of 0.1 appears as a
// CrossSectionDiameter of 0.1.
template <class Self, class RigidSettings, SegmentSizes Sizes, XQAttr::MEPDomain Domain>
QZ::ErrorCode DomainRoutingSegmentDefault<Self, RigidSettings, Sizes, Domain>::WriteXML(
    QZ::XMLOChannel& ox, const QZ::UniString& name, Int32 flags) const {
    using namespace DomainRoutingSteps;
    const QZ::XMLTag tag(ox, Self::classInfo.GetName());
    constexpr bool isPipe = Sizes == SegmentSizes::Diameter;
    return QZ::FirstError(
        [&] { return tag.GetStatus(); },
        [&] {
            // A class that names no version is written as 1.1, the form that includes the sizes.
            return ox.WriteVersion(Self::classInfo.GetVersion().value_or(QZ::ClassVersion{1, 1}));
        },
        [&] { return RoutingSegmentDefault::WriteXML(ox, name, flags); },
        [&] { return ox.WriteXML(isPipe ? DiameterElement : WidthElement, width); },
        [&] { return isPipe ? QZ::NoError : ox.WriteXML(HeightElement, height); },
        [&] {
            return Sizes == SegmentSizes::WidthHeightAndShape
                       ? ox.WriteXML(ShapeElement, static_cast<Int16>(shape))
                       : QZ::NoError;
        });
}

// Reads the base and then the sizes, in the order of WriteXML and under the same names. The tag
// stays open until the function returns, so the nested reads happen inside the class's element.
template <class Self, class RigidSettings, SegmentSizes Sizes, XQAttr::MEPDomain Domain>
QZ::ErrorCode DomainRoutingSegmentDefault<Self, RigidSettings, Sizes, Domain>::ReadXML(QZ::XMLIChannel& ix) {
    using namespace DomainRoutingSteps;
    const QZ::XMLITag tag(ix, Self::classInfo.GetName());
    if (QZ::Failed(tag.GetStatus())) {
        return tag.GetStatus();
    }
    constexpr bool isPipe = Sizes == SegmentSizes::Diameter;
    return QZ::FirstError([&] { return RoutingSegmentDefault::ReadXML(ix); },
                          [&] { return ix.ReadXML(isPipe ? DiameterElement : WidthElement, width); },
                          [&] { return isPipe ? QZ::NoError : ix.ReadXML(HeightElement, height); },
                          [&] {
                              if constexpr (Sizes != SegmentSizes::WidthHeightAndShape) {
                                  return QZ::NoError;
                              } else {
                                  // The shape goes through a local Int16, so a failed read keeps
                                  // the previous shape.
                                  Int16 stored = 0;
                                  const QZ::ErrorCode code = ix.ReadXML(ShapeElement, stored);
                                  if (!QZ::Failed(code)) {
                                      shape = static_cast<ConnectorShape>(stored);
                                  }
                                  return code;
                              }
                          });
}

template <class Self, class RigidSettings, SegmentSizes Sizes, XQAttr::MEPDomain Domain>
QZ::Ref<XQUtil::FieldMask, QZ::Counter>
DomainRoutingSegmentDefault<Self, RigidSettings, Sizes, Domain>::GetFullFieldMask() const {
    return DomainRoutingSteps::FullMaskOf(Self::classInfo);
}

template <class Self, class RigidSettings, SegmentSizes Sizes, XQAttr::MEPDomain Domain>
QZ::Ref<XQUtil::FieldMask, QZ::Counter>
DomainRoutingSegmentDefault<Self, RigidSettings, Sizes, Domain>::GetFieldMask() const {
    return DomainRoutingSteps::EmptyMaskOf(Self::classInfo);
}

// Passes the raw shape field, which is harmless for domains without a choice because the mapping
// ignores it there. With a choice, Circular gives Diameter and another shape gives WidthAndHeight.
template <class Self, class RigidSettings, SegmentSizes Sizes, XQAttr::MEPDomain Domain>
SegmentDimensionConcept DomainRoutingSegmentDefault<Self, RigidSettings, Sizes, Domain>::GetDimensionConcept()
    const {
    return DimensionConceptOf(Sizes, shape);
}

template <class Self, class RigidSettings, SegmentSizes Sizes, XQAttr::MEPDomain Domain>
double DomainRoutingSegmentDefault<Self, RigidSettings, Sizes, Domain>::GetCrossSectionWidth() const {
    return width;
}

template <class Self, class RigidSettings, SegmentSizes Sizes, XQAttr::MEPDomain Domain>
double DomainRoutingSegmentDefault<Self, RigidSettings, Sizes, Domain>::GetCrossSectionHeight() const {
    // A pipe has a single size, so its width answers for the height and the height field is not
    // consulted.
    return Sizes == SegmentSizes::Diameter ? width : height;
}

template <class Self, class RigidSettings, SegmentSizes Sizes, XQAttr::MEPDomain Domain>
void DomainRoutingSegmentDefault<Self, RigidSettings, Sizes, Domain>::SetCrossSectionWidth(double newWidth) {
    GetRigidSegmentDefault().SetWidth(newWidth);
    // The comparison is with the stored width, so small steps add up: from 0.2, a call with
    // 0.200006 stores nothing, but a later 0.200012 is 1.2e-5 away and is stored and announced.
    if (std::abs(newWidth - width) > DomainRoutingSteps::SizeTolerance) {
        width = newWidth;
        NotifyField(CrossSectionWidth);
    }
}

// Works like SetCrossSectionWidth, except that for a pipe the value lands in the width field:
// setting a height of 0.15 on a pipe of 0.1 makes its diameter 0.15.
template <class Self, class RigidSettings, SegmentSizes Sizes, XQAttr::MEPDomain Domain>
void DomainRoutingSegmentDefault<Self, RigidSettings, Sizes, Domain>::SetCrossSectionHeight(
    double newHeight) {
    GetRigidSegmentDefault().SetHeight(newHeight);
    // A pipe's height is its diameter.
    double& stored = Sizes == SegmentSizes::Diameter ? width : height;
    if (std::abs(newHeight - stored) > DomainRoutingSteps::SizeTolerance) {
        stored = newHeight;
        NotifyField(CrossSectionHeight);
    }
}

// Where the domain has no choice the answer is a constant, whatever the shape field holds, so
// callers need not know that the field exists.
template <class Self, class RigidSettings, SegmentSizes Sizes, XQAttr::MEPDomain Domain>
ConnectorShape DomainRoutingSegmentDefault<Self, RigidSettings, Sizes, Domain>::GetCrossSectionShape() const {
    if constexpr (Sizes == SegmentSizes::Diameter) {
        return ConnectorShape::Circular;
    } else if constexpr (Sizes == SegmentSizes::WidthAndHeight) {
        return ConnectorShape::Rectangular;
    } else {
        return shape;
    }
}

template <class Self, class RigidSettings, SegmentSizes Sizes, XQAttr::MEPDomain Domain>
void DomainRoutingSegmentDefault<Self, RigidSettings, Sizes, Domain>::SetCrossSectionShape(
    ConnectorShape newShape) {
    // In a domain with a fixed shape the call does nothing at all: the rigid-segment settings are
    // not told and nothing is announced.
    if constexpr (Sizes == SegmentSizes::WidthHeightAndShape) {
        GetRigidSegmentDefault().SetShape(newShape);
        // The shape is an enumeration, so an exact comparison replaces the tolerance used for
        // sizes.
        if (newShape != shape) {
            shape = newShape;
            NotifyField(CrossSectionShape);
        }
    }
}

template <class Self, class RigidSettings, SegmentSizes Sizes, XQAttr::MEPDomain Domain>
void DomainRoutingSegmentDefault<Self, RigidSettings, Sizes, Domain>::FillObjectStateSchema(
    QZ::ObjectState::Schema& schema) {
    // If the rigid-segment settings name no schema, the one passed in stays as it is.
    if (const QZ::ObjectState::Schema* rigid =
            DomainRoutingObjectState::GetSchema(RigidSettings::classInfo)) {
        // This is a copy by value, so keys added to the rigid-segment schema later do not show up
        // here; the constructor's one-time step supplies them.
        schema = *rigid;
    }
}

}  // namespace MEPElem
