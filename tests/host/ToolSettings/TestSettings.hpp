/*
 * Declares pipe settings with nozzle settings nested inside, a class derived from them and an
 * observer that records notifications. The pipe settings own their nozzle by value and pass Init,
 * Read, Write, comparing and copying on to it. A setter reports its field when the value changes,
 * and RecordingObserver keeps what it is told for later checks. Each settings class has its own
 * static class info, which its GetClassInfo returns.
 */
#pragma once

#include "ToolSettings/ModelElementDefault.hpp"

namespace Testing {

class PipeSettings;

/// Hears of the changes of pipe settings, field by field.
class IPipeSettingsObserver : public XQElem::IModelElementDefaultObserver {
public:
    // Empty rather than pure, so an observer that does not care about the width need not override
    // it.
    virtual void WidthChanged(const PipeSettings& /*settings*/) {}
};

/// Settings held inside pipe settings: the sub-default of the fixture.
class NozzleSettings : public XQElem::ModelElementDefault {
public:
    static QZ::ClassInfo classInfo;
    static const XQUtil::Field Diameter;

    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }

    // Init replaces the 0.0 of the member initialiser with 0.1, so default construction ends with
    // 0.1.
    NozzleSettings() : ModelElementDefault(classInfo) { NozzleSettings::Init(); }

    QZ::Owner<QZ::Object> Clone() const override { return std::make_unique<NozzleSettings>(*this); }
    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }
    void Init() override;

    double GetDiameter() const { return diameter; }
    void SetDiameter(double value);

    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;

protected:
    CompareResult CompareInternal(const EDB::DefaultElem& other, const XQUtil::FieldMask& mask,
                                  XQUtil::FieldMask* differences) const override;
    void CopyInternal(const EDB::DefaultElem& source, const XQUtil::FieldMask& mask) override;

private:
    double diameter = 0.0;
};

/// Tool settings of a small pipe tool: a width, a label and the nozzle settings as a sub-default.
/// Version 1.1; version 1.0 had no label.
class PipeSettings : public XQElem::ModelElementDefault {
public:
    static QZ::ClassInfo classInfo;
    static const XQUtil::Field Width;
    static const XQUtil::Field Label;
    static const XQUtil::SubFieldMaskId NozzleSubMaskId;
    static constexpr const char* DefaultLabel = "Pipe - 001";

    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }

    // Delegates to the protected constructor, which sets the defaults and attaches the nozzle.
    PipeSettings() : PipeSettings(classInfo) {}
    PipeSettings(const PipeSettings& other);
    PipeSettings& operator=(const PipeSettings& other);

    QZ::Owner<QZ::Object> Clone() const override { return std::make_unique<PipeSettings>(*this); }
    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }
    void Init() override;

    double GetWidth() const { return width; }
    void SetWidth(double value);
    QZ::UniString GetInfoString() const override { return label; }
    void SetInfoString(const QZ::UniString& value) override;
    void IncrementInfoNum() override;

    // Gives access to the member itself: a change made through it uses the nozzle's own setters,
    // not those of the pipe settings. The reference must not outlive this object.
    NozzleSettings& GetNozzle() { return nozzle; }
    const NozzleSettings& GetNozzle() const { return nozzle; }

    void EnumerateDirectSubDefaults(const std::function<void(EDB::DefaultElem&)>& function) override;
    void EnumerateDirectSubDefaultsConst(
        const std::function<void(const EDB::DefaultElem&)>& function) const override;
    bool GetSubDefaultFieldMaskId(const EDB::DefaultElem& subDefault,
                                  XQUtil::SubFieldMaskId& id) const override;

    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;

protected:
    // For derived classes, which hand in their own class info in place of that of PipeSettings.
    explicit PipeSettings(const QZ::ClassInfo& ownClass);

    void Notify(EDB::IDefaultObserver* observer, const XQUtil::FieldMask* changed,
                const XQUtil::FieldMask* further) override;
    CompareResult CompareInternal(const EDB::DefaultElem& other, const XQUtil::FieldMask& mask,
                                  XQUtil::FieldMask* differences) const override;
    void CopyInternal(const EDB::DefaultElem& source, const XQUtil::FieldMask& mask) override;

private:
    double width = 0.0;
    QZ::UniString label;
    // Held by value, so it is copied and destroyed with the pipe settings. A constructor that
    // builds it has to attach it as well.
    NozzleSettings nozzle;
};

/// Pipe settings with one more field, for masks across a class chain.
class InsulatedPipeSettings : public PipeSettings {
public:
    static QZ::ClassInfo classInfo;
    // A field for masks alone: the class holds no value for it.
    static const XQUtil::Field Thickness;

    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }

    InsulatedPipeSettings() : PipeSettings(classInfo) {}

    // The implicit copy constructor runs that of PipeSettings, so the clone attaches its own
    // nozzle.
    QZ::Owner<QZ::Object> Clone() const override { return std::make_unique<InsulatedPipeSettings>(*this); }
    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }
};

/// Records what observers of pipe settings are told.
class RecordingObserver : public IPipeSettingsObserver {
public:
    struct Call {
        // Not owned: the pointer tells who sent the call and may be followed only while that
        // object lives. The mask beside it is a copy and stays valid.
        const EDB::DefaultElem* sender;
        XQUtil::FieldMask changes;
    };

    void DefaultChanged(const EDB::DefaultElem& sender, const XQUtil::FieldMask& changes) override {
        calls.push_back({&sender, changes});
    }
    // Counted apart from calls, so a test can tell the width notification from the general one.
    void WidthChanged(const PipeSettings& /*settings*/) override { ++widthCalls; }

    QZ::Array<Call> calls;
    int widthCalls = 0;
};

}  // namespace Testing
