/*
 * Stores the placement, sizes, pens and attributes of a library-part object as database fields,
 * and links each object to the one reference through which its part is reached. The accessors read
 * and write those fields directly; only the absolute level is computed, from the home story. Code
 * that knows just a general element gets the same values through a static extension object, which
 * casts first and answers with a fallback for elements of another class. Tool settings,
 * transformations and attribute renumbering all change the object through its own setters.
 */
#include "ModelElements/KPSObject.hpp"

#include <cmath>
#include <numbers>

#include "AttributeDatabase/IAttributeNewIndexTable.hpp"
#include "AttributeDatabase/IUsedAttrCollection.hpp"
#include "AttributeDatabase/IUsedPenCollection.hpp"
#include "ElementDatabase/Floor.hpp"
#include "Foundation/Report.hpp"
#include "Geometry/Angles.hpp"
#include "Geometry/TRANMAT.hpp"
#include "ModelElements/AttributeTypes.hpp"
#include "ModelElements/LibPartConnections.hpp"
#include "ModelElements/LibPartExtension.hpp"
#include "ModelElements/LibPartReference.hpp"
#include "ModelElements/Markers.hpp"
#include "ModelElements/OnStoryVisibilityObject.hpp"
#include "ObjectDatabase/Association.hpp"
#include "PartRuntime/ParameterAccessor.hpp"
#include "SharedProjects/ClassProperties.hpp"
#include "ToolSettings/KPSObjectDefault.hpp"

namespace XQElem {

namespace {

// These file-local keys are the only way to the stored values, so the accessors below are the
// single place where a value can be adapted on its way in or out. Each key carries the default for
// its field: an object starts unrotated, unreflected and with both sizes 1.0.
const ODB::InternalField<Geometry::Point2<double>, 0> positionField("position", {});
// Height above the home story, not above the project zero; GetLevel and SetLevel do the
// conversion.
const ODB::InternalField<double, 0> levelField("level", 0.0);
const ODB::InternalField<double, 0> angleField("angle", 0.0);
const ODB::InternalField<bool, 0> reflectedField("reflected", false);
const ODB::InternalField<Int32, 0> fixPointField("fixPoint", 0);
const ODB::InternalField<double, 0> xSizeField("xSize", 1.0);
const ODB::InternalField<double, 0> ySizeField("ySize", 1.0);
const ODB::InternalField<bool, 0> onePenField("onePen", false);
const ODB::InternalField<Int16, 0> mainPenField("mainPen", 1);
const ODB::InternalField<bool, 0> useMaterialField("useMaterial", false);
// The use flag and the index are separate fields, here and for the line type, so switching the
// flag off does not lose the chosen index.
const ODB::InternalField<ADB::AttributeIndex, 0> materialField("material", ADB::InvalidAttributeIndex);
const ODB::InternalField<bool, 0> useLineTypeField("useLineType", false);
const ODB::InternalField<ADB::AttributeIndex, 0> lineTypeField("lineType", ADB::InvalidAttributeIndex);
const ODB::InternalField<bool, 0> useSectionAttributesField("useSectionAttributes", false);
const ODB::InternalField<ADB::AttributeIndex, 0> sideFillField("sideFill", ADB::InvalidAttributeIndex);
const ODB::InternalField<Int16, 0> contourPenField("contourPen", 1);
const ODB::InternalField<Int16, 0> sideFillPenField("sideFillPen", 1);
const ODB::InternalField<Int16, 0> sideFillBkgPenField("sideFillBkgPen", 0);
const ODB::InternalField<QZ::UniString, 0> infoStringField("infoString", QZ::UniString());

// One-to-one, with the object as the left side and owner of the reference on the right. Calls on
// the association must keep that order: GetRight leads from the object to its reference, and
// Reconnect takes the object first.
const ODB::Association11<KPSObject, LibPartReference> libPartOfKPSObject(
    QZ::Guid("{2B7E9C40-8F15-4A63-9D2C-6E0A4B8F1D37}"), KPSObject::dynamicClass,
    LibPartReference::dynamicClass,
    {ODB::Persistency::Persistent, ODB::Ownership::LeftOwnsRight,
     XQUtil::LeftRightKPSElementMigrationRelation, XQUtil::RawModelOfLeftDependsOnRight, XQUtil::SinceVQ27});

// Null for an element of another class, so callers test the result instead of the class. The
// overload for constant references keeps constness, which in turn selects the constant or the
// writable variant of GetLibPartReference.
ODB::ConstRef<KPSObject> AsKPSObject(const ODB::ConstRef<EDB::GeneralElem>& element) {
    return ODB::DynamicCast<KPSObject>(element);
}

ODB::Ref<KPSObject> AsKPSObject(const ODB::Ref<EDB::GeneralElem>& element) {
    return ODB::DynamicCast<KPSObject>(element);
}

/// The library-part extension of library-part objects: the part through their reference, the rest from
/// their fields.
class KPSObjectLibPartExtension final : public LibPartBasedElemExtension {
public:
    using LibPartBasedElemExtension::LibPartBasedElemExtension;

