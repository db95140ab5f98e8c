#pragma once

#include "Foundation/ClassInfo.hpp"
#include "Foundation/Containers.hpp"
#include "ToolSettings/Field.hpp"
#include "ToolSettings/FieldMask.hpp"
#include "ToolSettings/FieldRegistry.hpp"
#include "ToolSettings/ObserverLinks.hpp"

namespace XQUtil {

/// Whether a field was set by its setter (a core change) or recomputed from other fields (a derived change).
enum class FieldChangeKind { Core, Derived };

/// A small value whose fields have ids, such as the parameters that a run gives to its generated parts. Its
/// setters announce each change through ProcessCoreChange. Plain data hears nothing of its own changes;
/// wrapped in ObservableFieldBasedData it tells its observers at once, whatever notification guards are open.
class FieldBasedData {
public:
    virtual ~FieldBasedData();

    /// The fields of the class, in registration order.
    virtual QZ::Array<const Field*> GetAllFields() const = 0;
    virtual const QZ::ClassInfo* GetClassInfo() const = 0;

protected:
    FieldBasedData() = default;
    FieldBasedData(const FieldBasedData&) = default;
    FieldBasedData& operator=(const FieldBasedData&) = default;

    void ProcessCoreChange(const Field& field) { ProcessChange(field, FieldChangeKind::Core); }
    void ProcessDerivedChange(const Field& field) { ProcessChange(field, FieldChangeKind::Derived); }

    /// Receives every announced change. Does nothing here.
    virtual void ProcessChange(const Field& field, FieldChangeKind kind);
};

/// What a class T of field-based data shares, as a second base beside FieldBasedData.
template <class T>
class FieldBasedDataT {
public:
    static QZ::Array<const Field*> GetAllFieldsStatic() {
        return FieldRegistry::GetFields(T::GetClassInfoStatic());
    }
    static FieldMaskT<T> GetFullFieldMask() { return FieldMaskT<T>::Full(); }

protected:
    FieldBasedDataT() = default;
    ~FieldBasedDataT() = default;
};

class FieldBasedEventObserverBase;

/// The observers of one observable value. Untyped core of FieldBasedEventSource.
class FieldBasedEventSourceBase {
public:
    FieldBasedEventSourceBase(const FieldBasedEventSourceBase&) = delete;
    FieldBasedEventSourceBase& operator=(const FieldBasedEventSourceBase&) = delete;

    bool IsAttached(const FieldBasedEventObserverBase& observer) const;

protected:
    FieldBasedEventSourceBase() = default;
    /// Tells each observer that the source is gone and forgets it.
    ~FieldBasedEventSourceBase();

    void AttachBase(FieldBasedEventObserverBase& observer);
    void DetachBase(FieldBasedEventObserverBase& observer);

    /// Tells each observer attached now, unless it was detached before its turn. Observers may attach, detach
    /// and change the value while this runs.
    void Deliver(const FieldBasedData& data, const Field& field, FieldChangeKind kind);

private:
    friend class FieldBasedEventObserverBase;

    QZ::Array<FieldBasedEventObserverBase*> observers;
};

/// One observer of observable values. Untyped core of FieldBasedEventObserver.
class FieldBasedEventObserverBase {
public:
    /// Which kinds of change the observer hears of.
    enum class Interest { CoreChanges, CoreAndDerivedChanges };

    FieldBasedEventObserverBase(const FieldBasedEventObserverBase& other) = default;
    FieldBasedEventObserverBase& operator=(const FieldBasedEventObserverBase& other) = default;

    Interest GetInterest() const { return interest; }

protected:
    explicit FieldBasedEventObserverBase(Interest interest) : interest(interest) {}
    /// Detaches from every source.
    virtual ~FieldBasedEventObserverBase();

    virtual void HandleChangeBase(const FieldBasedData& data, const Field& field, FieldChangeKind kind) = 0;
    virtual void SourceDestroyedBase(const FieldBasedEventSourceBase& source) = 0;

private:
    friend class FieldBasedEventSourceBase;

