#pragma once

#include <functional>

#include "AttributeDatabase/AttributeIndex.hpp"
#include "Foundation/ClassInfo.hpp"
#include "Foundation/Containers.hpp"
#include "Foundation/Guid.hpp"
#include "Foundation/Object.hpp"
#include "Foundation/Property.hpp"
#include "Foundation/UnID.hpp"
#include "Foundation/UniString.hpp"
#include "ObjectDatabase/Ref.hpp"
#include "ToolSettings/DefaultObserver.hpp"
#include "ToolSettings/Field.hpp"
#include "ToolSettings/FieldMask.hpp"

namespace QZ {
class XMLIChannel;
class XMLOChannel;
}  // namespace QZ

namespace ADB {
class IAttributeNewIndexTable;
class IUsedAttrCollection;
class IUsedPenCollection;
}  // namespace ADB

namespace EDB {

class GeneralElem;

/// The class property that gives the first host version (as a number such as 26100) that knows a class of
/// tool settings: `EDB::XQElemAvailableFrom(26100, "MEPElementDefaultMinVersion")`.
inline constexpr QZ::PropertyKey<Int32> XQElemAvailableFrom{"XQElemAvailableFrom"};

/// The value that the class or its nearest base gives for XQElemAvailableFrom; none when no class does.
QZ::Optional<Int32> GetAvailableFrom(const QZ::ClassInfo* classInfo);

/// Tool settings: the values from which the host fills new elements, one set per tool. Settings are values of
/// a registered class, not database objects; they are copied, compared, picked up from elements, stored and
/// restored, and they tell their observers of every change.
///
/// Life cycle. A class of settings constructs its members, calls Init, and then AttachToDirectSubDefaults, so
/// that it observes the settings that it holds (its sub-defaults): every change of a sub-default then reaches
/// the observers of its owner with the sub-default's mask under the owner's sub-mask id. Copies take the
/// values, never the observers; the copy constructor of a class attaches the copy to its own sub-defaults.
///
/// Notification. A setter that changes a value calls NotifyObservers with the field's mask. While a
/// NotificationGuard is open the masks are united and delivered once, when the outermost guard closes.
/// Observers may change settings, attach and detach while they are told.
///
/// The base holds an id, the id of its owner and the classification items of the settings. Comparing ignores
/// the id and the owner; copying under a mask never takes them.
class DefaultElem : public QZ::Object, public virtual IDefaultObserver {
public:
    /// Answers of Compare.
    enum CompareResult : Int32 { Equal = 0, Different = 1 };

    class NotificationGuard;

    static QZ::ClassInfo classInfo;
    /// The class of the classification settings, whose fields lie under ClassificationsSubFieldMaskId.
    static QZ::ClassInfo classificationsClassInfo;
    static const XQUtil::SubFieldMaskId ClassificationsSubFieldMaskId;
    /// The classification items (a list of GUIDs), a field of classificationsClassInfo.
    static const XQUtil::Field ClassificationItems;

    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }

    ~DefaultElem() override;

    const QZ::ClassInfo* GetClassInfo() const override { return ownClass; }

    /// Resets every value to that of new settings of the class.
    virtual void Init();

    // Observers.

    /// Attaching an attached observer changes nothing.
    void Attach(IDefaultObserver& observer);
    void Detach(IDefaultObserver& observer);
    bool IsAttached(const IDefaultObserver& observer) const;

    /// Tells every observer of a change, or keeps the masks for later while a guard is open. `further` is a
    /// second mask that some classes of settings pass along to their observers; it may be null.
    void NotifyObservers(const XQUtil::FieldMask& changed, const XQUtil::FieldMask* further = nullptr);
    /// NotifyObservers with a mask of this class that holds one field.
    void NotifyField(const XQUtil::Field& field);
    /// NotifyObservers with the full mask of this class.
    void NotifyAll();

    // Sub-defaults.

    /// Makes this object observe each of its direct sub-defaults.
    void AttachToDirectSubDefaults();
    virtual void EnumerateDirectSubDefaults(const std::function<void(DefaultElem&)>& function);
    virtual void EnumerateDirectSubDefaultsConst(
        const std::function<void(const DefaultElem&)>& function) const;
    /// Gives the sub-mask id under which the masks of this object hold the fields of a direct sub-default;
    /// false, and `id` unchanged, for an object that is none.
    virtual bool GetSubDefaultFieldMaskId(const DefaultElem& subDefault, XQUtil::SubFieldMaskId& id) const;
    /// The same for sub-defaults whose number varies; none here.
    virtual bool GetDynamicSubDefaultFieldMaskId(const DefaultElem& subDefault,
                                                 XQUtil::SubFieldMaskId& id) const;

    // Masks.

    /// A new empty mask of this object's class.
    virtual QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetFieldMask() const;
    /// A new full mask of this object's class.
    virtual QZ::Ref<XQUtil::FieldMask, QZ::Counter> GetFullFieldMask() const;

    // Comparing and copying.