    // Needs no null check of its own: a failed cast gives a null reference, and
    // FindLibPartReference turns a null object into a null result.
    ODB::Ref<LibPartReference> GetLibPartReference(const ODB::Ref<EDB::GeneralElem>& element) const override {
        return KPSObject::GetLibPartReference(AsKPSObject(element));
    }
    ODB::ConstRef<LibPartReference> GetLibPartReference(
        const ODB::ConstRef<EDB::GeneralElem>& element) const override {
        return KPSObject::GetLibPartReference(AsKPSObject(element));
    }

    bool IsOnePen(const ODB::ConstRef<EDB::GeneralElem>& element) const override {
        return Query(element, &KPSObject::IsOnePen, false);
    }
    Int16 GetMainPen(const ODB::ConstRef<EDB::GeneralElem>& element) const override {
        return Query(element, &KPSObject::GetMainPen, Int16{0});
    }
    // Setters of this extension silently do nothing for an element that is not a KPSObject, in
    // line with the fallbacks of the getters.
    void SetMainPen(const ODB::Ref<EDB::GeneralElem>& element, Int16 pen) const override {
        if (const auto object = AsKPSObject(element); !object.IsNull()) {
            object->SetMainPen(pen);
        }
    }
    Int16 GetContourPen(const ODB::ConstRef<EDB::GeneralElem>& element) const override {
        return Query(element, &KPSObject::GetContourPen, Int16{0});
    }
    // Written out instead of going through Query, because KPSObject returns attribute indices by
    // constant reference and the getter type would not match the type of the fallback. The same
    // holds for the line type and the material.
    ADB::AttributeIndex GetSideFill(const ODB::ConstRef<EDB::GeneralElem>& element) const override {
        const auto object = AsKPSObject(element);
        return object.IsNull() ? ADB::InvalidAttributeIndex : object->GetSideFill();
    }
    Int16 GetSideFillPen(const ODB::ConstRef<EDB::GeneralElem>& element) const override {
        return Query(element, &KPSObject::GetSideFillPen, Int16{0});
    }
    Int16 GetSideFillBkgPen(const ODB::ConstRef<EDB::GeneralElem>& element) const override {
        return Query(element, &KPSObject::GetSideFillBkgPen, Int16{0});
    }
    bool IsUseLineType(const ODB::ConstRef<EDB::GeneralElem>& element) const override {
        return Query(element, &KPSObject::IsUseLineType, false);
    }
    ADB::AttributeIndex GetLineType(const ODB::ConstRef<EDB::GeneralElem>& element) const override {
        const auto object = AsKPSObject(element);
        return object.IsNull() ? ADB::InvalidAttributeIndex : object->GetLineType();
    }
    bool IsUseMaterial(const ODB::ConstRef<EDB::GeneralElem>& element) const override {
        return Query(element, &KPSObject::IsUseMaterial, false);
    }
    ADB::AttributeIndex GetMaterial(const ODB::ConstRef<EDB::GeneralElem>& element) const override {
        const auto object = AsKPSObject(element);
        return object.IsNull() ? ADB::InvalidAttributeIndex : object->GetMaterial();
    }
    void SetMaterial(const ODB::Ref<EDB::GeneralElem>& element,
                     const ADB::AttributeIndex& material) const override {
        if (const auto object = AsKPSObject(element); !object.IsNull()) {
            object->SetMaterial(material);
        }
    }
    bool GetReflected(const ODB::ConstRef<EDB::GeneralElem>& element) const override {
        return Query(element, &KPSObject::GetReflected, false);
    }
    Geometry::Point2<double> GetPosition(const ODB::ConstRef<EDB::GeneralElem>& element) const override {
        const auto object = AsKPSObject(element);
        return object.IsNull() ? Geometry::Point2<double>() : object->GetPosition();
    }
    double GetAngle(const ODB::ConstRef<EDB::GeneralElem>& element) const override {
        return Query(element, &KPSObject::GetAngle, 0.0);
    }
    // Answers with the level relative to the home story; a caller that needs the absolute height
    // has to add the story's level.
    double GetLevel(const ODB::ConstRef<EDB::GeneralElem>& element) const override {
        return Query(element, &KPSObject::GetRelativeLevel, 0.0);
    }
    double GetXSize(const ODB::ConstRef<EDB::GeneralElem>& element) const override {
        return Query(element, &KPSObject::GetXSize, 0.0);
    }
    double GetYSize(const ODB::ConstRef<EDB::GeneralElem>& element) const override {
        return Query(element, &KPSObject::GetYSize, 0.0);
    }
    // Leaves the caller's string as it was when the element is of another class, so the string
    // should hold a sensible value before the call.
    void GetOwnInfoString(const ODB::ConstRef<EDB::GeneralElem>& element,
                          QZ::UniString& infoString) const override {
        if (const auto object = AsKPSObject(element); !object.IsNull()) {
            object->GetOwnInfoString(infoString);
        }
    }
    void SetOwnInfoString(const ODB::Ref<EDB::GeneralElem>& element,
                          const QZ::UniString& infoString) const override {
        if (const auto object = AsKPSObject(element); !object.IsNull()) {
            object->SetOwnInfoString(infoString);
        }
    }
    // Carries the object's sizes into the part's A and B parameters, the opposite direction to
    // CopyABParametersToMembers. The result tells whether at least one parameter was really
    // modified. With sizes 2.0 and 1.0 against parameters 1.5 and 1.0, only A is written and the
    // result is true; a second call then finds nothing to change and returns false.
    bool CopyABParametersToAddParHdl(const ODB::ConstRef<EDB::GeneralElem>& element,
                                     KPS::ParameterAccessor& parameters) const override {
        const auto object = AsKPSObject(element);
        if (object.IsNull() || parameters.IsNull()) {
            return false;
        }
        constexpr double tolerance = Geometry::DefaultDistanceTolerance;
        bool changed = false;
        Int16 status = KPS::StatusOk;
        // A parameter is written only if it could be read and differs by more than the distance
        // tolerance, so rounding noise does not count as a change.
        if (const double a = parameters.GetParamA(&status);
            status == KPS::StatusOk && std::abs(object->GetXSize() - a) > tolerance) {
            changed = parameters.ModifyParamA(object->GetXSize()) == KPS::StatusOk || changed;
        }
        // B is handled independently of A's outcome. The modifying call stands on the left of the
        // "or", because on the right it would be skipped whenever A had already changed.
        if (const double b = parameters.GetParamB(&status);
            status == KPS::StatusOk && std::abs(object->GetYSize() - b) > tolerance) {
            changed = parameters.ModifyParamB(object->GetYSize()) == KPS::StatusOk || changed;
        }
        return changed;
    }
    // Takes the sizes from the part's A and B parameters. Each is taken only if its own read
    // reports success, so a part that lacks one of them leaves that size of the object unchanged.
    void CopyABParametersToMembers(const ODB::Ref<EDB::GeneralElem>& element,
                                   const KPS::ParameterGetter& parameters) const override {
        const auto object = AsKPSObject(element);
        if (object.IsNull()) {
            return;
        }
        Int16 status = KPS::StatusOk;
        if (const double a = parameters.GetParamA(&status); status == KPS::StatusOk) {
            object->SetXSize(a);
        }
        if (const double b = parameters.GetParamB(&status); status == KPS::StatusOk) {
            object->SetYSize(b);
        }
    }

private:
    // Calls a getter on the cast element, or returns the fallback for another class. T is deduced
    // from both the getter and the fallback, which must agree exactly: a plain 0 for an Int16
    // getter would not compile, hence the Int16{0} in the calls.
    template <class T>
    static T Query(const ODB::ConstRef<EDB::GeneralElem>& element, T (KPSObject::*getter)() const,
                   T fallback) {
        const auto object = AsKPSObject(element);
        return object.IsNull() ? fallback : ((*object).*getter)();
    }
};

}  // namespace

// The history starts from that of ModelElement and then adds the fields defined at the top, in the
// same order. A field that has a key above but no operation here would be missing from the class's
// description, so the two lists have to be kept in step.
ODB::DynamicClass KPSObject::dynamicClass(
    "XQElem::KPSObject",
    {QZ::Guid("{4F9A1C63-D2E8-4B07-A5F1-8C3E6B9D2A40}"), ModelElement::GetDynamicClassStatic(),
     XQUtil::ClassSinceVQ27, JZ::JZClass,
     ODB::ClassHistory() + *ModelElement::GetDynamicClassStatic() +
         ODB::MakeAddFieldOperation(positionField) + ODB::MakeAddFieldOperation(levelField) +
         ODB::MakeAddFieldOperation(angleField) + ODB::MakeAddFieldOperation(reflectedField) +
         ODB::MakeAddFieldOperation(fixPointField) + ODB::MakeAddFieldOperation(xSizeField) +
         ODB::MakeAddFieldOperation(ySizeField) + ODB::MakeAddFieldOperation(onePenField) +
         ODB::MakeAddFieldOperation(mainPenField) + ODB::MakeAddFieldOperation(useMaterialField) +
         ODB::MakeAddFieldOperation(materialField) + ODB::MakeAddFieldOperation(useLineTypeField) +
         ODB::MakeAddFieldOperation(lineTypeField) + ODB::MakeAddFieldOperation(useSectionAttributesField) +
         ODB::MakeAddFieldOperation(sideFillField) + ODB::MakeAddFieldOperation(contourPenField) +
         ODB::MakeAddFieldOperation(sideFillPenField) + ODB::MakeAddFieldOperation(sideFillBkgPenField) +
         ODB::MakeAddFieldOperation(infoStringField)});

namespace {
// Defined after KPSObject::dynamicClass on purpose: objects in one source file are initialised in
// the order of their definitions, so the class information is complete when the extension is
// registered for it.
const KPSObjectLibPartExtension kpsObjectLibPartExtension(&KPSObject::dynamicClass);
}

// The parameter hides the static member of the same name: the base receives the class that the
// derived type passes in, not KPSObject's own.
KPSObject::KPSObject(const ODB::DynamicClass* dynamicClass) : ModelElement(dynamicClass) {}

KPSObject::KPSObject(const KPSObject& other) = default;

KPSObject& KPSObject::operator=(const KPSObject& other) = default;

KPSObject::~KPSObject() = default;

// Serves both variants of the public GetLibPartReference. The association is asked through a
// writable reference, so constness is cast away here and put back by the return type of the
// template; nothing is modified. Calling this function directly from a constant method would lose
// that protection.
LibPartReference* KPSObject::FindLibPartReference(const KPSObject* object) {
    return object == nullptr
               ? nullptr
               : libPartOfKPSObject.GetRight(ODB::ConstCast(ODB::ConstRef<KPSObject>(object))).Get();
}

// The caller gets the new reference back already linked, or null if the object is null.
ODB::Ref<LibPartReference> KPSObject::ConnectNewLibPartReference(const ODB::Ref<KPSObject>& object) {
    if (!QZ::Precondition(!object.IsNull(), "object != nullptr")) {
        return nullptr;
    }
    ODB::Ref<LibPartReference> reference = ODB::New<LibPartReference>();
    libPartOfKPSObject.Reconnect(object, reference);
    // An identifier is generated only when the object already belongs to an identifier space, and
    // it is taken from that same space. For an object outside any space the reference is left
    // without one at this point.
    if (object->GetIdSpace() != nullptr) {
        reference.GenerateId(object->GetIdSpace());
    }
    return reference;
}

Geometry::Point2<double> KPSObject::GetPosition() const {
    return GetField(positionField);
}

void KPSObject::SetPosition(const Geometry::Point2<double>& position) {
    SetField(positionField, position);
}

// z is converted against the home story that the object has at the time of the call, so the story
// has to be set first. With a home story at 3.0, a z of 4.2 is stored as 1.2.
void KPSObject::SetPosition(const Geometry::Vector3<double>& position) {
    SetPosition(Geometry::Point2<double>{position.x, position.y});
    SetLevel(position.z);
}

double KPSObject::GetLevel() const {
    const ODB::ConstRef<EDB::Floor> home = GetHomeFloor();
    return GetRelativeLevel() + (home.IsNull() ? 0.0 : home->GetLevel());
}

void KPSObject::SetLevel(double absoluteLevel) {
    // Going through a constant view of the object asks for the floor read-only, which is all that
    // the subtraction needs.
    const ODB::ConstRef<EDB::Floor> home = std::as_const(*this).GetHomeFloor();
    SetRelativeLevel(absoluteLevel - (home.IsNull() ? 0.0 : home->GetLevel()));
}

double KPSObject::GetRelativeLevel() const {
    return GetField(levelField);
}

void KPSObject::SetRelativeLevel(double level) {
    SetField(levelField, level);
}

double KPSObject::GetAngle() const {
    return GetField(angleField);
}

void KPSObject::SetAngle(double angle) {
    SetField(angleField, angle);
}

bool KPSObject::GetReflected() const {
    return GetField(reflectedField);
}

void KPSObject::SetReflected(bool reflected) {
    SetField(reflectedField, reflected);
}

Int32 KPSObject::GetFixPoint() const {
    return GetField(fixPointField);
}

void KPSObject::SetFixPoint(Int32 fixPoint) {
    SetField(fixPointField, fixPoint);
}

double KPSObject::GetXSize() const {
    return GetField(xSizeField);
}

void KPSObject::SetXSize(double size) {
    SetField(xSizeField, size);
}

double KPSObject::GetYSize() const {
    return GetField(ySizeField);
}

void KPSObject::SetYSize(double size) {
    SetField(ySizeField, size);
}

bool KPSObject::IsOnePen() const {
    return GetField(onePenField);
}

void KPSObject::SetOnePen(bool onePen) {
    SetField(onePenField, onePen);
}

Int16 KPSObject::GetMainPen() const {
    return GetField(mainPenField);
}

void KPSObject::SetMainPen(Int16 pen) {
    SetField(mainPenField, pen);
}

bool KPSObject::IsUseMaterial() const {
    return GetField(useMaterialField);
}

void KPSObject::SetUseMaterial(bool use) {
    SetField(useMaterialField, use);
}

// Hands out a constant reference, as GetLineType and GetSideFill do; copy the index if the old
// value is needed after the matching setter has run.
const ADB::AttributeIndex& KPSObject::GetMaterial() const {
    return GetField(materialField);
}

void KPSObject::SetMaterial(const ADB::AttributeIndex& material) {
    SetField(materialField, material);
}

bool KPSObject::IsUseLineType() const {
    return GetField(useLineTypeField);
}

void KPSObject::SetUseLineType(bool use) {
    SetField(useLineTypeField, use);
}

const ADB::AttributeIndex& KPSObject::GetLineType() const {
    return GetField(lineTypeField);
}

void KPSObject::SetLineType(const ADB::AttributeIndex& lineType) {
    SetField(lineTypeField, lineType);
}

void KPSObject::SetUseSectionAttributes(bool use) {
    SetField(useSectionAttributesField, use);
}

const ADB::AttributeIndex& KPSObject::GetSideFill() const {
    return GetField(sideFillField);
}

void KPSObject::SetSideFill(const ADB::AttributeIndex& fill) {
    SetField(sideFillField, fill);
}

Int16 KPSObject::GetContourPen() const {
    return GetField(contourPenField);
}

void KPSObject::SetContourPen(Int16 pen) {
    SetField(contourPenField, pen);
}

Int16 KPSObject::GetSideFillPen() const {
    return GetField(sideFillPenField);
}

void KPSObject::SetSideFillPen(Int16 pen) {
    SetField(sideFillPenField, pen);
}

Int16 KPSObject::GetSideFillBkgPen() const {
    return GetField(sideFillBkgPenField);
}

void KPSObject::SetSideFillBkgPen(Int16 pen) {
    SetField(sideFillBkgPenField, pen);
}

void KPSObject::GetOwnInfoString(QZ::UniString& infoString) const {
    infoString = GetField(infoStringField);
}

void KPSObject::SetOwnInfoString(const QZ::UniString& infoString) {
    SetField(infoStringField, infoString);
}

// Gives the main pen whatever the one-pen and section-attribute flags say.
Int16 KPSObject::GetMainPenForSectionDisplay() const {
    return GetMainPen();
}

// Applies settings field by field; whatever the mask leaves out keeps its present value. The steps
// are not undone on failure, so after an error result the object may hold some of the new values,
// beginning with those that ModelElement took.
Int32 KPSObject::FillWithDefaults(const EDB::DefaultElem& defaults, const XQUtil::FieldMask& mask) {
    if (const Int32 result = ModelElement::FillWithDefaults(defaults, mask); result != 0) {
        return result;
    }
    // The base class accepts the general default type, so the check for the matching settings
    // comes only after its part is done.
    const auto* settings = dynamic_cast<const KPSObjectDefault*>(&defaults);
    if (settings == nullptr) {
        return static_cast<Int32>(QZ::ErrorCode::InvalidArgument);
    }
    const ODB::Ref<KPSObject> self(this);
    using Default = KPSObjectDefault;
    const auto has = [&mask](const XQUtil::Field& field) { return mask.IsFieldSet(field); };

    // The part is chosen before its parameters are set, since the parameters belong to that part.
    if (has(Default::LibPartId)) {
        LibPartConnections::SetLibPartId(self, settings->GetLibPartId(), nullptr);
    }
    if (has(Default::LibraryPartData)) {
        // Settings without parameters are not an error: the part's present ones stay. Refused
        // parameters end the fill here, before the layer, the story and all later fields are
        // applied.
        if (!settings->GetParameters().IsNull() &&
            !LibPartConnections::SetParameters(self, settings->GetParameters(), nullptr)) {
            return static_cast<Int32>(QZ::ErrorCode::BadParameter);
        }
        // A null creator tool identifier means that the settings name none, and leaves the one on
        // the reference alone.
        if (!settings->GetCreatorToolUnID().IsNull()) {
            LibPartConnections::SetCreatorToolUnID(self, settings->GetCreatorToolUnID());
        }
    }
    if (has(Default::Layer)) {
        SetLayer(settings->GetLayer());
    }
    if (has(Default::HomeStory)) {
        SetFloorNumber(settings->GetHomeStory());
    }
    // The settings' level is taken as height above the home story, so it goes straight to the
    // relative level; SetLevel would subtract the story's level from it.
    if (has(Default::OpLevel)) {
        SetRelativeLevel(settings->GetLevel());
    }
    if (has(Default::InfoString)) {
        SetOwnInfoString(settings->GetInfoString());
    }
    if (has(Default::FixPoint)) {
        SetFixPoint(settings->GetFixPoint());
    }
    if (has(Default::Reflected)) {
        SetReflected(settings->GetReflected());
    }
    if (has(Default::Angle)) {
        SetAngle(settings->GetAngle());
    }
    if (has(Default::XRatioOrSize)) {
        SetXSize(settings->GetXRatioOrSize());
    }
    if (has(Default::YRatioOrSize)) {
        SetYSize(settings->GetYRatioOrSize());
    }
    if (has(Default::OnePen)) {
        SetOnePen(settings->GetOnePen());
    }
    if (has(Default::Pen)) {
        SetMainPen(settings->GetPen());
    }
    if (has(Default::UseSymbMaterial)) {
        SetUseMaterial(settings->GetUseSymbMaterial());
    }
    if (has(Default::Material)) {
        SetMaterial(settings->GetMaterial());
    }
    if (has(Default::UseSymbLineType)) {
        SetUseLineType(settings->GetUseSymbLineType());
    }
    if (has(Default::LineType)) {
        SetLineType(settings->GetLineType());
    }
    if (has(Default::UseSymbSectAttrs)) {
        SetUseSectionAttributes(settings->GetUseSymbSectAttrs());
    }
    if (has(Default::SideFill)) {
        SetSideFill(settings->GetSideFill());
    }
    if (has(Default::ContourPen)) {
        SetContourPen(settings->GetContourPen());
    }
    if (has(Default::SideFillPen)) {
        SetSideFillPen(settings->GetSideFillPen());
    }
    if (has(Default::SideFillBGPen)) {
        SetSideFillBkgPen(settings->GetSideFillBGPen());
    }
    if (has(Default::VisibilityOnStories)) {
        // Despite its name, GetShowContour supplies the story visibility: which stories above and
        // below show the object, and whether the home story does.
        const OnStoryVisibilityBase& visibility = settings->GetShowContour();
        OnStoryVisibilityObject::AddCoreDataToModelElement(
            self, visibility.GetShowAllBelow(), visibility.GetShowAllAbove(), visibility.GetStoriesBelow(),
            visibility.GetStoriesAbove(), visibility.GetShowOnHome(), false);
    }
    // Must stay behind the home story and level steps, because both values are read back from the
    // object here. With a home story at 3.0 and a relative level of 1.2, the data is calculated
    // for 4.2. If the setting is masked but off, nothing is calculated.
    if (has(Default::AutoOnStoryVisibility) && settings->GetAutoOnStoryVisibility()) {
        const ODB::ConstRef<EDB::Floor> home = std::as_const(*this).GetHomeFloor();
        const double level = GetLevel();
        // The same level is passed for each height, so the object counts as flat at that level,
        // whatever height its part may have.
        OnStoryVisibilityObject::AddCalculatedDataToModelElement(self, home, level, level, false, level,
                                                                 nullptr, false, 0, 0);
    }
    return static_cast<Int32>(QZ::NoError);
}

// Changes only position, angle, reflection and relative level; the sizes stay as they are, even
// under a scaling transformation.
void KPSObject::Transform(const TRANMAT& tm, const SelType* /*selection*/,
                          const TransformEnv* /*environment*/) {
    // Returning early spares the object field writes that would change nothing.
    if (tm.IsIdentity()) {
        return;
    }
    SetPosition(Geometry::Transform2dPoint(tm, GetPosition()));
    double angle = Geometry::TranAngle(tm, GetAngle());
    // A mirroring is kept as a flipped flag plus a half turn. For a mirror across the y axis, an
    // object at angle 0 has its direction turned to pi; the half turn makes that 2 pi, which is
    // the direction 0 again, so the object stays unrotated and is only reflected. A second
    // mirroring flips the flag back.
    if (tm.IsMirroring()) {
        SetReflected(!GetReflected());
        angle = Geometry::NormFi02Pi(angle + std::numbers::pi, Geometry::DefaultAngleTolerance);
    }
    SetAngle(angle);
    // The z offset is added to the relative level and the home story stays the same: 0.5 lifted by
    // 3.0 becomes 3.5 above the same story.
    SetRelativeLevel(GetRelativeLevel() + tm.matrix.GetOffsetVector3d().z);
}

// Gathers from three sources: the base class, the library part behind the reference, and the
// object's own indices. The own ones are reported whether or not their use flags are on, so an
// index that is switched off for now is still known as used. ReindAttr has to treat the same
// three, or a reported attribute would keep an outdated index.
void KPSObject::CollectUsedAttrs(ADB::IUsedAttrCollection& collection) const {
    ModelElement::CollectUsedAttrs(collection);
    LibPartConnections::CollectUsedAttrs(ODB::ConstRef<EDB::GeneralElem>(this), collection);
    collection.Add(XQAttr::idMaterial, GetMaterial());
    collection.Add(XQAttr::idLineType, GetLineType());
    collection.Add(XQAttr::idFill, GetSideFill());
}

void KPSObject::CollectUsedPens(ADB::IUsedPenCollection& collection) const {
    ModelElement::CollectUsedPens(collection);
    // Equal pens are handed over repeatedly; a new object with its defaults adds pen 1 three times
    // and pen 0 once.
    for (const Int16 pen : {GetMainPen(), GetContourPen(), GetSideFillPen(), GetSideFillBkgPen()}) {
        collection.Add(pen);
    }
}

// Follows the order of CollectUsedAttrs: base class, library part, own indices.
void KPSObject::ReindAttr(const ADB::IAttributeNewIndexTable& table) {
    ModelElement::ReindAttr(table);
    LibPartConnections::ReindAttr(ODB::Ref<EDB::GeneralElem>(this), table);
    // An index for which the table has no valid answer is kept. If 12 maps to 40, the field
    // becomes 40; if 12 is not mapped, it stays 12. The result is returned by value, so the setter
    // does not get a reference into the very field that it overwrites.
    const auto renumber = [&table](ADB::AttributeTypeId type, const ADB::AttributeIndex& index) {
        const ADB::AttributeIndex newIndex = table.GetNewIndex(type, index);
        return newIndex.IsValid() ? newIndex : index;
    };
    SetMaterial(renumber(XQAttr::idMaterial, GetMaterial()));
    SetLineType(renumber(XQAttr::idLineType, GetLineType()));
    SetSideFill(renumber(XQAttr::idFill, GetSideFill()));
}

}  // namespace XQElem
