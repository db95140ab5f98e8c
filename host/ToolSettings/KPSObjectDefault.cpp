/*
 * Holds the settings of an object tool in one Values struct and ties each XQUtil::Field to its
 * part of that struct through a table of compare, copy and address-test functions. Setters change
 * one member through SetValue; assignment, Init and masked copying build a whole Values and hand
 * it to Assign. Both paths work out from the table which fields changed, store the new values and
 * then pass a mask to NotifyObservers. Notify turns such a mask into calls on an observer.
 * Comparing walks the same table, while attribute renumbering and the collecting of attributes and
 * pens name their members directly.
 */
#include "ToolSettings/KPSObjectDefault.hpp"

#include "AttributeDatabase/IAttributeNewIndexTable.hpp"
#include "AttributeDatabase/IUsedAttrCollection.hpp"
#include "AttributeDatabase/IUsedPenCollection.hpp"
#include "ElementDatabase/ElementParameterSets.hpp"
#include "ToolSettings/AttributeTypes.hpp"
#include "ToolSettings/KPSObjectDefaultRecord.hpp"

namespace XQElem {

namespace {

using Values = KPSObjectDefault::Values;

/// One field of the settings: its id, how to compare and copy its value, and whether a value member (given by
/// its address within `values`) belongs to it.
struct FieldEntry {
    const XQUtil::Field* field;
    // Compares just the part of the two structs that the field covers, so a caller can test one
    // field without knowing the type of its value.
    bool (*equal)(const Values&, const Values&);
    void (*copy)(Values&, const Values&);
    // Tests by address, not by value: `member` must point into the very `values` object that is
    // passed, since the same member of another copy has another address.
    bool (*holds)(const Values& values, const void* member);
};

/// The parameters and the tool that made them.
bool EqualLibraryPartData(const Values& left, const Values& right) {
    return left.parameters == right.parameters && left.creatorToolUnID == right.creatorToolUnID;
}

// Either address matches, so a change of the parameters alone or of the tool id alone marks the
// one field LibraryPartData.
bool HoldsLibraryPartData(const Values& values, const void* member) {
    return member == &values.parameters || member == &values.creatorToolUnID;
}

void CopyLibraryPartData(Values& target, const Values& source) {
    target.parameters = source.parameters;
    target.creatorToolUnID = source.creatorToolUnID;
}

// The member is a template argument, not a captured variable. The lambdas therefore capture
// nothing and convert to the plain function pointers that FieldEntry stores.
template <auto Member>
FieldEntry Entry(const XQUtil::Field& field) {
    return {&field, [](const Values& left, const Values& right) { return left.*Member == right.*Member; },
            [](Values& target, const Values& source) { target.*Member = source.*Member; },
            [](const Values& values, const void* member) { return member == &(values.*Member); }};
}

// The table that Assign, SetValue, CompareInternal and CopyInternal walk. A member without a row
// here would still be stored by Assign, but its change would not be announced, and masked
// comparing and copying would pass it by. A row keeps the address of its field, not a copy. One
// member may stand in several rows, as `level` does, and one row may cover several members, as
// LibraryPartData does.
const QZ::Array<FieldEntry>& GetFieldTable() {
    static const QZ::Array<FieldEntry> table{
        Entry<&KPSObjectDefault::Values::libPartId>(KPSObjectDefault::LibPartId),
        {&KPSObjectDefault::LibraryPartData, &EqualLibraryPartData, &CopyLibraryPartData,
         &HoldsLibraryPartData},
        Entry<&KPSObjectDefault::Values::layer>(KPSObjectDefault::Layer),
        Entry<&KPSObjectDefault::Values::homeStory>(KPSObjectDefault::HomeStory),
        Entry<&KPSObjectDefault::Values::level>(KPSObjectDefault::Level),
        Entry<&KPSObjectDefault::Values::level>(KPSObjectDefault::OpLevel),
        Entry<&KPSObjectDefault::Values::infoString>(KPSObjectDefault::InfoString),
        Entry<&KPSObjectDefault::Values::fixPoint>(KPSObjectDefault::FixPoint),
        Entry<&KPSObjectDefault::Values::onePen>(KPSObjectDefault::OnePen),
        Entry<&KPSObjectDefault::Values::pen>(KPSObjectDefault::Pen),
        Entry<&KPSObjectDefault::Values::useSymbMaterial>(KPSObjectDefault::UseSymbMaterial),
        Entry<&KPSObjectDefault::Values::material>(KPSObjectDefault::Material),
        Entry<&KPSObjectDefault::Values::useSymbLineType>(KPSObjectDefault::UseSymbLineType),
        Entry<&KPSObjectDefault::Values::lineType>(KPSObjectDefault::LineType),
        Entry<&KPSObjectDefault::Values::useSymbSectAttrs>(KPSObjectDefault::UseSymbSectAttrs),
        Entry<&KPSObjectDefault::Values::sideFill>(KPSObjectDefault::SideFill),
        Entry<&KPSObjectDefault::Values::contourPen>(KPSObjectDefault::ContourPen),
        Entry<&KPSObjectDefault::Values::sideFillPen>(KPSObjectDefault::SideFillPen),
        Entry<&KPSObjectDefault::Values::sideFillBGPen>(KPSObjectDefault::SideFillBGPen),
        Entry<&KPSObjectDefault::Values::visibilityOnStories>(KPSObjectDefault::VisibilityOnStories),
        Entry<&KPSObjectDefault::Values::autoOnStoryVisibility>(KPSObjectDefault::AutoOnStoryVisibility),
        Entry<&KPSObjectDefault::Values::reflected>(KPSObjectDefault::Reflected),
        Entry<&KPSObjectDefault::Values::angle>(KPSObjectDefault::Angle),
        Entry<&KPSObjectDefault::Values::xRatioOrSize>(KPSObjectDefault::XRatioOrSize),
        Entry<&KPSObjectDefault::Values::yRatioOrSize>(KPSObjectDefault::YRatioOrSize),
        Entry<&KPSObjectDefault::Values::useXYFixSize>(KPSObjectDefault::UseXYFixSize),
    };
    return table;
}

}  // namespace

// Stays above the fields: static objects of one source file are initialised in the order of their
// definitions, and the fields below are constructed with this class info.
QZ::ClassInfo KPSObjectDefault::classInfo("KPSObjectDefault",
                                          {QZ::Guid("{F62F4062-F632-47EE-A62C-C817FAFE3937}"),
                                           KPSObjectDefaultRecord::Version,
                                           ModelElementDefault::GetClassInfoStatic(),
                                           QZ::ObjectStateSchema(&KPSObjectDefaultRecord::GetSchema())});

// Masks hold the GUIDs of these fields and not their positions, so the definitions may change
// places, but no two fields may share a GUID: FieldRegistry asserts that a GUID other than null is
// new. A new field also needs a row in GetFieldTable to take part in comparing, copying and
// notices.
const XQUtil::Field KPSObjectDefault::LibPartId("{8BF3B2C7-BCBE-4727-BC32-12B8814B24C5}",
                                                KPSObjectDefault::classInfo,
                                                EDB::GeometryAndPositioning.GetFieldGroup());
// Stands for two members, the parameters and creatorToolUnID. They are compared, copied and
// announced together, and a mask cannot pick one without the other.
const XQUtil::Field KPSObjectDefault::LibraryPartData("{16978BD6-6D86-484E-AB89-A1FB4399DD3A}",
                                                      KPSObjectDefault::classInfo,
                                                      EDB::GeometryAndPositioning.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::Layer("{64959372-DE14-48AE-99B6-FCB27CB8F400}",
                                            KPSObjectDefault::classInfo,
                                            EDB::GeometryAndPositioning.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::HomeStory("{584005E9-1F7B-41D5-A78A-ABDBD9DEF8DA}",
                                                KPSObjectDefault::classInfo,
                                                EDB::GeometryAndPositioning.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::Level("{6367B9C4-D68D-4822-BDE2-5EBFC3F964C6}",
                                            KPSObjectDefault::classInfo,
                                            EDB::GeometryAndPositioning.GetFieldGroup());
// Has no member of its own: its row reads and writes `level`, as the row of Level does. When
// SetLevel takes the level from 0.0 to 2.5, both rows hold the address of that member, so one mask
// with Level and OpLevel goes to the observers.
const XQUtil::Field KPSObjectDefault::OpLevel("{CC038D9D-B7A5-46B7-BAEC-20BFCE96F9CD}",
                                              KPSObjectDefault::classInfo,
                                              EDB::GeometryAndPositioning.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::InfoString("{C4EDE810-6FAE-4BD3-B3EE-A0EE16AF26D2}",
                                                 KPSObjectDefault::classInfo,
                                                 EDB::GeometryAndPositioning.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::FixPoint("{2DAC3731-EDF9-4C0E-AEFF-84AF2318BEF0}",
                                               KPSObjectDefault::classInfo,
                                               EDB::GeometryAndPositioning.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::OnePen("{FD0A5079-91F0-42D8-9C8A-735B91C048CA}",
                                             KPSObjectDefault::classInfo,
                                             EDB::FloorPlanAndSection.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::Pen("{8914F4A8-7D82-4D6A-A656-0DEAD8D0E4F2}",
                                          KPSObjectDefault::classInfo,
                                          EDB::FloorPlanAndSection.GetFieldGroup());
// This field and Material are the two in the Model group; the pens, line type and fill belong to
// FloorPlanAndSection and the rest to GeometryAndPositioning.
const XQUtil::Field KPSObjectDefault::UseSymbMaterial("{7DF7890D-14D3-4463-92F7-B2D2C2475FFC}",
                                                      KPSObjectDefault::classInfo,
                                                      EDB::Model.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::Material("{65807DAE-9A0D-4D13-B00D-07C22969FE00}",
                                               KPSObjectDefault::classInfo, EDB::Model.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::UseSymbLineType("{698CD406-5B33-4102-803F-4C57144E312C}",
                                                      KPSObjectDefault::classInfo,
                                                      EDB::FloorPlanAndSection.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::LineType("{C88AB8A2-5788-471E-B225-291481521416}",
                                               KPSObjectDefault::classInfo,
                                               EDB::FloorPlanAndSection.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::UseSymbSectAttrs("{0F8BFB4B-3873-4AC0-8880-9A1517EF7E63}",
                                                       KPSObjectDefault::classInfo,
                                                       EDB::FloorPlanAndSection.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::SideFill("{A958A7ED-7B0E-41F3-B417-8BBEACF01641}",
                                               KPSObjectDefault::classInfo,
                                               EDB::FloorPlanAndSection.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::ContourPen("{40B448AF-8C2A-48FE-BA64-96E7D5672F72}",
                                                 KPSObjectDefault::classInfo,
                                                 EDB::FloorPlanAndSection.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::SideFillPen("{D5B2A255-BDB8-48B8-AC9B-EDA08AC9B763}",
                                                  KPSObjectDefault::classInfo,
                                                  EDB::FloorPlanAndSection.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::SideFillBGPen("{EFEAA105-7AF1-4BE3-85BD-78D93151D431}",
                                                    KPSObjectDefault::classInfo,
                                                    EDB::FloorPlanAndSection.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::VisibilityOnStories("{07BAB1A8-33C0-4984-86B3-FF77AC27AE55}",
                                                          KPSObjectDefault::classInfo,
                                                          EDB::GeometryAndPositioning.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::AutoOnStoryVisibility("{55E998F9-2355-4C25-B5F6-9C8D6A8EC821}",
                                                            KPSObjectDefault::classInfo,
                                                            EDB::GeometryAndPositioning.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::Reflected("{50747957-6FF9-4C10-83AD-6DD3DFDE2B1D}",
                                                KPSObjectDefault::classInfo,
                                                EDB::GeometryAndPositioning.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::Angle("{B14FEA5F-30BE-41EE-8DE6-5A7F50FCD6AB}",
                                            KPSObjectDefault::classInfo,
                                            EDB::GeometryAndPositioning.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::XRatioOrSize("{BEED4CB7-AAAF-4C7F-99EA-37426E8BABB5}",
                                                   KPSObjectDefault::classInfo,
                                                   EDB::GeometryAndPositioning.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::YRatioOrSize("{3105AFA2-D0BC-4793-97B5-E20C2208ADC3}",
                                                   KPSObjectDefault::classInfo,
                                                   EDB::GeometryAndPositioning.GetFieldGroup());
const XQUtil::Field KPSObjectDefault::UseXYFixSize("{D267A0F4-9CDC-497A-9C88-DB8AC2D1D51A}",
                                                   KPSObjectDefault::classInfo,
                                                   EDB::GeometryAndPositioning.GetFieldGroup());

KPSObjectDefault::KPSObjectDefault(const QZ::ClassInfo& ownClass) : ModelElementDefault(ownClass) {}

KPSObjectDefault& KPSObjectDefault::operator=(const KPSObjectDefault& other) {
    if (this != &other) {
        // Taken before the base part is assigned and released at the end of the block, so the
        // changes of the base and of this class both happen under one guard. Assigning an object
        // to itself does not get here and announces nothing.
        const NotificationGuard guard(*this);
        ModelElementDefault::operator=(other);
        // Goes through Assign instead of copying the struct, because Assign finds and announces
        // the fields that differ.
        Assign(other.values);
    }
    return *this;
}

// Resets by assigning a fresh Values, so fields that already have their default are not announced
// by this class. The guard spans the reset of the base too.
void KPSObjectDefault::Init() {
    const NotificationGuard guard(*this);
    ModelElementDefault::Init();
    Assign(Values{});
}

// Replaces all values at once and sends at most one mask for them. If `newValues` differs just in
// the level, 3.0 against 0.0, the mask gets Level and OpLevel; if nothing differs, observers are
// not called.
void KPSObjectDefault::Assign(const Values& newValues) {
    // The loop only adds fields, so this relies on GetFieldMask handing out an empty mask; a field
    // already set in it would be announced as changed.
    const QZ::Ref<XQUtil::FieldMask, QZ::Counter> changed = GetFieldMask();
    for (const FieldEntry& entry : GetFieldTable()) {
        if (!entry.equal(values, newValues)) {
            changed->SetField(*entry.field);
        }
    }
    // Must come after the loop, which compares the old values with the new ones, and before the
    // notice, so that an observer that reads this object sees the new state.
    values = newValues;
    if (!changed->IsEmpty()) {
        NotifyObservers(*changed);
    }
}

// The common path of the single setters. An equal value returns early, with no write and no
// notice. For the double members this is plain `==`, so a NaN never counts as equal and is
// announced each time it is set.
template <auto Member, class T>
void KPSObjectDefault::SetValue(const T& value) {
    if (values.*Member == value) {
        return;
    }
    // Only the one member changes, so only the fields that hold it are announced.
    values.*Member = value;
    const QZ::Ref<XQUtil::FieldMask, QZ::Counter> changed = GetFieldMask();
    for (const FieldEntry& entry : GetFieldTable()) {
        // Finds the fields through the address of the member, so a setter need not name them. The
        // member must have a row in the table: without one the mask would stay empty and would
        // still be sent, as there is no IsEmpty test here like the one in Assign.
        if (entry.holds(values, &(values.*Member))) {
            changed->SetField(*entry.field);
        }
    }
    NotifyObservers(*changed);
}

void KPSObjectDefault::SetLayer(const ADB::AttributeIndex& layer) {
    SetValue<&Values::layer>(layer);
}

void KPSObjectDefault::SetHomeStory(Int16 homeStory) {
    SetValue<&Values::homeStory>(homeStory);
}

void KPSObjectDefault::SetLevel(double level) {
    SetValue<&Values::level>(level);
}

void KPSObjectDefault::SetFixPoint(Int32 fixPoint) {
    SetValue<&Values::fixPoint>(fixPoint);
}

void KPSObjectDefault::SetOnePen(bool value) {
    SetValue<&Values::onePen>(value);
}

void KPSObjectDefault::SetPen(Int16 pen) {
    SetValue<&Values::pen>(pen);
}

void KPSObjectDefault::SetUseSymbMaterial(bool value) {
    SetValue<&Values::useSymbMaterial>(value);
}

void KPSObjectDefault::SetMaterial(const ADB::AttributeIndex& material) {
    SetValue<&Values::material>(material);
}

void KPSObjectDefault::SetUseSymbLineType(bool value) {
    SetValue<&Values::useSymbLineType>(value);
}

void KPSObjectDefault::SetLineType(const ADB::AttributeIndex& lineType) {
    SetValue<&Values::lineType>(lineType);
}

void KPSObjectDefault::SetUseSymbSectAttrs(bool value) {
    SetValue<&Values::useSymbSectAttrs>(value);
}

void KPSObjectDefault::SetSideFill(const ADB::AttributeIndex& fill) {
    SetValue<&Values::sideFill>(fill);
}

void KPSObjectDefault::SetContourPen(Int16 pen) {
    SetValue<&Values::contourPen>(pen);
}

void KPSObjectDefault::SetSideFillPen(Int16 pen) {
    SetValue<&Values::sideFillPen>(pen);
}

void KPSObjectDefault::SetSideFillBGPen(Int16 pen) {
    SetValue<&Values::sideFillBGPen>(pen);
}

// Despite its name this sets `visibilityOnStories`, and observers are told of the field
// VisibilityOnStories.
void KPSObjectDefault::SetShowContour(const OnStoryVisibility& visibility) {
    SetValue<&Values::visibilityOnStories>(visibility);
}

void KPSObjectDefault::SetAutoOnStoryVisibility(bool value) {
    SetValue<&Values::autoOnStoryVisibility>(value);
}

void KPSObjectDefault::SetReflected(bool reflected) {
    SetValue<&Values::reflected>(reflected);
}

void KPSObjectDefault::SetAngle(double angle) {
    SetValue<&Values::angle>(angle);
}

void KPSObjectDefault::SetXRatioOrSize(double value) {
    SetValue<&Values::xRatioOrSize>(value);
}

void KPSObjectDefault::SetYRatioOrSize(double value) {
    SetValue<&Values::yRatioOrSize>(value);
}

void KPSObjectDefault::SetUseXYFixSize(bool value) {
    SetValue<&Values::useXYFixSize>(value);
}

// Changes the id alone. The parameters stay as they are and are set by a call of their own, which
// is announced as another field.
void KPSObjectDefault::SetLibPartId(const LM::LibPartId& libPartId) {
    SetValue<&Values::libPartId>(libPartId);
}

// Null parameters are refused while a library part is set: the call returns false, changes nothing
// and notifies nobody. To clear both, set a null LibPartId first and null parameters second; the
// other order fails at this test. True means accepted, also when the parameters were equal and
// nothing had to change.
bool KPSObjectDefault::SetParameters(const KPS::Parameters& parameters) {
    if (parameters.IsNull() && !values.libPartId.IsNull()) {
        return false;
    }
    SetValue<&Values::parameters>(parameters);
    return true;
}

// Announced as LibraryPartData, the same field that SetParameters announces. Outside a guard, a
// caller that changes both members makes two NotifyObservers calls with that field.
void KPSObjectDefault::SetCreatorToolUnID(const QZ::UnID& creatorToolUnID) {
    SetValue<&Values::creatorToolUnID>(creatorToolUnID);
}

void KPSObjectDefault::SetInfoString(const QZ::UniString& infoString) {
    SetValue<&Values::infoString>(infoString);
}

void KPSObjectDefault::IncrementInfoNum() {
    // Works on a copy. Were the stored string changed in place, SetInfoString would compare it
    // with itself, find it equal and return without a notice.
    QZ::UniString next = values.infoString;
    // Qualified, since the function of this name in the present class takes no argument.
    DefaultElem::IncrementInfoNum(next);
    SetInfoString(next);
}

// Calls one observer for the fields in `changed`. The base part goes first and gets `further` as
// well, which is not looked at here. The callbacks below run in a fixed order, whatever the order
// of the changes. Fields without a callback here, such as Pen or Angle, reach an observer at most
// through the base call.
void KPSObjectDefault::Notify(EDB::IDefaultObserver* observer, const XQUtil::FieldMask* changed,
                              const XQUtil::FieldMask* further) {
    if (observer == nullptr || changed == nullptr) {
        return;
    }
    ModelElementDefault::Notify(observer, changed, further);
    // An observer need not know this class. One that implements just the general interface gives
    // null here and has by then received the base notices.
    auto* kpsObserver = dynamic_cast<IKPSObjectDefaultObserver*>(observer);
    if (kpsObserver == nullptr) {
        return;
    }
    if (changed->IsFieldSet(Layer)) {
        kpsObserver->LayerChanged(*this);
    }
    // OpLevel needs no test of its own: Assign and SetValue set it together with Level, so testing
    // both would report one change twice.
    if (changed->IsFieldSet(Level)) {
        kpsObserver->LevelChanged(*this);
    }
    if (changed->IsFieldSet(HomeStory)) {
        kpsObserver->HomeStoryChanged(*this);
    }
    if (changed->IsFieldSet(InfoString)) {
        kpsObserver->InfoStringChanged(*this);
    }
    if (changed->IsFieldSet(LibPartId)) {
        kpsObserver->LibPartIdChanged(*this);
    }
    if (changed->IsFieldSet(LibraryPartData)) {
        kpsObserver->LibraryPartDataChanged(*this);
    }
}

// Compares the fields in `mask` and works in two ways. Without `differences` it stops at the first
// field that differs. With it, it goes through the whole table and adds each differing field to
// that mask, which is not cleared first. Say the mask holds Level and Pen, the levels are 0.0 and
// 3.0 and the pens are equal: `differences` gains Level, but not OpLevel, which was not asked for,
// and the result is Different.
EDB::DefaultElem::CompareResult KPSObjectDefault::CompareInternal(const EDB::DefaultElem& other,
                                                                  const XQUtil::FieldMask& mask,
                                                                  XQUtil::FieldMask* differences) const {
    const auto* kps = dynamic_cast<const KPSObjectDefault*>(&other);
    // An object of another class shares none of these values, so the answer is Equal, and the base
    // comparison does not run either.
    if (kps == nullptr) {
        return Equal;
    }
    CompareResult result = ModelElementDefault::CompareInternal(other, mask, differences);
    // A difference found by the base settles the answer only if no list is wanted; otherwise the
    // fields of this class still have to be added to it.
    if (result == Different && differences == nullptr) {
        return Different;
    }
    for (const FieldEntry& entry : GetFieldTable()) {
        // The mask is tested first, so values of fields that were not asked for are not compared.
        if (!mask.IsFieldSet(*entry.field) || entry.equal(values, kps->values)) {
            continue;
        }
        if (differences == nullptr) {
            return Different;
        }
        differences->SetField(*entry.field);
        result = Different;
    }
    return result;
}

// Takes over the fields in `mask` and leaves the others as they are. A source of another class, or
// this object itself, is ignored before the base part is copied.
void KPSObjectDefault::CopyInternal(const EDB::DefaultElem& source, const XQUtil::FieldMask& mask) {
    const auto* kps = dynamic_cast<const KPSObjectDefault*>(&source);
    if (kps == nullptr || kps == this) {
        return;
    }
    ModelElementDefault::CopyInternal(source, mask);
    // The chosen values are gathered in a copy, so that Assign can compare them with the untouched
    // old ones. Copied straight into `values`, they would show no difference and nobody would be
    // told. With a mask of OpLevel alone and a source level of 3.0 over 0.0, the level is copied,
    // and Assign announces both OpLevel and Level, because they share the member.
    Values next = values;
    for (const FieldEntry& entry : GetFieldTable()) {
        if (mask.IsFieldSet(*entry.field)) {
            entry.copy(next, kps->values);
        }
    }
    Assign(next);
}

// Moves the attribute indices to the numbering of `table`. The values are written directly,
// without SetValue, so this function sends no notice for them.
void KPSObjectDefault::ReindAttr(const ADB::IAttributeNewIndexTable& table) {
    ModelElementDefault::ReindAttr(table);
    const auto renumber = [&](ADB::AttributeTypeId type, ADB::AttributeIndex& index) {
        // An invalid answer leaves the old index in place. If the table answers 40 for layer 12,
        // the layer becomes 40; if it answers with an invalid index, it stays 12. The type goes
        // along with the index because the same number may stand for a layer and for a fill.
        if (const ADB::AttributeIndex renumbered = table.GetNewIndex(type, index); renumbered.IsValid()) {
            index = renumbered;
        }
    };
    renumber(XQAttr::idLayer, values.layer);
    renumber(XQAttr::idMaterial, values.material);
    renumber(XQAttr::idLineType, values.lineType);
    renumber(XQAttr::idFill, values.sideFill);
}

// Reports the same four pairs of type and index that ReindAttr renumbers; an attribute member
// added to one belongs in the other. The useSymb flags are not consulted: the material is reported
// even while useSymbMaterial is set.
void KPSObjectDefault::CollectUsedAttrs(ADB::IUsedAttrCollection& collection) const {
    ModelElementDefault::CollectUsedAttrs(collection);
    collection.Add(XQAttr::idLayer, values.layer);
    collection.Add(XQAttr::idMaterial, values.material);
    collection.Add(XQAttr::idLineType, values.lineType);
    collection.Add(XQAttr::idFill, values.sideFill);
}

void KPSObjectDefault::CollectUsedPens(ADB::IUsedPenCollection& collection) const {
    ModelElementDefault::CollectUsedPens(collection);
    // Adds the four pens one by one, repeats included: pens 1, 1, 7 and 1 make four Add calls. The
    // `onePen` flag does not shorten the list.
    for (const Int16 pen : {values.pen, values.contourPen, values.sideFillPen, values.sideFillBGPen}) {
        collection.Add(pen);
    }
}

}  // namespace XQElem