    /// Compares the fields of the full mask.
    CompareResult Compare(const DefaultElem& other) const;
    /// Compares the fields of the mask. With a difference mask, every field that differs is set in it;
    /// without one the comparison may stop at the first difference.
    CompareResult Compare(const DefaultElem& other, const XQUtil::FieldMask& mask,
                          XQUtil::FieldMask* differences = nullptr) const;
    /// Takes the values of the masked fields from `source`; the observers hear of it once.
    void Copy(const DefaultElem& source, const XQUtil::FieldMask& mask);
    /// Takes the masked settings of an existing element, as when a tool takes over a picked element's
    /// settings; the observers hear of it once. A null element is reported and changes nothing.
    void PickupDefaults(const ODB::ConstRef<GeneralElem>& element, const XQUtil::FieldMask& mask);

    // Identity and classification.

    const QZ::Guid& GetId() const { return id; }
    void SetId(const QZ::Guid& newId) { id = newId; }
    /// The id of the element or tool whose settings these are; null when there is none.
    const QZ::Guid& GetOwnerId() const { return ownerId; }
    void SetOwnerId(const QZ::Guid& newOwnerId) { ownerId = newOwnerId; }
    const QZ::Array<QZ::Guid>& GetClassificationItems() const { return classificationItems; }
    void SetClassificationItems(const QZ::Array<QZ::Guid>& items);

    // Texts and attributes that the host asks every class of settings for.

    virtual QZ::UniString GetInfoString() const;
    virtual void SetInfoString(const QZ::UniString& infoString);
    /// Counts the element number in the info string up by one.
    virtual void IncrementInfoNum();
    /// Counts up the last number in the text ("Duct - 009" gives "Duct - 010", "Duct - 999" gives
    /// "Duct - 1000"); a text without digits stays as it is.
    static void IncrementInfoNum(QZ::UniString& infoString);
    /// The tool that made the settings' library-part parameters; the null id when there is none.
    virtual QZ::UnID GetCreatorToolUnID() const;
    /// The pen that the element draws with as a whole; 0 when there is none.
    virtual Int16 GetCommonPen() const;
    /// The layer of the element as a whole; the invalid index when there is none.
    virtual ADB::AttributeIndex GetCommonLayer() const;
    /// Replaces the attribute indices that the table renumbers. The base holds none.
    virtual void ReindAttr(const ADB::IAttributeNewIndexTable& table);
    /// Adds every attribute and pen that the settings use.
    virtual void CollectUsedAttrs(ADB::IUsedAttrCollection& collection) const;
    virtual void CollectUsedPens(ADB::IUsedPenCollection& collection) const;

    // Binary and object-state forms.

    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;
    QZ::ErrorStatus Store(QZ::ObjectState& os) const override;
    /// The XML form: one element per class of the chain, each with its class version, the outermost class
    /// first. The name and the flags are the caller's context, handed on to every part unchanged.
    virtual QZ::ErrorCode WriteXML(QZ::XMLOChannel& ox, const QZ::UniString& name = {},
                                   Int32 flags = 0) const;
    virtual QZ::ErrorCode ReadXML(QZ::XMLIChannel& ix);

protected:
    explicit DefaultElem(const QZ::ClassInfo& ownClass);
    /// Copies the values, not the observers.
    DefaultElem(const DefaultElem& other);
    /// Assigns the values; the observers and open guards stay.
    DefaultElem& operator=(const DefaultElem& other);

    /// Tells one observer of a change. Classes of settings add the calls of their own observer interfaces,
    /// after this one. Nothing happens unless both the observer and the changed mask are given.
    virtual void Notify(IDefaultObserver* observer, const XQUtil::FieldMask* changed,
                        const XQUtil::FieldMask* further);

    virtual CompareResult CompareInternal(const DefaultElem& other, const XQUtil::FieldMask& mask,
                                          XQUtil::FieldMask* differences) const;
    virtual void CopyInternal(const DefaultElem& source, const XQUtil::FieldMask& mask);
    /// Takes the masked settings from an element that is not null. What an element holds is known to the
    /// settings of its kind; the base takes nothing.
    virtual void PickupDefaultsInternal(const ODB::ConstRef<GeneralElem>& element,
                                        const XQUtil::FieldMask& mask);

    /// A direct sub-default changed: its owner tells its own observers, with the change under the sub-mask
    /// id.
    void DefaultChanged(const DefaultElem& sender, const XQUtil::FieldMask& changes) override;

    QZ::ErrorStatus RestoreValidated(const QZ::ObjectState& os) override;

private:
    void Deliver(const XQUtil::FieldMask& changed, const XQUtil::FieldMask* further);

    const QZ::ClassInfo* ownClass;
    QZ::Guid id;
    QZ::Guid ownerId;
    QZ::Array<QZ::Guid> classificationItems;

    QZ::Array<IDefaultObserver*> observers;
    Int32 guardDepth = 0;
    QZ::Owner<XQUtil::FieldMask> pendingChanged;
    QZ::Owner<XQUtil::FieldMask> pendingFurther;
};

/// Holds back the notifications of one settings object while a compound change is made. Guards nest; the
/// masks noted meanwhile are united and delivered once, when the outermost guard closes, with both masks
/// given.
class DefaultElem::NotificationGuard {
public:
    /// An inactive guard does nothing.
    explicit NotificationGuard(DefaultElem& settings, bool active = true);
    NotificationGuard(const NotificationGuard&) = delete;
    NotificationGuard& operator=(const NotificationGuard&) = delete;
    ~NotificationGuard();

private:
    DefaultElem* settings;
};

}  // namespace EDB
