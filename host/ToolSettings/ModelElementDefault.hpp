/*
 * Declares the layer between XQElementDefault and the settings of single tools: it narrows which
 * observers may attach and gives derived classes a stored record at this level. It adds no data
 * members. The constructors are protected, so objects exist only as part of a derived class, which
 * passes its own ClassInfo up through the chain.
 */
#pragma once

#include "ToolSettings/XQElementDefault.hpp"

namespace XQElem {

/// The observer interface of the tool settings of model elements. Classes of settings derive their own.
class IModelElementDefaultObserver : public virtual EDB::IDefaultObserver {
protected:
    // Protected copying and destruction keep callers from slicing an observer or deleting it
    // through this interface.
    IModelElementDefaultObserver() = default;
    IModelElementDefaultObserver(const IModelElementDefaultObserver&) = default;
    IModelElementDefaultObserver& operator=(const IModelElementDefaultObserver&) = default;
    ~IModelElementDefaultObserver() override = default;
};

/// The tool settings of elements of the 3D model, the base of every element tool's settings.
class ModelElementDefault : public XQElementDefault {
public:
    static QZ::ClassInfo classInfo;
    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }

    // Hides the base's Attach, so that through this type only observers of the narrower interface
    // are accepted.
    void Attach(IModelElementDefaultObserver& observer) { DefaultElem::Attach(observer); }
    void Detach(IModelElementDefaultObserver& observer) { DefaultElem::Detach(observer); }

    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;
    QZ::ErrorCode WriteXML(QZ::XMLOChannel& ox, const QZ::UniString& name = {},
                           Int32 flags = 0) const override;
    QZ::ErrorCode ReadXML(QZ::XMLIChannel& ix) override;

protected:
    // ownClass comes from the derived class and is passed on unchanged; classInfo describes this
    // level only.
    explicit ModelElementDefault(const QZ::ClassInfo& ownClass) : XQElementDefault(ownClass) {}
    ModelElementDefault(const ModelElementDefault& other) = default;
    ModelElementDefault& operator=(const ModelElementDefault& other) = default;

    void Notify(EDB::IDefaultObserver* observer, const XQUtil::FieldMask* changed,
                const XQUtil::FieldMask* further) override;
    CompareResult CompareInternal(const EDB::DefaultElem& other, const XQUtil::FieldMask& mask,
                                  XQUtil::FieldMask* differences) const override;
    void CopyInternal(const EDB::DefaultElem& source, const XQUtil::FieldMask& mask) override;
    void PickupDefaultsInternal(const ODB::ConstRef<EDB::GeneralElem>& element,
                                const XQUtil::FieldMask& mask) override;
};

}  // namespace XQElem
