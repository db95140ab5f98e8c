#pragma once

#include "Connector/ConnectorEnums.hpp"
#include "Export.hpp"
#include "MEPElement/MEPElementDefault.hpp"

namespace MEPElem {

/// Hears of the changes of segment tool settings; adds nothing to the MEP observer.
class MEP_API ISegmentDefaultObserver : public IMEPElementDefaultObserver {
protected:
    ISegmentDefaultObserver() = default;
    ISegmentDefaultObserver(const ISegmentDefaultObserver&) = default;
    ISegmentDefaultObserver& operator=(const ISegmentDefaultObserver&) = default;
    ~ISegmentDefaultObserver() override = default;
};

/// The tool-settings base of segments. It has no members: shape, width and height are columns 21, 12 and 13
/// of the two end rows of "MEP_NumConnectionData" in the main-symbol parameters. Getters read row 1, setters
/// write rows 1 and 2.
class MEP_API SegmentDefault : public MEPElementDefault {
public:
    /// "SegmentDefault", version 1.0; object state "width" and "height".
    static QZ::ClassInfo classInfo;
    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }
    /// A new mask of this class: a copy of `source`, or an empty mask.
    static QZ::Owner<XQUtil::FieldMask> FieldMaskFunction(const XQUtil::FieldMask* source);

    ~SegmentDefault() override;

    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }
    /// Nothing of its own.
    void Init() override;

    void Attach(ISegmentDefaultObserver& observer) { MEPElementDefault::Attach(observer); }
    void Detach(ISegmentDefaultObserver& observer) { MEPElementDefault::Detach(observer); }
    using MEPElementDefault::Attach;
    using MEPElementDefault::Detach;

    ConnectorShape GetShape() const;
    /// Metres; the diameter of a circular segment.
    double GetWidth() const;
    double GetHeight() const;
    /// Each changes nothing for a value within 1e-5 of the stored one (the shape: an equal one); otherwise
    /// sets "SetProgram" and stores the value in rows 1 and 2, which tells the observers.
    void SetShape(ConnectorShape shape);
    void SetWidth(double width);
    void SetHeight(double height);

    /// The base's values, then UpdateAddpar, announced once with the full mask. The owners of segment
    /// settings assign them through this class.
    SegmentDefault& operator=(const SegmentDefault& other);

    /// No MEP domain at this level.
    XQAttr::MEPDomain GetDomain() const override;
    QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetFullFieldMask() const override;
    QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetFieldMask() const override;
    QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetComparisonMask() const override;

    /// The base's state with "width" and "height", which restoring reads back: a circular segment keeps its
    /// diameter under both.
    QZ::ErrorStatus Store(QZ::ObjectState& os) const override;

protected:
    /// Adds a number to a state being stored; an error that names the key when the state has it already.
    static QZ::ErrorStatus AddNumber(QZ::ObjectState& os, const char* key, double value);

    explicit SegmentDefault(const QZ::ClassInfo& ownClass);
    SegmentDefault(const SegmentDefault& other);

    /// The base's values, then width and height: a circular segment takes both from "height".
    QZ::ErrorStatus RestoreValidated(const QZ::ObjectState& os) override;
    /// Only from other segment settings; then UpdateAddpar.
    void CopyInternal(const EDB::DefaultElem& source, const XQUtil::FieldMask& mask) override;
    /// Different only when the base finds settings of this kind different; 0 (Equal) for another kind.
    CompareResult CompareInternal(const EDB::DefaultElem& other, const XQUtil::FieldMask& mask,
                                  XQUtil::FieldMask* differences) const override;
    void Notify(EDB::IDefaultObserver* observer, const XQUtil::FieldMask* changed,
                const XQUtil::FieldMask* further) override;

private:
    /// Stores the value in a column of rows 1 and 2, after setting "SetProgram".
    void SetEndRowsNumber(int column, double value);
};

}  // namespace MEPElem
