/*
 * Holds the tool settings shared by rigid segments without any data member of its own: the
 * straight length and the end wall thickness are looked up in the main-symbol parameters at each
 * call. Setters fetch these parameters, change them and hand them back through
 * SetMainSymbParameters. Storing and restoring run the segment's part first and then pass the
 * length through the object state; the two WithWallThickness methods extend that for derived
 * settings. Assignment and CopyInternal both bring in the segment's values before they call
 * UpdateAddpar.
 */
#include "RigidSegment/RigidSegmentDefault.hpp"

#include "AddParWrapper.hpp"
#include "Foundation/ObjectState.hpp"
#include "ModelElements/Markers.hpp"
#include "PartRuntime/Parameters.hpp"
#include "Port/MEPPortParameters.hpp"
#include "Registration/ValueClassForms.hpp"
#include "RigidSegment/RigidSegmentVariantSchema.hpp"
#include "Segment/SettingsSchema.hpp"

namespace MEPElem {

namespace {

constexpr const char* StraightLength = "MEP_StraightLength";
// The same length goes by two names: StraightLength in the parameters, this key in the object
// state. Changing the key would make the length in states already stored go unread.
constexpr const char* LengthKey = "length";

constexpr const char* WallThicknessKey = "wallThickness";
constexpr int BeginRow = 1;
constexpr int EndRow = 2;

/// The class's own field; each domain's schema adds those of its bases.
const QZ::ObjectState::Schema& GetOwnSchema() {
    static const QZ::ObjectState::Schema schema{
        {.key = LengthKey,
         .type = QZ::ObjectState::Type::Real,
         .optionality = QZ::ObjectState::Optionality::Optional},
    };
    return schema;
}

}  // namespace

QZ::ClassInfo RigidSegmentDefault::classInfo = BuildSegmentDefaultClassInfo(
    "RigidSegmentDefault", QZ::Guid("{F98C9694-A136-40ED-8058-5C43AC92F8A0}"), QZ::ClassVersion{1, 0},
    XQUtil::ClassSinceVQ27, QZ::ObjectStateSchema(&GetOwnSchema()), *SegmentDefault::GetClassInfoStatic(),
    XQUtil::FieldMaskProperty(&RigidSegmentDefault::FieldMaskFunction, "FieldMaskFunction"));

QZ::Owner<XQUtil::FieldMask> RigidSegmentDefault::FieldMaskFunction(const XQUtil::FieldMask* source) {
    return XQUtil::MakeFieldMask<RigidSegmentDefault>(source);
}

RigidSegmentDefault::RigidSegmentDefault(const QZ::ClassInfo& ownClass) : SegmentDefault(ownClass) {}
RigidSegmentDefault::RigidSegmentDefault(const RigidSegmentDefault& other) = default;
RigidSegmentDefault::~RigidSegmentDefault() = default;

RigidSegmentDefault& RigidSegmentDefault::operator=(const RigidSegmentDefault& other) {
    if (this == &other) {
        return *this;
    }
    // Taken before the base assignment and held until return, so the changes below all fall within
    // its lifetime. Self-assignment has left earlier and announces nothing.
    const NotificationGuard guard(*this);
    SegmentDefault::operator=(other);
    UpdateAddpar();
    NotifyObservers(XQUtil::FieldMask::Full(&classInfo));
    return *this;
}

void RigidSegmentDefault::Init() {}

double RigidSegmentDefault::GetLength() const {
    return AddParWrapper::GetDouble(GetMainSymbParameters(), StraightLength);
}

void RigidSegmentDefault::SetLength(double length) {
    KPS::Parameters parameters = GetMainSymbParameters();
    AddParWrapper::SetDouble(parameters, StraightLength, length);
    SetMainSymbParameters(parameters);
}

const QZ::HashSet<QZ::UniString>& RigidSegmentDefault::GetRelevantAddParInCompare() const {
    static const QZ::HashSet<QZ::UniString> names{QZ::UniString("MEP_InsShow"),
                                                  QZ::UniString("MEP_InsThickness"),
                                                  QZ::UniString("MEP_CoveredCableTray")};
    return names;
}

XQAttr::MEPDomain RigidSegmentDefault::GetDomain() const {
    return XQAttr::MEPDomain::None;
}

QZ::Ref<XQUtil::FieldMask, QZ::Counter> RigidSegmentDefault::GetFullFieldMask() const {
    return XQUtil::CreateFieldMask(&classInfo, &XQUtil::FieldMask::FullOf(&classInfo));
}

QZ::Ref<XQUtil::FieldMask, QZ::Counter> RigidSegmentDefault::GetComparisonMask() const {
    // The qualified call bypasses overrides, so a derived class that changes GetFullFieldMask
    // keeps this comparison mask unless it overrides this method too.
    return RigidSegmentDefault::GetFullFieldMask();
}

QZ::Ref<XQUtil::FieldMask, QZ::Counter> RigidSegmentDefault::GetFieldMask() const {
    return XQUtil::CreateFieldMask(&classInfo);
}

QZ::ErrorStatus RigidSegmentDefault::RestoreValidated(const QZ::ObjectState& os) {
    if (QZ::ErrorStatus status = SegmentDefault::RestoreValidated(os); !status.IsOk()) {
        return status;
    }
    // A length that cannot be got leaves the present one in place and is not an error, in keeping
    // with the optional field in the schema.
    if (double length = 0.0; !QZ::Failed(os.Get(LengthKey, length))) {
        SetLength(length);
    }
    return {};
}

double RigidSegmentDefault::GetEndRowsWallThickness() const {
    // Only row 1 is read, since SetEndRowsWallThickness writes one value to both: after setting
    // 0.002, rows 1 and 2 hold 0.002 and this answers 0.002.
    return AddParWrapper::GetDoubleArrayOneValue(GetMainSymbParameters(), PortParameter::NumConnectionData,
                                                 BeginRow, PortColumn::WallThickness);
}

void RigidSegmentDefault::SetEndRowsWallThickness(double thickness) {
    KPS::Parameters parameters = GetMainSymbParameters();
    for (const int row : {BeginRow, EndRow}) {
        AddParWrapper::SetDoubleArrayOneValue(parameters, PortParameter::NumConnectionData, row,
                                              PortColumn::WallThickness, thickness);
    }
    SetMainSymbParameters(parameters);
}

QZ::ErrorStatus RigidSegmentDefault::RestoreWithWallThickness(const QZ::ObjectState& os) {
    // Qualified so that a derived RestoreValidated can call this method without being called back
    // from here in a loop.
    if (QZ::ErrorStatus status = RigidSegmentDefault::RestoreValidated(os); !status.IsOk()) {
        return status;
    }
    if (double thickness = 0.0; !QZ::Failed(os.Get(WallThicknessKey, thickness))) {
        SetEndRowsWallThickness(thickness);
    }
    return {};
}

QZ::ErrorStatus RigidSegmentDefault::Store(QZ::ObjectState& os) const {
    if (QZ::ErrorStatus status = SegmentDefault::Store(os); !status.IsOk()) {
        return status;
    }
    return AddNumber(os, LengthKey, GetLength());
}

QZ::ErrorStatus RigidSegmentDefault::StoreWithWallThickness(QZ::ObjectState& os) const {
    if (QZ::ErrorStatus status = RigidSegmentDefault::Store(os); !status.IsOk()) {
        return status;
    }
    return AddNumber(os, WallThicknessKey, GetEndRowsWallThickness());
}

void RigidSegmentDefault::CopyInternal(const EDB::DefaultElem& source, const XQUtil::FieldMask& mask) {
    // Copying from itself or from settings of another kind does nothing and gives no error.
    if (&source == this || dynamic_cast<const RigidSegmentDefault*>(&source) == nullptr) {
        return;
    }
    SegmentDefault::CopyInternal(source, mask);
    UpdateAddpar();
}

EDB::DefaultElem::CompareResult RigidSegmentDefault::CompareInternal(const EDB::DefaultElem& other,
                                                                     const XQUtil::FieldMask& mask,
                                                                     XQUtil::FieldMask* differences) const {
    if (dynamic_cast<const RigidSegmentDefault*>(&other) == nullptr) {
        return Equal;  // another kind is not compared
    }
    // Any answer of the base other than Different comes out as Equal, so callers see just two
    // results.
    return SegmentDefault::CompareInternal(other, mask, differences) == Different ? Different : Equal;
}

void RigidSegmentDefault::Notify(EDB::IDefaultObserver* observer, const XQUtil::FieldMask* changed,
                                 const XQUtil::FieldMask* further) {
    // Without an observer or a changed mask the notice is dropped; `further` is not checked and is
    // passed on as it is.
    if (observer != nullptr && changed != nullptr) {
        SegmentDefault::Notify(observer, changed, further);
    }
}

// Only the thickness is listed here; the length and the other fields come from the class infos,
// given from the variant down to MEPElementDefault. The field is optional, which matches
// RestoreWithWallThickness accepting a state without it.
RigidSegmentVariantSchema::RigidSegmentVariantSchema(const QZ::ClassInfo& variant)
    : SettingsSchema(
          {
              {.key = WallThicknessKey,
               .type = QZ::ObjectState::Type::Real,
               .optionality = QZ::ObjectState::Optionality::Optional},
          },
          {&variant, RigidSegmentDefault::GetClassInfoStatic(), SegmentDefault::GetClassInfoStatic(),
           MEPElementDefault::GetClassInfoStatic()}) {}

}  // namespace MEPElem
