#pragma once

#include "Foundation/ClassInfo.hpp"
#include "Foundation/Containers.hpp"
#include "Foundation/Guid.hpp"
#include "ToolSettings/Field.hpp"

namespace XQUtil {

/// Every Field and every registered SubFieldMaskId of the loaded modules. Lists keep registration order.
class FieldRegistry {
public:
    FieldRegistry() = delete;

    /// Null when no such field or sub-mask id is registered.
    static const Field* FindField(const QZ::Guid& guid);
    static const SubFieldMaskId* FindSubFieldMaskId(const QZ::Guid& guid);

    /// The fields registered for exactly this class, not for its bases.
    static QZ::Array<const Field*> GetFields(const QZ::ClassInfo* owner);

    /// The fields and sub-mask ids whose owner is the class, one of its bases or a class derived from it:
    /// those that a full mask of the class holds. A null class relates to every owner.
    static QZ::Array<const Field*> GetRelatedFields(const QZ::ClassInfo* classInfo);
    static QZ::Array<const SubFieldMaskId*> GetRelatedSubFieldMaskIds(const QZ::ClassInfo* classInfo);

    /// Changes whenever a field or an id is registered or removed, or a class is.
    static UInt64 GetGeneration();

private:
    friend class Field;
    friend class SubFieldMaskId;

    static void Add(const Field* field);
    static void Remove(const Field* field);
    static void Add(const SubFieldMaskId* id);
    static void Remove(const SubFieldMaskId* id);
};

}  // namespace XQUtil
