/*
 * Follows a field change from the data that holds it to the observers of that data and on to the
 * observers of the settings around it. LineAttributes announces its changes,
 * ObservableFieldBasedData passes them to attached LineObservers at once, and the transmitter in
 * RunSettings turns them into changes of the settings under LineSubMaskId. The tests cover the
 * choice of change kinds, the lifetimes of source and observer, and the different timing of the
 * two routes while a NotificationGuard is held.
 */
#include <gtest/gtest.h>

#include "TestSettings.hpp"
#include "ToolSettings/DefaultChangedCallerByFieldInSubMask.hpp"
#include "ToolSettings/DefaultElemChanges.hpp"
#include "ToolSettings/FieldBasedData.hpp"

namespace {

using Testing::RecordingObserver;
using XQUtil::Field;
using XQUtil::FieldChangeKind;

/// Field-based data of the test: a pen, announced as a core change, and a derived line weight.
class LineAttributes : public XQUtil::FieldBasedDataT<LineAttributes>, public XQUtil::FieldBasedData {
public:
    static QZ::ClassInfo classInfo;
    static const Field Pen;
    static const Field Weight;
    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }

    QZ::Array<const Field*> GetAllFields() const override { return GetAllFieldsStatic(); }
    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }

    Int16 GetPen() const { return pen; }
    // Setting an equal value announces nothing. Otherwise the pen is stored and announced before
    // the weight is derived, so an observer called for Pen still finds the old weight. SetPen(3)
    // on new data announces Pen, then sets the weight to about 0.3 and announces Weight.
    void SetPen(Int16 value) {
        if (value != pen) {
            pen = value;
            ProcessCoreChange(Pen);
            weight = pen * 0.1;
            ProcessDerivedChange(Weight);
        }
    }

private:
    Int16 pen = 1;
    double weight = 0.1;
};

// The class info is defined ahead of the fields because statics of one source file are initialised
// in order, and both fields are constructed with it.
QZ::ClassInfo LineAttributes::classInfo("Testing::LineAttributes",
                                        {QZ::Guid("{3B6E9A14-7D2C-4F85-A0B3-5C8E1D4F7A92}")});
const Field LineAttributes::Pen("{A07C3E58-1B9D-4A62-8F4E-2D7B5C9A1E36}", LineAttributes::classInfo);
const Field LineAttributes::Weight("{D29F6B71-4E3A-4C08-B5D1-8A2E6F3C9B47}", LineAttributes::classInfo);

class LineObserver : public XQUtil::FieldBasedEventObserver<LineAttributes> {
public:
    using FieldBasedEventObserver::FieldBasedEventObserver;
    void FieldChanged(const LineAttributes& /*data*/, const Field& field) override {
        // Fields are kept by address, so the tests compare identity; the static fields outlive
        // each observer.
        changed.push_back(&field);
    }
    void SourceDestroyed(const XQUtil::FieldBasedEventSource<LineAttributes>& /*source*/) override { ++ends; }

    QZ::Array<const Field*> changed;
    int ends = 0;
};

/// Tool settings that hold line attributes as observable field-based data.
class RunSettings : public XQElem::ModelElementDefault {
public:
    static QZ::ClassInfo classInfo;
    static const XQUtil::SubFieldMaskId LineSubMaskId;

    RunSettings() : ModelElementDefault(classInfo), transmitter(lines) {
        // The transmitter is built on lines, so lines has to stay declared before it: members are
        // constructed in that order and destroyed in reverse.
        transmitter.Register(
            std::make_unique<XQElem::DefaultChangedCallerByFieldInSubMask>(*this, LineSubMaskId));
    }

    QZ::Owner<QZ::Object> Clone() const override { return nullptr; }

    XQUtil::ObservableFieldBasedData<LineAttributes> lines;
    XQUtil::FieldBasedNotificationTransmitter<LineAttributes> transmitter;
};

QZ::ClassInfo RunSettings::classInfo("Testing::RunSettings",
                                     {QZ::Guid("{62E1A8C4-9F3B-4D57-8C0A-1B4D7E2F6A39}"),
                                      XQElem::ModelElementDefault::GetClassInfoStatic()});
const XQUtil::SubFieldMaskId RunSettings::LineSubMaskId("{B84D2F97-3C6A-4E15-9D7B-0E5A8C1F4B63}",
                                                        RunSettings::classInfo, LineAttributes::classInfo);

}  // namespace

TEST(FieldBasedDataTest, ObservableDataTellsItsObserversAtOnceOfTheKindsTheyChose) {
    XQUtil::ObservableFieldBasedData<LineAttributes> lines;
    LineObserver everything;
    LineObserver coreOnly(XQUtil::FieldBasedEventObserverBase::Interest::CoreChanges);
    lines.GetEventSource().Attach(everything);
    lines.GetEventSource().Attach(coreOnly);

    lines.SetPen(3);
    // The repeated value must add no entries to either list.
    lines.SetPen(3);

    EXPECT_EQ(everything.changed, (QZ::Array<const Field*>{&LineAttributes::Pen, &LineAttributes::Weight}));
    EXPECT_EQ(coreOnly.changed, QZ::Array<const Field*>{&LineAttributes::Pen});

    // A copy observes nothing, and plain data tells no one.
    XQUtil::ObservableFieldBasedData<LineAttributes> copy(lines);
    // Attachments stay with the original: had the copy taken them over, this call would raise the
    // count from 2 to 4.
    copy.SetPen(5);
    LineAttributes plain;
    plain.SetPen(7);
    EXPECT_EQ(everything.changed.size(), 2u);
}

TEST(FieldBasedDataTest, AnObserverHearsWhenItsSourceGoesAwayAndLeavesWhenItDoes) {
    LineObserver observer;
    {
        XQUtil::ObservableFieldBasedData<LineAttributes> lines;
        lines.GetEventSource().Attach(observer);
        {
            LineObserver shortLived;
            lines.GetEventSource().Attach(shortLived);
        }
        // shortLived is already destroyed here, so it must have detached itself; otherwise the
        // source would call a dead observer.
        lines.SetPen(2);
        EXPECT_EQ(observer.changed.size(), 2u);
    }
    // observer is declared outside the block, so it is still alive to be told when lines is
    // destroyed.
    EXPECT_EQ(observer.ends, 1);
}

TEST(FieldBasedDataTest, FieldChangesReachTheObserversOfTheSettingsUnderTheSubMask) {
    RunSettings settings;
    EDB::DefaultElemChagesType<RunSettings, XQElem::IModelElementDefaultObserver> collector;
    settings.Attach(collector);
    LineObserver direct;
    settings.lines.GetEventSource().Attach(direct);
    {
        // While the guard lives, the settings hold back their own notifications. The direct
        // observer has both fields by then, and the collector gets them when the guard goes at the
        // end of the block.
        const EDB::DefaultElem::NotificationGuard guard(settings);
        settings.lines.SetPen(4);
        EXPECT_EQ(direct.changed.size(), 2u)
            << "field-based data does not wait for the guard of its settings";
        EXPECT_TRUE(collector.GetChanges().IsEmpty());
    }
    const XQUtil::FieldMask& lineChanges = collector.GetChanges().GetSubMask(RunSettings::LineSubMaskId);
    EXPECT_TRUE(lineChanges.IsFieldSet(LineAttributes::Pen));
    EXPECT_TRUE(lineChanges.IsFieldSet(LineAttributes::Weight));
    EXPECT_EQ(collector.GetChanges().GetFieldGuids().size(), 0u) << "nothing outside the sub-mask";
}