    Interest interest;
    ObserverLinks<FieldBasedEventSourceBase> sources;
};

template <class T>
class FieldBasedEventObserver;

/// The observers of a value of T. Copying a source makes one without observers.
template <class T>
class FieldBasedEventSource : public FieldBasedEventSourceBase {
public:
    FieldBasedEventSource() = default;
    FieldBasedEventSource(const FieldBasedEventSource&) : FieldBasedEventSource() {}
    FieldBasedEventSource& operator=(const FieldBasedEventSource&) { return *this; }

    /// Attaching an attached observer changes nothing.
    void Attach(FieldBasedEventObserver<T>& observer) { AttachBase(observer); }
    void Detach(FieldBasedEventObserver<T>& observer) { DetachBase(observer); }

    void Notify(const T& data, const Field& field, FieldChangeKind kind) { Deliver(data, field, kind); }
};

/// An observer of values of T. It hears of the changes of the kinds it chose, field by field.
template <class T>
class FieldBasedEventObserver : public FieldBasedEventObserverBase {
public:
    explicit FieldBasedEventObserver(Interest interest = Interest::CoreAndDerivedChanges)
        : FieldBasedEventObserverBase(interest) {}

    /// The source went away; the observer is detached from it already.
    virtual void SourceDestroyed(const FieldBasedEventSource<T>& /*source*/) {}
    /// Filters by interest and passes the change to FieldChanged.
    virtual void HandleChange(const T& data, const Field& field, FieldChangeKind kind) {
        if (kind == FieldChangeKind::Core || GetInterest() == Interest::CoreAndDerivedChanges) {
            FieldChanged(data, field);
        }
    }
    virtual void FieldChanged(const T& data, const Field& field) = 0;

private:
    void HandleChangeBase(const FieldBasedData& data, const Field& field, FieldChangeKind kind) final {
        HandleChange(static_cast<const T&>(data), field, kind);
    }
    void SourceDestroyedBase(const FieldBasedEventSourceBase& source) final {
        SourceDestroyed(static_cast<const FieldBasedEventSource<T>&>(source));
    }
};

/// A value of T that tells the observers of its event source of every change, at once. Copies and assigned
/// values keep their own observers.
template <class T>
class ObservableFieldBasedData : public T {
public:
    using T::T;
    ObservableFieldBasedData() = default;
    explicit ObservableFieldBasedData(const T& value) : T(value) {}
    ObservableFieldBasedData(const ObservableFieldBasedData& other) : T(other) {}
    ObservableFieldBasedData& operator=(const ObservableFieldBasedData& other) {
        T::operator=(other);
        return *this;
    }

    FieldBasedEventSource<T>& GetEventSource() { return eventSource; }

protected:
    void ProcessChange(const Field& field, FieldChangeKind kind) override {
        T::ProcessChange(field, kind);
        eventSource.Notify(*this, field, kind);
    }

private:
    FieldBasedEventSource<T> eventSource;
};

/// Receives the changes that a FieldBasedNotificationTransmitter passes on.
class IFieldChangeCaller {
public:
    virtual ~IFieldChangeCaller() = default;

    virtual void FieldChanged(const FieldBasedData& data, const Field& field) = 0;
};

/// Observes one observable value and passes each of its changes to the callers registered with it, in
/// registration order. It is bound to its value for life and cannot be copied.
template <class T>
class FieldBasedNotificationTransmitter : public FieldBasedEventObserver<T> {
public:
    explicit FieldBasedNotificationTransmitter(
        ObservableFieldBasedData<T>& data, FieldBasedEventObserverBase::Interest interest =
                                               FieldBasedEventObserverBase::Interest::CoreAndDerivedChanges)
        : FieldBasedEventObserver<T>(interest) {
        data.GetEventSource().Attach(*this);
    }
    FieldBasedNotificationTransmitter(const FieldBasedNotificationTransmitter&) = delete;
    FieldBasedNotificationTransmitter& operator=(const FieldBasedNotificationTransmitter&) = delete;

    void Register(QZ::Owner<IFieldChangeCaller> caller) { callers.push_back(std::move(caller)); }

    void FieldChanged(const T& data, const Field& field) override {
        for (const QZ::Owner<IFieldChangeCaller>& caller : callers) {
            caller->FieldChanged(data, field);
        }
    }

private:
    QZ::Array<QZ::Owner<IFieldChangeCaller>> callers;
};

}  // namespace XQUtil
