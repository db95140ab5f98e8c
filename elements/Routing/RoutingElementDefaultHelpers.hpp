#pragma once

#include <initializer_list>

#include "Foundation/Channel.hpp"
#include "Foundation/Containers.hpp"
#include "ToolSettings/DefaultElem.hpp"

/// What the tool settings of runs, nodes and segments share in handling the settings they own.
namespace MEPElem::RoutingDefaults {

/// A copy of owned settings of the same class; null when the copy is of another class.
template <class T>
QZ::Owner<T> CloneOwned(const T& settings) {
    QZ::Owner<QZ::Object> copy = settings.Clone();
    auto* typed = dynamic_cast<T*>(copy.get());
    if (typed == nullptr) {
        return nullptr;
    }
    static_cast<void>(copy.release());
    return QZ::Owner<T>(typed);
}

/// Calls `function` with each owned settings object that is there, in order.
template <class Function, class... Settings>
void ForEachOwned(const Function& function, Settings*... owned) {
    ((owned != nullptr ? function(*owned) : void()), ...);
}

/// Owned settings and the sub-mask under which the owner's masks hold their fields.
using OwnedSubMask = QZ::Pair<const EDB::DefaultElem*, const XQUtil::SubFieldMaskId*>;

/// The sub-mask id of `subDefault` among the owned settings; false, and `id` unchanged, for others.
inline bool FindSubMaskId(const EDB::DefaultElem& subDefault, XQUtil::SubFieldMaskId& id,
                          std::initializer_list<OwnedSubMask> owned) {
    for (const auto& [settings, subMaskId] : owned) {
        if (settings != nullptr && settings == &subDefault) {
            id = *subMaskId;
            return true;
        }
    }
    return false;
}

/// A new empty, or full, mask of the class.
inline QZ::Ref<XQUtil::FieldMask, QZ::Counter> EmptyMask(const QZ::ClassInfo* classInfo) {
    return XQUtil::CreateFieldMask(classInfo);
}

inline QZ::Ref<XQUtil::FieldMask, QZ::Counter> FullMask(const QZ::ClassInfo* classInfo) {
    return XQUtil::CreateFieldMask(classInfo, &XQUtil::FieldMask::FullOf(classInfo));
}

/// Every value of `source` into `target`, whose observers hear of it once.
inline void AssignValues(EDB::DefaultElem& target, const EDB::DefaultElem& source) {
    target.Copy(source, *source.GetFullFieldMask());
}

/// Collects the outcome of comparing field after field. Without a difference mask the first difference
/// ends the comparison; with one, every difference is noted in it.
class Comparison {
public:
    explicit Comparison(XQUtil::FieldMask* differences) : differences(differences) {}

    /// Whether the comparison goes on.
    bool Field(const XQUtil::FieldMask& mask, const XQUtil::Field& field, bool different) {
        if (!mask.IsFieldSet(field) || !different) {
            return true;
        }
        result = EDB::DefaultElem::Different;
        if (differences == nullptr) {
            return false;
        }
        differences->SetField(field);
        return true;
    }

    /// Compares owned settings under their sub-mask, when it holds anything.
    bool Owned(const EDB::DefaultElem& own, const EDB::DefaultElem& other, const XQUtil::FieldMask& mask,
               const XQUtil::SubFieldMaskId& id) {
        const XQUtil::FieldMask& subMask = mask.GetSubMask(id);
        if (subMask.IsEmpty()) {
            return true;
        }
        XQUtil::FieldMask* subDifferences = differences != nullptr ? &differences->GetSubMask(id) : nullptr;
        if (own.Compare(other, subMask, subDifferences) == EDB::DefaultElem::Equal) {
            return true;
        }
        result = EDB::DefaultElem::Different;
        return differences != nullptr;
    }

    /// The base's answer comes last.
    EDB::DefaultElem::CompareResult Finish(EDB::DefaultElem::CompareResult base) {
        return base == EDB::DefaultElem::Different ? EDB::DefaultElem::Different : result;
    }

private:
    XQUtil::FieldMask* differences;
    EDB::DefaultElem::CompareResult result = EDB::DefaultElem::Equal;
};

/// A DN: whether there is one, and then the number.
inline QZ::ErrorCode ReadOptionalDN(QZ::IChannel& ic, QZ::Optional<UInt32>& dn) {
    bool present = false;
    if (QZ::Failed(ic.Read(present))) {
        return ic.GetStatus();
    }
    if (!present) {
        dn.reset();
        return QZ::NoError;
    }
    UInt32 value = 0;
    if (QZ::Failed(ic.Read(value))) {
        return ic.GetStatus();
    }
    dn = value;
    return QZ::NoError;
}

inline QZ::ErrorCode WriteOptionalDN(QZ::OChannel& oc, const QZ::Optional<UInt32>& dn) {
    if (QZ::Failed(oc.Write(dn.has_value()))) {
        return oc.GetStatus();
    }
    return dn.has_value() ? oc.Write(*dn) : QZ::NoError;
}

}  // namespace MEPElem::RoutingDefaults
