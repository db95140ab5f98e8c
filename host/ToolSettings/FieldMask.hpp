#pragma once

#include "Foundation/ClassInfo.hpp"
#include "Foundation/Containers.hpp"
#include "Foundation/Guid.hpp"
#include "Foundation/Property.hpp"
#include "ToolSettings/Field.hpp"

namespace XQUtil {

/// A set of fields of one class of settings, with a nested mask for each of the settings that the class holds
/// (under their SubFieldMaskId). Masks say which settings to copy, compare, fill or which have changed.
///
/// A mask holds field ids, not bit positions, so masks of different classes of one chain mix: a field of a
/// base class tests the same in a mask of any derived class. The full mask of a class holds every registered
/// field of the class, of its bases and of the classes derived from it, and a full sub-mask for each of their
/// sub-mask ids, recursively. A sub-mask that was never touched is empty.
class FieldMask {
public:
    /// An empty mask that belongs to no class.
    FieldMask() = default;
    /// An empty mask of the class.
    explicit FieldMask(const QZ::ClassInfo* classInfo) : classInfo(classInfo) {}
    /// The fields of `other`, as a mask of another class of its chain.
    FieldMask(const FieldMask& other, const QZ::ClassInfo* classInfo);
    FieldMask(const FieldMask& other);
    FieldMask(FieldMask&& other) noexcept;
    FieldMask& operator=(const FieldMask& other);
    FieldMask& operator=(FieldMask&& other) noexcept;
    ~FieldMask();

    /// The full mask of the class.
    static FieldMask Full(const QZ::ClassInfo* classInfo);
    /// The full mask of the class as it is kept: built once, valid until more fields are registered. Read it
    /// or copy it; do not keep the reference.
    static const FieldMask& FullOf(const QZ::ClassInfo* classInfo);

    const QZ::ClassInfo* GetClassInfo() const { return classInfo; }

    bool IsFieldSet(const Field& field) const;
    void SetField(const Field& field);
    void SetField(const Field& field, bool set);
    void ClearField(const Field& field);

    /// Clears every field, in the sub-masks too.
    void ClearAll();

    /// No field set here or in any sub-mask.
    bool IsEmpty() const;
    /// Every field of the full mask of the class set, in every sub-mask too.
    bool IsFull() const;
    /// Every field that `other` holds, recursively, is set here too.
    bool Contains(const FieldMask& other) const;

    /// The sub-mask for the settings under that id, empty when it was never touched. References stay valid
    /// for the life of the mask.
    FieldMask& GetSubMask(const SubFieldMaskId& id);
    const FieldMask& GetSubMask(const SubFieldMaskId& id) const;
    void SetSubMask(const SubFieldMaskId& id, const FieldMask& subMask);
    void ClearSubMask(const SubFieldMaskId& id);

    /// The GUIDs of the fields set at this level, in ascending order.
    const QZ::Array<QZ::Guid>& GetFieldGuids() const { return fields; }

    /// Sets every field that `other` holds, recursively. The class stays.
    FieldMask& operator|=(const FieldMask& other);
    friend FieldMask operator|(FieldMask left, const FieldMask& right) { return std::move(left |= right); }

    /// The same fields, recursively; classes and empty sub-masks do not count.
    friend bool operator==(const FieldMask& left, const FieldMask& right);

private:
    /// The mask of the nested settings named by a sub-mask id.
    struct SubMask {
        QZ::Guid id;
        QZ::Owner<FieldMask> mask;
    };

    FieldMask& FindOrAddSubMask(const QZ::Guid& id, const QZ::ClassInfo* subSettings) const;
    const FieldMask* FindSubMask(const QZ::Guid& id) const;

    const QZ::ClassInfo* classInfo = nullptr;
    QZ::Array<QZ::Guid> fields;  // sorted
    // Sorted by id. Looking up an untouched sub-mask adds an empty one, which counts as absent.
    mutable QZ::Array<SubMask> subMasks;
};

/// A field mask of the class T (which has GetClassInfoStatic).
template <class T>
class FieldMaskT : public FieldMask {
public:
    FieldMaskT() : FieldMask(T::GetClassInfoStatic()) {}
    /// The fields of a mask of another class of T's chain.
    explicit FieldMaskT(const FieldMask& other) : FieldMask(other, T::GetClassInfoStatic()) {}

    static FieldMaskT Full() { return FieldMaskT(FieldMask::FullOf(T::GetClassInfoStatic())); }
};

/// The function by which a class of settings makes its masks: a new mask of the class that holds the fields
/// of `source`, or an empty one when there is no source.
using FieldMaskFactory = QZ::Owner<FieldMask> (*)(const FieldMask* source);

/// The class property that names a class's FieldMaskFactory:
/// `XQUtil::FieldMaskProperty(&DuctBendDefault::FieldMaskFunction, "FieldMaskFunction")`.
inline constexpr QZ::PropertyKey<FieldMaskFactory> FieldMaskProperty{"FieldMaskProperty"};

/// A factory for any class T: a copy of the source as a mask of T, or an empty mask of T.
template <class T>
QZ::Owner<FieldMask> MakeFieldMask(const FieldMask* source) {
    return source != nullptr ? std::make_unique<FieldMaskT<T>>(*source) : std::make_unique<FieldMaskT<T>>();
}

/// A new mask of the class through the factory that the class registers, or a plain one when it registers
/// none: a copy of the source, or an empty mask.
QZ::Ref<FieldMask, QZ::Counter> CreateFieldMask(const QZ::ClassInfo* classInfo,
                                                const FieldMask* source = nullptr);

}  // namespace XQUtil
