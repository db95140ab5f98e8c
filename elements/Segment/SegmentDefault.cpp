/*
 * Keeps the cross section of segment tool settings inside the main-symbol parameters, so the
 * getters, the setters and the object state all work on the same table. A setter compares with row
 * 1, then fetches the parameters, changes both end rows and stores the whole set back. Store adds
 * width and height to the base's state, and RestoreValidated feeds them through the same setters
 * once the base has restored the parameters. Assignment and copying leave the values to the base
 * and finish with UpdateAddpar.
 */
#include "Segment/SegmentDefault.hpp"

#include <cmath>

#include "AddParWrapper.hpp"
#include "Foundation/ObjectState.hpp"
#include "ModelElements/Markers.hpp"
#include "PartRuntime/Parameters.hpp"
#include "Port/MEPPortParameters.hpp"
#include "Registration/ValueClassForms.hpp"

namespace MEPElem {

namespace {

/// Sizes that differ by no more than this are the same.
constexpr double SizeTolerance = 1e-5;
// Rows of the connection table count from 1, unlike port indices, which start at 0.
constexpr int BeginRow = 1;
constexpr int EndRow = 2;

constexpr const char* WidthKey = "width";
constexpr const char* HeightKey = "height";

/// The class's own fields; each concrete class's schema adds those of its bases.
const QZ::ObjectState::Schema& GetOwnSchema() {
    // A function-local static is built on the first call, so the schema exists when the
    // initializer of classInfo takes its address, and that address stays valid afterwards. Both
    // fields are optional: a state without them still restores.
    static const QZ::ObjectState::Schema schema{
        {.key = WidthKey,
         .type = QZ::ObjectState::Type::Real,
         .optionality = QZ::ObjectState::Optionality::Optional},
        {.key = HeightKey,
         .type = QZ::ObjectState::Type::Real,
         .optionality = QZ::ObjectState::Optionality::Optional},
    };
    return schema;
}

}  // namespace

QZ::ClassInfo SegmentDefault::classInfo = BuildSegmentDefaultClassInfo(
    "SegmentDefault", QZ::Guid("{61D1AF37-E52B-47C1-B2F0-55A0DA4FD7FB}"), QZ::ClassVersion{1, 0},
    XQUtil::ClassSinceVQ27, QZ::ObjectStateSchema(&GetOwnSchema()), *MEPElementDefault::GetClassInfoStatic(),
    XQUtil::FieldMaskProperty(&SegmentDefault::FieldMaskFunction, "FieldMaskFunction"));

QZ::Owner<XQUtil::FieldMask> SegmentDefault::FieldMaskFunction(const XQUtil::FieldMask* source) {
    return XQUtil::MakeFieldMask<SegmentDefault>(source);
}

SegmentDefault::SegmentDefault(const QZ::ClassInfo& ownClass) : MEPElementDefault(ownClass) {}
SegmentDefault::SegmentDefault(const SegmentDefault& other) = default;
SegmentDefault::~SegmentDefault() = default;

SegmentDefault& SegmentDefault::operator=(const SegmentDefault& other) {
    // Self-assignment ends here, without UpdateAddpar and without telling the observers.
    if (this == &other) {
        return *this;
    }
    // The guard must stand before the base assignment so that it spans all the changes below; the
    // observers are then told with the full mask, after UpdateAddpar has run.
    const NotificationGuard guard(*this);
    MEPElementDefault::operator=(other);
    UpdateAddpar();
    NotifyObservers(XQUtil::FieldMask::Full(&classInfo));
    return *this;
}

void SegmentDefault::Init() {}

ConnectorShape SegmentDefault::GetShape() const {
    // The table holds the shape as a plain integer, which is cast without a range check; SetShape
    // writes it with the reverse cast.
    return static_cast<ConnectorShape>(AddParWrapper::GetIntArrayOneValue(
        GetMainSymbParameters(), PortParameter::NumConnectionData, BeginRow, PortColumn::Shape));
}

double SegmentDefault::GetWidth() const {
    return AddParWrapper::GetDoubleArrayOneValue(GetMainSymbParameters(), PortParameter::NumConnectionData,
                                                 BeginRow, PortColumn::Width);
}

double SegmentDefault::GetHeight() const {
    return AddParWrapper::GetDoubleArrayOneValue(GetMainSymbParameters(), PortParameter::NumConnectionData,
                                                 BeginRow, PortColumn::Height);
}

void SegmentDefault::SetShape(ConnectorShape shape) {
    // Only row 1 is compared, so an equal shape there returns before row 2 is looked at.
    if (GetShape() == shape) {
        return;
    }
    const NotificationGuard guard(*this);
    // SetProgram runs before the parameters are fetched. Fetched earlier, they would lack what it
    // sets, and storing them back could undo it.
    SetProgram();
    KPS::Parameters parameters = GetMainSymbParameters();
    for (const int row : {BeginRow, EndRow}) {
        AddParWrapper::SetIntArrayOneValue(parameters, PortParameter::NumConnectionData, row,
                                           PortColumn::Shape, static_cast<int>(shape));
    }
    SetMainSymbParameters(parameters);
}

void SegmentDefault::SetWidth(double width) {
    // With 0.3 stored, 0.300005 differs by 0.000005 and is ignored, while 0.30002 differs by
    // 0.00002 and is written. The comparison is with the stored value, so repeated tiny steps are
    // dropped until their sum exceeds the tolerance.
    if (std::abs(GetWidth() - width) <= SizeTolerance) {
        return;
    }
    SetEndRowsNumber(PortColumn::Width, width);
}

void SegmentDefault::SetHeight(double height) {
    if (std::abs(GetHeight() - height) <= SizeTolerance) {
        return;
    }
    SetEndRowsNumber(PortColumn::Height, height);
}

void SegmentDefault::SetEndRowsNumber(int column, double value) {
    const NotificationGuard guard(*this);
    SetProgram();
    KPS::Parameters parameters = GetMainSymbParameters();
    // Both end rows get the same value, which keeps the two ends of the segment alike; the single
    // store after the loop hands over both changes together.
    for (const int row : {BeginRow, EndRow}) {
        AddParWrapper::SetDoubleArrayOneValue(parameters, PortParameter::NumConnectionData, row, column,
                                              value);
    }
    SetMainSymbParameters(parameters);
}

XQAttr::MEPDomain SegmentDefault::GetDomain() const {
    return XQAttr::MEPDomain::None;
}

QZ::Ref<XQUtil::FieldMask, QZ::Counter> SegmentDefault::GetFullFieldMask() const {
    return XQUtil::CreateFieldMask(&classInfo, &XQUtil::FieldMask::FullOf(&classInfo));
}

QZ::Ref<XQUtil::FieldMask, QZ::Counter> SegmentDefault::GetComparisonMask() const {
    // The qualified call bypasses virtual dispatch: a derived class that overrides
    // GetFullFieldMask does not change the comparison mask unless it overrides this method too.
    return SegmentDefault::GetFullFieldMask();
}

QZ::Ref<XQUtil::FieldMask, QZ::Counter> SegmentDefault::GetFieldMask() const {
    return XQUtil::CreateFieldMask(&classInfo);
}

QZ::ErrorStatus SegmentDefault::AddNumber(QZ::ObjectState& os, const char* key, double value) {
    // A key that is already present is an error and not an overwrite, so a derived class must not
    // store its own "width" or "height" before or after this class does.
    if (QZ::Failed(os.Add(key, QZ::ObjectState::Value(value)))) {
        return {QZ::ErrorCode::BadParameter, "The object state holds \"" + QZ::String(key) + "\" already."};
    }
    return {};
}

QZ::ErrorStatus SegmentDefault::Store(QZ::ObjectState& os) const {
    // The base goes first, and the first failure ends the storing; entries added up to then stay
    // in the state.
    if (QZ::ErrorStatus status = MEPElementDefault::Store(os); !status.IsOk()) {
        return status;
    }
    if (QZ::ErrorStatus status = AddNumber(os, WidthKey, GetWidth()); !status.IsOk()) {
        return status;
    }
    // A circular segment writes its width under both keys, whatever the height column says. With
    // width 0.2 and height 0.0 the state holds 0.2 twice, and restoring then sets both columns to
    // 0.2.
    return AddNumber(os, HeightKey, GetShape() == ConnectorShape::Circular ? GetWidth() : GetHeight());
}

QZ::ErrorStatus SegmentDefault::RestoreValidated(const QZ::ObjectState& os) {
    // The base must restore first: GetShape below reads the restored parameters, and the shape
    // decides which keys are used. The shape has no key of its own here.
    if (QZ::ErrorStatus status = MEPElementDefault::RestoreValidated(os); !status.IsOk()) {
        return status;
    }
    double value = 0.0;
    if (GetShape() == ConnectorShape::Circular) {
        // A circular segment keeps its diameter under "height".
        if (!QZ::Failed(os.Get(HeightKey, value))) {
            SetWidth(value);
            SetHeight(value);
        }
        return {};
    }
    // A missing key is no error; the column keeps what the base restored.
    if (!QZ::Failed(os.Get(WidthKey, value))) {
        SetWidth(value);
    }
    if (!QZ::Failed(os.Get(HeightKey, value))) {
        SetHeight(value);
    }
    return {};
}

void SegmentDefault::CopyInternal(const EDB::DefaultElem& source, const XQUtil::FieldMask& mask) {
    // The type check comes before the base's copy, so a source of another kind leaves even the
    // base's values untouched. Classes derived from SegmentDefault pass it.
    if (&source == this || dynamic_cast<const SegmentDefault*>(&source) == nullptr) {
        return;
    }
    MEPElementDefault::CopyInternal(source, mask);
    UpdateAddpar();
}

EDB::DefaultElem::CompareResult SegmentDefault::CompareInternal(const EDB::DefaultElem& other,
                                                                const XQUtil::FieldMask& mask,
                                                                XQUtil::FieldMask* differences) const {
    // Settings of another kind are not compared: the answer is 0, as every settings class of the family
    // gives.
    if (dynamic_cast<const SegmentDefault*>(&other) == nullptr) {
        return Equal;
    }
    // Any base result other than Different is folded into Equal, so callers get one of two
    // answers.
    return MEPElementDefault::CompareInternal(other, mask, differences) == Different ? Different : Equal;
}

void SegmentDefault::Notify(EDB::IDefaultObserver* observer, const XQUtil::FieldMask* changed,
                            const XQUtil::FieldMask* further) {
    // Without an observer or a mask of changes there is nothing to report. A null `further` is
    // passed on as it is.
    if (observer != nullptr && changed != nullptr) {
        MEPElementDefault::Notify(observer, changed, further);
    }
}

}  // namespace MEPElem
